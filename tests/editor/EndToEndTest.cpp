// A template designed through the editor, as a person would, and saved, gives the same file,
// the same summary and the same program image as the same template built by hand; and the
// simulator runs it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "EditorDriver.h"
#include "editor/EditorSheet.h"
#include "template/FieldText.h"
#include "template/FormRules.h"
#include "template/TemplateFile.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

using agk36::testing::Existing;
using agk36::testing::Paste;

// Runs the command-line program; its standard output, or a failure.
QByteArray Agk36(const QStringList& arguments) {
    // AGK36_CLI has to be defined by the build as a string literal, since QStringLiteral accepts
    // nothing else.
    QProcess p;
    p.start(QStringLiteral(AGK36_CLI), arguments);
    // waitForFinished is also false when the program could not be started or is still running
    // after 30 seconds. All these cases return "FAILED", a text that is neither empty nor contains
    // what the test looks for.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "agk36" << arguments << p.readAllStandardError();
        return "FAILED";
    }
    return p.readAllStandardOutput();
}

// A file that cannot be opened gives "MISSING", not an empty array. Two missing files would still
// compare equal, so callers need another check that the files exist.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("MISSING");
}

// The same design, put straight into the records.
Template BuiltByHand() {
    // Starts from the same template as the editor's run, so fields not set below agree by default.
    Template t = ProgramStartTemplate();
    MenuRecord& m1 = t.blocks.menus[0];
    m1.showTitle = 1;
    SetFieldText(m1.title, "Stock");
    SetFieldText(m1.itemText[0], "Receive");
    // Targets share one numbering: 1 is the first form, 11 the first menu and 12 the second.
    m1.itemTarget[0] = 1;
    SetFieldText(m1.itemText[1], "Lookup");
    m1.itemTarget[1] = 12;
    m1.saveItem = 1;
    MenuRecord& m2 = t.blocks.menus[1];
    SetFieldText(m2.title, "Lookup");
    SetFieldText(m2.itemText[0], "Back");
    m2.itemTarget[0] = 11;
    m2.escTarget = 11;

    FormRecord& f = t.blocks.forms[0];
    f.nextTarget = 11;
    f.lookupFile = 1;
    f.timeStamp = 1;
    f.dataType[0] = kTypeString;
    SetFieldText(f.prompt[0], "Item code: ");
    f.maxLength[0] = 20;
    f.indexField[0] = 1;
    f.inputSource[0] = 0;
    f.dataType[1] = kTypeContinuation;
    f.dataType[2] = kTypeInteger;
    SetFieldText(f.prompt[2], "Qty:");
    f.minLength[2] = 1;
    f.maxLength[2] = 6;
    f.inputSource[2] = 1;
    f.dataType[3] = kTypeBoolean;
    SetFieldText(f.prompt[3], "OK?");
    f.maxLength[3] = 1;

    LookupRecord& l = t.blocks.lookups[0];
    l.fieldCount = 3;
    l.fieldLength[0] = 10;
    l.fieldLength[1] = 5;
    l.fieldLength[2] = 8;
    l.indexField = 1;
    t.blocks.extraSettings.lookupSeparator[0] = 44;
    // What the sheet's OK does besides storing.
    l.recordLength = 25;
    l.fieldStart[1] = 12;
    l.fieldStart[2] = 18;
    NormalizeForms(t);
    DeriveContinuations(t);
    return t;
}

