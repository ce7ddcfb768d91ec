// The windows of the user's own data, used as a person uses them: the import preview marks the
// cells that cannot go into the lookup file and writes or downloads only clean data; the table of
// received records splits each record at the template's separator and exports it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "data/LookupLayout.h"
#include "settings/UserSettings.h"
#include "shell/DesktopProgram.h"
#include "shell/data/DataCommands.h"
#include "shell/data/ImportPreviewModel.h"
#include "shell/data/ImportWindow.h"
#include "shell/data/RecordsWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/WhenOpen.h"
#include "template/FieldText.h"

using agk36::Template;
using agk36::shell::ImportPreviewModel;
using agk36::shell::ImportWindow;
using agk36::shell::RecordsWindow;
using agk36::testing::ScriptedPrompts;

namespace {

// Lookup file 1: records of 20 bytes, code at 1 (6 bytes), name at 8 (8), count at 17 (3).
// Lookup file 2: the same fields' maximum lengths with "|" between them.
Template TemplateWithLookups() {
    Template t = agk36::ProgramStartTemplate();
    agk36::LookupRecord& fixed = t.blocks.lookups[0];
    fixed.recordLength = 20;
    fixed.fieldCount = 3;
    // Starts count from 1. The code fills bytes 1 to 6, the name 8 to 15 and the count 17 to 19,
    // which leaves bytes 7, 16 and 20 as blanks in the 20-byte record.
    fixed.fieldStart = {1, 8, 17, 1, 1, 1, 1, 1};
    fixed.fieldLength = {6, 8, 3, 0, 0, 0, 0, 0};
    // Copied only now, when the fields are filled in. The index is one less than the lookup file's
    // number, so the separator below belongs to file 2.
    t.blocks.lookups[1] = fixed;
    t.blocks.extraSettings.lookupSeparator[1] = '|';
    return t;
}

// A template whose collected records' fields are separated by one character.
Template WithSeparator(char separator) {
    Template t = agk36::ProgramStartTemplate();
    t.blocks.fieldSeparators = agk36::FieldSeparators{static_cast<agk36::Byte>(separator), 0};
    return t;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a window reads it. An existing file is replaced.
void Write(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// A file that is missing or cannot be opened reads as empty, so a comparison with expected bytes
// fails instead of stopping the program.
QByteArray Read(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Finds a control at any depth by type and object name. A missing one ends the whole run through
// qFatal, so callers use the result without a null check; renaming a control in a window therefore
// stops these tests at once.
template <typename T>
T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no %s", name);
    }
    return child;
}

// Shows a window and waits until it has the keyboard, as a person finds it.
void ShowActive(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

// Each test writes its input files, opens a window on them and works its controls. ScriptedPrompts
// stands in for the person at file dialogs and messages: a test puts the answers into fileNames
// before the click that asks for them, and afterwards reads what was said from messages. The tests
// share one folder and some file names, so each writes its own input before loading it.
class DataWindowsTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run and is removed with this object. Files left by an earlier
    // test are still there in a later one, unlike the settings, which init empties before each
    // test.
    QTemporaryDir dir_;

    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        // A fresh settings folder, as a new user has it.
        QSettings settings = agk36::UserSettings();
        settings.clear();
        // Writes the emptied settings out now, so that settings objects opened later start from
        // nothing.
        settings.sync();
    }

    void ImportPreviewMarksTheBadCellAndWritesOnlyCleanData() {
        Write(File("items.csv"), "编号,名称,数量\n000123,螺丝,5\nA2,much too long,7\n");
        const Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        ImportWindow window(t, prompts);
        ShowActive(&window);
        auto* lookup = Child<QComboBox>(&window, "lookupFile");
        QCOMPARE(QApplication::focusWidget(), lookup);
        window.SetSourceFile(File("items.csv").toStdString());

        // The header row was recognised; the long name is marked, with its problem.
        ImportPreviewModel& model = window.Preview();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("3"));
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("much too long"));
        QVERIFY(model.IsMarked(1, 1));
        QVERIFY(!model.IsMarked(0, 1));
        QVERIFY(!model.IsMarked(1, 0));
        QCOMPARE(model.data(model.index(1, 1), Qt::BackgroundRole).value<QColor>(),
                 ImportPreviewModel::ProblemColour());
        QCOMPARE(model.data(model.index(1, 1), Qt::ToolTipRole).toString(),
                 QStringLiteral("第 3 行第 2 列: 长 13 字节, 最多 8 字节"));
        auto* problems = Child<QListWidget>(&window, "problems");
        QCOMPARE(problems->count(), 1);
        // One bad cell is enough to block both ways out of the window, saving and downloading.
        QVERIFY(!Child<QPushButton>(&window, "save")->isEnabled());
        QVERIFY(!Child<QPushButton>(&window, "download")->isEnabled());

