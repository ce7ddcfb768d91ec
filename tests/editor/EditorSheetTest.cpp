// The editor sheet: its five tabs in order, pages created when first shown, OK and Cancel.
#include <QApplication>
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

    void TabGoesThroughThePageInReadingOrderThenToTheButtons() {
        Template t = agk36::ProgramStartTemplate();
        t.blocks.forms[0].dataType[0] = agk36::kTypeString;
        EditorSheet sheet(EditorContext{t, {}});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QWidget* page = sheet.Page(kFormsPage);
        page->findChild<QWidget*>(QStringLiteral("700"))->setFocus();
        QStringList order;
        for (int i = 0; i < 20 && QApplication::focusWidget() != nullptr; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList expected = {"700", "751", "752", "753", "754", "755", "756",
                                      "701", "601", "711", "611", "621", "721", "201",
                                      "702", "703", "704", "1",   "2"};
        QCOMPARE(order.mid(0, expected.size()), expected);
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
