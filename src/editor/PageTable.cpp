/*
 * Holds the table from which the editor's pages are created; each row pairs a page's names with
 * the Make instance that constructs it.
 */
#include "PageTable.h"

#include <QCoreApplication>

#include "BarcodeSettingsPage.h"
#include "FormsPage.h"
#include "LookupPage.h"
#include "MenusPage.h"
#include "StartupPage.h"

namespace agk36::editor {

namespace {

// No parent is passed, so the caller must take ownership of the page.
template <typename Page>
EditorPage* Make(EditorContext& context) {
    return new Page(context);
}

}  // namespace

const std::array<PageEntry, kPageCount>& PageTable() {
    // The rows must stay in the order of kFormsPage to kStartUpPage, whose values are their
    // positions.
    static const std::array<PageEntry, kPageCount> table = {{
        {"FORMDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "窗体"), &Make<FormsPage>},
        {"MENUDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "菜单"), &Make<MenusPage>},
        {"LOOKUPDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "索引文件"),
         &Make<LookupPage>},
        {"BARCODESETTINGDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "条码设定"),
         &Make<BarcodeSettingsPage>},
        {"STARTUPDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "启动及其他"),
         &Make<StartupPage>},
    }};
    return table;
}

}  // namespace agk36::editor
