/*
 * Tests the document commands New, Open, Save and Save As, and the question asked before changes
 * are lost. A ScriptedPrompts object plays the user: a test queues file names and answers, runs a
 * command, then looks at the recorded dialogs and messages, the template and the files on disk.
 * The commands share the template's file name, its modified flag and the bytes last opened or
 * saved. Those bytes decide whether the template counts as modified and whether another program
 * has changed the file, so each successful Open, Save or New must renew them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/MessagePrinting.h"
#include "support/ScriptedPrompts.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "template/TemplateDocument.h"
#include "template/TemplateFile.h"

namespace agk36 {
namespace {

using testing::ReadBytes;
using testing::ScriptedPrompts;
using testing::TempDir;
using testing::WriteBytes;

class TemplateDocumentTest : public ::testing::Test {
protected:
    TempDir dir;
    // Queued names and answers are used up in order, so they must be pushed before the command
    // that needs them. With no name queued, a file dialog counts as cancelled.
    ScriptedPrompts prompts;
    Template t = ProgramStartTemplate();

    // A valid template file with menu 1 titled, so a load can be seen.
    std::string MakeFile(const std::string& name) {
        Template other = ProgramStartTemplate();
        // The start template has no menu titles, which makes this letter proof that the blocks
        // came from the file.
        other.blocks.menus[0].title[0] = 'M';
        const std::string path = dir.File(name);
        WriteBytes(path, TemplateFileBytes(other.blocks));
        return path;
    }
};

TEST_F(TemplateDocumentTest, OpenLoadsTheChosenFileAndClearsTheFlag) {
    const std::string path = MakeFile("a.ATC");
    t.templateModified = true;
    prompts.fileNames.push_back(path);
    EXPECT_TRUE(OpenTemplate(t, prompts));
    EXPECT_EQ(t.templateFileName, path);
    EXPECT_FALSE(t.templateModified);
    EXPECT_EQ(t.blocks.menus[0].title[0], 'M');
    ASSERT_EQ(prompts.openDialogs.size(), 1u);
    const testing::RecordedFileDialog& r = prompts.openDialogs[0];
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "中文版程序模板 (*.ATC)");
    EXPECT_EQ(r.filters[0].pattern, "*.ATC");
    EXPECT_EQ(r.filters[1].description, "英文版程序模板 (*.atx)");
    EXPECT_EQ(r.filters[1].pattern, "*.ATX");
    EXPECT_TRUE(r.fileMustExist);
}

TEST_F(TemplateDocumentTest, OpenThatLoadsNothingChangesNothing) {
    // Cancelled, a wrong tag, a missing file: the template, its file name and its flag stay, so
    // a Save goes on writing the template where it came from. A refusal names the file.
    WriteBytes(dir.File("bad.ATC"), "K3x-9.99");
    // Neither value is the one a fresh template has, so an open that fails after clearing or
    // replacing them is noticed.
    t.templateFileName = "before.ATC";
    t.templateModified = true;
    const std::string before = TemplateFileBytes(t.blocks);
    // The three choices run on the same template, so each failure must leave it fit for the next
    // one.
    for (const std::optional<std::string>& choice :
         {std::optional<std::string>(), std::optional<std::string>(dir.File("bad.ATC")),
          std::optional<std::string>(dir.File("missing.ATC"))}) {
        prompts.fileNames.push_back(choice);
        EXPECT_FALSE(OpenTemplate(t, prompts));
        EXPECT_EQ(t.templateFileName, "before.ATC");
        EXPECT_TRUE(t.templateModified);
        EXPECT_EQ(TemplateFileBytes(t.blocks), before);
    }
    ASSERT_EQ(prompts.messages.size(), 2u) << "a cancelled dialog says nothing";
    // Searching backwards from position 0 tests how the text begins: a heading, then the path on a
    // line of its own. The reason that follows is left open here.
    EXPECT_EQ(prompts.messages[0].text.rfind("文件格式错误!!\n" + dir.File("bad.ATC") + "\n", 0),
              0u)
        << prompts.messages[0].text;
    EXPECT_EQ(
        prompts.messages[1].text.rfind("无法打开文件!!\n" + dir.File("missing.ATC") + "\n", 0), 0u)
        << prompts.messages[1].text;
}

TEST_F(TemplateDocumentTest, ModifiedMeansTheBytesDifferFromThoseOpenedOrSaved) {
    const std::string path = MakeFile("m.ATC");
    prompts.fileNames.push_back(path);
    ASSERT_TRUE(OpenTemplate(t, prompts));
    UpdateModified(t);
    EXPECT_FALSE(t.templateModified);

    // A port change counts like any other; changing it back clears the flag again.
    t.blocks.comSettings.portIndex = 3;
    UpdateModified(t);
    EXPECT_TRUE(t.templateModified);
    t.blocks.comSettings.portIndex = 0;
    UpdateModified(t);
    EXPECT_FALSE(t.templateModified);

    // Trying the application moves the simulator's own bytes: no change of the design.
    t.blocks.menus[0].simCursor = 2;
    t.blocks.menus[0].simTop = 1;
    t.blocks.menus[0].itemCount = 3;
    t.blocks.forms[4].simLine = 3;
    t.blocks.forms[4].lastInputLine = 2;
    UpdateModified(t);
    EXPECT_FALSE(t.templateModified);

    // A prompt text is part of the design and counts, although the two simulator bytes changed in
    // the same form do not.
    t.blocks.forms[4].prompt[0][0] = 'P';
    UpdateModified(t);
    EXPECT_TRUE(t.templateModified);
    // A save makes the current bytes the new base for the comparison. Clearing the flag alone
    // would not do, since the next UpdateModified would set it again.
    ASSERT_TRUE(SaveTemplate(t, prompts));
    EXPECT_FALSE(t.templateModified);
    UpdateModified(t);
    EXPECT_FALSE(t.templateModified);
    EXPECT_TRUE(prompts.messages.empty()) << "nobody else changed the file";

    // New must take the reset template as its base. Measured against the file saved above it would
    // count as modified, because the title and the prompt are gone.
    NewTemplate(t);
    UpdateModified(t);
    EXPECT_FALSE(t.templateModified);
}

TEST_F(TemplateDocumentTest, SaveAsksBeforeWritingOverAFileChangedByAnotherProgram) {
    const std::string path = MakeFile("shared.ATC");
    prompts.fileNames.push_back(path);
    ASSERT_TRUE(OpenTemplate(t, prompts));
    // An edit of our own makes the two versions differ, so the file shows afterwards whose bytes
    // it holds.
    t.blocks.menus[1].title[0] = 'Q';
    // Another program writes the file meanwhile: same size, other bytes.
    std::string theirs = ReadBytes(path);
    // The length stays the same, so a check of the file size alone would miss this change.
    theirs[100] = 'X';
    WriteBytes(path, theirs);

    prompts.answers.push_back(Answer::No);
    // Answering No makes the save itself fail, which tells the caller that the template is still
    // unsaved.
    EXPECT_FALSE(SaveTemplate(t, prompts));
    EXPECT_EQ(ReadBytes(path), theirs) << "their changes are kept";
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find("文件已被其他程序修改。仍然保存吗?"),
              std::string::npos);
    EXPECT_NE(prompts.messages[0].text.find(path), std::string::npos);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);

    prompts.answers.push_back(Answer::Yes);
    EXPECT_TRUE(SaveTemplate(t, prompts));
    // After Yes our version replaces theirs completely; nothing is merged.
    EXPECT_EQ(ReadBytes(path), TemplateFileBytes(t.blocks));
    // Our own save is no change by someone else: the next save asks nothing.
    t.blocks.menus[1].title[0] = 'R';
    EXPECT_TRUE(SaveTemplate(t, prompts));
    EXPECT_EQ(prompts.messages.size(), 2u);

    // A file that is gone has nothing to lose: it is written again without a question.
    std::filesystem::remove(path);
    EXPECT_TRUE(SaveTemplate(t, prompts));
    EXPECT_EQ(prompts.messages.size(), 2u);
    // Save As to another name asks nothing either: the dialog asked about replacing.
    WriteBytes(path, "changed");
    prompts.fileNames.push_back(dir.File("other.ATC"));
    // The old path now holds bytes we did not write, but the check concerns the file about to be
    // written, which is a different one.
    EXPECT_TRUE(SaveTemplateAs(t, prompts));
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(TemplateDocumentTest, OpenRefusesANamedPipeAtOnceNamingTheFile) {
    const testing::NamedPipe pipe(dir, "pipe.ATC");
    // A plain open for reading would wait until some program writes to the pipe, so the refusal
    // has to come from the kind of file, before any read.
    ASSERT_TRUE(pipe.made());
    const std::string& fifo = pipe.path();
    prompts.fileNames.push_back(fifo);
    EXPECT_FALSE(OpenTemplate(t, prompts));  // returns: nothing waits for a writer
    EXPECT_EQ(t.templateFileName, "");       // as before
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(fifo), std::string::npos);
    EXPECT_NE(prompts.messages[0].text.find("pipe"), std::string::npos) << prompts.messages[0].text;
}

TEST_F(TemplateDocumentTest, SaveWithoutNameOrToAnEnglishEditionFileAsksForANewName) {
    const std::string english = MakeFile("eng.AtX");
    const std::string englishBytes = ReadBytes(english);
    // MakeFile put an M here. With a Z in memory, writing to the English edition file by mistake
    // would change its bytes.
    t.blocks.menus[0].title[0] = 'Z';
    // Both names lead to the Save As dialog: an empty one gives no place to write, and the English
    // edition's extension is recognised in any mix of cases.
    for (const std::string& name : {std::string(), english}) {
        SCOPED_TRACE(name);
        t.templateFileName = name;
        // Typed without an extension, so the name stored and written must have gained one.
        const std::string chosen = dir.File(name.empty() ? "first" : "second");
        prompts.fileNames.push_back(chosen);
        EXPECT_TRUE(SaveTemplate(t, prompts));
        EXPECT_EQ(t.templateFileName, chosen + ".ATC");
        EXPECT_EQ(ReadBytes(chosen + ".ATC").size(), 8734u);
    }
    ASSERT_EQ(prompts.saveDialogs.size(), 2u);
    const testing::RecordedFileDialog& r = prompts.saveDialogs[0];
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].description, "程序模板 (*.ATC)");
    EXPECT_EQ(r.defaultExtension, "ATC");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(ReadBytes(english), englishBytes) << "never written back";
}

TEST_F(TemplateDocumentTest, SaveAsForcesTheAtcExtension) {
    // The extension is appended, not exchanged, unless the name already ends in .atc in some mix
    // of cases. A name in .atx gets it too: under that name the file would be read back with the
    // English edition's layout.
    const std::pair<std::string, std::string> names[] = {
        {"report.txt", "report.txt.ATC"},
        {"report", "report.ATC"},
        {"r.atc", "r.atc"},
        {"r.AtC", "r.AtC"},
        {"r.atx", "r.atx.ATC"},
    };
    for (const auto& [typed, written] : names) {
        prompts.fileNames.push_back(dir.File(typed));
        EXPECT_TRUE(SaveTemplateAs(t, prompts));
        EXPECT_EQ(t.templateFileName, dir.File(written));
        EXPECT_TRUE(std::filesystem::exists(dir.File(written)));
    }
    // The typed name itself must not be created as well.
    EXPECT_FALSE(std::filesystem::exists(dir.File("report.txt")));
}

TEST_F(TemplateDocumentTest, SaveAsAsksAgainWhenTheAppendedNameExists) {
    WriteBytes(dir.File("r.txt.ATC"), "keep me");
    t.templateFileName = "old.ATC";
    // The file dialog can ask about replacing just the name that was typed, r.txt. The file really
    // written is r.txt.ATC, which exists, so the command has to ask about that one itself.
    prompts.fileNames.push_back(dir.File("r.txt"));
    prompts.answers.push_back(Answer::No);
    EXPECT_FALSE(SaveTemplateAs(t, prompts));
    EXPECT_EQ(ReadBytes(dir.File("r.txt.ATC")), "keep me");
    // The new name is taken over after a successful write and not before; otherwise the next Save
    // would go to the file the user wanted to keep.
    EXPECT_EQ(t.templateFileName, "old.ATC");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNo);

    prompts.fileNames.push_back(dir.File("r.txt"));
    prompts.answers.push_back(Answer::Yes);
    EXPECT_TRUE(SaveTemplateAs(t, prompts));
    EXPECT_EQ(ReadBytes(dir.File("r.txt.ATC")).size(), 8734u);
}

TEST_F(TemplateDocumentTest, SaveAsCancelledKeepsTheName) {
    t.templateFileName = "old.ATC";
    EXPECT_FALSE(SaveTemplateAs(t, prompts));
    EXPECT_EQ(t.templateFileName, "old.ATC");
}

TEST_F(TemplateDocumentTest, SaveToReadOnlyFileFailsSilently) {
    const std::string path = MakeFile("ro.ATC");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    t.templateFileName = path;
    t.templateModified = true;
    // The reason travels through the optional third argument and no message is shown, so a caller
    // that leaves it out learns just that the save failed.
    Message whyNot;
    EXPECT_FALSE(SaveTemplate(t, prompts, &whyNot));
    EXPECT_TRUE(t.templateModified);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(whyNot, Message(MessageId::ReasonReadOnly)) << "the caller is told why";
}

TEST_F(TemplateDocumentTest, SavePromptAnswers) {
    // Not modified: nothing is asked.
    EXPECT_TRUE(ConfirmDiscardOrSave(t, prompts));
    EXPECT_TRUE(prompts.messages.empty());

    t.templateModified = true;
    // One answer for each of the three calls below: Cancel stops the command, No lets it go on
    // without saving, Yes tries to save first.
    prompts.answers = {Answer::Cancel, Answer::No, Answer::Yes};
    EXPECT_FALSE(ConfirmDiscardOrSave(t, prompts));
    EXPECT_TRUE(ConfirmDiscardOrSave(t, prompts));
    // Yes without a name shows Save As; cancelling it still lets the command go on.
    EXPECT_TRUE(ConfirmDiscardOrSave(t, prompts));
    EXPECT_EQ(prompts.saveDialogs.size(), 1u);
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text, "保存当前程序吗??");
    EXPECT_EQ(prompts.messages[0].caption, "Norvatek K36 应用程序生成器");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(t.templateModified) << "a save from the prompt leaves the flag to the command";
}

TEST_F(TemplateDocumentTest, NewResetsAllButPortAndBarcodes) {
    t.blocks.comSettings = {1, 2};
    t.blocks.barcodeSettings.bytes[0] = 0;
    t.blocks.forms[2].dataType[0] = kTypeString;
    t.templateFileName = "x.ATC";
    t.templateModified = true;
    NewTemplate(t);
    EXPECT_EQ(t.blocks.comSettings.speedIndex, 2);
    EXPECT_EQ(t.blocks.barcodeSettings.bytes[0], 0);
    EXPECT_EQ(t.blocks.forms[2].dataType[0], kTypeNone);
    // Unlike ResetTemplate, New also drops the file name, so the next Save asks for one and cannot
    // write over the previous template's file.
    EXPECT_EQ(t.templateFileName, "");
    EXPECT_FALSE(t.templateModified);
}

}  // namespace
}  // namespace agk36
