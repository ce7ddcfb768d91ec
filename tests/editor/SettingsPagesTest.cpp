// The start-up page, the keyboard wedge dialog and the barcode page on the offscreen platform:
// what they show for a fresh template, and what typing and clicking in them stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "EditorDriver.h"
#include "editor/BarcodeSettingsPage.h"
#include "editor/EditorSheet.h"
#include "editor/KeyboardWedgeDialog.h"
#include "editor/StartupPage.h"
#include "template/Template.h"

using agk36::Template;
using agk36::editor::BarcodeSettingsPage;
using agk36::editor::EditorContext;
using agk36::editor::KeyboardWedgeDialog;
using agk36::editor::StartupPage;
using namespace agk36::testing;
namespace barcode = agk36::barcode;

// Drives the settings pages through their widgets, mostly looked up by numeric id, and compares
// both the controls and the template's blocks with expected values. Each slot starts from its own
// ProgramStartTemplate(), so no slot depends on another. A page is filled by Read() and changes
// the template's page-owned settings at Store(), while the dialogs opened from it write at their
// own OK. The last two slots put the pages inside an EditorSheet, where the sheet's OK or Esc
// decides what is stored, to show that page stores and dialog writes do not overwrite one another.
class SettingsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void StartupPageShowsAFreshTemplate() {
        Template t = agk36::ProgramStartTemplate();
        // The context refers to the template and does not copy it: Store() on a page built from it
        // changes t. So t has to outlive both context and page.
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        Snapshot(&page, QStringLiteral("STARTUPDLG"));
        QCOMPARE(page.windowTitle(), QStringLiteral("启动及其他"));
        QCOMPARE(Control<QComboBox>(&page, 700)->currentText(), QStringLiteral("窗体 1"));
        QCOMPARE(Control<QComboBox>(&page, 700)->accessibleName(), QStringLiteral("程序起始位置"));
        QCOMPARE(Control<QComboBox>(&page, 701)->currentText(), QStringLiteral(" 1 "));
        // One separator is shown twice, as its decimal code in 601 and as the character itself in
        // 603; code 44 is the comma.
        QCOMPARE(Control<QLineEdit>(&page, 601)->text(), QStringLiteral("44"));
        QCOMPARE(Control<QLineEdit>(&page, 603)->text(), QStringLiteral(","));
        QVERIFY(Control<QLineEdit>(&page, 601)->isEnabled());
        // With a count of 1, the fields for the second separator are disabled.
        QVERIFY(!Control<QLineEdit>(&page, 602)->isEnabled());
        QVERIFY(!Control<QLineEdit>(&page, 604)->isEnabled());
        QCOMPARE(Control<QLineEdit>(&page, 605)->text(), QString());
        for (int id = 101; id <= 112; ++id) {
            QVERIFY2(!Control<QCheckBox>(&page, id)->isChecked(), qPrintable(QString::number(id)));
        }
        // Expected entries of the combo boxes 702 to 707, in id order. The first two read alike
        // but belong to different lists, which the counts of 4 and 3 below tell apart.
        const QString shown[] = {QStringLiteral("RS-232 / Cradle"),
                                 QStringLiteral("RS-232 / Cradle"),
                                 QStringLiteral("115200 bps"),
                                 QStringLiteral("关闭"),
                                 QStringLiteral("手动"),
                                 QStringLiteral("是")};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Control<QComboBox>(&page, 702 + i)->currentText(), shown[i]);
        }
        QCOMPARE(Control<QComboBox>(&page, 702)->count(), 4);
        QCOMPARE(Control<QComboBox>(&page, 703)->count(), 3);
        QCOMPARE(Control<QPushButton>(&page, 201)->text(), QStringLiteral("键盘接口设定"));
    }

    // The code field and the symbol field rewrite each other while typing, without waiting for
    // Store(). The steps build on one another, since refused input has to fall back to what the
    // step before left.
    void SeparatorEditsFollowEachOther() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        auto* value = Control<QLineEdit>(&page, 601);
        auto* symbol = Control<QLineEdit>(&page, 603);

        // TypeInto replaces the field's content, so the code is now 59, the semicolon.
        TypeInto(value, QStringLiteral("59"));
        QCOMPARE(symbol->text(), QStringLiteral(";"));
        // A plain key click appends to the text, unlike TypeInto, and so turns 59 into 596 in the
        // field.
        QTest::keyClick(value, Qt::Key_6);  // 596: above 255, nothing changes
        QCOMPARE(value->text(), QStringLiteral("596"));
        QCOMPARE(symbol->text(), QStringLiteral(";"));
        // The field still reads 596 here, yet the stored byte must be the last code in range, 59,
        // and not 596 cut to eight bits, which would be 84.
        page.Store();
        QCOMPARE(t.blocks.fieldSeparators.separator1, ';');
        TypeInto(symbol, QStringLiteral("|"));
        QCOMPARE(value->text(), QStringLiteral("124"));
        // Only one character fits: the b is dropped and the code follows the remaining a, which is
        // 97.
        TypeInto(symbol, QStringLiteral("ab"));
        QCOMPARE(symbol->text(), QStringLiteral("a"));
        QCOMPARE(value->text(), QStringLiteral("97"));
        page.Store();
        QCOMPARE(t.blocks.fieldSeparators.separator1, 'a');

        // A double-byte character would leave half of itself: it is refused, and the page says so.
        auto* refused = page.findChild<QLabel*>(QStringLiteral("symbolRefused"));
        // isHidden() reads the label's own state, so the check does not depend on whether its
        // parents are on screen.
        QVERIFY(refused->isHidden());
        // Refusal brings back the previous symbol and leaves its code alone, so the two fields
        // still agree on a and 97.
        TypeInto(symbol, QStringLiteral("中"));
        QCOMPARE(symbol->text(), QStringLiteral("a"));
        QCOMPARE(value->text(), QStringLiteral("97"));
        QVERIFY(!refused->isHidden());
        // The next accepted character takes the message away again; # is code 35.
        TypeInto(symbol, QStringLiteral("#"));
        QVERIFY(refused->isHidden());
        QCOMPARE(value->text(), QStringLiteral("35"));

        // Text that is not a number becomes 0, and code 0 has no symbol, so the other field is
        // emptied.
        TypeInto(value, QStringLiteral("x"));
        QCOMPARE(value->text(), QStringLiteral("0"));
        QCOMPARE(symbol->text(), QString());
    }

    // The choice of no separator is kept as two zero bytes, and a page opened later has to
    // recognise it from those bytes.
    void NoSeparatorStoresTwoZeros() {
        Template t = agk36::ProgramStartTemplate();
        t.blocks.fieldSeparators = {44, 59};
        {
            EditorContext context{t, {}};
            StartupPage page(context);
            page.Read();
            page.show();
            QCOMPARE(Control<QComboBox>(&page, 701)->currentText(), QStringLiteral(" 2 "));
            QVERIFY(Control<QLineEdit>(&page, 604)->isEnabled());
            // Entry 0 only disables the fields. Their text stays, so Store() must go by the chosen
            // entry: 601 still reads 44 while 0 is written.
            ChooseEntry(Control<QComboBox>(&page, 701), 0);
            QCOMPARE(Control<QComboBox>(&page, 701)->currentText(), QStringLiteral("无"));
            QVERIFY(!Control<QLineEdit>(&page, 601)->isEnabled());
            QCOMPARE(Control<QLineEdit>(&page, 601)->text(), QStringLiteral("44"));  // values stay
            page.Store();
        }
        QCOMPARE(t.blocks.fieldSeparators.separator1, 0);
        QCOMPARE(t.blocks.fieldSeparators.separator2, 0);
        EditorContext context{t, {}};
        // The first page is gone by now, so the entry shown here can only come from the template.
        StartupPage reopened(context);
        reopened.Read();
        QCOMPARE(Control<QComboBox>(&reopened, 701)->currentText(), QStringLiteral("无"));
    }

    // The password limit is ten bytes, not ten characters, which matters as soon as double-byte
    // text is typed.
    void PasswordIsHiddenCutAndStored() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        auto* password = Control<QLineEdit>(&page, 605);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Eleven characters are typed and the last one, k, is cut off.
        TypeInto(password, QStringLiteral("abcdefghijk"));
        QCOMPARE(password->text(), QStringLiteral("abcdefghij"));
        auto* reveal = page.findChild<QCheckBox*>(QStringLiteral("revealPassword"));
        Click(reveal);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        Click(reveal);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        page.Store();
        // Compares exactly ten bytes, so no terminating zero is needed after a password that uses
        // the full length.
        QCOMPARE(std::memcmp(t.blocks.securityPassword.password.data(), "abcdefghij", 10), 0);

        // Double-byte characters count two bytes each and are never halved.
        TypeInto(password, QStringLiteral("密码密码密码"));
        // Six characters would need 12 bytes; five take 10 and fill the limit exactly.
        QCOMPARE(password->text(), QStringLiteral("密码密码密"));
    }

    void ProtectionAndSystemSettingsAreStored() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        Click(Control<QCheckBox>(&page, 101));
        // Clicked twice, so the box ends unticked and its byte must be stored as 0.
        Click(Control<QCheckBox>(&page, 112));
        Click(Control<QCheckBox>(&page, 112));
        Click(Control<QCheckBox>(&page, 109));
        QVERIFY(Control<QCheckBox>(&page, 101)->isChecked());
        ChooseEntry(Control<QComboBox>(&page, 700), 1);
        ChooseEntry(Control<QComboBox>(&page, 702), 3);
        ChooseEntry(Control<QComboBox>(&page, 704), 4);
        ChooseEntry(Control<QComboBox>(&page, 705), 1);
        const Template before = t;
        QVERIFY(std::memcmp(&t.blocks, &before.blocks, sizeof t.blocks) == 0);  // not yet
        page.Store();
        QCOMPARE(t.blocks.startItem.startItem, 1);
        // Box 101 belongs to protect[0], while 109 and 112 land in protectSetting[2] and [5], so
        // that array starts at box 107.
        QCOMPARE(t.blocks.systemSettings.protect[0], 1);
        QCOMPARE(t.blocks.systemSettings.protectSetting[2], 1);
        QCOMPARE(t.blocks.systemSettings.protectSetting[5], 0);
        QCOMPARE(t.blocks.systemSettings.uploadPort, 3);
        QCOMPARE(t.blocks.systemSettings.speed, 4);
        QCOMPARE(t.blocks.systemSettings.backlight, 1);
        // None of the controls used above stands for this member; it has to hold 50 after the
        // store as well.
        QCOMPARE(t.blocks.systemSettings.reserved4, 50);
    }

    // Values without a matching combo entry must be shown as no selection and must survive a store
    // in which nothing was edited.
    void DamagedStartupValuesOpenSafely() {
        Template t = agk36::ProgramStartTemplate();
        t.blocks.startItem.startItem = 9;
        t.blocks.systemSettings.speed = 99;
        // 0x81 is 129 in the code field, with no symbol to show beside it.
        t.blocks.fieldSeparators = {0x81, 0x07};
        const Template before = t;
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        QCOMPARE(Control<QComboBox>(&page, 700)->currentIndex(), -1);
        QCOMPARE(Control<QComboBox>(&page, 704)->currentIndex(), -1);
        QCOMPARE(Control<QLineEdit>(&page, 601)->text(), QStringLiteral("129"));
        QCOMPARE(Control<QLineEdit>(&page, 603)->text(), QString());
        // Storing the index -1 or a default here would replace the 9 and the 99; the comparison of
        // all blocks below would catch either.
        page.Store();
        QVERIFY(std::memcmp(&t.blocks, &before.blocks, sizeof t.blocks) == 0);
    }

    void KeyboardWedgeDialogOnAFreshTemplate() {
        Template t = agk36::ProgramStartTemplate();
        // The dialog takes the template itself and fills its controls without a Read() call.
        KeyboardWedgeDialog dialog(t);
        dialog.show();
        Snapshot(&dialog, QStringLiteral("KeyboardWedgeDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("键盘接口设定"));
        QCOMPARE(Control<QComboBox>(&dialog, 701)->currentText(), QStringLiteral("PCAT (US)"));
        QCOMPARE(Control<QComboBox>(&dialog, 701)->count(), 28);
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->text(), QStringLiteral("0"));
        QVERIFY(Control<QCheckBox>(&dialog, 102)->isChecked());
        QVERIFY(Control<QRadioButton>(&dialog, 407)->isChecked());
        // The settings nobody sees are no controls at all.
        for (int id : {101, 401, 402, 403, 404, 405, 406}) {
            // Looked up as plain QWidget, so a control of any kind with one of these ids would be
            // found.
            QVERIFY(Control<QWidget>(&dialog, id) == nullptr);
        }
        // Button 1 is OK and button 2 is Cancel, in the dialog as in the sheet.
        Click(Control<QPushButton>(&dialog, 1));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(t.blocks.barcodeSettings.bytes[4], 0x80);
    }

    void KeyboardWedgeDialogLimitsAndKeepsHiddenBits() {
        Template t = agk36::ProgramStartTemplate();
        // 0x47 is 0x40 plus the low three bits. 0x40 selects radio button 408; the low bits must
        // come back unchanged after OK.
        t.blocks.barcodeSettings.Set(barcode::wedgeFlags, 0x47);  // bits 1-2 are 3
        KeyboardWedgeDialog dialog(t);
        dialog.show();
        QVERIFY(Control<QRadioButton>(&dialog, 408)->isChecked());
        // Too large a number is stored as the limit, 300 as 255, unlike the separator field, which
        // keeps the last code in range.
        TypeInto(Control<QLineEdit>(&dialog, 601), QStringLiteral("300"));
        TypeInto(Control<QLineEdit>(&dialog, 602), QStringLiteral("1x"));
        // One letter turns the whole text into 0; the leading 1 is not kept.
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->text(), QStringLiteral("0"));
        Click(Control<QPushButton>(&dialog, 1));
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeCharDelay), 255);
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeTimeout), 0);
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeFlags), 0x47);
    }

    void KeyboardWedgeCancelWritesNothing() {
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        KeyboardWedgeDialog dialog(t);
        dialog.show();
        ChooseEntry(Control<QComboBox>(&dialog, 701), 5);
        Click(Control<QCheckBox>(&dialog, 102));
        Click(Control<QRadioButton>(&dialog, 409));
        TypeInto(Control<QLineEdit>(&dialog, 601), QStringLiteral("12"));
        Click(Control<QPushButton>(&dialog, 2));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(std::memcmp(&t.blocks, &before.blocks, sizeof t.blocks) == 0);
    }

    void KeyboardWedgeFromTheStartupPageWritesAtItsOwnOk() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        StartupPage page(context);
        page.Read();
        page.show();
        // The handler must be registered before the click on 201, because it operates the dialog
        // that the click opens. The checks after the click rely on the dialog being closed by
        // then.
        agk36::test::WhenOpen<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("KeyboardWedgeDlg"));
            ChooseEntry(Control<QComboBox>(dialog, 701), 26);
            Click(Control<QRadioButton>(dialog, 409));
            Click(Control<QPushButton>(dialog, 1));
        });
        Click(Control<QPushButton>(&page, 201));
        // In the template now, without the page storing anything.
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeKeyboardType), 26);
        // Radio button 409 stands for 0x20 in the flags.
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeFlags), 0x20);
    }

    void BarcodePageShowsAFreshTemplate() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        BarcodeSettingsPage page(context);
        page.Read();
        page.show();
        Snapshot(&page, QStringLiteral("BARCODESETTINGDLG"));
        QCOMPARE(page.windowTitle(), QStringLiteral("条码设定"));
        QCOMPARE(Control<QComboBox>(&page, 701)->currentText(), QStringLiteral("Laser"));
        QCOMPARE(Control<QComboBox>(&page, 702)->currentText(), QStringLiteral("不重复"));
        QCOMPARE(Control<QLineEdit>(&page, 601)->text(), QStringLiteral("3"));
        // Collecting the ticked ids and comparing the whole list also catches a box that is ticked
        // but should not be. Ids without a check box are skipped.
        QList<int> ticked;
        for (int id = 101; id <= 123; ++id) {
            if (auto* check = Control<QCheckBox>(&page, id); check && check->isChecked()) {
                ticked << id;
            }
        }
        QCOMPARE(ticked, (QList<int>{101, 104, 105, 107, 110, 111, 113, 116, 119}));
        // Qt takes a single & in a button text as a shortcut mark, so it is doubled there; the
        // accessible name carries the plain form.
        QCOMPARE(Control<QCheckBox>(&page, 119)->text(), QStringLiteral("EAN13  &&  UPCA"));
        QCOMPARE(Control<QCheckBox>(&page, 119)->accessibleName(),
                 QStringLiteral("EAN13  &  UPCA"));
        // A details button has the id of its check box plus 100, as with 123 and 223 for Telepen.
        // Not every box has one: 110 has no 210.
        for (int id : {201, 202, 203, 204, 205, 206, 207, 208, 209, 213, 216, 219, 223}) {
            QVERIFY2(Control<QPushButton>(&page, id), qPrintable(QString::number(id)));
        }
        QVERIFY(Control<QPushButton>(&page, 210) == nullptr);
    }

    void UntickingCode39ClearsOneBit() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        BarcodeSettingsPage page(context);
        page.Read();
        page.show();
        Click(Control<QCheckBox>(&page, 101));
        auto expected = t.blocks.barcodeSettings.bytes;
        // Code 39 is the top bit of byte 0. The mask 0x7F clears it and keeps the other seven, and
        // the loop checks that the other bytes stay as they were.
        expected[0] &= 0x7F;
        page.Store();
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(int(t.blocks.barcodeSettings.bytes[i]), int(expected[i]));
        }
    }

    void TimeoutFieldTurnsLettersIntoZero() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        BarcodeSettingsPage page(context);
        page.Read();
        page.show();
        auto* timeout = Control<QLineEdit>(&page, 601);
        TypeInto(timeout, QStringLiteral("x"));
        QCOMPARE(timeout->text(), QStringLiteral("0"));
        // An emptied field is left empty while editing and is not refilled with 0; it counts as 0
        // only when stored.
        TypeInto(timeout, QString());
        QCOMPARE(timeout->text(), QString());
        page.Store();
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::scanTimeout), 0);
    }

    void TelepenFormatSurvivesThePagesStoreStep() {
        Template t = agk36::ProgramStartTemplate();
        EditorContext context{t, {}};
        BarcodeSettingsPage page(context);
        page.Read();
        page.show();
        Click(Control<QCheckBox>(&page, 123));  // decode Telepen, on the page
        agk36::test::WhenOpen<QDialog>([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TelepenDlg"));
            Click(Control<QRadioButton>(dialog, 401));  // "原始Telepen"
            Click(Control<QPushButton>(dialog, 1));
        });
        // The dialog's OK writes the format at once, while the tick on 123 still waits in the
        // page. Store() must then add the tick without putting back the format it had read
        // earlier.
        Click(Control<QPushButton>(&page, 223));
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::telepenFormat), 1);
        page.Store();
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::telepenFormat), 1);
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::enableTelepen), 1);
    }

    void DamagedScanModeOpensWithoutEntry() {
        Template t = agk36::ProgramStartTemplate();
        t.blocks.barcodeSettings.Set(barcode::scanMode, 12);
        EditorContext context{t, {}};
        BarcodeSettingsPage page(context);
        page.Read();
        page.show();
        QCOMPARE(Control<QComboBox>(&page, 701)->currentIndex(), -1);
        // With no entry selected the store leaves 12 in place; only a real choice, made below,
        // replaces it.
        page.Store();
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::scanMode), 12);
        ChooseEntry(Control<QComboBox>(&page, 701), 2);
        page.Store();
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::scanMode), 2);
    }

    void KeyboardWedgeChangeSurvivesTheSheetsCancelAndTheLookupPagesOk() {
        using agk36::editor::EditorSheet;
        Template t = agk36::ProgramStartTemplate();
        const Template before = t;
        // Changes two records through one dialog: the keyboard type in barcodeSettings and the
        // newline flag in extraSettings. Box 102 is toggled, so the flag must be 1 beforehand to
        // end up as 0.
        const auto changeWedge = [](QWidget* page) {
            agk36::test::WhenOpen<QDialog>([](QDialog* dialog) {
                ChooseEntry(Control<QComboBox>(dialog, 701), 3);
                Click(Control<QCheckBox>(dialog, 102));  // no line break
                Click(Control<QPushButton>(dialog, 1));
            });
            Click(Control<QPushButton>(page, 201));
        };
        {
            EditorSheet sheet(EditorContext{t, {}});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(agk36::editor::kStartUpPage);
            changeWedge(sheet.Page(agk36::editor::kStartUpPage));
            QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeKeyboardType), 3);
            // Only the dialog changed something: Esc closes without a question.
            QTest::keyClick(&sheet, Qt::Key_Escape);
            QCOMPARE(sheet.result(), int(QDialog::Rejected));
            QVERIFY(!sheet.isVisible());
        }
        // Kept: the dialog's OK wrote into the template, and the template is modified.
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::wedgeKeyboardType), 3);
        QCOMPARE(t.blocks.extraSettings.wedgeAppendNewline, 0);
        // The dialog's OK has to mark the template as modified itself, since the sheet was left
        // with Esc.
        QVERIFY(t.templateModified);
        // Confirms that the flag was 1 in a fresh template, so the 0 above really came from the
        // dialog.
        QCOMPARE(before.blocks.extraSettings.wedgeAppendNewline, 1);

        // The lookup page writes back only its own bytes of the same record at the sheet's OK.
        t.blocks.extraSettings.wedgeAppendNewline = 1;
        {
            EditorSheet sheet(EditorContext{t, {}});
            sheet.show();
            // The lookup page is opened while the flag is still 1. If it wrote its whole record
            // back at OK, that old 1 would undo the dialog's 0.
            sheet.Tabs()->setCurrentIndex(agk36::editor::kLookupPage);
            sheet.Tabs()->setCurrentIndex(agk36::editor::kStartUpPage);
            changeWedge(sheet.Page(agk36::editor::kStartUpPage));
            Click(Control<QPushButton>(&sheet, 1));
        }
        QCOMPARE(t.blocks.extraSettings.wedgeAppendNewline, 0);
    }

    void SheetOkWithTheSettingsPagesUntouchedKeepsTheirBlocks() {
        using agk36::editor::EditorSheet;
        Template t = agk36::ProgramStartTemplate();
        for (std::size_t i = 0; i < 24; ++i) {
            // The mask runs from 0x3C to 0x53 and is never zero, so each of the 24 bytes differs
            // from its fresh value.
            t.blocks.barcodeSettings.bytes[i] ^= static_cast<agk36::Byte>(0x3C + i);
        }
        t.blocks.barcodeSettings.Set(barcode::scanMode, 13);  // damaged
        t.blocks.startItem.startItem = 1;
        t.blocks.fieldSeparators = {'|', ';'};
        t.blocks.systemSettings.protect = {1, 0, 1, 0, 1, 0};
        t.blocks.systemSettings.speed = 3;
        // The text ends at the first zero, giving 123; the x, y and z behind it must survive an OK
        // without edits too.
        t.blocks.securityPassword.password = {'1', '2', '3', 0, 'x', 'y', 'z', 0, 0, 0};
        const Template before = t;
        EditorSheet sheet(EditorContext{t, {}});
        sheet.show();
        // Both pages are opened before OK, so the check covers pages that have been shown but not
        // edited.
        sheet.Tabs()->setCurrentIndex(agk36::editor::kBarcodePage);
        sheet.Tabs()->setCurrentIndex(agk36::editor::kStartUpPage);
        Click(Control<QPushButton>(&sheet, 1));
        QCOMPARE(t.blocks.barcodeSettings.bytes, before.blocks.barcodeSettings.bytes);
        QCOMPARE(t.blocks.startItem.startItem, 1);
        QCOMPARE(t.blocks.fieldSeparators.separator1, '|');
        QCOMPARE(t.blocks.fieldSeparators.separator2, ';');
        QVERIFY(std::memcmp(&t.blocks.systemSettings, &before.blocks.systemSettings, 20) == 0);
        QCOMPARE(t.blocks.securityPassword.password, before.blocks.securityPassword.password);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need and runs the private
// slots. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
