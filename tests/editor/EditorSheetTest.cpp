// The editor sheet: its five tabs in order, pages created when first shown, OK and Cancel.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "EditorDriver.h"
#include "editor/EditorSheet.h"
#include "support/ScriptedPrompts.h"
#include "support/WhenOpen.h"
#include "template/FieldText.h"
#include "template/TemplateDocument.h"

using agk36::Template;
using namespace agk36::editor;
using agk36::testing::Click;
using agk36::testing::Existing;
using agk36::testing::TypeInto;

namespace {

// Compares the raw bytes of the record blocks, so one differing byte in a menu, form, lookup or
// setting makes it false. The file name and templateModified lie outside blocks, which is why the
// tests check that flag separately.
bool SameBlocks(const Template& a, const Template& b) {
    return std::memcmp(&a.blocks, &b.blocks, sizeof a.blocks) == 0;
}

// Answers the sheet's discard question while it lives, counting how often it was asked.
struct QuestionWatch {
    // The question box runs its own event loop inside the key press or click that raises it, so
    // the test cannot answer it afterwards. The timer keeps firing in that nested loop and presses
    // the button from there. The watch must therefore exist before the action that may ask. The
    // answer has to be a button the box offers, because button() returns null for others.
    explicit QuestionWatch(QMessageBox::StandardButton answer) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The name check leaves other modal windows alone, so asked counts only the discard
            // question and a different box is not dismissed by accident.
            if (box != nullptr && box->objectName() == QStringLiteral("discardQuestion")) {
                ++asked;
                // Copied before the click, because the click ends the box.
                text = box->text();
                box->button(answer)->click();
            }
        });
        timer.start();
    }
    QTimer timer;
    int asked = 0;
    QString text;
};

}  // namespace

