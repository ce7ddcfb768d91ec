// The editor sheet: its five tabs in order, pages created when first shown, OK and Cancel.
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "editor/EditorSheet.h"

using agk36::Template;
using namespace agk36::editor;

namespace {

bool SameBlocks(const Template& a, const Template& b) {
    return std::memcmp(&a.blocks, &b.blocks, sizeof a.blocks) == 0;
}

}  // namespace

class EditorSheetTest : public QObject {
    Q_OBJECT

private slots:
    void FiveTabsInOrderAndOnlyTheFormsPageAtFirst() {
        Template t = agk36::ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t, {}});
        QCOMPARE(sheet.windowTitle(), QStringLiteral("应用程序模板"));
        const QStringList tabs = {"窗体", "菜单", "索引文件", "条码设定", "启动及其他"};
        QCOMPARE(sheet.Tabs()->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(sheet.Tabs()->tabText(i), tabs[i]);
        }
        QVERIFY(sheet.Page(kFormsPage) != nullptr);
        QCOMPARE(sheet.Page(kFormsPage)->objectName(), QStringLiteral("FORMDLG"));
        for (int i = 1; i < 5; ++i) {
            QVERIFY(sheet.Page(i) == nullptr);
        }
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        QVERIFY(sheet.Page(kStartUpPage) != nullptr);
        QCOMPARE(sheet.Page(kStartUpPage)->objectName(), QStringLiteral("STARTUPDLG"));
        QVERIFY(sheet.Page(kMenusPage) == nullptr);
    }

    void EscapeStoresNothing() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        bool applied = false;
        EditorSheet sheet(EditorContext{t, [&](int) { applied = true; }});
        sheet.show();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QVERIFY(SameBlocks(t, before));
        QVERIFY(!t.templateModified);
        QVERIFY(!applied);
    }
};

QTEST_MAIN(EditorSheetTest)
#include "EditorSheetTest.moc"
