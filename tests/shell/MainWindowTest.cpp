// The main window: its place and shape, the command table, the save prompt on New, Open and
// closing, Save and Save As through the prompts, and the accelerators.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cstring>

#include "settings/UserSettings.h"
#include "shell/CommandTable.h"
#include "shell/FileState.h"
#include "shell/MainWindow.h"
#include "shell/RecentFiles.h"
#include "simulator/qt/TerminalPicture.h"
#include "support/ScriptedPrompts.h"
#include "template/FileStamp.h"
#include "template/TemplateDocument.h"
#include "template/TemplateFile.h"

using agk36::Answer;
using agk36::Template;
using agk36::shell::MainWindow;
using agk36::testing::ScriptedPrompts;
namespace command = agk36::command;

// Lets an Answer travel inside a QVariant, which is how the test tables below carry it from
// addColumn to QFETCH. It stands at global scope, before the first use of the type in a table.
Q_DECLARE_METATYPE(Answer)

namespace {

// Compares the raw bytes of the blocks, so one differing byte in any block counts. The file name
// and the modified flag lie outside the blocks; tests that care about them compare them
// separately.
bool SameBlocks(const Template& a, const Template& b) {
    return std::memcmp(&a.blocks, &b.blocks, sizeof a.blocks) == 0;
}

// A template with changes in blocks A, C, D and H, as if edited.
Template EditedTemplate() {
    Template t = agk36::ProgramStartTemplate();
    // The port and the barcode bytes survive New, while the menu title and the speed go back to
    // the start values. Changing some of each lets the New test tell the two groups apart.
    t.blocks.comSettings.portIndex = 3;
    // XOR with 0xFF flips all eight bits, so the byte differs from the start template's whatever
    // that holds.
    t.blocks.barcodeSettings.bytes[5] ^= 0xFF;
    t.blocks.menus[0].title[0] = 'M';
    t.blocks.systemSettings.speed = 4;
    // Every fixture therefore starts modified, and New, Open and closing raise the save prompt.
    // Tests that want no prompt clear the flag first.
    t.templateModified = true;
    return t;
}

// A window over an edited template, with scripted prompts in place of real dialogs. The window
// works on t itself, so tests read the outcome of a command straight from f.t. The order of the
// members matters: t and prompts are built before the window that is given them, and destroyed
// after it.
struct Fixture {
    Template t = EditedTemplate();
    ScriptedPrompts prompts;
    MainWindow window{t, prompts};
    int editorOpened = 0;

    Fixture() {
        agk36::shell::CommandHandlers handlers;
        // The handler only counts and leaves the template alone, so opening the editor does not
        // set the modified flag here. It captures this, so a fixture must stay where it was built
        // and not be copied.
        handlers.openEditorSheet = [this] { ++editorOpened; };
        window.SetHandlers(handlers);
    }
};

}  // namespace

