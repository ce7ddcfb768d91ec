// The editor sheet: its five tabs in order, pages created when first shown, OK and Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "editor/EditorSheet.h"
#include "support/WhenOpen.h"
#include "template/FieldText.h"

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
        EditorSheet sheet(EditorContext{t});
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
        EditorSheet sheet(EditorContext{t});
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

    void TabFromTheTabStripEntersThePageAndComesBack() {
        // Where a person starts: the focus on the tab strip.
        Template t = agk36::ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QWidget* strip = sheet.Tabs()->tabBar();
        strip->setFocus();
        const auto walk = [](int steps) {
            QStringList order;
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget()->objectName();
            }
            return order;
        };
        QCOMPARE(walk(3), (QStringList{"700", "751", "752"}));
        // Through the page to the buttons and back to the strip.
        strip->setFocus();
        const QStringList round = walk(40);
        const auto atOk = round.indexOf(QStringLiteral("1"));
        QVERIFY(atOk > 0);
        QCOMPARE(round[atOk - 1], QStringLiteral("704"));  // the page's last enabled control
        QCOMPARE(round.mid(atOk, 4), (QStringList{"1", "2", strip->objectName(), "700"}));

        // Another page: from the strip into that page.
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(sheet.Tabs()->currentIndex(), kMenusPage);
        strip->setFocus();
        QCOMPARE(walk(2), (QStringList{"700", "751"}));
    }

    void UndoAndRedoGoAcrossPagesAndDialogs() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QWidget* forms = sheet.Page(kFormsPage);
        forms->findChild<QComboBox*>("701")->setCurrentIndex(agk36::kTypeString);
        auto* prompt = forms->findChild<QLineEdit*>("601");
        prompt->setFocus();
        QTest::keyClicks(prompt, QStringLiteral("Item"));  // one step, however many keys
        sheet.Tabs()->setCurrentIndex(kMenusPage);
        auto* option = sheet.Page(kMenusPage)->findChild<QLineEdit*>("601");
        option->setFocus();
        QTest::keyClicks(option, QStringLiteral("Count"));
        // A symbology dialog writes into the template at its own OK: a step like any other.
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        const auto code39Before = t.blocks.barcodeSettings;
        agk36::test::WhenOpen<QDialog>([](QDialog* d) {
            d->findChild<QAbstractButton*>("104")->click();
            d->accept();
        });
        sheet.Page(kBarcodePage)->findChild<QAbstractButton*>("201")->click();
        QVERIFY(t.blocks.barcodeSettings.bytes != code39Before.bytes);

        // Ctrl+Z, even with the focus in an edit, which would otherwise take it for itself.
        sheet.activateWindow();  // the dialog has gone; offscreen no window manager does this
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t.blocks.barcodeSettings.bytes, code39Before.bytes);
        QCOMPARE(sheet.Tabs()->currentIndex(), kBarcodePage);
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheet.Tabs()->currentIndex(), kMenusPage);  // shown where it was undone
        QCOMPARE(option->text(), QString());
        QCOMPARE(prompt->text(), QStringLiteral("Item"));
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheet.Tabs()->currentIndex(), kFormsPage);
        QCOMPARE(prompt->text(), QString());
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);  // the data type
        QCOMPARE(forms->findChild<QComboBox*>("701")->currentIndex(), 0);
        QVERIFY(!sheet.CanUndo());
        QVERIFY(!sheet.Changed());

        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&sheet, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(prompt->text(), QStringLiteral("Item"));
        QTest::keyClick(&sheet, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(option->text(), QStringLiteral("Count"));
        QVERIFY(sheet.CanRedo());
        // A new change drops what could be redone.
        option->setFocus();
        option->end(false);
        QTest::keyClick(option, Qt::Key_S);
        QVERIFY(!sheet.CanRedo());
        QCOMPARE(option->text(), QStringLiteral("Counts"));
        sheet.accept();
        QCOMPARE(agk36::FieldText(t.blocks.forms[0].prompt[0]), std::string("Item"));
        QCOMPARE(agk36::FieldText(t.blocks.menus[0].itemText[0]), std::string("Counts"));
        QCOMPARE(t.blocks.barcodeSettings.bytes, before.blocks.barcodeSettings.bytes);
    }

    void UndoingBackToTheSavedStateLeavesItUnmodified() {
        Template t = agk36::ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        sheet.Page(kFormsPage)->findChild<QComboBox*>("751")->setCurrentIndex(3);
        QVERIFY(sheet.Changed());
        sheet.Undo();
        QVERIFY(!sheet.Changed());
        sheet.accept();
        QVERIFY(!t.templateModified);
    }

    void TheDiscardQuestionComesOnlyAfterAChange() {
        int asked = 0;
        QMessageBox::StandardButton answer = QMessageBox::No;
        const auto answerWhenAsked = [&] {
            agk36::test::WhenOpen<QMessageBox>([&](QMessageBox* box) {
                ++asked;
                QCOMPARE(box->text(), QStringLiteral("放弃所做的修改吗?"));
                box->button(answer)->click();
            });
        };
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        {
            // Nothing changed (looking at pages is no change): Esc closes at once.
            EditorSheet sheet(EditorContext{t});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(kStartUpPage);
            sheet.Page(kFormsPage)->findChild<QComboBox*>("700")->setCurrentIndex(3);
            QTest::keyClick(&sheet, Qt::Key_Escape);
            QCOMPARE(sheet.result(), int(QDialog::Rejected));
            QVERIFY(!sheet.isVisible());
            QCOMPARE(asked, 0);
        }
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        agk36::test::WhenOpen<QDialog>([](QDialog* d) {
            d->findChild<QAbstractButton*>("104")->click();
            d->accept();
        });
        sheet.Page(kBarcodePage)->findChild<QAbstractButton*>("201")->click();
        // No: the sheet stays open with the change.
        answer = QMessageBox::No;
        answerWhenAsked();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QTRY_COMPARE(asked, 1);
        QVERIFY(sheet.isVisible());
        // Yes: everything goes, what the dialog wrote into the template too.
        answer = QMessageBox::Yes;
        answerWhenAsked();
        sheet.findChild<QPushButton*>("2")->click();
        QTRY_COMPARE(asked, 2);
        QVERIFY(!sheet.isVisible());
        QVERIFY(SameBlocks(t, before));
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