        // Mended in the spreadsheet and read again: nothing marked, and the file is written.
        Write(File("items.csv"), "编号,名称,数量\n000123,螺丝,5\nA2,Nut,7\n");
        // The same path is given again to read the changed file. The model is refilled and not
        // replaced, so the reference taken above still shows the current rows.
        window.SetSourceFile(File("items.csv").toStdString());
        QVERIFY(!model.IsMarked(1, 1));
        auto* save = Child<QPushButton>(&window, "save");
        QVERIFY(save->isEnabled());
        // The answer for the save dialog must be ready before the click, because the click runs
        // the whole save.
        prompts.fileNames = {File("ITEMS.TXT").toStdString()};
        QTest::mouseClick(save, Qt::LeftButton);
        // Each record is padded to 20 bytes before its line end. In the first, 螺丝 takes 4 of the
        // name's 8 bytes, so 4 padding blanks and the gap at byte 16 make the five blanks before
        // the 5.
        QCOMPARE(Read(File("ITEMS.TXT")),
                 QByteArray("000123 \xC2\xDD\xCB\xBF     5   \r\nA2     Nut      7   \r\n"));
    }

    void ChoosingTheSeparatorLayoutChecksAgainstItAndDownloadsFromTheWindow() {
        Write(File("sep.csv"), "0001,x|y,5\n");
        const Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        ImportWindow window(t, prompts);
        ShowActive(&window);
        window.SetSourceFile(File("sep.csv").toStdString());
        QVERIFY(!window.Preview().IsMarked(0, 1));  // the fixed layout takes "x|y"

        // The person picks the second lookup file with the keyboard.
        auto* lookup = Child<QComboBox>(&window, "lookupFile");
        // Only the layout changes here; the file is not given again. The rows already loaded must
        // be checked anew, and the same cell becomes a problem because "|" now ends a field.
        QTest::keyClick(lookup, Qt::Key_Down);
        QCOMPARE(lookup->currentData().toInt(), 2);
        QVERIFY(window.Preview().IsMarked(0, 1));
        QCOMPARE(window.Preview().data(window.Preview().index(0, 1), Qt::ToolTipRole).toString(),
                 QStringLiteral("第 1 行第 2 列: 含有分隔符“|”"));

        Write(File("sep.csv"), "0001,xy,5\n");
        window.SetSourceFile(File("sep.csv").toStdString());
        QString downloaded;
        int downloadedLookup = 0;
        // Starts as the opposite of the expected value, so the check below proves that the signal
        // set it.
        bool viaCradle = true;
        connect(&window, &ImportWindow::downloadRequested, this,
                [&](const QString& path, int n, bool cradle) {
                    downloaded = path;
                    downloadedLookup = n;
                    viaCradle = cradle;
                });
        prompts.fileNames = {File("SEP.TXT").toStdString()};
        // The button's first menu entry sends without the cradle and the second with it. The
        // action is triggered directly, so the menu need not open.
        Child<QPushButton>(&window, "download")->menu()->actions()[0]->trigger();
        QCOMPARE(downloaded, File("SEP.TXT"));
        QCOMPARE(downloadedLookup, 2);
        QVERIFY(!viaCradle);
        // A layout with a separator writes the values without padding. The path in the signal is
        // that of this written file, not of the CSV.
        QCOMPARE(Read(File("SEP.TXT")), QByteArray("0001|xy|5\r\n"));
    }

    void TheImportCommandHandsTheWrittenFileToTheLookupDownload() {
        Write(File("cmd.csv"), "A1,Bolt,1\n");
        Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        QWidget owner;
        agk36::shell::DataCommands commands(t, prompts, &owner);
        std::optional<agk36::LookupDownloadRequest> request;
        bool cradle = false;
        // Takes the place of the real download and keeps what it was handed, so no port is needed.
        commands.SetLookupDownloader([&](bool viaCradle, agk36::LookupDownloadRequest r) {
            request = r;
            cradle = viaCradle;
        });
        // The names are used up in order: the first answers which file to import, the second where
        // to write the result. Swapped, the command would look for its data in CMD.TXT.
        prompts.fileNames = {File("cmd.csv").toStdString(), File("CMD.TXT").toStdString()};
        // Set up before the command is called, because the window is opened and used within
        // ImportLookupData, and the request is checked as soon as that returns.
        agk36::test::WhenOpen<ImportWindow>([](ImportWindow* window) {
            Child<QPushButton>(window, "download")->menu()->actions()[1]->trigger();
        });
        commands.ImportLookupData();
        QVERIFY(request.has_value());
        QCOMPARE(QString::fromStdString(request->path), File("CMD.TXT"));
        QVERIFY(request->layout.has_value());
        // Nothing was picked in the window, so the layout is that of the first lookup file.
        QCOMPARE(request->layout->lookupNumber, 1);
        QVERIFY(cradle);
        QCOMPARE(Read(File("CMD.TXT")), QByteArray("A1     Bolt     1   \r\n"));
    }

    void ALookupDownloadAsksWhichLayoutOnlyWhenThereAreSeveral() {
        Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        QWidget owner;
        agk36::shell::DataCommands commands(t, prompts, &owner);
        // The dialog starts on the first layout, so one Down chooses the second. This must be
        // registered before ChooseLookupCheck, which returns only once there is an answer.
        agk36::test::WhenOpen<QInputDialog>([](QInputDialog* dialog) {
            auto* box = dialog->findChild<QComboBox*>();
            QTest::keyClick(box, Qt::Key_Down);
            dialog->accept();
        });
        std::optional<agk36::LookupDownloadRequest> chosen = commands.ChooseLookupCheck();
        QVERIFY(chosen && chosen->layout);
        QCOMPARE(chosen->layout->lookupNumber, 2);

        t.blocks.lookups[1].fieldCount = 0;  // only the first is left
        // The template is read at each call, so the change above takes effect at once. No handler
        // is registered for this call or the next: a dialog appearing here would have nobody to
        // answer it.
        chosen = commands.ChooseLookupCheck();
        QVERIFY(chosen && chosen->layout);
        QCOMPARE(chosen->layout->lookupNumber, 1);
        t.blocks.lookups[0].fieldCount = 0;  // nothing to check against
        chosen = commands.ChooseLookupCheck();
        // The outer optional still holds a request and only the layout in it is empty. Having
        // nothing to check against is thus different from having no request.
        QVERIFY(chosen && !chosen->layout);
    }

    // Every control a person reaches with Tab is announced by a name of its own.
    void EveryControlHasANameOfItsOwn() {
        Write(File("items.csv"), "编号,名称\n000123,螺丝\n");
        Write(File("DATA.TXT"), "000123|5\r\n");
        const Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        ImportWindow import(t, prompts);
        import.SetSourceFile(File("items.csv").toStdString());
        RecordsWindow records(WithSeparator('|'), prompts);
        QVERIFY(records.Load(File("DATA.TXT").toStdString()));
        for (QWidget* window : {static_cast<QWidget*>(&import), static_cast<QWidget*>(&records)}) {
            ShowActive(window);
            QStringList names;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Only what Tab can reach at this moment counts, so hidden and disabled controls
                // are passed over.
                if (!w->isVisible() || (w->focusPolicy() & Qt::TabFocus) == 0 || !w->isEnabled()) {
                    continue;
                }
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                QVERIFY(a != nullptr);
                // A list is announced by its label (the label relation): its own name is its
                // current entry.
                QString name = a->text(QAccessible::Name);
                if (qobject_cast<QComboBox*>(w) != nullptr) {
                    const auto labels = a->relations(QAccessible::Label);
                    name = labels.isEmpty() ? QString()
                                            : labels.first().first->text(QAccessible::Name);
                }
                QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
                // The role is part of the key, so a button and a list may share a name but two
                // buttons may not.
                const QString key = QString::number(static_cast<int>(a->role())) + name;
                QVERIFY2(!names.contains(key), qPrintable(name));
                names << key;
            }
            // Guards against a window in which the loop found next to nothing to check.
            QVERIFY(names.size() >= 3);
            window->hide();
        }
    }

    void RecordsWindowSplitsAtTheSeparatorAndExports() {
        // "亅" (0x81 0x7C) ends in the separator's byte; "000123" must stay text.
        Write(File("DATA.TXT"), "000123|5\r\n\x81\x7C|\xD6\xD0\xCE\xC4|x\r\n");
        ScriptedPrompts prompts;
        RecordsWindow window(WithSeparator('|'), prompts);
        QVERIFY(window.Load(File("DATA.TXT").toStdString()));
        ShowActive(&window);
        QTableView* view = window.view();
        QCOMPARE(QApplication::focusWidget(), view);
        const QAbstractItemModel* model = view->model();
        QCOMPARE(model->rowCount(), 2);
        // The widest record sets the number of columns: the second has three fields, and the line
        // number takes column 0. The first record has only two.
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("行号"));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("字段 3"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("000123"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("2"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("亅"));
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("中文"));

        prompts.fileNames = {File("out.csv").toStdString()};
        QTest::mouseClick(Child<QPushButton>(&window, "exportCsv"), Qt::LeftButton);
        // The file begins with the UTF-8 byte order mark and is UTF-8 throughout, although the
        // records were read as code page 936. The short first record ends after its last value,
        // with no comma for the missing third field.
        QCOMPARE(
            Read(File("out.csv")),
            QByteArray("\xEF\xBB\xBF行号,字段 1,字段 2,字段 3\r\n1,000123,5\r\n2,亅,中文,x\r\n"));
        prompts.fileNames = {File("out.xlsx").toStdString()};
        QTest::mouseClick(Child<QPushButton>(&window, "exportXlsx"), Qt::LeftButton);
        // A workbook of this kind is a ZIP archive, which begins with these two letters. Its
        // contents are not looked at here.
        QVERIFY(Read(File("out.xlsx")).startsWith("PK"));
        QVERIFY(prompts.messages.empty());

        // A file that cannot be written is named with the reason, for either form.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("taken.csv")));
        // Folders with these names make the write fail whatever the user's rights are. mkdir also
        // fails when the folder exists, so no other test may leave something under these names.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("taken.xlsx")));
        for (const char* form : {"exportCsv", "exportXlsx"}) {
            // The comparison goes through std::string because two plain char pointers would be
            // compared by address.
            const QString taken =
                File(form == std::string("exportCsv") ? "taken.csv" : "taken.xlsx");
            prompts.fileNames = {taken.toStdString()};
            QTest::mouseClick(Child<QPushButton>(&window, form), Qt::LeftButton);
            QCOMPARE(prompts.messages.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(prompts.messages[0].text),
                     QStringLiteral("无法写入 %1 (这是一个文件夹)").arg(taken));
            // Emptied so that the second form is also held to exactly one message.
            prompts.messages.clear();
        }
    }

    void RecordsWindowTakesTheFormsColumnsAndMarksWhatCannotBeShown() {
        // Form 1 stores 条码 and 数量 (an integer), then the time; form 2 one line only.
        Template t = WithSeparator(',');
        agk36::FormRecord& form = t.blocks.forms[0];
        // The time stamp adds a column after the form's own two fields, so a record of form 1 has
        // three values, as the lines below have. Form 2 has one and does not match, which is why
        // form 1 is found without being chosen.
        form.timeStamp = 1;  // "+hh:mm:ss"
        form.dataType[0] = agk36::kTypeString;
        agk36::SetFieldText(form.prompt[0], "\xCC\xF5\xC2\xEB");  // 条码
        form.dataType[1] = agk36::kTypeInteger;
        agk36::SetFieldText(form.prompt[1], "\xCA\xFD\xC1\xBF");  // 数量
        t.blocks.forms[1].dataType[0] = agk36::kTypeString;
        // The literals are split after \x1D and \xFF because a hex escape takes in every hex digit
        // that follows: "\x1D34" would be read as one escape, not as a control character and two
        // digits.
        const std::string bytes =
            "# agk36 2026-12-15 08:30:00 - 2 records kept from a failed receive\r\n"
            "0012\x1D"
            "34,5,08:30:00\r\n"
            "\xFF"
            "99,7,08:31:00\n";
        Write(File("DATA.TXT"), bytes);
        ScriptedPrompts prompts;
        RecordsWindow window(t, prompts);
        QVERIFY(window.Load(File("DATA.TXT").toStdString()));
        ShowActive(&window);
        // Forms are numbered from 0 here, so this is form 1.
        QCOMPARE(window.form(), std::optional<int>(0));
        const QAbstractItemModel* model = window.view()->model();
        QCOMPARE(model->rowCount(), 2);  // the note line is no record
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c) {
            headers << model->headerData(c, Qt::Horizontal).toString();
        }
        QCOMPARE(headers, (QStringList{"行号", "条码", "数量", "时间"}));
        // The note line is left out of the rows but still counted, so the first record keeps its
        // real line number in the file, 2.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2"));
        // The control character 0x1D is shown by its visible symbol, and the byte 0xFF, which
        // starts no character, as the replacement sign. These are the two characters that the
        // status line counts.
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("0012\u241D34"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("\uFFFD99"));
        auto* status = Child<QLabel>(&window, "status");
        QCOMPARE(status->text(), QStringLiteral("2 个字符无法显示"));
        // A picture is saved only when this variable names a folder; the checks are the same
        // either way.
        if (const char* shots = std::getenv("AGK36_SCREENSHOTS")) {
            window.grab().save(QString::fromLocal8Bit(shots) + "/received-records-form.png");
        }

        // Another form chosen: its columns, generic headers for the rest.
        QComboBox* forms = window.formChoice();
        // The entry is looked up by its data, the form's index from 0. Setting the index in code
        // does not send activated, which QComboBox keeps for a person's choice, so the next line
        // sends it.
        forms->setCurrentIndex(forms->findData(1));
        emit forms->activated(forms->currentIndex());
        // The records still have three values, so three field columns remain although form 2 has
        // one field.
        QCOMPARE(window.headers(),
                 (std::vector<std::string>{"行号", "字段 1", "字段 2", "字段 3"}));

        // The export takes the chosen form and says what it marked; the file stays as it was.
        prompts.fileNames = {File("out.csv").toStdString()};
        QTest::mouseClick(Child<QPushButton>(&window, "exportCsv"), Qt::LeftButton);
        QVERIFY(prompts.messages.empty());
        // Only the start is compared: the new headers and the first record's line number.
        QVERIFY(Read(File("out.csv")).startsWith("\xEF\xBB\xBF行号,字段 1,字段 2,字段 3\r\n2,"));
        QVERIFY(status->text().contains(QStringLiteral("2 个字符无法显示")));
        // The marks exist only in what is shown and exported; the received file must keep its
        // bytes exactly, 0x1D and 0xFF included.
        QCOMPARE(Read(File("DATA.TXT")), QByteArray::fromStdString(bytes));
    }

    void ImportWindowReadsAWorkbook() {
        const Template t = TemplateWithLookups();
        ScriptedPrompts prompts;
        ImportWindow window(t, prompts);
        // The folder is a string literal set by the build and joined to the name at compile time.
        // The workbook is read where it lies and is not copied.
        window.SetSourceFile(
            QStringLiteral(AGK36_WORKBOOKS "/libreoffice-products.ods").toStdString());
        ImportPreviewModel& model = window.Preview();
        QCOMPARE(model.rowCount(), 4);
        // The leading zero has to survive, which it would not if the cell were read as a number.
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("0690123456789"));
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("螺丝"));
        // The code is longer than lookup file 1's six bytes: marked, as in a CSV.
        QVERIFY(model.IsMarked(1, 0));
        QVERIFY(!model.IsMarked(0, 0));
        if (const char* shots = std::getenv("AGK36_SCREENSHOTS")) {
            ShowActive(&window);
            window.grab().save(QString::fromLocal8Bit(shots) + "/import-workbook.png");
        }
        // The workbook's sheets to choose from; the second holds one row.
        auto* sheets = Child<QComboBox>(&window, "sheet");
        QCOMPARE(sheets->count(), 2);
        QCOMPARE(sheets->itemText(1), QStringLiteral("其他"));
        // Setting the index is enough here, unlike with the list of forms. The rows are read again
        // into the same model, so the reference above stays good.
        sheets->setCurrentIndex(1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("第二页"));
    }

    void AtTheEndOfAReceiveTheRecordsOpenAsATable() {
        // "立即浏览接收到的数据吗??" answered Yes asks the prompts to show the file: the desktop
        // program shows its table, split at the open template's separator.
        Write(File("GOT.TXT"), "A|1\r\nB|2\r\n");
        agk36::shell::DesktopProgram program;
        // Set before the file is opened, since the table is split with the separators the template
        // has then.
        program.TheTemplate().blocks.fieldSeparators = {'|', 0};
        program.GuiPrompts().OpenInViewer(File("GOT.TXT").toStdString());
        // The table is a child of the main window, which is how it can be found without the
        // program handing it out.
        RecordsWindow* window = program.Window().findChild<RecordsWindow*>();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->view()->model()->rowCount(), 2);
        // Column 0 is the line number, so column 2 is the second field of the record "B|2".
        QCOMPARE(window->view()->model()->index(1, 2).data().toString(), QStringLiteral("2"));
        window->close();
    }

    void WithoutAProgramToOpenTheFileTheWindowSaysWhereItIs() {
        Write(File("DATA.TXT"), "a,b\r\n");
        ScriptedPrompts prompts;
        RecordsWindow window(WithSeparator(','), prompts);
        QVERIFY(window.Load(File("DATA.TXT").toStdString()));
        QList<QUrl> asked;
        // Returning false reports that nothing could open the address. It also keeps the test from
        // starting a real program.
        window.SetUrlOpener([&](const QUrl& url) {
            asked << url;
            return false;
        });
        QTest::mouseClick(Child<QPushButton>(&window, "openFile"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(&window, "openFolder"), Qt::LeftButton);
        // The second button asks for the folder that holds the file, not for the file.
        QCOMPARE(asked, (QList<QUrl>{QUrl::fromLocalFile(File("DATA.TXT")),
                                     QUrl::fromLocalFile(dir_.path())}));
        // Each failed attempt gives its own message, and both must contain the file's full path,
        // even the one for the folder, so that the person can find it by hand.
        QCOMPARE(prompts.messages.size(), std::size_t(2));
        for (const auto& m : prompts.messages) {
            QVERIFY2(QString::fromStdString(m.text).contains(File("DATA.TXT")), m.text.c_str());
        }
    }
};

// Creates a full QApplication, which the windows and their keyboard focus need.
QTEST_MAIN(DataWindowsTest)
#include "DataWindowsTest.moc"
