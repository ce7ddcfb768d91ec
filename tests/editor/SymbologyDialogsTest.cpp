// The thirteen symbology dialogs as a person uses them: what they show, the length labels
// following the mode, the length rules at OK, Cancel, where they open, and that OK without a
// change leaves every byte of the barcode settings as it was.
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "EditorDriver.h"
#include "editor/EditorSheet.h"
#include "editor/SymbologyDialog.h"
#include "template/Template.h"

using agk36::BarcodeSettings;
using agk36::Template;
using agk36::editor::FindSymbologyDialog;
using agk36::editor::SymbologyDialog;
using agk36::editor::SymbologyDialogs;
using namespace agk36::testing;
namespace barcode = agk36::barcode;

namespace {

// Hands back a record by value, so each caller changes a copy of its own and the constant stays
// usable as the reference.
BarcodeSettings Defaults() {
    return BarcodeSettings{agk36::kBarcodeDefaultBytes};
}

// Every dialog's fields set to values a dialog can write, none of them the defaults where the
// field can hold another value.
BarcodeSettings Pattern() {
    // Starts from the defaults and then moves away from them, so that a dialog which wrongly wrote
    // defaults at OK would show up as a changed byte.
    BarcodeSettings b = Defaults();
    for (std::size_t i = 0; i < 24; ++i) {
        // The XOR value runs from 0xA5 for byte 0 to 0xBC for byte 23. It is not zero for any
        // byte, so each byte differs from its default before the corrections below.
        b.bytes[i] ^= static_cast<agk36::Byte>(0xA5 + i);
    }
    for (const auto& spec : SymbologyDialogs()) {
        for (const auto& group : spec.radioGroups) {
            // In a kPosition group the field holds the index of the checked button, so a value
            // past the last label would match no button. The modulo brings it back into range:
            // with three labels a 3 becomes 0. The groups with another coding have no index to
            // limit here.
            if (group.coding == agk36::editor::RadioCoding::kPosition) {
                b.Set(group.field, b.Get(group.field) % group.labels.size());
            }
        }
        if (spec.lengths) {
            // The XOR above may have left a zero length or a minimum above the maximum, which OK
            // would correct and thereby change bytes. 40 and 12 are within 1 to 127 and in the
            // right order, so OK has nothing to correct.
            b.Set(spec.lengths->length1, 40);
            b.Set(spec.lengths->length2, 12);
        }
    }
    // With this field at 0 the dialog shows the "none" button, and OK then clears the start/stop
    // form as well. At 1 every value of the form has a button of its own, so the form left by the
    // XOR survives.
    b.Set(barcode::codabarSendStartStop, 1);
    return b;
}

}  // namespace

class SymbologyDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Opens each dialog on the defaults and on the pattern and presses OK at once. This passes
    // only if reading the record into the controls and writing the controls back are exact
    // inverses for both records.
    void OkWithoutAChangeLeavesAllBytes() {
        // The list of temporaries lives until the loop ends, so the reference stays valid through
        // all dialogs.
        for (const BarcodeSettings& start : {Defaults(), Pattern()}) {
            for (const auto& spec : SymbologyDialogs()) {
                // A new copy for each dialog: a byte changed by one of them cannot carry over and
                // be blamed on the next.
                BarcodeSettings b = start;
                SymbologyDialog dialog(spec, b);
                dialog.show();
                // Identifier 1 is the OK button and 2 is Cancel in every dialog of the table.
                Click(Control<QPushButton>(&dialog, 1));
                // The dialog's name is the failure message, as the loop position alone would not
                // tell which of the thirteen went wrong.
                QVERIFY2(b.bytes == start.bytes, spec.name);
            }
        }
    }

    void CancelWritesNothing() {
        for (const auto& spec : SymbologyDialogs()) {
            BarcodeSettings b = Pattern();
            // The copy is taken before the dialog is given b, so it still shows the old bytes if
            // the dialog writes too early.
            const BarcodeSettings before = b;
            SymbologyDialog dialog(spec, b);
            dialog.show();
            // Clicks every check box and then every radio button, so there are changes to throw
            // away. A dialog that wrote into the record at each click instead of at OK would fail
            // the comparison below.
            for (auto* check : dialog.findChildren<QCheckBox*>()) {
                Click(check);
            }
            for (auto* radio : dialog.findChildren<QRadioButton*>()) {
                Click(radio);
            }
            // QDialog treats Escape as a rejection, the same way out as its Cancel button.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY2(b.bytes == before.bytes, spec.name);
        }
    }

    // Walks the table and looks for the control behind each entry, so a dialog added to the table
    // is covered without a change here.
    void EveryDialogShowsItsControls() {
        for (const auto& spec : SymbologyDialogs()) {
            BarcodeSettings b = Defaults();
            SymbologyDialog dialog(spec, b);
            dialog.show();
            Snapshot(&dialog, QString::fromLatin1(spec.name));
            QCOMPARE(dialog.objectName(), QString::fromLatin1(spec.name));
            for (const auto& check : spec.checks) {
                auto* box = Control<QCheckBox>(&dialog, check.id);
                QVERIFY2(box, spec.name);
                // The box must mirror the field as it was in the record when the dialog was built.
                QCOMPARE(box->isChecked(), b.Get(check.field) != 0);
                QVERIFY(!box->accessibleName().isEmpty());
            }
            for (const auto& group : spec.radioGroups) {
                for (std::size_t i = 0; i < group.labels.size(); ++i) {
                    // The buttons of a group carry consecutive identifiers: a group that starts at
                    // 401 with three labels needs 401, 402 and 403.
                    QVERIFY2(Control<QRadioButton>(&dialog, group.firstId + int(i)), spec.name);
                }
            }
            // Compares two booleans, so it fails both when a dialog with lengths has no edit field
            // 601 and when a dialog without lengths has one.
            QCOMPARE(Control<QLineEdit>(&dialog, 601) != nullptr, spec.lengths.has_value());
            QCOMPARE(Control<QPushButton>(&dialog, 1)->text(), QStringLiteral("确定"));
            QCOMPARE(Control<QPushButton>(&dialog, 2)->text(), QStringLiteral("取消"));
        }
    }

    void Industrial25OnTheDefaults() {
        BarcodeSettings b = Defaults();
        SymbologyDialog dialog(*FindSymbologyDialog("Industrial25Dlg"), b);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Industrial 25 码参数"));
        QVERIFY(Control<QRadioButton>(&dialog, 401)->isChecked());
        QCOMPARE(Control<QRadioButton>(&dialog, 401)->text(), QStringLiteral("Industrial 25"));
        // 404 is the fixed-length button and 405, the one after it, the maximum/minimum button,
        // which is why the labels below speak of a maximum and a minimum.
        QVERIFY(Control<QRadioButton>(&dialog, 405)->isChecked());
        QCOMPARE(Control<QLabel>(&dialog, 501)->text(), QStringLiteral("最大长度："));
        QCOMPARE(Control<QLabel>(&dialog, 502)->text(), QStringLiteral("最小长度："));
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->text(), QStringLiteral("127"));
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->text(), QStringLiteral("1"));
        QVERIFY(!Control<QCheckBox>(&dialog, 101)->isChecked());
        QVERIFY(Control<QCheckBox>(&dialog, 102)->isChecked());
        QCOMPARE(Control<QCheckBox>(&dialog, 101)->text(), QStringLiteral("检验校验字符"));
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once per
    // row. The column names and types must match the QFETCH lines there.
    void LengthLabelsFollowTheMode_data() {
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<int>("fixedId");
        QTest::addColumn<bool>("openFixed");
        QTest::newRow("Industrial 25") << "Industrial25Dlg" << 404 << false;
        QTest::newRow("MSI") << "MSIDlg" << 407 << false;
        // In the rows opened fixed the labels must already be right when the dialog appears,
        // before any click has had a chance to set them.
        QTest::newRow("MSI opened fixed") << "MSIDlg" << 407 << true;
        QTest::newRow("Matrix 25 opened fixed") << "Matrix25Dlg" << 404 << true;
    }

    void LengthLabelsFollowTheMode() {
        QFETCH(QString, dialogName);
        QFETCH(int, fixedId);
        QFETCH(bool, openFixed);
        // The pointer is dereferenced without a check, so the names in the rows above must exist
        // in the table.
        const auto& spec = *FindSymbologyDialog(dialogName.toStdString());
        BarcodeSettings b = Defaults();
        if (openFixed) {
            // Mode 0 is the fixed length and mode 1 the maximum and minimum.
            b.Set(spec.lengths->mode, 0);
        }
        SymbologyDialog dialog(spec, b);
        dialog.show();
        // The label pointers are fetched once and read after every click, so the dialog has to
        // change the text of these labels and not replace the labels themselves.
        auto* label1 = Control<QLabel>(&dialog, 501);
        auto* label2 = Control<QLabel>(&dialog, 502);
        const QString fixed = QStringLiteral("固定长度：");
        QCOMPARE(label1->text(), openFixed ? fixed : QStringLiteral("最大长度："));
        QCOMPARE(label2->text(), openFixed ? fixed : QStringLiteral("最小长度："));
        // In the rows opened fixed this button is already checked, and clicking it again must
        // leave the labels alone. In the other rows it is a real change of mode.
        Click(Control<QRadioButton>(&dialog, fixedId));
        QCOMPARE(label1->text(), fixed);
        QCOMPARE(label2->text(), fixed);
        // The labels read alike, the names do not: a reader tells the two fields apart.
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->accessibleName(),
                 QStringLiteral("第一个固定长度"));
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->accessibleName(),
                 QStringLiteral("第二个固定长度"));
        // The button after the fixed one brings back the maximum and minimum, for the labels as
        // well as for the accessible names.
        Click(Control<QRadioButton>(&dialog, fixedId + 1));
        QCOMPARE(label1->text(), QStringLiteral("最大长度："));
        QCOMPARE(label2->text(), QStringLiteral("最小长度："));
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->accessibleName(), QStringLiteral("最大长度"));
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->accessibleName(), QStringLiteral("最小长度"));
        Click(Control<QPushButton>(&dialog, 1));
        // For the rows opened fixed this is a change from 0 to 1 written at OK. The other rows
        // went to fixed and back, and must end where they began.
        QCOMPARE(b.Get(spec.lengths->mode), 1);
    }

    // Each row gives what is typed, what the fields then show and what OK stores. Showing and
    // storing are separate: a number out of range stays on the screen as typed and is corrected
    // only on its way into the record.
    void LengthRulesAtOk_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shownFirst");
        QTest::addColumn<QString>("shownSecond");
        QTest::addColumn<int>("stored1");
        QTest::addColumn<int>("stored2");
        QTest::newRow("200") << "200"
                             << "1"
                             << "200"
                             << "1" << 127 << 1;
        QTest::newRow("0") << "0"
                           << "1"
                           << "0"
                           << "1" << 1 << 1;
        // The second length may not exceed the first, so the 20 is brought down to 10. The first
        // length is the one that stays.
        QTest::newRow("10 and 20") << "10"
                                   << "20"
                                   << "10"
                                   << "20" << 10 << 10;
        // Letters are not taken into the fields, which show 127 and 1, the values they have on the
        // defaults.
        QTest::newRow("letters") << "a"
                                 << "b"
                                 << "127"
                                 << "1" << 127 << 1;
        // An emptied field stays empty on the screen, yet OK stores the same 127 and 1 as if it
        // had not been touched.
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "" << 127 << 1;
    }

    void LengthRulesAtOk() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shownFirst);
        QFETCH(QString, shownSecond);
        QFETCH(int, stored1);
        QFETCH(int, stored2);
        BarcodeSettings b = Defaults();
        SymbologyDialog dialog(*FindSymbologyDialog("Industrial25Dlg"), b);
        dialog.show();
        TypeInto(Control<QLineEdit>(&dialog, 601), first);
        TypeInto(Control<QLineEdit>(&dialog, 602), second);
        // Read before OK is pressed, as these columns are about the effect of typing alone.
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->text(), shownFirst);
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->text(), shownSecond);
        Click(Control<QPushButton>(&dialog, 1));
        QCOMPARE(int(b.Get(barcode::industrial25Length1)), stored1);
        QCOMPARE(int(b.Get(barcode::industrial25Length2)), stored2);
        QCOMPARE(b.bytes[12] & 0x80, 0x80);  // the mode bit shares the byte and stays
    }

    void Interleave25OnTheDefaults() {
        BarcodeSettings b = Defaults();
        SymbologyDialog dialog(*FindSymbologyDialog("Interleave25Dlg"), b);
        dialog.show();
        // The maximum is 126 on the defaults here, not 127 as for Industrial 25, so the two
        // dialogs cannot share one expected value.
        QCOMPARE(Control<QLineEdit>(&dialog, 601)->text(), QStringLiteral("126"));
        QCOMPARE(Control<QLineEdit>(&dialog, 602)->text(), QStringLiteral("1"));
        QVERIFY(Control<QRadioButton>(&dialog, 402)->isChecked());
    }

    // One group of buttons stands for two fields. The first button means that nothing is sent, and
    // each later one means sending with form 0, 1, 2 or 3.
    void CodabarNoneClearsBothFields() {
        BarcodeSettings b = Defaults();
        b.Set(barcode::codabarSendStartStop, 1);
        b.Set(barcode::codabarStartStopForm, 3);
        {
            SymbologyDialog dialog(*FindSymbologyDialog("CodabarDlg"), b);
            dialog.show();
            // Form 3 is the fifth button: 401 for "none", then 402 to 405 for the forms 0 to 3.
            QVERIFY(Control<QRadioButton>(&dialog, 405)->isChecked());
            Click(Control<QRadioButton>(&dialog, 401));
            Click(Control<QPushButton>(&dialog, 1));
        }
        QCOMPARE(b.Get(barcode::codabarSendStartStop), 0);
        QCOMPARE(b.Get(barcode::codabarStartStopForm), 0);
        // Built after the first dialog is gone, so its buttons can come only from the record. It
        // is not shown, as the constructor alone sets the checked button.
        SymbologyDialog reopened(*FindSymbologyDialog("CodabarDlg"), b);
        QVERIFY(Control<QRadioButton>(&reopened, 401)->isChecked());
        QCOMPARE(Control<QRadioButton>(&reopened, 401)->text(), QStringLiteral("无"));
    }

    void MsiAmpersandShowsOnce() {
        BarcodeSettings b = Defaults();
        SymbologyDialog dialog(*FindSymbologyDialog("MSIDlg"), b);
        // In the text of a Qt button a single ampersand marks a shortcut key and has to be doubled
        // to be seen. The accessible name is plain text, so it must hold just one.
        QCOMPARE(Control<QRadioButton>(&dialog, 403)->accessibleName(),
                 QStringLiteral("Modulo 11 & 10"));
        QVERIFY(Control<QRadioButton>(&dialog, 405)->isChecked());  // "Transmitted"
    }

    void AllButTelepenAreCentred() {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        // The owner sits in the corner of the work area, so that centring on the owner and
        // centring on the screen differ. In a work area of 1920 by 1080 the owner's centre is
        // about (159, 109) and the screen's about (959, 539).
        owner.setGeometry(work.left() + 10, work.top() + 10, 300, 200);
        owner.show();
        for (const auto& spec : SymbologyDialogs()) {
            BarcodeSettings b = Defaults();
            SymbologyDialog dialog(spec, b, &owner);
            dialog.show();
            const QPoint offCentre = dialog.frameGeometry().center() - work.center();
            // Halving odd sizes can put the centre a pixel off in either direction, hence the
            // allowance of 2.
            const bool centred = offCentre.manhattanLength() <= 2;
            // An equality, so Telepen also fails if it does land in the centre.
            QVERIFY2(centred == spec.centred, spec.name);
        }
    }

    void Code39OptionStaysWhenTheSheetsOtherChangesAreDiscarded() {
        // The dialog writes into the template at its own OK; discarding the page's changes
        // leaves it there, and the template counts as modified.
        Template t = agk36::ProgramStartTemplate();
        // A copy from before the sheet exists, as the sheet works on t itself.
        const Template before = t;
        agk36::editor::EditorSheet sheet(agk36::editor::EditorContext{t, {}});
        sheet.show();
        sheet.Tabs()->setCurrentIndex(agk36::editor::kBarcodePage);
        QWidget* page = sheet.Page(agk36::editor::kBarcodePage);
        // Has to be set up before the click below, which is what opens the dialog.
        agk36::test::WhenOpen<QDialog>([](QDialog* dialog) {
            Click(Control<QCheckBox>(dialog, 104));  // Code 39 Full ASCII
            Click(Control<QPushButton>(dialog, 1));
        });
        Click(Control<QPushButton>(page, 201));
        // The click in the dialog flips the option, so the expected value is the opposite of the
        // one at the start, whichever that was.
        const int fullAscii = 1 - before.blocks.barcodeSettings.Get(barcode::code39FullAscii);
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::code39FullAscii), fullAscii);
        Click(Control<QCheckBox>(page, 101));  // unticked on the page, then discarded
        QString question;
        // The question text is stored in a variable outside the handler and compared after the
        // sheet has handled the key, when the box is gone.
        agk36::test::WhenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QCOMPARE(question, QStringLiteral("放弃各页所做的修改吗? 在对话框中已确定的设定会保留。"));
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::code39FullAscii), fullAscii);
        // The page's own change must be dropped, in contrast to the dialog's option just above:
        // both live in the same record.
        QCOMPARE(t.blocks.barcodeSettings.Get(barcode::enableCode39),
                 before.blocks.barcodeSettings.Get(barcode::enableCode39));
        QVERIFY(t.templateModified);
    }
};

// Supplies main with the application object. The moc file is included after it because a class
// with Q_OBJECT that is defined in a source file needs its generated code in the same translation
// unit.
QTEST_MAIN(SymbologyDialogsTest)
#include "SymbologyDialogsTest.moc"