// Works the widgets by their ids and ends with the sheet's OK, which writes the design into t. A
// change here needs its counterpart in BuiltByHand, or the byte comparison fails.
void DesignThroughTheEditor(Template& t) {
    EditorSheet sheet(EditorContext{t, {}});
    sheet.show();

    // The comma expression shows the tab first and then yields its page. The order matters,
    // because Page() returns null for a tab that has not been shown.
    QWidget* menus = (sheet.Tabs()->setCurrentIndex(kMenusPage), sheet.Page(kMenusPage));
    Existing<QCheckBox>(menus, 101)->click();
    QTest::keyClicks(Existing<QLineEdit>(menus, 691), QStringLiteral("Stock"));
    QTest::keyClicks(Existing<QLineEdit>(menus, 601), QStringLiteral("Receive"));
    Existing<QComboBox>(menus, 701)->setCurrentIndex(1);
    QTest::keyClicks(Existing<QLineEdit>(menus, 602), QStringLiteral("Lookup"));
    Existing<QComboBox>(menus, 702)->setCurrentIndex(12);
    Existing<QCheckBox>(menus, 103)->click();
    // Switches to the second menu. The same widgets now edit menus[1], and what was entered for
    // the first menu has to be kept by the page.
    Existing<QComboBox>(menus, 700)->setCurrentIndex(1);
    // A name kept but not shown as the title.
    Existing<QCheckBox>(menus, 101)->click();
    QTest::keyClicks(Existing<QLineEdit>(menus, 691), QStringLiteral("Lookup"));
    // The second click clears the box again, so the second menu ends with a title but without
    // showTitle, as BuiltByHand leaves it.
    Existing<QCheckBox>(menus, 101)->click();
    QTest::keyClicks(Existing<QLineEdit>(menus, 601), QStringLiteral("Back"));
    Existing<QComboBox>(menus, 701)->setCurrentIndex(11);
    Existing<QComboBox>(menus, 751)->setCurrentIndex(11);

    QWidget* forms = (sheet.Tabs()->setCurrentIndex(kFormsPage), sheet.Page(kFormsPage));
    Existing<QComboBox>(forms, 752)->setCurrentIndex(11);
    Existing<QComboBox>(forms, 754)->setCurrentIndex(1);
    Existing<QComboBox>(forms, 755)->setCurrentIndex(1);
    Existing<QComboBox>(forms, 701)->setCurrentIndex(kTypeString);
    QTest::keyClicks(Existing<QLineEdit>(forms, 601), QStringLiteral("Item code: "));
    Existing<QComboBox>(forms, 711)->setCurrentIndex(0);
    Paste(Existing<QLineEdit>(forms, 621), QStringLiteral("20"));
    Existing<QComboBox>(forms, 721)->setCurrentIndex(1);
    Existing<QComboBox>(forms, 702)->setCurrentIndex(kTypeContinuation);
    Existing<QComboBox>(forms, 703)->setCurrentIndex(kTypeInteger);
    QTest::keyClicks(Existing<QLineEdit>(forms, 603), QStringLiteral("Qty:"));
    Existing<QComboBox>(forms, 713)->setCurrentIndex(1);
    Paste(Existing<QLineEdit>(forms, 613), QStringLiteral("1"));
    Paste(Existing<QLineEdit>(forms, 623), QStringLiteral("6"));
    Existing<QComboBox>(forms, 704)->setCurrentIndex(kTypeBoolean);
    QTest::keyClicks(Existing<QLineEdit>(forms, 604), QStringLiteral("OK?"));

    QWidget* lookup = (sheet.Tabs()->setCurrentIndex(kLookupPage), sheet.Page(kLookupPage));
    Existing<QComboBox>(lookup, 701)->setCurrentIndex(3);
    Existing<QRadioButton>(lookup, 1018)->click();
    Paste(Existing<QLineEdit>(lookup, 619), QStringLiteral("44"));
    // Only the lengths and the separator are entered. The record length of 25 and the starts 12
    // and 18 are left to the sheet to work out.
    Paste(Existing<QLineEdit>(lookup, 611), QStringLiteral("10"));
    Paste(Existing<QLineEdit>(lookup, 612), QStringLiteral("5"));
    Paste(Existing<QLineEdit>(lookup, 613), QStringLiteral("8"));
    Existing<QRadioButton>(lookup, 402)->click();

    sheet.accept();
}

}  // namespace

// Takes one design along two routes, through the widgets and straight into the records, and
// compares the results as records, template file, summary and program image. The simulator then
// runs the designed one.
class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void DesignedTemplateMatchesOneBuiltByHandAndRuns() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Template designed = ProgramStartTemplate();
        DesignThroughTheEditor(designed);
        // The Boolean line's maximum is 1 only once its row is filled again: open and OK.
        {
            EditorSheet again(EditorContext{designed, {}});
            again.accept();
        }
        const Template hand = BuiltByHand();
        const QString designedPath = dir.filePath(QStringLiteral("designed.ATC"));
        const QString handPath = dir.filePath(QStringLiteral("hand.ATC"));
        QVERIFY(WriteTemplateFile(designed, designedPath.toStdString()));
        QVERIFY(WriteTemplateFile(hand, handPath.toStdString()));

        // Comparing the records as well as the files tells a wrong design apart from a difference
        // made in writing it.
        QVERIFY(std::memcmp(&designed.blocks, &hand.blocks, sizeof hand.blocks) == 0);
        QCOMPARE(FileBytes(designedPath), FileBytes(handPath));
        // The summary names its file on the first line; the rest must agree.
        const auto summary = [](const QString& path) {
            const QByteArray out = Agk36({QStringLiteral("show"), path});
            // Cuts off everything before the first line break, because the two paths differ there.
            return out.mid(out.indexOf('\n'));
        };
        const QByteArray shown = summary(designedPath);
        // Must be checked as well as the equality below: if the program failed for both files, the
        // two summaries would be the same "FAILED".
        QVERIFY(shown.contains("Item code: "));
        QCOMPARE(shown, summary(handPath));
        const QString designedImage = dir.filePath(QStringLiteral("designed.bin"));
        const QString handImage = dir.filePath(QStringLiteral("hand.bin"));
        // The image command prints nothing when it succeeds, so an empty result also rules out
        // "FAILED".
        QCOMPARE(Agk36({QStringLiteral("image"), designedPath, designedImage}), QByteArray());
        QCOMPARE(Agk36({QStringLiteral("image"), handPath, handImage}), QByteArray());
        // The size check also proves that the image exists. Without it two missing images would
        // both read "MISSING" and pass the next line.
        QCOMPARE(FileBytes(designedImage).size(), 10500);
        QCOMPARE(FileBytes(designedImage), FileBytes(handImage));

        // Digit 1 on the main menu starts form 1; its first line asks for the item code.
        const QByteArray run =
            Agk36({QStringLiteral("simulate"), designedPath, QStringLiteral("--keys"),
                   QStringLiteral("7"), QStringLiteral("--json")});
        // Both spellings are accepted so that the test does not depend on whether the JSON has a
        // space after the colon. The output is passed along to be shown if the check fails.
        QVERIFY2(run.contains("\"state\": \"form\"") || run.contains("\"state\":\"form\""),
                 run.constData());
        // The prompt typed in the editor has to come out of the running program, which ties the
        // design to what the device's user would see.
        QVERIFY2(run.contains("Item code: "), run.constData());
        QVERIFY2(run.contains("\"systemMenuCount\": 8") || run.contains("\"systemMenuCount\":8"),
                 run.constData());
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
