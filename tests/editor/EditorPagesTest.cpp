// The pages of the editor sheet as a person uses them: typing into edits, choosing entries,
// clicking boxes and buttons, then OK or Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "EditorDriver.h"
#include "editor/AdvanceDialog.h"
#include "editor/Cp936Text.h"
#include "editor/EditorSheet.h"
#include "editor/RuleEdit.h"
#include "support/WhenOpen.h"
#include "template/FieldText.h"
#include "template/TemplateDocument.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

// Compares raw bytes of the blocks, so bytes behind the end of a text count as well, where a
// comparison through FieldText would miss them. The templateModified flag lies outside the blocks;
// tests that care about it check it separately.
bool SameBlocks(const Template& a, const Template& b) {
    return std::memcmp(&a.blocks, &b.blocks, sizeof a.blocks) == 0;
}

using agk36::testing::Existing;
using agk36::testing::Paste;

// Types after clearing the edit, one key at a time.
void Type(QLineEdit* edit, const QString& text) {
    // The old text goes in a step of its own, so a rule edit passes through an empty text first
    // and then sees each key by itself. Paste replaces the text in one step instead; the two can
    // lead a number edit through different values.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Types characters that have no key, as an input method commits them: one at a time.
void Compose(QWidget* edit, const QString& text) {
    // One event goes out for each UTF-16 unit, which suits characters such as kZhong that take one
    // unit; a character outside the basic plane would be torn in two. sendEvent delivers before it
    // returns, so the event may live on the stack.
    for (QChar c : text) {
        QInputMethodEvent event;
        event.setCommitString(QString(c));
        QApplication::sendEvent(edit, &event);
    }
}

// An open sheet over a template the test owns: the template is held by reference and has to
// outlive this object, and after OK the test reads the results straight from it.
struct Sheet {
    Template& t;
    // Declared before the sheet, because the sheet's callback writes here through this: members
    // are built in order and destroyed in reverse, so the list exists for as long as the sheet
    // does.
    std::vector<int> applied;  // the system-menu sizes the forms page handed on at OK
    EditorSheet sheet;

    explicit Sheet(Template& tmpl)
        : t(tmpl), sheet(EditorContext{tmpl, [this](int n) { applied.push_back(n); }}) {
        sheet.show();
    }
    // Brings the page to the front before handing it out. This matters beyond looks: a page that
    // was not shown leaves its part of the template alone at OK.
    QWidget* Show(int position) {
        sheet.Tabs()->setCurrentIndex(position);
        return sheet.Page(position);
    }
};

// One character, two bytes in code page 936 (D6 D0). Seven of them take 14 bytes and eight take
// 16, which puts the limit of 15 in the middle of the eighth.
const QString kZhong = QStringLiteral("中");

}  // namespace

