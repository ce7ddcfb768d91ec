// What every page of the editor sheet does. A page is created the first time its tab is shown
// and reads the template then (into its controls, or into working copies of its blocks); when
// the sheet is closed with OK, every page that was created stores what it holds, in the order of
// the tabs. Cancel stores nothing: the page and its working copies are simply dropped.
//
// Besides, the sheet asks a page for its working state and gives an earlier one back (undo and
// redo), has it write that state into a copy of the template (the preview beside the sheet,
// and telling whether anything changed), and tells it the names of the forms and menus for its
// target lists.
#pragma once

#include <QStringList>
#include <QWidget>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "template/Template.h"

namespace agk36::editor {

// What the sheet shows of the page being edited: the terminal's screen for this template and
// target (1 to 10 a form, 11 to 20 a menu, 0 the main menu).
struct PreviewRequest {
    const Template& preview;
    int target;
};

// What the symbology and keyboard-wedge dialogs stored while a sheet was open that was then
// cancelled: those settings stay in the template, and the next sheet's Undo can still take them
// back, one dialog's OK at a time. Kept by the sheet's owner from one opening to the next; it
// holds only while the template is exactly as that sheet left it.
struct KeptDialogSteps {
    struct Step {
        BarcodeSettings barcode;  // the settings before the dialog's OK
        ExtraSettings extra;
        int tab = 0;  // the page whose dialog made the change that followed
    };
    std::vector<Step> steps;   // oldest first
    std::string leftBytes;     // the template's bytes when that sheet closed
    std::string leftFileName;  // and its file name
};

// What the pages share besides the template itself.
struct EditorContext {
    Template& t;
    // After the forms page has stored its table at OK: the simulator takes the system-menu size
    // and goes back to its main menu (key code 51). Not set: nothing happens.
    std::function<void(int systemMenuCount)> formsApplied = {};
    // While the sheet is open: the template as OK would store it now and the target of the page
    // being edited, after every change and every change of page or record. Not set: no preview.
    std::function<void(const PreviewRequest&)> previewChanged = {};
    // The dialogs' changes a cancelled sheet left in the template, for this sheet's Undo; the
    // sheet writes them back when it closes. Not set: the sheet's undo starts when it opens.
    KeptDialogSteps* keptDialogSteps = nullptr;
};

class EditorPage : public QWidget {
    Q_OBJECT

public:
    explicit EditorPage(EditorContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context) {}

    // Fills the page from the template; called once, right after the page was created.
    virtual void Read() = 0;
    // Writes what the page holds into the template; called at the sheet's OK.
    virtual void Store() { StoreInto(Tmpl()); }
    // Writes what the page holds into `t` as its store step would, without the steps that
    // follow the forms page's store at OK.
    virtual void StoreInto(Template& t) const = 0;

    // The page's working state, and which record it shows, for undo and redo.
    virtual std::any State() const = 0;
    // Takes the working state of `state` back and shows the record `view` showed (both came
    // from State()), quietly: no change is reported for it.
    virtual void Restore(const std::any& state, const std::any& view) = 0;

    // What the terminal would show for this page: a form or menu (1 to 20), or -1 for nothing
    // of its own.
    virtual int PreviewTarget() const { return -1; }
    // The 21 entries of the target lists, naming the forms and menus as they are now.
    virtual void ShowTargetNames(const QStringList& entries) { (void)entries; }

protected:
    Template& Tmpl() { return context_.t; }
    const Template& Tmpl() const { return context_.t; }
    EditorContext& Context() { return context_; }

private:
    EditorContext& context_;
};

}  // namespace agk36::editor