// Qt Test calls the private slots by name: initTestCase once at the start, then the tests in
// order, with a slot ending in _data supplying the rows for the test of the same name. Each test
// builds its own Fixture, so the messages, dialogs and counts in it start from nothing and then
// add up over the commands that test runs.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The recent files live in the settings: keep the user's own away from the tests.
        QStandardPaths::setTestModeEnabled(true);
    }

    void RecentFilesAreTheLastEightOpenedOrSavedAndOpenFromTheMenu() {
        QSettings settings = agk36::UserSettings();
        // The test settings outlast a run, so entries left by an earlier one would otherwise show
        // up in the expected list.
        settings.remove(QStringLiteral("files"));
        QTemporaryDir dir;
        QStringList paths;
        // Nine files against a list of eight: once t0 to t7 are opened and t8 is saved, t0 has to
        // fall off the end.
        for (int i = 0; i < 9; ++i) {
            paths << dir.filePath(QStringLiteral("t%1.ATC").arg(i));
            Template saved = agk36::ProgramStartTemplate();
            // The speed tells which file was loaded. Save As writes the template of t7 into t8, so
            // the speed is 2 before the menu is used, and opening t6 has to change it to 1.
            saved.blocks.systemSettings.speed = static_cast<agk36::Byte>(i % 5);
            QVERIFY(agk36::WriteTemplateFile(saved, paths.last().toStdString()));
        }
        Fixture f;
        // With the flag clear, the eight opens below run without a save prompt, so no answers need
        // to be scripted for them.
        f.t.templateModified = false;
        auto* picture = new agk36::simqt::TerminalPicture;
        f.window.SetPicture(picture);
        for (int i = 0; i < 8; ++i) {
            f.prompts.fileNames = {paths[i].toStdString()};
            f.window.RunCommand(command::kOpen);
        }
        // Save As counts too; an open that fails does not.
        f.prompts.fileNames = {paths[8].toStdString()};
        f.window.RunCommand(command::kSaveAs);
        f.prompts.fileNames = {dir.filePath(QStringLiteral("missing.ATC")).toStdString()};
        f.window.RunCommand(command::kOpen);
        QStringList expected;
        // Newest first: t8 down to t1. The name of the missing file must not appear.
        for (int i = 8; i >= 1; --i) {
            expected << paths[i];
        }
        QCOMPARE(agk36::shell::RecentFiles(), expected);

        auto* menu = qobject_cast<agk36::shell::CommandMenu*>(picture->CommandMenu());
        QVERIFY(menu != nullptr);
        // Fills the submenu directly, without popping up the menu on screen.
        menu->FillRecentFiles();
        auto* recent = menu->findChild<QMenu*>(agk36::shell::kRecentFilesMenuName);
        QVERIFY(recent != nullptr && recent->menuAction()->isEnabled());
        QCOMPARE(recent->actions().size(), 8);
        // The list runs t8, t7, t6, so index 2 is t6.
        QVERIFY(recent->actions()[2]->text().contains(QStringLiteral("t6.ATC")));

        // Choosing one opens it as Open does, after the save prompt, and puts it first.
        f.t.templateModified = true;
        f.prompts.answers = {Answer::No};
        // The opens above have already raised the count, so only the increase by one is checked.
        const int editorBefore = f.editorOpened;
        recent->actions()[2]->trigger();
        // Triggering the action need not run the command at once; this form keeps the event loop
        // running until the name changes or the time runs out.
        QTRY_COMPARE(QString::fromStdString(f.t.templateFileName), paths[6]);
        QCOMPARE(f.prompts.messages.back().text, std::string("保存当前程序吗??"));
        QCOMPARE(f.t.blocks.systemSettings.speed, agk36::Byte(6 % 5));
        QCOMPARE(f.editorOpened, editorBefore + 1);
        QCOMPARE(agk36::shell::RecentFiles().first(), paths[6]);

        // A file that is gone says so, naming it, and leaves the list; the template stays.
        QVERIFY(QFile::remove(paths[5]));
        f.window.OpenFile(paths[5]);
        QVERIFY(QString::fromStdString(f.prompts.messages.back().text).contains(paths[5]));
        QCOMPARE(QString::fromStdString(f.t.templateFileName), paths[6]);
        QVERIFY(!agk36::shell::RecentFiles().contains(paths[5]));
    }

    // Checks that a command id arrives at the right handler with the right flags. For example,
    // kDownloadLookupCradle must call the first handler with cradle and lookup both true, which is
    // recorded as "download cradle lookup".
    void EachTransferCommandAsksForItsTransferAndWay() {
        struct Case {
            int id;
            std::string call;
        };
        const Case cases[] = {{command::kDownloadProgram, "download direct program"},
                              {command::kDownloadProgramCradle, "download cradle program"},
                              {command::kDownloadLookup, "download direct lookup"},
                              {command::kDownloadLookupCradle, "download cradle lookup"},
                              {command::kReceiveData, "receive direct"},
                              {command::kReceiveDataCradle, "receive cradle"}};
        for (const Case& c : cases) {
            Fixture f;
            std::vector<std::string> calls;
            f.window.SetTransferHandlers(
                [&](bool cradle, bool lookup) {
                    calls.push_back(std::string("download ") + (cradle ? "cradle" : "direct") +
                                    (lookup ? " lookup" : " program"));
                },
                [&](bool cradle) {
                    calls.push_back(std::string("receive ") + (cradle ? "cradle" : "direct"));
                });
            f.window.RunCommand(c.id);
            // Comparing the whole list also shows that there was exactly one call and that the
            // other handler stayed quiet.
            QCOMPARE(calls, std::vector<std::string>{c.call});
        }
    }

    void WindowIsTheCaptionlessPictureAtItsPlace() {
        Fixture f;
        auto* picture = new agk36::simqt::TerminalPicture;
        f.window.SetPicture(picture);
        f.window.show();
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Application Generator"));
        // The window has no frame, so pos(), which would include one, is also the top left corner
        // of the picture.
        QCOMPARE(f.window.pos(), QPoint(200, 50));
        QCOMPARE(f.window.size(), QSize(180, 400));
        QVERIFY(f.window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!f.window.windowIcon().isNull());
        // The picture fills the whole window, starting at its origin, with no margin around it.
        QCOMPARE(picture->geometry(), QRect(0, 0, 180, 400));
        // Cut to the case: a corner pixel is outside, the middle inside.
        QVERIFY(!f.window.mask().contains(QPoint(0, 0)));
        QVERIFY(f.window.mask().contains(QPoint(90, 200)));
    }

    // One row for each way the prompt can end. closes is whether the window goes away, and
    // saveDialogs is how many times a file name was asked for.
    void SavePromptOnClose_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saveDialogs");
        // The answer in this row is never used, since no question is asked; Cancel is there so
        // that a prompt raised by mistake would keep the window open and fail the row.
        QTest::newRow("unmodified: no question") << false << Answer::Cancel << true << 0;
        QTest::newRow("Cancel keeps the program open") << true << Answer::Cancel << false << 0;
        QTest::newRow("No closes without saving") << true << Answer::No << true << 0;
        // No file name is scripted for this row, and the save dialog then counts as cancelled. A
        // save that did not happen must stop the closing too.
        QTest::newRow("Yes without a name asks for one; cancelled, stays open with the edits")
            << true << Answer::Yes << false << 1;
    }

    void SavePromptOnClose() {
        QFETCH(bool, modified);
        QFETCH(Answer, answer);
        QFETCH(bool, closes);
        QFETCH(int, saveDialogs);
        // The Exit command and closing the window itself must behave alike, so each row runs both
        // ways, each with a fresh fixture.
        for (bool byExitCommand : {false, true}) {
            Fixture f;
            f.t.templateModified = modified;
            // Without a name, Yes cannot save straight away and has to go through the save dialog.
            f.t.templateFileName.clear();
            const Template before = f.t;
            f.prompts.answers = {answer};
            f.window.show();
            if (byExitCommand) {
                f.window.RunCommand(command::kExit);
            } else {
                f.window.close();
            }
            QCOMPARE(!f.window.isVisible(), closes);
            QCOMPARE(f.prompts.messages.size(), size_t(modified ? 1 : 0));
            if (modified) {
                const auto& m = f.prompts.messages[0];
                QCOMPARE(m.text, std::string("保存当前程序吗??"));
                QCOMPARE(m.caption,
                         agk36::ChineseText(agk36::Message(agk36::MessageId::ProgramCaption)));
                QCOMPARE(m.buttons, agk36::MessageButtons::YesNoCancel);
                QCOMPARE(m.icon, agk36::MessageIcon::Warning);
            }
            QCOMPARE(f.prompts.saveDialogs.size(), size_t(saveDialogs));
            // When the window stays open, the attempt must have left no trace: the blocks, the
            // name and the flag are all as before.
            if (!closes) {
                QVERIFY(SameBlocks(f.t, before));
                QCOMPARE(f.t.templateFileName, before.templateFileName);
                QCOMPARE(f.t.templateModified, before.templateModified);
            }
        }
    }

    // Another program wrote the file since it was opened. No to writing over it offers another
    // name; cancelling that keeps the program open with the edits, and the other program's file
    // as it wrote it. A name given saves there, and only then the program closes.
    void ExitNeverDropsEditsWhenTheFileChangedOnDisk() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("shop.ATC").toStdString();
        const std::string other = dir.filePath("mine.ATC").toStdString();
        Fixture f;
        f.t.templateFileName = path;
        QVERIFY(agk36::WriteTemplateFile(agk36::ProgramStartTemplate(), path));
        // The stamp has to be taken between the two writes. It describes the file as this program
        // last knew it, so the write by the other program makes it out of date, and that is what
        // the save must notice.
        f.t.savedFile = agk36::StampFile(path);
        Template theirs = agk36::ProgramStartTemplate();
        theirs.blocks.menus[0].title[0] = 'T';
        QVERIFY(agk36::WriteTemplateFile(theirs, path));
        QFile theirFile(QString::fromStdString(path));
        QVERIFY(theirFile.open(QIODevice::ReadOnly));
        // The raw bytes are kept, not a loaded template, so any rewrite of the file that changes
        // it shows up.
        const QByteArray theirBytes = theirFile.readAll();
        theirFile.close();
        const Template before = f.t;
        f.window.show();

        // The answers are used in order: Yes to the save prompt, then No to writing over the
        // changed file. The nullopt below then cancels the save dialog that this No leads to.
        f.prompts.answers = {Answer::Yes, Answer::No};
        f.prompts.fileNames = {std::nullopt};
        f.window.RunCommand(command::kExit);
        QVERIFY(f.window.isVisible());
        // The two messages are the save prompt and the question about the changed file. More would
        // mean that something was asked twice.
        QCOMPARE(f.prompts.messages.size(), size_t(2));
        QCOMPARE(f.prompts.messages[1].message.id, agk36::MessageId::FileChangedOnDisk);
        QCOMPARE(f.prompts.saveDialogs.size(), size_t(1));
        QVERIFY(SameBlocks(f.t, before));
        QVERIFY(f.t.templateModified);
        QCOMPARE(f.t.templateFileName, path);
        QVERIFY(theirFile.open(QIODevice::ReadOnly));
        QCOMPARE(theirFile.readAll(), theirBytes);
        theirFile.close();

        // The same path again, since the first attempt must have left both the edits and the
        // warning in place; this time the dialog yields a name.
        f.prompts.answers = {Answer::Yes, Answer::No};
        f.prompts.fileNames = {other};
        f.window.RunCommand(command::kExit);
        QVERIFY(!f.window.isVisible());
        // The start template differs from the edited one, so the match below can only come from
        // what was read from the file.
        Template saved = agk36::ProgramStartTemplate();
        QVERIFY(agk36::ReadTemplateFile(saved, other).result == agk36::ReadResult::Loaded);
        QVERIFY(SameBlocks(saved, before));
        QVERIFY(theirFile.open(QIODevice::ReadOnly));
        QCOMPARE(theirFile.readAll(), theirBytes);
    }

    void YesOnCloseSavesToTheTemplatesFile() {
        QTemporaryDir dir;
        Fixture f;
        f.t.templateFileName = dir.filePath("shop.ATC").toStdString();
        f.prompts.answers = {Answer::Yes};
        f.window.show();
        // close() returns true only if the window accepted the closing. The template has a name
        // and nothing lies at that path yet, so Yes saves with neither a dialog nor another
        // question.
        QVERIFY(f.window.close());
        QVERIFY(QFile::exists(dir.filePath("shop.ATC")));
        QVERIFY(f.prompts.saveDialogs.empty());
    }

    void NewAsksThenResetsAllButPortAndBarcodeSettings() {
        Fixture f;
        // No file is needed at this path: Cancel stops New at once, and No discards the changes
        // without writing.
        f.t.templateFileName = "/somewhere/old.ATC";
        const Template before = f.t;

        f.prompts.answers = {Answer::Cancel};
        f.window.RunCommand(command::kNew);
        QVERIFY(SameBlocks(f.t, before));
        QCOMPARE(f.t.templateFileName, before.templateFileName);
        QVERIFY(f.t.templateModified);
        QCOMPARE(f.editorOpened, 0);

        f.prompts.answers = {Answer::No};
        f.window.RunCommand(command::kNew);
        // Messages add up over the fixture's life: one from the cancelled New and one from this
        // one.
        QCOMPARE(f.prompts.messages.size(), size_t(2));
        QCOMPARE(f.editorOpened, 1);
        QVERIFY(f.t.templateFileName.empty());
        QVERIFY(!f.t.templateModified);
        // The port and barcode settings must equal the edited values, not the start ones. The
        // title and the speed below must equal a fresh template instead.
        QCOMPARE(f.t.blocks.comSettings.portIndex, before.blocks.comSettings.portIndex);
        QCOMPARE(f.t.blocks.barcodeSettings.bytes, before.blocks.barcodeSettings.bytes);
        const Template fresh = agk36::ProgramStartTemplate();
        QCOMPARE(f.t.blocks.menus[0].title, fresh.blocks.menus[0].title);
        QCOMPARE(f.t.blocks.systemSettings.speed, fresh.blocks.systemSettings.speed);

        // Unmodified now: New asks nothing.
        f.window.RunCommand(command::kNew);
        QCOMPARE(f.prompts.messages.size(), size_t(2));
        QCOMPARE(f.editorOpened, 2);
    }

    void SaveAfterNewAsksForAName() {
        Fixture f;
        f.t.templateModified = false;
        // The flag is clear, so New asks nothing. It also empties the file name, which is why the
        // Save that follows has to open the dialog.
        f.window.RunCommand(command::kNew);
        f.window.RunCommand(command::kSave);
        QCOMPARE(f.prompts.saveDialogs.size(), size_t(1));
        const auto& request = f.prompts.saveDialogs[0];
        QCOMPARE(request.filters.size(), size_t(1));
        QCOMPARE(request.filters[0].description, std::string("程序模板 (*.ATC)"));
        QCOMPARE(request.filters[0].pattern, std::string("*.ATC"));
        QCOMPARE(request.defaultExtension, std::string("ATC"));
        // Leaves the question about replacing an existing file to the dialog. That covers only the
        // name as typed; a name changed afterwards is tested in
        // AppendedNameOfAnExistingFileIsAskedAboutAgain.
        QVERIFY(request.confirmOverwrite);
    }

    void SaveAsForcesTheAtcExtension() {
        QTemporaryDir dir;
        Fixture f;
        f.prompts.fileNames = {dir.filePath("report.txt").toStdString()};
        f.window.RunCommand(command::kSaveAs);
        // The extension is added to the whole name and does not replace the one typed: report.txt
        // becomes report.txt.ATC, and nothing is written under the typed name.
        QVERIFY(QFile::exists(dir.filePath("report.txt.ATC")));
        QVERIFY(!QFile::exists(dir.filePath("report.txt")));
        QCOMPARE(QString::fromStdString(f.t.templateFileName), dir.filePath("report.txt.ATC"));
        QVERIFY(!f.t.templateModified);

        // Save now writes to that name without asking.
        f.t.templateModified = true;
        f.window.RunCommand(command::kSave);
        // Still the one dialog from Save As above; the count would be 2 if Save had asked again.
        QCOMPARE(f.prompts.saveDialogs.size(), size_t(1));
        QVERIFY(!f.t.templateModified);
    }

    void AppendedNameOfAnExistingFileIsAskedAboutAgain() {
        QTemporaryDir dir;
        QFile existing(dir.filePath("report.txt.ATC"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        Fixture f;
        // The dialog sees report.txt, which does not exist, so it has nothing to confirm. Only
        // after the extension is added does the name meet the existing file, and the window has to
        // ask for itself. No then leaves the file and the flag alone.
        f.prompts.fileNames = {dir.filePath("report.txt").toStdString()};
        f.prompts.answers = {Answer::No};
        f.window.RunCommand(command::kSaveAs);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QVERIFY(f.t.templateModified);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("keep me"));
    }

    // Each row is a different cause of a failed write, with a piece of text that the message must
    // contain. The folders gone and missing are never created; ro.ATC and dir.ATC are set up by
    // the test for every row.
    void FailedWriteNamesTheFileAndTheReason_data() {
        QTest::addColumn<QString>("target");  // relative to a fresh folder
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Save into a folder that is gone") << "gone/x.ATC" << false << "文件夹不存在";
        QTest::newRow("Save As into a folder that is not there")
            << "missing/y.ATC" << true << "文件夹不存在";
        QTest::newRow("read-only file") << "ro.ATC" << false << "只读";
        QTest::newRow("a folder of that name") << "dir.ATC" << false << "文件夹";
    }

    void FailedWriteNamesTheFileAndTheReason() {
        QFETCH(QString, target);
        QFETCH(bool, saveAs);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir.ATC")));
        QFile readOnly(dir.filePath(QStringLiteral("ro.ATC")));
        QVERIFY(readOnly.open(QIODevice::WriteOnly));
        readOnly.write("old contents");
        readOnly.close();
        QVERIFY(readOnly.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
        const QString path = dir.filePath(target);

        Fixture f;
        int saved = 0;
        // templateSaved is what the confirmation to the user hangs on, so it must not be sent when
        // the write failed.
        QObject::connect(&f.window, &MainWindow::templateSaved, [&saved] { ++saved; });
        if (saveAs) {
            f.prompts.fileNames = {path.toStdString()};
        } else {
            f.t.templateFileName = path.toStdString();
        }
        f.window.RunCommand(saveAs ? command::kSaveAs : command::kSave);
        QVERIFY(f.t.templateModified);
        QCOMPARE(saved, 0);
        // Save and Save As do not raise the save prompt, so the only message is the error.
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        const auto& m = f.prompts.messages[0];
        QCOMPARE(m.caption, std::string("错误"));
        const QString text = QString::fromStdString(m.text);
        // The message shows the path as the platform writes it, with backslashes on Windows, so
        // the expected path is converted before the search.
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        // The old file is as it was.
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        QCOMPARE(readOnly.readAll(), QByteArray("old contents"));
        readOnly.close();
        // Gives back the write permission, since some platforms refuse to delete a read-only file
        // and the temporary folder has to be removed at the end.
        readOnly.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    void CancelledSaveAsSaysNothing() {
        Fixture f;
        f.prompts.fileNames = {std::nullopt};
        f.window.RunCommand(command::kSaveAs);
        // Cancelling is the user's own choice and not a failure, so no error appears, and the
        // template still counts as modified.
        QVERIFY(f.prompts.messages.empty());
        QVERIFY(f.t.templateModified);
    }

    void FailedSaveFromThePromptKeepsTheProgramOpen() {
        // Yes on closing, and the write fails: the message, and the changes are not thrown away.
        Fixture f;
        f.t.templateFileName = "/nonexistent-folder-for-agk36-tests/x.ATC";
        f.prompts.answers = {Answer::Yes};
        f.window.show();
        QVERIFY(!f.window.close());
        QVERIFY(f.window.isVisible());
        // First the save prompt, then the error naming the file.
        QCOMPARE(f.prompts.messages.size(), size_t(2));
        QVERIFY(QString::fromStdString(f.prompts.messages[1].text).contains("x.ATC"));
        // New after the same failure does not reset the template either.
        f.prompts.answers = {Answer::Yes};
        f.window.RunCommand(command::kNew);
        QCOMPARE(f.editorOpened, 0);
        // The M comes from EditedTemplate. A reset would have put the start title back, so it
        // shows that the edits are still there.
        QCOMPARE(f.t.blocks.menus[0].title[0], agk36::Byte('M'));
    }

    void OpenLoadsAndOpensTheEditorOnlyWhenAFileWasLoaded() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("in.ATC").toStdString();
        Template saved = agk36::ProgramStartTemplate();
        // The fixture's own template has speed 4, so a 2 at the end can only come from the file.
        saved.blocks.systemSettings.speed = 2;
        QVERIFY(agk36::WriteTemplateFile(saved, path));

        Fixture f;
        f.t.templateModified = false;
        // First a cancelled dialog, which must not open the editor; the same command with a real
        // path follows.
        f.prompts.fileNames = {std::nullopt};
        f.window.RunCommand(command::kOpen);
        QCOMPARE(f.editorOpened, 0);
        QCOMPARE(f.prompts.openDialogs.size(), size_t(1));
        QCOMPARE(f.prompts.openDialogs[0].filters.size(), size_t(2));
        QCOMPARE(f.prompts.openDialogs[0].filters[1].description,
                 std::string("英文版程序模板 (*.atx)"));

        f.prompts.fileNames = {path};
        f.window.RunCommand(command::kOpen);
        QCOMPARE(f.editorOpened, 1);
        QCOMPARE(f.t.templateFileName, path);
        QCOMPARE(f.t.blocks.systemSettings.speed, agk36::Byte(2));
    }

    void NewAndOpenShowTheReplacedTemplateBeforeTheEditor() {
        // The simulator must leave the old template's screen even when the sheet is cancelled.
        QTemporaryDir dir;
        const std::string path = dir.filePath("in.ATC").toStdString();
        QVERIFY(agk36::WriteTemplateFile(agk36::ProgramStartTemplate(), path));
        Fixture f;
        f.t.templateModified = false;
        std::vector<std::string> events;
        agk36::shell::CommandHandlers handlers;
        handlers.openEditorSheet = [&] { events.push_back("editor"); };
        // Both handlers write to one list, so the order between them can be checked and not just
        // how often each ran.
        handlers.templateReplaced = [&] { events.push_back("replaced"); };
        f.window.SetHandlers(handlers);
        f.window.RunCommand(command::kNew);
        // The names are used up in order: the first Open is cancelled, the second gets the file.
        f.prompts.fileNames = {std::nullopt, path};
        f.window.RunCommand(command::kOpen);  // cancelled: nothing replaced
        f.window.RunCommand(command::kOpen);
        f.window.RunCommand(command::kEdit);
        // New gives the first pair, the cancelled Open gives nothing, the second Open gives the
        // other pair, and Edit opens the editor alone because it replaces no template.
        const std::vector<std::string> expected = {"replaced", "editor", "replaced", "editor",
                                                   "editor"};
        QCOMPARE(events, expected);
    }

    void OpenWithAModifiedTemplateAsksFirst() {
        Fixture f;
        f.prompts.answers = {Answer::Cancel};
        f.window.RunCommand(command::kOpen);
        // The save prompt comes before the file dialog, so Cancel must end the command before any
        // file is asked for.
        QVERIFY(f.prompts.openDialogs.empty());
        QCOMPARE(f.prompts.messages.size(), size_t(1));
    }

    void TitleAndMarkerFollowTheFile() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("shop.ATC").toStdString();
        QVERIFY(agk36::WriteTemplateFile(agk36::ProgramStartTemplate(), path));
        Fixture f;
        f.t.templateModified = false;
        f.t.templateFileName.clear();
        auto* picture = new agk36::simqt::TerminalPicture;
        f.window.SetPicture(picture);
        // Wired up by two signals: commandFinished refreshes the title, marker and tool tip, and
        // templateSaved shows the confirmation. The object is declared after the fixture, so it is
        // gone before the window and the template it refers to.
        agk36::shell::FileStatePresenter state(&f.window, picture, f.t);
        QObject::connect(&f.window, &MainWindow::commandFinished, &state,
                         &agk36::shell::FileStatePresenter::Refresh);
        QObject::connect(&f.window, &MainWindow::templateSaved, &state,
                         &agk36::shell::FileStatePresenter::ShowSaved);
        agk36::shell::CommandHandlers handlers;
        // The editor sheet's OK sets the flag.
        handlers.openEditorSheet = [&f] { f.t.templateModified = true; };
        f.window.SetHandlers(handlers);
        f.window.show();
        const QString program = QStringLiteral(" \u2014 Application Generator");

        // No command has run yet, so this state cannot come from commandFinished. The [*] is Qt's
        // placeholder for the modified marker: windowTitle() returns it as it stands, and
        // isWindowModified() tells whether the marker shows.
        QCOMPARE(f.window.windowTitle(), QStringLiteral("未命名[*]") + program);
        QVERIFY(!f.window.isWindowModified());
        QCOMPARE(picture->toolTip(), QStringLiteral("未命名"));

        f.prompts.answers = {Answer::No};
        f.prompts.fileNames = {path};
        f.window.RunCommand(command::kOpen);  // opens the editor, which sets the flag
        QCOMPARE(f.window.windowTitle(), QStringLiteral("shop.ATC[*]") + program);
        // The editor runs inside the Open command and sets the flag after the file is loaded, so
        // the refresh has to come once the whole command is over.
        QVERIFY(f.window.isWindowModified());
        QVERIFY(picture->toolTip().startsWith(QString::fromStdString(path)));
        QVERIFY(picture->toolTip().contains(QStringLiteral("未保存")));

        f.window.RunCommand(command::kSave);
        QVERIFY(!f.window.isWindowModified());
        QCOMPARE(picture->toolTip(), QString::fromStdString(path));
        // The confirmation: a passing note beside the window, nothing to click away.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("已保存 shop.ATC"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(f.prompts.messages.empty());

        f.prompts.answers = {Answer::No};
        // Edit sets the flag again after the save, so the New that follows raises the prompt, and
        // the scripted No lets it go on.
        f.window.RunCommand(command::kEdit);
        f.window.RunCommand(command::kNew);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("未命名[*]") + program);
        QVERIFY(f.window.isWindowModified());  // New opened the editor, which set it
    }

    void OtherCommandsReachTheirHandlersAndUnknownIdsDoNothing() {
        Fixture f;
        int portSettings = 0;
        QList<QPair<bool, bool>> downloads;
        QList<bool> receives;
        agk36::shell::CommandHandlers handlers;
        handlers.openEditorSheet = [&f] { ++f.editorOpened; };
        handlers.openPortSettings = [&] { ++portSettings; };
        handlers.download = [&](bool cradle, bool lookup) { downloads.append({cradle, lookup}); };
        handlers.receiveData = [&](bool cradle) { receives.append(cradle); };
        f.window.SetHandlers(handlers);
        const Template before = f.t;

        // Ids that belong to no command, several of them right beside real ones, along with zero,
        // a negative and a large one.
        for (int id : {0, 1000, 1011, 2001, 3000, 3022, 9999, -1}) {
            f.window.RunCommand(id);
        }
        QVERIFY(f.prompts.messages.empty());
        QVERIFY(f.prompts.openDialogs.empty() && f.prompts.saveDialogs.empty());
        QVERIFY(SameBlocks(f.t, before));
        QCOMPARE(f.editorOpened + portSettings + downloads.size() + receives.size(), 0);

        // Plain numbers and not the named constants, so a renumbered command table fails here. The
        // order matters as well: 3020, 3021, 3040 and 3041 must give the four pairs of cradle and
        // lookup in the order listed below.
        for (int id : {2000, 2100, 3020, 3021, 3040, 3041, 3030, 3031}) {
            f.window.RunCommand(id);
        }
        QCOMPARE(f.editorOpened, 1);
        QCOMPARE(portSettings, 1);
        using P = QPair<bool, bool>;
        QCOMPARE(downloads,
                 (QList<P>{P(false, false), P(true, false), P(false, true), P(true, true)}));
        QCOMPARE(receives, (QList<bool>{false, true}));
        QVERIFY(f.t.templateModified);  // none of them touches the flag
    }

    void CommandArrivingDuringAnotherWaitsForItsEnd() {
        Fixture f;
        QStringList order;
        agk36::shell::CommandHandlers handlers;
        handlers.openEditorSheet = [&] {
            order << "editor start";
            // Only the first run of the handler issues the second command.
            if (order.size() == 1) {
                f.window.RunCommand(command::kPortSettings);  // as if posted from a dialog
            }
            order << "editor end";
        };
        handlers.openPortSettings = [&] { order << "port settings"; };
        f.window.SetHandlers(handlers);
        f.window.RunCommand(command::kEdit);
        // Had the inner command run at once, "port settings" would stand between the two editor
        // entries. It is checked without returning to the event loop, so the waiting command must
        // have run before the outer RunCommand returned.
        QCOMPARE(order, QStringList({"editor start", "editor end", "port settings"}));
    }

    void PostedCommandRunsAfterTheCurrentEvent() {
        Fixture f;
        f.window.PostCommand(command::kEdit);
        // Nothing may have happened yet: the command runs only once the event loop turns, which
        // the next line lets it do.
        QCOMPARE(f.editorOpened, 0);
        QTRY_COMPARE(f.editorOpened, 1);
    }

    void MenuCommandsReachTheCommandTable() {
        Fixture f;
        auto* picture = new agk36::simqt::TerminalPicture;
        f.window.SetPicture(picture);
        for (QAction* a : picture->CommandMenu()->findChildren<QAction*>()) {
            // Each command's action carries its id as data. An action without one, such as a
            // separator, gives 0 and is passed over.
            if (a->data().toInt() == command::kSaveAs) {
                a->trigger();
            }
        }
        QTRY_COMPARE(f.prompts.saveDialogs.size(), size_t(1));
    }

    void AltF4TakesTheClosePath() {
        Fixture f;
        f.window.SetPicture(new agk36::simqt::TerminalPicture);
        f.window.show();
        f.window.activateWindow();
        // Key shortcuts depend on the window being active, and activation comes through the window
        // system, so the keys have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.prompts.answers = {Answer::Cancel};
        // The key goes straight to the window without passing through the window manager, so the
        // window itself has to turn Alt+F4 into a close, save prompt included.
        QTest::keyClick(&f.window, Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(f.prompts.messages.size(), size_t(1));
        QVERIFY(f.window.isVisible());
        f.prompts.answers = {Answer::No};
        QTest::keyClick(&f.window, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!f.window.isVisible());
    }

    // The numbers are what one key press should cause. The test clears the modified flag, so New
    // and Open get no save prompt in the way.
    void Accelerators_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("openDialogs");
        QTest::addColumn<int>("saveDialogs");
        QTest::addColumn<int>("editor");
        QTest::newRow("Ctrl+N: New") << int(Qt::Key_N) << 0 << 0 << 1;
        QTest::newRow("Ctrl+O: Open") << int(Qt::Key_O) << 1 << 0 << 0;
        QTest::newRow("Ctrl+S: Save") << int(Qt::Key_S) << 0 << 1 << 0;
        QTest::newRow("Ctrl+E: Edit") << int(Qt::Key_E) << 0 << 0 << 1;
    }

    void Accelerators() {
        QFETCH(int, key);
        QFETCH(int, openDialogs);
        QFETCH(int, saveDialogs);
        QFETCH(int, editor);
        Fixture f;
        f.t.templateModified = false;
        auto* picture = new agk36::simqt::TerminalPicture;
        f.window.SetPicture(picture);
        f.window.show();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));

        // Dead while a modal dialog is open.
        {
            // Lives only in this block. Its end destroys the dialog and frees the window again for
            // the key presses that follow.
            QDialog modal(&f.window);
            modal.setModal(true);
            modal.show();
            QVERIFY(QTest::qWaitForWindowActive(&modal));
            QTest::keyClick(picture, Qt::Key(key), Qt::ControlModifier);
            QTest::keyClick(&f.window, Qt::Key(key), Qt::ControlModifier);
            // Covers both presses, on the picture and on the window: neither may get past the
            // modal dialog.
            QCOMPARE(f.prompts.openDialogs.size() + f.prompts.saveDialogs.size(), size_t(0));
            QCOMPARE(f.editorOpened, 0);
        }
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));

        // With the picture holding the focus.
        QTest::keyClick(picture, Qt::Key(key), Qt::ControlModifier);
        // The exact count matters: a key handled by both the picture and the window would give 2
        // where the row says 1.
        QCOMPARE(f.prompts.openDialogs.size(), size_t(openDialogs));
        QCOMPARE(f.prompts.saveDialogs.size(), size_t(saveDialogs));
        QCOMPARE(f.editorOpened, editor);
        // And with the window itself.
        QTest::keyClick(&f.window, Qt::Key(key), Qt::ControlModifier);
        // The counts add up, so a second press doubles them: Ctrl+O goes from 1 open dialog to 2.
        // No file name is scripted, so the first press loads and saves nothing that could change
        // what the second does.
        QCOMPARE(f.prompts.openDialogs.size(), size_t(2 * openDialogs));
        QCOMPARE(f.prompts.saveDialogs.size(), size_t(2 * saveDialogs));
        QCOMPARE(f.editorOpened, 2 * editor);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the class. The class with
// Q_OBJECT is defined in a source file, so its generated moc code is included below, after the
// definition.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