// Qt Test runs each private slot as a test of its own. Each starts from a fresh template or form
// record, so the order of the slots does not matter. A failed QCOMPARE or QVERIFY returns from its
// slot at once, so later checks of that slot do not run.
class EditorPagesTest : public QObject {
    Q_OBJECT

private slots:
    void FormsPageAfterNew() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kFormsPage);
        QCOMPARE(p->objectName(), QStringLiteral("FORMDLG"));
        QCOMPARE(Existing<QComboBox>(p, 700)->currentText(), QStringLiteral("窗体  1"));
        QCOMPARE(Existing<QComboBox>(p, 751)->currentText(), QStringLiteral("主菜单"));
        // The target lists name their targets; an empty one says so.
        QCOMPARE(Existing<QComboBox>(p, 752)->currentText(), QStringLiteral("窗体  1 (空)"));
        for (int id : {753, 754, 755}) {
            QCOMPARE(Existing<QComboBox>(p, id)->currentText(), QStringLiteral("无"));
        }
        QCOMPARE(Existing<QComboBox>(p, 756)->currentText(), QStringLiteral("存入数据文件"));
        // Identifiers are a column base plus the row: for r = 2 the third line has type list 703,
        // source list 713, minimum 613, maximum 623, prompt 603 and advanced button 203. A line of
        // type none has its prompt and advanced button disabled.
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(Existing<QComboBox>(p, 701 + r)->currentText(), QStringLiteral("无"));
            QCOMPARE(Existing<QComboBox>(p, 711 + r)->currentText(), QStringLiteral("都可以"));
            QCOMPARE(Existing<QLineEdit>(p, 611 + r)->text(), QStringLiteral("0"));
            QCOMPARE(Existing<QLineEdit>(p, 621 + r)->text(), QStringLiteral("50"));
            QVERIFY(!Existing<QLineEdit>(p, 601 + r)->isEnabled());
            QVERIFY(!Existing<QPushButton>(p, 201 + r)->isEnabled());
        }
        // Form 7 leads to itself after completion.
        Existing<QComboBox>(p, 700)->setCurrentIndex(6);
        // The form list counts from 0, so index 6 is form 7. The text also shows that the target
        // list is reloaded when another form is chosen, since form 1 led to form 1.
        QCOMPARE(Existing<QComboBox>(p, 752)->currentText(), QStringLiteral("窗体  7 (空)"));
        // Controls are found by what a person reads.
        QCOMPARE(Existing<QComboBox>(p, 753)->accessibleName(), QStringLiteral("日期戳记"));
        QCOMPARE(Existing<QLineEdit>(p, 623)->accessibleName(), QStringLiteral("#3 最大长度"));
    }

    void MenusPageAfterNew() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kMenusPage);
        QCOMPARE(p->objectName(), QStringLiteral("MENUDLG"));
        QCOMPARE(Existing<QComboBox>(p, 700)->currentText(), QStringLiteral("菜单  1"));
        // Targets have the indexes 0 to 20, hence 21 entries, with menu 10 in the last place.
        QCOMPARE(Existing<QComboBox>(p, 751)->count(), 21);
        QCOMPARE(Existing<QComboBox>(p, 751)->itemText(20), QStringLiteral("菜单  10 (空)"));
        QCOMPARE(Existing<QComboBox>(p, 751)->currentText(), QStringLiteral("主菜单"));
        QVERIFY(!Existing<QCheckBox>(p, 101)->isChecked());
        QVERIFY(!Existing<QLineEdit>(p, 691)->isEnabled());
        for (int id : {102, 103, 104}) {
            QVERIFY(!Existing<QCheckBox>(p, id)->isChecked());
        }
        // Counts from 1 because 700 is the list that chooses the menu; the options have the edits
        // 601 to 610 and the target lists 701 to 710.
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(Existing<QLineEdit>(p, 600 + k)->text().isEmpty());
            QCOMPARE(Existing<QComboBox>(p, 700 + k)->currentText(), QStringLiteral("主菜单"));
        }
        QCOMPARE(Existing<QLineEdit>(p, 603)->accessibleName(), QStringLiteral("#3 选项名称"));
    }

    void LookupPageAfterNew() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        QCOMPARE(p->objectName(), QStringLiteral("LOOKUPDLG"));
        QVERIFY(Existing<QRadioButton>(p, 1017)->isChecked());
        QCOMPARE(Existing<QLabel>(p, 501)->text(), QStringLiteral("   长度"));
        QCOMPARE(Existing<QLineEdit>(p, 609)->text(), QStringLiteral("0"));
        // The two forms of a lookup file open different edits: the fixed form takes the record
        // length in 609, the separator form the separator's code in 619.
        QVERIFY(Existing<QLineEdit>(p, 609)->isEnabled());
        QVERIFY(!Existing<QLineEdit>(p, 619)->isEnabled());
        QCOMPARE(Existing<QComboBox>(p, 701)->currentText(), QStringLiteral(" 0"));
        QVERIFY(Existing<QRadioButton>(p, 401)->isChecked());
        // Stops at 8 because 609 and 619 are no field rows. The lengths are disabled here since
        // the field count in list 701 is 0.
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(Existing<QLineEdit>(p, 600 + k)->text(), QStringLiteral("1"));
            QCOMPARE(Existing<QLineEdit>(p, 610 + k)->text(), QStringLiteral("0"));
            QVERIFY(!Existing<QLineEdit>(p, 610 + k)->isEnabled());
        }
        QVERIFY(Existing<QCheckBox>(p, 101)->isChecked());
        QCOMPARE(Existing<QComboBox>(p, 702)->currentText(), QStringLiteral("继续"));
        QVERIFY(!Existing<QComboBox>(p, 702)->isEditable());
    }

    void MenuTextsAreCutAfterTheirFifteenthByte() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kMenusPage);
        auto* first = Existing<QLineEdit>(p, 601);
        // Sixteen letters are typed; the sixteenth would be byte 16 and is dropped.
        QTest::keyClicks(first, QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(first->text(), QStringLiteral("abcdefghijklmno"));
        auto* second = Existing<QLineEdit>(p, 602);
        // The limit counts bytes of code page 936, not characters: seven characters take 14 bytes,
        // and the eighth would make 16. It is dropped whole, so byte 15 stays unused.
        Compose(second, kZhong.repeated(8));
        QCOMPARE(second->text(), kZhong.repeated(7));  // never half a character
        s.sheet.accept();
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[0]), std::string("abcdefghijklmno"));
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[1]).size(), std::size_t{14});
    }

    void LongTextsFromAFileAreCutWhenShown() {
        Template t = ProgramStartTemplate();
        SetFieldText(t.blocks.menus[0].title, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes
        t.blocks.forms[0].dataType[0] = kTypeString;
        // Eight double-byte characters: 16 bytes.
        SetFieldText(
            t.blocks.forms[0].prompt[0],
            std::string("\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0"));
        // From here on the sheet works on texts that are already too long. The title goes from 20
        // bytes to 15, while the prompt goes from 16 to 14, because a cut at 15 would split the
        // eighth character.
        Sheet s(t);
        QWidget* forms = s.Show(kFormsPage);
        QCOMPARE(Existing<QLineEdit>(forms, 601)->text(), kZhong.repeated(7));
        QWidget* menus = s.Show(kMenusPage);
        QCOMPARE(Existing<QLineEdit>(menus, 691)->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        s.sheet.accept();
        QCOMPARE(FieldText(t.blocks.menus[0].title), std::string("ABCDEFGHIJKLMNO"));
        QCOMPARE(FieldText(t.blocks.forms[0].prompt[0]).size(), std::size_t{14});
    }

    // The page cannot show such bytes as characters, so converting the shown text back would alter
    // them. The stored bytes may therefore be replaced only after the user has really changed the
    // text.
    void DamagedTextBytesStayUnlessEdited() {
        // Texts that are no valid code page 936: a lead byte followed by a byte that cannot
        // follow it, and a text ending in the first half of a character. Showing every page and
        // the advanced dialog, then OK, keeps them byte for byte; an edited text is the edit's.
        const std::string badPair(
            "AB\x81\x20"
            "CD",
            6);                                           // 0x81 0x20 is no character
        // The bytes are a whole character, the letter X and a lone D6. X is no hex digit and ends
        // the escape before it; in the text above, CD directly after \x20 would be read as part of
        // that escape, which is why that literal is written in two pieces.
        const std::string halfAtEnd("\xd6\xd0X\xd6", 4);  // ends in a lone lead byte
        Template t = ProgramStartTemplate();
        SetFieldText(t.blocks.menus[0].title, badPair);
        SetFieldText(t.blocks.menus[0].itemText[0], halfAtEnd);
        SetFieldText(t.blocks.menus[0].itemText[1], badPair);
        FormRecord& f = t.blocks.forms[0];
        f.dataType[0] = kTypeString;
        f.dataType[1] = kTypePrompt;
        SetFieldText(f.prompt[0], halfAtEnd);
        SetFieldText(f.prompt[1], badPair);
        SetFieldText(f.prefix[0], halfAtEnd);
        SetFieldText(f.checkPrefix[0], std::string("\x81\x7f", 2));
        // Copied after the damage is in place, so the comparisons below are with the damaged bytes
        // and not with a new template.
        const Template before = t;

        Sheet s(t);
        QWidget* forms = s.Show(kFormsPage);
        auto* prompt = Existing<RuleEdit>(forms, 601);
        QVERIFY(prompt->ShowsUnshownBytes());  // shown with a mark, not silently changed
        QVERIFY(!prompt->toolTip().isEmpty());
        // Has to be armed before the click: click() does not return while the modal dialog is
        // open, so nothing after it could close the dialog.
        agk36::test::WhenOpen<QDialog>([](QDialog* d) { d->accept(); });
        Existing<QPushButton>(forms, 201)->click();
        // A page that never came up would keep its bytes at OK anyway, so the checks below prove
        // something only because the pages have been shown.
        for (int page = 1; page < kPageCount; ++page) {
            s.Show(page);
        }
        s.sheet.accept();
        QCOMPARE(FieldText(t.blocks.menus[0].title), badPair);
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[0]), halfAtEnd);
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[1]), badPair);
        QCOMPARE(FieldText(t.blocks.forms[0].prompt[0]), halfAtEnd);
        QCOMPARE(FieldText(t.blocks.forms[0].prompt[1]), badPair);
        QCOMPARE(FieldText(t.blocks.forms[0].prefix[0]), halfAtEnd);
        QCOMPARE(FieldText(t.blocks.forms[0].checkPrefix[0]), std::string("\x81\x7f", 2));
        // Nothing else changed either: the menus whole, and every text of the forms (the
        // advanced dialog's OK puts the partial-capture numbers right, which is not a text).
        QVERIFY(std::memcmp(&t.blocks.menus, &before.blocks.menus, sizeof t.blocks.menus) == 0);
        for (int form = 0; form < kFormCount; ++form) {
            const FormRecord& a = t.blocks.forms[static_cast<std::size_t>(form)];
            const FormRecord& b = before.blocks.forms[static_cast<std::size_t>(form)];
            // Compares the whole arrays, so bytes behind the end of a text count too, in the lines
            // of each form and not just in the two damaged ones.
            QVERIFY(a.prompt == b.prompt && a.initialValue == b.initialValue &&
                    a.prefix == b.prefix && a.suffix == b.suffix && a.checkPrefix == b.checkPrefix);
        }

        // An edit of one text replaces that text only, with what the edit shows.
        Sheet again(t);
        QWidget* menus = again.Show(kMenusPage);
        auto* option = Existing<RuleEdit>(menus, 602);
        option->setFocus();
        // Moves the cursor to the end without selecting, so the key adds one letter to the shown
        // text and does not replace it.
        option->end(false);
        QTest::keyClick(option, Qt::Key_E);
        // One key is enough to give up the kept bytes: from now on the edit stands for its shown
        // text, and OK stores that text converted to code page 936.
        QVERIFY(!option->ShowsUnshownBytes());
        again.sheet.accept();
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[1]), ToCp936(option->text()));
        QVERIFY(FieldText(t.blocks.menus[0].itemText[1]) != badPair);
        QCOMPARE(FieldText(t.blocks.menus[0].title), badPair);
        QCOMPARE(FieldText(t.blocks.menus[0].itemText[0]), halfAtEnd);
    }

    // The check box decides whether the title is shown, not whether it is kept. Turning it off
    // disables the edit and leaves the text, both on the page and across a change of menu.
    void HidingTheTitleKeepsTheName() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kMenusPage);
        auto* show = Existing<QCheckBox>(p, 101);
        auto* title = Existing<QLineEdit>(p, 691);
        show->click();
        QVERIFY(title->isEnabled());
        QTest::keyClicks(title, QStringLiteral("Stock"));
        show->click();
        QVERIFY(!show->isChecked());
        QVERIFY(!title->isEnabled());
        QCOMPARE(title->text(), QStringLiteral("Stock"));
        // Another menu and back: the name is still there, and still hidden.
        Existing<QComboBox>(p, 700)->setCurrentIndex(4);
        // Menu 5 has no title. If the edit still held the first menu's text here, the check after
        // going back would pass without proving that the name was kept.
        QVERIFY(title->text().isEmpty());
        Existing<QComboBox>(p, 700)->setCurrentIndex(0);
        QCOMPARE(title->text(), QStringLiteral("Stock"));
        // The third click on the box: on, off, and on again, which is why showTitle is 1 after OK.
        show->click();
        QVERIFY(title->isEnabled());
        s.sheet.accept();
        QCOMPARE(t.blocks.menus[0].showTitle, 1);
        QCOMPARE(FieldText(t.blocks.menus[0].title), std::string("Stock"));
    }

    // The advanced dialog is closed with its own OK, yet its values must go when the sheet is
    // cancelled. So they may reach the sheet's working data, but not the template, before the
    // sheet's OK.
    void CancelStoresNothingAlsoAfterTheAdvancedDialog() {
        Template t = ProgramStartTemplate();
        const Template before = t;
        Sheet s(t);
        QWidget* forms = s.Show(kFormsPage);
        Existing<QComboBox>(forms, 701)->setCurrentIndex(kTypeString);
        QTest::keyClicks(Existing<QLineEdit>(forms, 601), QStringLiteral("Item"));
        // The handler runs inside the click on 201 further down, and the button with identifier 1
        // is the dialog's OK. Without that click the dialog would stay open and the test would
        // hang there.
        agk36::test::WhenOpen<AdvanceDialog>([](AdvanceDialog* d) {
            Existing<QCheckBox>(d, 102)->click();
            QTest::keyClicks(Existing<QLineEdit>(d, 602), QStringLiteral("abc"));
            Paste(Existing<QLineEdit>(d, 607), QStringLiteral("30"));
            Existing<QPushButton>(d, 1)->click();
        });
        Existing<QPushButton>(forms, 201)->click();
        QWidget* menus = s.Show(kMenusPage);
        QTest::keyClicks(Existing<QLineEdit>(menus, 601), QStringLiteral("Out"));
        QWidget* lookup = s.Show(kLookupPage);
        Paste(Existing<QLineEdit>(lookup, 609), QStringLiteral("40"));
        QString question;
        // Captures question by reference, which is sound because the box opens and closes within
        // the key press below, while the variable is still alive.
        agk36::test::WhenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(&s.sheet, Qt::Key_Escape);
        QCOMPARE(question, QStringLiteral("放弃各页所做的修改吗? 在对话框中已确定的设定会保留。"));
        QCOMPARE(s.sheet.result(), int(QDialog::Rejected));
        QVERIFY(SameBlocks(t, before));
        QVERIFY(!t.templateModified);
        // The system-menu size is handed on at OK, so after Cancel the callback must not have run
        // at all.
        QVERIFY(s.applied.empty());
    }

    void OkWithNothingChangedLeavesTheTemplateUnmodifiedAndUnshownPagesAlone() {
        Template t = ProgramStartTemplate();
        // A name of 20 bytes from a file: the menus page would cut it, but it is never shown.
        SetFieldText(t.blocks.menus[0].title, "ABCDEFGHIJKLMNOPQRST");
        // With a separator and two fields, a shown lookup page would write starts and a record
        // length at OK. Any such write would make the blocks differ from the copy below.
        t.blocks.extraSettings.lookupSeparator[0] = 44;  // the lookup page would compute
        t.blocks.lookups[0].fieldCount = 2;
        MarkUnchanged(t);  // as it was opened
        const Template before = t;
        Sheet s(t);
        Existing<QPushButton>(&s.sheet, 1)->click();
        QCOMPARE(s.sheet.result(), int(QDialog::Accepted));
        QVERIFY(!t.templateModified);
        QVERIFY(SameBlocks(t, before));
        // The callback runs once at OK even when nothing has changed.
        QCOMPARE(s.applied, std::vector<int>{7});
    }

    void LengthRulesOnTheFormsPage() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kFormsPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(kTypeString);
        auto* max = Existing<RuleEdit>(p, 621);
        auto* min = Existing<RuleEdit>(p, 611);
        QVERIFY(max->isEnabled());
        // 51 is not taken, and the edit says so.
        Paste(max, QStringLiteral("51"));
        // The edit goes on showing the refused number so that the user can correct it; the mark
        // and the tooltip tell that it is not taken.
        QCOMPARE(max->text(), QStringLiteral("51"));
        QVERIFY(max->OutOfRange());
        QVERIFY(max->toolTip().contains(QStringLiteral("0 到 50")));
        Paste(max, QStringLiteral("20"));
        QVERIFY(!max->OutOfRange());
        QVERIFY(!max->toolTip().contains(QStringLiteral("超出范围")));  // only its help
        // Letters become "0"; an empty edit stores 0 and stays empty.
        Type(min, QStringLiteral("x"));
        QCOMPARE(min->text(), QStringLiteral("0"));
        // 30 lies within 0 to 50, so the edit takes it without a mark. Only OK compares the two
        // lengths and brings the minimum down to the maximum of 20.
        Type(min, QStringLiteral("30"));  // above the maximum: corrected at OK
        Paste(Existing<QLineEdit>(p, 612), QString());
        QVERIFY(Existing<QLineEdit>(p, 612)->text().isEmpty());
        s.sheet.accept();
        QCOMPARE(t.blocks.forms[0].maxLength[0], 20);
        QCOMPARE(t.blocks.forms[0].minLength[0], 20);
        QCOMPARE(t.blocks.forms[0].minLength[1], 0);
    }

    void MaximumAboveFiftyKeepsThePreviousValue() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kFormsPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(kTypeInteger);
        // Pasted in one step on purpose: typed key by key, the edit would first hold 5, which is
        // in range. The 50 expected below is the maximum the line had before.
        Paste(Existing<QLineEdit>(p, 621), QStringLiteral("51"));
        s.sheet.accept();
        QCOMPARE(t.blocks.forms[0].maxLength[0], 50);
    }

    void BooleanLineShowsMaximumOne() {
        Template t = ProgramStartTemplate();
        t.blocks.forms[1].dataType[2] = kTypeBoolean;
        Sheet s(t);
        QWidget* p = s.Show(kFormsPage);
        Existing<QComboBox>(p, 700)->setCurrentIndex(1);
        QCOMPARE(Existing<QLineEdit>(p, 623)->text(), QStringLiteral("1"));
        QVERIFY(!Existing<QLineEdit>(p, 623)->isEnabled());
        QVERIFY(Existing<QPushButton>(p, 203)->isEnabled());
        s.sheet.accept();
        QCOMPARE(t.blocks.forms[1].maxLength[2], 1);
    }

    void ContinuationLengthsAtOk() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kFormsPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(kTypeString);
        QTest::keyClicks(Existing<QLineEdit>(p, 601), QStringLiteral("Item: "));
        Paste(Existing<QLineEdit>(p, 621), QStringLiteral("20"));
        Existing<QComboBox>(p, 702)->setCurrentIndex(kTypeContinuation);
        Existing<QComboBox>(p, 703)->setCurrentIndex(kTypeContinuation);
        QVERIFY(!Existing<QLineEdit>(p, 602)->isEnabled());
        s.sheet.accept();
        // The data line needs 6 bytes for the prompt "Item: " and 20 for data, and the first 15 of
        // them fit on its own line: 20 + 6 - 15 = 11 are left for the continuation.
        QCOMPARE(t.blocks.forms[0].maxLength[1], 11);
        // The second continuation gets 15 less again: 11 - 15 = -4, which wraps in a byte to 252.
        // The wrapped value is the expected one and must not be limited to 0 or 50.
        QCOMPARE(t.blocks.forms[0].maxLength[2], 252);
    }

    void SystemMenuCountsLookupFileOneFromTheNextOk() {
        Template t = ProgramStartTemplate();
        {
            Sheet s(t);
            QWidget* p = s.Show(kLookupPage);
            Paste(Existing<QLineEdit>(p, 609), QStringLiteral("12"));
            Existing<QComboBox>(p, 701)->setCurrentIndex(1);
            QVERIFY(Existing<QLineEdit>(p, 611)->isEnabled());
            s.sheet.accept();
            // Still 7, although this very OK stores the record length and field count of lookup
            // file 1. The block ends the first sheet; the next one starts from the stored values
            // and hands on 8.
            QCOMPARE(s.applied, std::vector<int>{7});
        }
        QCOMPARE(t.blocks.lookups[0].recordLength, 12);
        Sheet again(t);
        again.sheet.accept();
        QCOMPARE(again.applied, std::vector<int>{8});
    }

    // In the separator form the user gives field lengths only; starts and record length follow
    // from them with one byte for each separator between two fields.
    void SeparatorFormComputedAtOk() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QComboBox>(p, 700)->setCurrentIndex(1);
        Existing<QComboBox>(p, 701)->setCurrentIndex(3);
        Existing<QRadioButton>(p, 1018)->click();
        QCOMPARE(Existing<QLabel>(p, 501)->text(), QStringLiteral("最大长度"));
        QVERIFY(!Existing<QLineEdit>(p, 601)->isEnabled());
        QVERIFY(!Existing<QLineEdit>(p, 609)->isEnabled());
        Paste(Existing<QLineEdit>(p, 619), QStringLiteral("44"));
        Paste(Existing<QLineEdit>(p, 611), QStringLiteral("10"));
        Paste(Existing<QLineEdit>(p, 612), QStringLiteral("5"));
        Paste(Existing<QLineEdit>(p, 613), QStringLiteral("8"));
        // The index field is stored counting from 0: button 401 stands for 0 and 402 for 1.
        Existing<QRadioButton>(p, 402)->click();
        s.sheet.accept();
        const LookupRecord& r = t.blocks.lookups[1];
        QCOMPARE(t.blocks.extraSettings.lookupSeparator[1], 44);
        // Three fields and two separators: 10 + 1 + 5 + 1 + 8 = 25. Starts count from 1, so the
        // second field begins at 1 + 10 + 1 = 12 and the third at 12 + 5 + 1 = 18.
        QCOMPARE(r.recordLength, 25);
        QCOMPARE(r.fieldStart[0], 1);
        QCOMPARE(r.fieldStart[1], 12);
        QCOMPARE(r.fieldStart[2], 18);
        QCOMPARE(r.indexField, 1);
    }

    void SeparatorLengthBeyondTheRecordIsNotTaken() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(2);
        Existing<QRadioButton>(p, 1018)->click();
        Paste(Existing<QLineEdit>(p, 619), QStringLiteral("59"));
        Paste(Existing<QLineEdit>(p, 611), QStringLiteral("200"));
        auto* second = Existing<RuleEdit>(p, 612);
        Paste(second, QStringLiteral("50"));  // 200 + 1 + 50 = 251
        QVERIFY(second->OutOfRange());
        QVERIFY(!second->toolTip().isEmpty());
        // 200 + 1 + 49 = 250 is the longest record accepted, so this pair of values tests both
        // sides of the limit.
        Paste(second, QStringLiteral("49"));
        QVERIFY(!second->OutOfRange());
        // Typing 300 as the separator is not taken either.
        Paste(Existing<QLineEdit>(p, 619), QStringLiteral("300"));
        s.sheet.accept();
        // The separator is kept in one byte, and 300 does not fit. The last accepted number, 59,
        // stays.
        QCOMPARE(t.blocks.extraSettings.lookupSeparator[0], 59);
        QCOMPARE(t.blocks.lookups[0].recordLength, 250);
        QCOMPARE(t.blocks.lookups[0].fieldLength[1], 49);
    }

    void FewerFieldsAndTheFixedFormKeepWhatWasThere() {
        Template t = ProgramStartTemplate();
        LookupRecord& r = t.blocks.lookups[2];
        r.fieldCount = 3;
        r.fieldStart = {1, 12, 18, 1, 1, 1, 1, 1};  // computed at an earlier OK
        r.fieldLength = {10, 5, 8, 0, 0, 0, 0, 0};
        t.blocks.extraSettings.lookupSeparator[2] = 44;
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QComboBox>(p, 700)->setCurrentIndex(2);
        QVERIFY(Existing<QRadioButton>(p, 1018)->isChecked());
        // Two fields instead of three. The third length is disabled but keeps its 8, so going back
        // to three fields loses nothing.
        Existing<QComboBox>(p, 701)->setCurrentIndex(2);
        QVERIFY(!Existing<QLineEdit>(p, 613)->isEnabled());
        QCOMPARE(Existing<QLineEdit>(p, 613)->text(), QStringLiteral("8"));
        Existing<QRadioButton>(p, 1017)->click();
        QVERIFY(Existing<QLineEdit>(p, 602)->isEnabled());
        QVERIFY(!Existing<QLineEdit>(p, 603)->isEnabled());
        s.sheet.accept();
        // A separator of 0 is what marks the fixed form.
        QCOMPARE(t.blocks.extraSettings.lookupSeparator[2], 0);
        QCOMPARE(t.blocks.lookups[2].fieldCount, 2);
        QCOMPARE(t.blocks.lookups[2].fieldLength[2], 8);
        // The start stays 12, as the separator form computed it (1 + 10 + 1). Going to the fixed
        // form does not compute it anew, which would give 11.
        QCOMPARE(t.blocks.lookups[2].fieldStart[1], 12);
    }

    void MoreFieldsMarkALengthThatNoLongerFits() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(2);
        Paste(Existing<QLineEdit>(p, 611), QStringLiteral("200"));
        Paste(Existing<QLineEdit>(p, 612), QStringLiteral("60"));  // fixed form: taken
        QVERIFY(!Existing<RuleEdit>(p, 612)->OutOfRange());
        Existing<QRadioButton>(p, 1018)->click();
        Paste(Existing<QLineEdit>(p, 619), QStringLiteral("9"));
        QVERIFY(Existing<RuleEdit>(p, 612)->OutOfRange());  // 200 + 1 + 60 is too long
        // Only fields within the field count enter the sum, so with one field the record is 200
        // long and the mark goes. The 60 remains in the disabled edit and is marked again when the
        // second field returns.
        Existing<QComboBox>(p, 701)->setCurrentIndex(1);
        QVERIFY(!Existing<RuleEdit>(p, 612)->OutOfRange());  // field 2 is gone
        Existing<QComboBox>(p, 701)->setCurrentIndex(2);
        QVERIFY(Existing<RuleEdit>(p, 612)->OutOfRange());
        s.sheet.accept();
        // The mark said so; OK does not shorten the length behind the user's back.
        QCOMPARE(t.blocks.lookups[0].fieldLength[1], 60);
        // The computed length is held at the top of its byte; wrapping would turn 261 into 5.
        QCOMPARE(t.blocks.lookups[0].recordLength, 255);  // 261 does not fit in its byte
    }

    void SwitchingToTheSeparatorFormShortensNothing() {
        // A fixed 100/100/50 record becomes a separator record: two bytes too long. The page
        // marks the lengths, and OK keeps them as the user gave them.
        Template t = ProgramStartTemplate();
        // A reference into the template, not a copy, so the checks after OK read what the sheet
        // stored.
        LookupRecord& r = t.blocks.lookups[0];
        r.recordLength = 250;
        r.fieldCount = 3;
        r.fieldStart = {1, 101, 201, 1, 1, 1, 1, 1};
        r.fieldLength = {100, 100, 50, 0, 0, 0, 0, 0};
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QRadioButton>(p, 1018)->click();
        Paste(Existing<QLineEdit>(p, 619), QStringLiteral("44"));
        QVERIFY(Existing<RuleEdit>(p, 613)->OutOfRange());
        s.sheet.accept();
        QCOMPARE(r.fieldLength[0], 100);
        QCOMPARE(r.fieldLength[1], 100);
        QCOMPARE(r.fieldLength[2], 50);
        // 100 + 1 + 100 + 1 + 50 = 252, above the limit of 250 for an accepted edit but still
        // storable in the byte. The third start moves from 201 to 1 + 100 + 1 + 100 + 1 = 203.
        QCOMPARE(r.recordLength, 252);
        QCOMPARE(r.fieldStart[2], 203);
    }

    void ADamagedSeparatorRecordKeepsItsLengths() {
        // Lengths that only a damaged file brings are shown marked and kept unless edited; an
        // edit of one of them is taken when it fits.
        Template t = ProgramStartTemplate();
        LookupRecord& r = t.blocks.lookups[0];
        r.fieldCount = 3;
        r.fieldLength = {250, 250, 250, 0, 0, 0, 0, 0};
        t.blocks.extraSettings.lookupSeparator[0] = 44;
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        // 250 alone would just fit; the first length is marked because the record as a whole is
        // too long.
        QVERIFY(Existing<RuleEdit>(p, 611)->OutOfRange());
        s.sheet.accept();
        QCOMPARE(r.fieldLength[0], 250);
        QCOMPARE(r.fieldLength[1], 250);
        QCOMPARE(r.fieldLength[2], 250);
        // 250 + 1 + 250 + 1 + 250 = 752, held at 255.
        QCOMPARE(r.recordLength, 255);

        Sheet again(t);
        // p now belongs to the second sheet. The first is accepted but still alive, so using its
        // page by mistake would not crash, only change the wrong edits.
        p = again.Show(kLookupPage);
        Paste(Existing<QLineEdit>(p, 612), QStringLiteral("0"));
        Paste(Existing<QLineEdit>(p, 613), QStringLiteral("0"));
        again.sheet.accept();
        QCOMPARE(r.fieldLength[1], 0);
        QCOMPARE(r.fieldLength[2], 0);
        // Both zeros are stored although the two separators keep the record above 250: 250 + 1 + 0
        // + 1 + 0 = 252.
        QCOMPARE(r.recordLength, 252);
    }

    void SeparatorChosenWithoutANumberLeavesTheFixedForm() {
        Template t = ProgramStartTemplate();
        Sheet s(t);
        QWidget* p = s.Show(kLookupPage);
        Existing<QComboBox>(p, 701)->setCurrentIndex(1);
        Paste(Existing<QLineEdit>(p, 611), QStringLiteral("7"));
        Existing<QRadioButton>(p, 1018)->click();  // 619 shows 0
        QVERIFY(Existing<QRadioButton>(p, 1018)->isChecked());
        s.sheet.accept();
        QCOMPARE(t.blocks.extraSettings.lookupSeparator[0], 0);
        // The button alone does not make a separator record; the code must not be 0. Had the
        // length been computed, the single field would have given 7.
        QCOMPARE(t.blocks.lookups[0].recordLength, 0);  // nothing computed
    }

    void AdvancedDialogNumbersAndCorrections() {
        FormRecord form = DefaultFormRecord(3);
        form.dataType[1] = kTypeString;
        SetFieldText(form.checkPrefix[2], "XY");
        const FormRecord before = form;
        {
            // The form is passed as its number, 3, and the line as an index, 1; the labels show 3
            // and 2. The dialog works directly on the record it is given.
            AdvanceDialog d(form, 3, 1);
            QCOMPARE(d.objectName(), QStringLiteral("AdvanceDlg"));
            QCOMPARE(Existing<QLabel>(&d, 501)->text(), QStringLiteral("3"));
            QCOMPARE(Existing<QLabel>(&d, 502)->text(), QStringLiteral("2"));
            QCOMPARE(Existing<QLineEdit>(&d, 606)->text(), QStringLiteral("1"));
            QCOMPARE(Existing<QLineEdit>(&d, 607)->text(), QStringLiteral("20"));
            QVERIFY(!Existing<QLineEdit>(&d, 601)->isEnabled());
            QVERIFY(!Existing<QComboBox>(&d, 701)->isEditable());
            QVERIFY(!Existing<QComboBox>(&d, 702)->isEditable());
            Existing<QCheckBox>(&d, 101)->click();
            QVERIFY(Existing<QLineEdit>(&d, 601)->isEnabled());
            Paste(Existing<QLineEdit>(&d, 601), QStringLiteral("300"));
            // Checked while the dialog is open: each change goes into the record at once, not at
            // OK. The number is cut to its byte, 300 - 256 = 44.
            QCOMPARE(form.fixedLength[1], 44);
            Type(Existing<QLineEdit>(&d, 601), QStringLiteral("ab"));
            // Text that is no number becomes 1 here, whereas a length on the forms page becomes 0.
            QCOMPARE(Existing<QLineEdit>(&d, 601)->text(), QStringLiteral("1"));
            Existing<QCheckBox>(&d, 108)->click();
            QTest::keyClicks(Existing<QLineEdit>(&d, 608), QStringLiteral("1234567"));
            QCOMPARE(Existing<QLineEdit>(&d, 608)->text(), QStringLiteral("123456"));
            Existing<QCheckBox>(&d, 102)->click();
            QTest::keyClicks(Existing<QLineEdit>(&d, 602), QStringLiteral("0123456789"));
            QCOMPARE(Existing<QLineEdit>(&d, 602)->text(), QStringLiteral("012345678"));
            // Both numbers are out of range and are corrected at OK: a start of 0 becomes 1, and a
            // length of 60 becomes 50.
            Paste(Existing<QLineEdit>(&d, 606), QStringLiteral("0"));
            Paste(Existing<QLineEdit>(&d, 607), QStringLiteral("60"));
            Existing<QPushButton>(&d, 1)->click();
        }
        QCOMPARE(form.fixedLength[1], 1);
        QCOMPARE(form.fixedLengthOn[1], 1);
        // The six characters fill the field with no zero after them, so the bytes are compared
        // directly. The "XY" on the next line, which follows in the array, would show a terminator
        // written past the end.
        QCOMPARE(std::memcmp(form.checkPrefix[1].data(), "123456", 6), 0);  // no terminator
        QCOMPARE(FieldText(form.checkPrefix[2]), std::string("XY"));        // next line untouched
        QCOMPARE(FieldText(form.initialValue[1]), std::string("012345678"));
        QCOMPARE(form.partialStart[1], 1);
        QCOMPARE(form.partialLength[1], 50);

        // A maximum of 0 becomes 50 as well; Cancel restores the whole form.
        FormRecord other = before;
        {
            AdvanceDialog d(other, 3, 1);
            Paste(Existing<QLineEdit>(&d, 607), QStringLiteral("0"));
            Existing<QPushButton>(&d, 1)->click();
        }
        QCOMPARE(other.partialLength[1], 50);
        FormRecord cancelled = before;
        {
            AdvanceDialog d(cancelled, 3, 1);
            Existing<QCheckBox>(&d, 104)->click();
            QTest::keyClicks(Existing<QLineEdit>(&d, 604), QStringLiteral("13 10"));
            Existing<QCheckBox>(&d, 104)->click();
            QVERIFY(!Existing<QLineEdit>(&d, 604)->isEnabled());
            QCOMPARE(Existing<QLineEdit>(&d, 604)->text(), QStringLiteral("13 10"));
            QTest::keyClick(&d, Qt::Key_Escape);
        }
        // Since changes are written while the dialog is open, Cancel has to put the whole record
        // back; the comparison covers the switch, the text and the partial-capture numbers alike.
        QCOMPARE(std::memcmp(&cancelled, &before, sizeof before), 0);
        QCOMPARE(cancelled.partialStart[1], 0);  // the start shown as 1 was not kept
    }
};

// Supplies a main() with the QApplication that widgets need. The include after it brings in the
// generated meta-object code, which must be part of this source because the Q_OBJECT class is
// defined here and not in a header.
QTEST_MAIN(EditorPagesTest)
#include "EditorPagesTest.moc"
