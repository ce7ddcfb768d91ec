// The editor sheet "应用程序模板": five pages in tabs, each created the first time its tab is
// shown. OK asks every created page to store, in tab order; Cancel, Esc and the close box store
// nothing.
#pragma once

#include <QDialog>
#include <array>

#include "EditorPage.h"
#include "PageTable.h"

class QTabWidget;

namespace agk36::editor {

class EditorSheet : public QDialog {
    Q_OBJECT

public:
    EditorSheet(EditorContext context, QWidget* owner = nullptr);

    QTabWidget* Tabs() const { return tabs_; }
    // The page at a tab position, or nullptr while its tab has not been shown.
    EditorPage* Page(int position) const { return pages_[static_cast<std::size_t>(position)]; }

    void accept() override;

private:
    void CreatePage(int position);

    EditorContext context_;
    QTabWidget* tabs_;
    QWidget* ok_ = nullptr;
    QWidget* cancel_ = nullptr;
    std::array<QWidget*, kPageCount> slots_{};
    std::array<EditorPage*, kPageCount> pages_{};
};

// Runs the sheet modally over `owner`; returns true when it was closed with OK.
bool OpenEditorSheet(QWidget* owner, EditorContext context);

}  // namespace agk36::editor
