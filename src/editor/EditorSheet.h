// The editor sheet "应用程序模板": five pages in tabs, each created the first time its tab is
// shown. OK asks every created page to store, in tab order; Cancel, Esc and the close box store
// nothing, and ask first whether to discard the pages' changes when there are any. What the
// symbology and keyboard-wedge dialogs wrote into the template at their own OK stays there
// whichever way the sheet closes: the terminal's settings confirmed in a dialog are not lost
// to a Cancel meant for the pages.
//
// Undo and redo (Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, and the two buttons) go back and forth through
// every change made since the sheet opened, on every page and in every dialog opened from one:
// each change is a snapshot of the pages' working states and of what the dialogs wrote into the
// template. Typing into one edit is one step. The dialogs' steps of a cancelled sheet are kept
// for the next one (EditorContext::keptDialogSteps), so Undo there can still take them back. While
// the sheet is open it tells its owner, after every change, what OK would store and which form or
// menu the page shows (the preview).
#pragma once

#include <QDialog>
#include <any>
#include <array>
#include <string>
#include <vector>

#include "EditorPage.h"
#include "PageTable.h"

class QPushButton;
class QScrollArea;
class QTabWidget;

namespace agk36::editor {

class EditorSheet : public QDialog {
    Q_OBJECT

public:
    EditorSheet(EditorContext context, QWidget* owner = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    // The page at a tab position, or nullptr while its tab has not been shown.
    EditorPage* Page(int position) const { return pages_[static_cast<std::size_t>(position)]; }

    // Whether anything differs from what the sheet was opened with, the dialogs' settings too.
    bool Changed() const;
    // Whether the pages hold changes that OK would store and Cancel drops: what they would store
    // differs from what pages freshly made on the template as it is now would store.
    bool PagesChanged() const;
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < history_.size(); }
    void Undo();
    void Redo();

    // The template as OK would store it now, with the forms normalised as OK does.
    Template PreviewTemplate() const;
    // What the terminal shows for the page being edited: 1 to 10 a form, 11 to 20 a menu.
    int PreviewTarget() const { return previewTarget_; }

    // Places the sheet beside `anchor` (the terminal's window, in screen coordinates), within
    // the available area of the screen it is on; the sheet is made smaller to fit when needed
    // (its pages then scroll).
    void PlaceBeside(const QRect& anchor);

    // Names the targets in the lists and tells the owner the preview again (after the sheet
    // was placed, for one).
    void Refresh();

    void accept() override;
    void reject() override;

signals:
    // F1: the owner shows the help on designing.
    void helpRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Snapshot {
        std::array<std::any, kPageCount> states;  // empty for a page not made yet
        BarcodeSettings barcode;  // what the symbology and wedge dialogs wrote into the template
        ExtraSettings extra;
        std::string bytes;  // the template as the pages would store it: tells a change
        int tab = 0;        // the page the change was made on
    };

    QScrollArea* MakeSlot();
    QSize LargestPage() const;
    void CreateTabs();
    void CreateButtons();
    void ApplyHelpTexts();
    void BindKeys();
    void SizeToLargestPage();
    void CreatePage(int position);
    void ChainFocus();
    void WatchControls(QWidget* page);
    void ControlChanged(QObject* source);
    Snapshot Capture() const;
    std::string StoredBytes() const;
    // The bytes of `t` with what the pages would store written into it.
    std::string StoredBytes(Template t) const;
    void TakeKeptDialogSteps();
    void KeepDialogSteps();
    std::string UntouchedPagesBytes() const;
    // Takes the working states of `state` back, showing the records `view` showed.
    void Apply(const Snapshot& state, const Snapshot& view);
    void UpdateUndoButtons();

    EditorContext context_;
    std::string openedBytes_;  // the template's bytes when the sheet opened
    QTabWidget* tabs_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    std::array<QScrollArea*, kPageCount> slots_{};
    std::array<EditorPage*, kPageCount> pages_{};
    std::vector<Snapshot> history_;
    std::size_t at_ = 0;
    std::size_t openedAt_ = 0;     // the step the sheet opened with, after the kept ones
    QObject* typingIn_ = nullptr;  // the edit whose typing the current step holds
    int previewTarget_ = kFirstFormTarget;
    bool restoring_ = false;
};

// Runs the sheet modally over `owner`, beside it; returns true when it was closed with OK.
bool OpenEditorSheet(QWidget* owner, EditorContext context);

}  // namespace agk36::editor