// Test functions here start from a fresh ProgramStartTemplate and build their own sheets, so they
// do not depend on the order they run in. A sheet works on the caller's template, not on a private
// copy: what a dialog stores can be read from t while the sheet is still open, whereas page edits
// reach it with accept().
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
        // Asking for a page does not create it. Page() gives null until the tab has been shown, so
        // the other tests select a tab before they use its page.
        for (int i = 1; i < 5; ++i) {
            QVERIFY(sheet.Page(i) == nullptr);
        }
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        QVERIFY(sheet.Page(kStartUpPage) != nullptr);
        QCOMPARE(sheet.Page(kStartUpPage)->objectName(), QStringLiteral("STARTUPDLG"));
        // Going straight from the first tab to the last creates the last page alone; the tabs
        // passed over still have none.
        QVERIFY(sheet.Page(kMenusPage) == nullptr);
    }

    void TabGoesThroughThePageInReadingOrderThenToTheButtons() {
        Template t = agk36::ProgramStartTemplate();
        t.blocks.forms[0].dataType[0] = agk36::kTypeString;
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QWidget* page = sheet.Page(kFormsPage);
        // Starting from a fixed control keeps the expected list independent of what the sheet
        // focuses when it opens.
        page->findChild<QWidget*>(QStringLiteral("700"))->setFocus();
        QStringList order;
        for (int i = 0; i < 20 && QApplication::focusWidget() != nullptr; ++i) {
            // The name is noted before Tab is pressed, so the starting control is the first entry.
            // Twenty rounds cover the 19 expected names, and mid() below drops what follows.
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
        // Unlike the loop in the test above, this presses Tab first and notes the name afterwards,
        // so the widget the walk starts from is not in the list.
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
        // Forty steps are meant to be more than one lap: the walk has to reach OK and at least
        // three more widgets for the comparison of four names below.
        const QStringList round = walk(40);
        const auto atOk = round.indexOf(QStringLiteral("1"));
        QVERIFY(atOk > 0);
        QCOMPARE(round[atOk - 1], QStringLiteral("704"));  // the page's last enabled control
        // After OK and Cancel the focus wraps to the strip and then enters the page at its first
        // control again, which closes the circle.
        QCOMPARE(round.mid(atOk, 4), (QStringList{"1", "2", strip->objectName(), "700"}));

        // Another page: from the strip into that page.
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(sheet.Tabs()->currentIndex(), kMenusPage);
        // The focus is put back on the strip so that walk(2) counts from there on the new page as
        // well.
        strip->setFocus();
        QCOMPARE(walk(2), (QStringList{"700", "751"}));
    }

    // Builds four steps in this order: data type, prompt, menu option, dialog OK. They are undone
    // one at a time in reverse, then three are redone, and a new edit cuts off the fourth. The
    // edits fetched from the pages stay valid across tab changes, so texts on hidden pages can be
    // checked too.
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
        // A copy is needed, because the dialog's OK changes the settings inside t itself.
        const auto code39Before = t.blocks.barcodeSettings;
        // Has to be set up before the button is clicked: click() returns only when the dialog has
        // closed, so nothing after it could still operate the dialog.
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
        // The first page's text is untouched so far, which shows that one Ctrl+Z takes back one
        // step and not the whole history.
        QCOMPARE(prompt->text(), QStringLiteral("Item"));
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(sheet.Tabs()->currentIndex(), kFormsPage);
        QCOMPARE(prompt->text(), QString());
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);  // the data type
        QCOMPARE(forms->findChild<QComboBox*>("701")->currentIndex(), 0);
        // All four steps are gone. Had a mere change of tab been recorded as a step, something
        // would still be left to undo here.
        QVERIFY(!sheet.CanUndo());
        QVERIFY(!sheet.Changed());

        // Ctrl+Shift+Z and Ctrl+Y both redo. This first one restores the data type, the next the
        // prompt and the third the menu option, so the dialog's step is the one still waiting when
        // CanRedo() is checked.
        QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&sheet, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(prompt->text(), QStringLiteral("Item"));
        QTest::keyClick(&sheet, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(option->text(), QStringLiteral("Count"));
        QVERIFY(sheet.CanRedo());
        // A new change drops what could be redone.
        option->setFocus();
        // Puts the cursor at the end and drops any selection, so the key appends to the text.
        // Key_S without Shift types a small s, turning "Count" into "Counts".
        option->end(false);
        QTest::keyClick(option, Qt::Key_S);
        QVERIFY(!sheet.CanRedo());
        QCOMPARE(option->text(), QStringLiteral("Counts"));
        sheet.accept();
        QCOMPARE(agk36::FieldText(t.blocks.forms[0].prompt[0]), std::string("Item"));
        QCOMPARE(agk36::FieldText(t.blocks.menus[0].itemText[0]), std::string("Counts"));
        // The dialog's step was undone and never redone, so OK must leave the barcode settings as
        // they were at the start.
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
        // OK on a sheet that is back at its starting state must not set templateModified, even
        // though a step was made and undone on the way.
        sheet.accept();
        QVERIFY(!t.templateModified);
    }

    void ADialogsOkSurvivesTheSheetsCancelAndIsSaved() {
        // What a person does: from the tab strip to the page, the dialog's button, its OK, then
        // Esc on the sheet; then Save. The dialog's settings are in the file.
        struct Case {
            const char* name;
            int page;
            std::function<void(QDialog*)> inDialog;
            std::vector<std::pair<int, unsigned char>> fileBytes;  // offset in the file, value
        };
        // The offsets are written as the start of a block plus the byte within it: 11 + 5 is file
        // offset 16, and 8634 + 1 is 8635. For Code 39 the click sets one bit, 0x2d + 0x10 = 0x3d.
        // The pause of 300 does not fit into a byte and is held at 255, which is 0xff.
        const Case cases[] = {
            // Code 39 Full ASCII: byte 5 of the barcode settings, 0x2d by default.
            {"Code 39",
             kBarcodePage,
             [](QDialog* d) { Click(Existing<QAbstractButton>(d, 104)); },
             {{11 + 5, 0x3d}}},
            // The wedge: its OK chooses a Caps Lock state ("自动检测", bit 7 of the flags), the
            // pause of 300 ms is stored as 255, and no line break ends a record.
            {"keyboard wedge",
             kStartUpPage,
             [](QDialog* d) {
                 Click(Existing<QAbstractButton>(d, 102));
                 TypeInto(Existing<QLineEdit>(d, 601), QStringLiteral("300"));
             },
             {{11 + 4, 0x80}, {11 + 8, 0xff}, {8634 + 1, 0x00}}},
        };
        for (const Case& c : cases) {
            QTemporaryDir folder;
            Template t = agk36::ProgramStartTemplate();
            t.templateFileName = folder.filePath(QStringLiteral("t.ATC")).toStdString();
            agk36::testing::ScriptedPrompts prompts;
            // Gives the template a file before the sheet opens. The file then holds the default
            // bytes, so the changed ones found at the end can only come from the second save.
            QVERIFY(agk36::SaveTemplate(t, prompts));
            EditorSheet sheet(EditorContext{t});
            sheet.show();
            QVERIFY(QTest::qWaitForWindowActive(&sheet));
            QTabBar* strip = sheet.Tabs()->tabBar();
            strip->setFocus();
            // The strip starts at tab 0, so c.page presses reach the wanted tab, and showing it
            // creates the page used below.
            for (int i = 0; i < c.page; ++i) {
                QTest::keyClick(strip, Qt::Key_Right);
            }
            QCOMPARE(sheet.Tabs()->currentIndex(), c.page);
            bool okPressed = false;
            // The captures by reference hold because the callback runs during the Click below,
            // while c and okPressed are still in scope. okPressed proves that the dialog really
            // opened and was answered; otherwise the later checks would be about nothing.
            agk36::test::WhenOpen<QDialog>([&](QDialog* d) {
                c.inDialog(d);
                Click(Existing<QAbstractButton>(d, 1));
                okPressed = true;
            });
            Click(Existing<QAbstractButton>(sheet.Page(c.page), 201));
            QVERIFY2(okPressed, c.name);
            sheet.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&sheet));

            // Only the dialog changed something: no question, the sheet closes at once.
            QuestionWatch question(QMessageBox::No);
            QTest::keyClick(&sheet, Qt::Key_Escape);
            QVERIFY2(!sheet.isVisible(), c.name);
            QCOMPARE(question.asked, 0);
            // Cancelling the sheet does not take back what the dialog's OK wrote, so the template
            // still counts as modified and needs saving.
            QVERIFY2(t.templateModified, c.name);

            QVERIFY(agk36::SaveTemplate(t, prompts));
            QVERIFY(!t.templateModified);
            QFile file(QString::fromStdString(t.templateFileName));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray saved = file.readAll();
            // Checked before the bytes are read, so that the highest offset, 8635, is known to lie
            // inside the array.
            QCOMPARE(saved.size(), 8734);
            for (const auto& [offset, value] : c.fileBytes) {
                // QByteArray holds plain char, which may be signed: 0xff would then read as -1 and
                // never equal 255 without the cast.
                QVERIFY2(static_cast<unsigned char>(saved[offset]) == value,
                         qPrintable(QStringLiteral("%1: offset %2 holds 0x%3")
                                        .arg(QLatin1String(c.name))
                                        .arg(offset)
                                        .arg(static_cast<unsigned char>(saved[offset]), 2, 16,
                                             QLatin1Char('0'))));
            }
        }
    }

    void TheDiscardQuestionIsOnlyAboutThePages() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        {
            // Nothing changed (looking at pages is no change): Esc closes at once.
            EditorSheet sheet(EditorContext{t});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(kStartUpPage);
            // Combo 700 moves to another record and is not a setting itself, so using it must
            // neither raise the question nor alter the blocks.
            sheet.Page(kFormsPage)->findChild<QComboBox*>("700")->setCurrentIndex(3);
            QuestionWatch question(QMessageBox::No);
            QTest::keyClick(&sheet, Qt::Key_Escape);
            QCOMPARE(sheet.result(), int(QDialog::Rejected));
            QVERIFY(!sheet.isVisible());
            QCOMPARE(question.asked, 0);
            QVERIFY(SameBlocks(t, before));
            QVERIFY(!t.templateModified);
        }
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        auto* prompt = sheet.Page(kFormsPage)->findChild<QLineEdit*>("601");
        sheet.Page(kFormsPage)->findChild<QComboBox*>("701")->setCurrentIndex(agk36::kTypeString);
        TypeInto(prompt, QStringLiteral("Item"));
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        agk36::test::WhenOpen<QDialog>([](QDialog* d) {
            d->findChild<QAbstractButton*>("104")->click();
            d->accept();
        });
        sheet.Page(kBarcodePage)->findChild<QAbstractButton*>("201")->click();
        // Taken while the sheet is still open: the dialog's OK has already written into t, without
        // waiting for the sheet's own OK.
        const auto withFullAscii = t.blocks.barcodeSettings;
        QVERIFY(withFullAscii.bytes != before.blocks.barcodeSettings.bytes);
        {
            // No: the sheet stays open with the pages' changes.
            QuestionWatch question(QMessageBox::No);
            QTest::keyClick(&sheet, Qt::Key_Escape);
            QCOMPARE(question.asked, 1);
            QCOMPARE(question.text,
                     QStringLiteral("放弃各页所做的修改吗? 在对话框中已确定的设定会保留。"));
            QVERIFY(sheet.isVisible());
            QCOMPARE(prompt->text(), QStringLiteral("Item"));
        }
        // Yes: the pages' changes go, what the dialog stored stays.
        QuestionWatch question(QMessageBox::Yes);
        // The Cancel button has to lead to the same question as Esc does.
        sheet.findChild<QPushButton*>("2")->click();
        QCOMPARE(question.asked, 1);
        QVERIFY(!sheet.isVisible());
        QCOMPARE(t.blocks.barcodeSettings.bytes, withFullAscii.bytes);
        // Only the forms are compared here. SameBlocks would be false, because the barcode
        // settings rightly differ from the start.
        QVERIFY(std::memcmp(&t.blocks.forms, &before.blocks.forms, sizeof t.blocks.forms) == 0);
        QVERIFY(t.templateModified);
    }

    void ADialogsChangeUndoneInTheSheetLeavesTheTemplateUnmodified() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        agk36::test::WhenOpen<QDialog>([](QDialog* d) {
            d->findChild<QAbstractButton*>("104")->click();
            d->accept();
        });
        sheet.Page(kBarcodePage)->findChild<QAbstractButton*>("201")->click();
        QVERIFY(sheet.Changed());
        // Changed() also counts what a dialog stored, while PagesChanged() looks at edits on the
        // pages alone. The discard question goes with the second, so a dialog's OK does not lead
        // to it.
        QVERIFY(!sheet.PagesChanged());
        sheet.Undo();
        QuestionWatch question(QMessageBox::No);
        sheet.reject();
        QCOMPARE(question.asked, 0);
        QVERIFY(SameBlocks(t, before));
        // Once the only dialog step is undone the template equals its starting state, and after
        // the sheet closes the flag has to say so.
        QVERIFY(!t.templateModified);
    }

    void UndoInTheNextSheetTakesTheDialogsChangesBack() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        // Declared outside both scopes because the sheets receive only a pointer to it. It carries
        // the dialog steps from the first sheet to the second and must outlive both.
        KeptDialogSteps kept;
        std::array<agk36::Byte, 24> withFullAscii{};
        {
            EditorSheet sheet(EditorContext{t, {}, {}, &kept});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(kBarcodePage);
            agk36::test::WhenOpen<QDialog>([](QDialog* d) {
                Click(Existing<QAbstractButton>(d, 104));
                Click(Existing<QAbstractButton>(d, 1));
            });
            Click(Existing<QAbstractButton>(sheet.Page(kBarcodePage), 201));
            // The state after Code 39's OK and before the wedge's. The second sheet must pass
            // through exactly this state between its two undos.
            withFullAscii = t.blocks.barcodeSettings.bytes;
            sheet.Tabs()->setCurrentIndex(kStartUpPage);
            agk36::test::WhenOpen<QDialog>([](QDialog* d) {
                Click(Existing<QAbstractButton>(d, 102));  // no line break after a record
                Click(Existing<QAbstractButton>(d, 1));
            });
            Click(Existing<QAbstractButton>(sheet.Page(kStartUpPage), 201));
            QCOMPARE(t.blocks.extraSettings.wedgeAppendNewline, agk36::Byte{0});
            QuestionWatch question(QMessageBox::No);
            sheet.reject();
            QCOMPARE(question.asked, 0);
        }
        // One step for each dialog OK. They are still there although the sheet that made them was
        // cancelled and destroyed.
        QCOMPARE(kept.steps.size(), std::size_t{2});
        QVERIFY(t.templateModified);
        {
            EditorSheet sheet(EditorContext{t, {}, {}, &kept});
            sheet.show();
            QVERIFY(QTest::qWaitForWindowActive(&sheet));
            QVERIFY(sheet.CanUndo());
            // Changes are measured from the template as this sheet found it. There can be
            // something to undo although nothing has changed since it opened.
            QVERIFY(!sheet.Changed());
            // The wedge's OK first, shown on the page it was made from; then Code 39's.
            QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(sheet.Tabs()->currentIndex(), kStartUpPage);
            QCOMPARE(t.blocks.extraSettings.wedgeAppendNewline, agk36::Byte{1});
            // The first undo puts back the wedge's setting alone; Code 39's change has to survive
            // until the second.
            QCOMPARE(t.blocks.barcodeSettings.bytes, withFullAscii);
            QTest::keyClick(&sheet, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(sheet.Tabs()->currentIndex(), kBarcodePage);
            QCOMPARE(t.blocks.barcodeSettings.bytes, before.blocks.barcodeSettings.bytes);
            QVERIFY(!sheet.CanUndo());
            // The undos altered the template but no page edit is pending, so closing must not ask.
            QVERIFY(!sheet.PagesChanged());
            QuestionWatch question(QMessageBox::No);
            sheet.reject();
            QCOMPARE(question.asked, 0);
        }
        QVERIFY(SameBlocks(t, before));
        // The flag was true when the first sheet closed. Undoing its steps in a later sheet clears
        // it again, because the template is back where it began.
        QVERIFY(!t.templateModified);
        QVERIFY(kept.steps.empty());
    }

    void KeptStepsHoldOnlyForTheTemplateAsTheSheetLeftIt() {
        Template t = agk36::ProgramStartTemplate();
        KeptDialogSteps kept;
        // Opens a sheet, makes one dialog step and cancels, so that kept receives that step. Used
        // twice: once before the template is exchanged and once after.
        const auto changeCode39 = [&] {
            EditorSheet sheet(EditorContext{t, {}, {}, &kept});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(kBarcodePage);
            agk36::test::WhenOpen<QDialog>([](QDialog* d) {
                Click(Existing<QAbstractButton>(d, 104));
                Click(Existing<QAbstractButton>(d, 1));
            });
            Click(Existing<QAbstractButton>(sheet.Page(kBarcodePage), 201));
            sheet.reject();
        };
        changeCode39();
        QCOMPARE(kept.steps.size(), std::size_t{1});
        // Another template came in meanwhile (a New, an Open): nothing to undo of it.
        t.templateFileName = "other.ATC";
        {
            EditorSheet sheet(EditorContext{t, {}, {}, &kept});
            QVERIFY(!sheet.CanUndo());
        }
        // OK stores the pages over the dialogs' settings: the steps end there.
        changeCode39();
        // One and not two: the step refused above was dropped rather than carried along under the
        // new one.
        QCOMPARE(kept.steps.size(), std::size_t{1});
        {
            EditorSheet sheet(EditorContext{t, {}, {}, &kept});
            // Nothing touched t since the last sheet closed, so its step is offered again. This
            // makes sure that the accept() below has something to clear.
            QVERIFY(sheet.CanUndo());
            sheet.accept();
        }
        QVERIFY(kept.steps.empty());
    }

    void EscapeStoresNothing() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        bool applied = false;
        // The second member of the context is a callback taking an int. The number does not matter
        // here, only that cancelling does not call it.
        EditorSheet sheet(EditorContext{t, [&](int) { applied = true; }});
        sheet.show();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QVERIFY(SameBlocks(t, before));
        QVERIFY(!t.templateModified);
        QVERIFY(!applied);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include must follow
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(EditorSheetTest)
#include "EditorSheetTest.moc"
