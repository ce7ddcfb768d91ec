/*
 * Runs a throwaway simulator engine on a copy of the edited template and puts the display it
 * reaches on the terminal picture. Show does this for the requested target and then shows or hides
 * the note about lookups; End takes both away again. The sheet's area has to be set before Show,
 * because the note is placed by it.
 */
#include "EditorPreview.h"

#include <QCoreApplication>

#include "simulator/Engine.h"
#include "simulator/qt/SimulatorWidget.h"

namespace agk36::shell {

namespace {

// The preview asks nothing and tells nothing: it only looks.
class SilentPrompts final : public Prompts {
public:
    // Answers at once, so a message raised during the preview's run opens no dialog over the
    // sheet.
    Answer ShowMessage(const Message&, const Message&, MessageIcon, MessageButtons) override {
        return Answer::Ok;
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void PostCommand(int) override {}
    void OpenInViewer(const std::string&) override {}
};

}  // namespace

sim::DisplayModel PreviewDisplay(const Template& t, int target, Clock& clock) {
    // An engine of its own on a copy: the program's engine and template are not touched.
    Template copy = t;
    SilentPrompts silent;
    sim::Engine engine(copy, clock, silent);
    engine.PrepareRun();
    engine.GoToTarget(target, true);
    return engine.Display();
}

bool FormLooksUp(const Template& t, int target) {
    // Also keeps the index below inside the forms: target 3 reads forms[2], while 0 and the menus
    // stop here.
    if (target < kFirstFormTarget || target >= kFirstMenuTarget) {
        return false;
    }
    const FormRecord& f = t.blocks.forms[static_cast<std::size_t>(target - kFirstFormTarget)];
    for (const Byte type : f.dataType) {
        if (type == kTypeLookupReference) {
            return true;
        }
    }
    return false;
}

// The note is made for the window the picture stands in now, so the picture must already have been
// put there.
EditorPreview::EditorPreview(simqt::SimulatorWidget& picture, Clock& clock)
    : picture_(picture), clock_(clock), note_(std::make_unique<BesideNote>(picture.window())) {
    note_->setObjectName(QStringLiteral("previewNote"));
}

EditorPreview::~EditorPreview() = default;

void EditorPreview::Show(const editor::PreviewRequest& request) {
    picture_.ShowPreview(PreviewDisplay(request.preview, request.target, clock_));
    if (FormLooksUp(request.preview, request.target)) {
        note_->ShowText(QCoreApplication::translate(
                            "EditorPreview",
                            "窗体 %1 的“参考索引文件”行在这里是空白的：模拟器不模拟索引文件的查找，"
                            "终端机会显示从索引文件中找到的数据。")
                            .arg(request.target),
                        sheetArea_);
    } else {
        // A note left by the form shown before would not fit this page.
        note_->hide();
    }
}

void EditorPreview::End() {
    note_->hide();
    picture_.EndPreview();
}

}  // namespace agk36::shell
