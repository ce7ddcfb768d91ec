#include "PageTable.h"

#include <QCoreApplication>

#include "BarcodeSettingsPage.h"
#include "PlaceholderPage.h"
#include "StartupPage.h"

namespace agk36::editor {

namespace {

template <typename Page>
EditorPage* Make(EditorContext& context) {
    return new Page(context);
}

}  // namespace

const std::array<PageEntry, kPageCount>& PageTable() {
    static const std::array<PageEntry, kPageCount> table = {{
        {"FORMDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "窗体"), &Make<PlaceholderPage>},
        {"MENUDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "菜单"), &Make<PlaceholderPage>},
        {"LOOKUPDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "索引文件"),
         &Make<PlaceholderPage>},
        {"BARCODESETTINGDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "条码设定"),
         &Make<BarcodeSettingsPage>},
        {"STARTUPDLG", QT_TRANSLATE_NOOP("agk36::editor::EditorSheet", "启动及其他"),
         &Make<StartupPage>},
    }};
    return table;
}

}  // namespace agk36::editor
