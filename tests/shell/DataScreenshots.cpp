// Grabs the import preview (with a cell it cannot take) and the table of received records into
// PNG files, in Chinese and in English, for looking at them. Not a test; run by
// scripts/data-screenshots.sh.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "shell/Translations.h"
#include "shell/data/ImportWindow.h"
#include "shell/data/RecordsWindow.h"
#include "support/ScriptedPrompts.h"

using namespace agk36;

namespace {

// Builds one sample template, one import file and one file of received records, then shows the
// import and records windows on them once per language and saves a picture of each. The inputs
// live in a temporary folder that goes when the program ends; the pictures go to the folder named
// by the first argument, or to the current one. The language is installed before the windows are
// built, and each pass builds new ones.
Template SampleTemplate() {
    Template t = ProgramStartTemplate();
    LookupRecord& items = t.blocks.lookups[0];
    items.recordLength = 24;
    items.fieldCount = 3;
    items.fieldStart = {1, 10, 22, 1, 1, 1, 1, 1};
    items.fieldLength = {8, 12, 3, 0, 0, 0, 0, 0};
    t.blocks.lookups[1] = items;
    t.blocks.extraSettings.lookupSeparator[1] = ',';
    t.blocks.fieldSeparators = {',', 0};
    return t;
}

void Write(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("商品.csv"));
    // The washer's name is the cell that does not fit: it takes 24 bytes in code page 936, against
    // 12 for the field. 六角螺丝 M6 takes 11 and fits.
    Write(csv,
          "编号,名称,库存\n"
          "00012345,六角螺丝 M6,120\n"
          "00012346,六角螺母 M6,80\n"
          "00012347,平垫圈 M6 镀锌 (100只装),15\n"
          "00012348,弹簧垫圈 M6,\n"
          "00012349,电池 AA €,40\n"
          "00012350,胶带,7\n");
    const QString records = dir.filePath(QStringLiteral("COLLECT.TXT"));
    Write(records,
          "00012345,120,A-01\r\n00012346,80,A-01\r\n"
          "\xC1\xF9\xBD\xC7\xC2\xDD\xCB\xBF,15,B-07\r\n"  // 六角螺丝
          "00012349,40,C-12\r\n");
    const Template t = SampleTemplate();
    testing::ScriptedPrompts prompts;
    shell::Translations translations;
    for (const auto& [language, name] :
         {std::pair{shell::Language::Chinese, "zh"}, std::pair{shell::Language::English, "en"}}) {
        translations.Install(language);
        shell::ImportWindow import(t, prompts);
        import.SetSourceFile(csv.toStdString());
        import.show();
        // Lets the pending show and layout events run, so that the picture is taken of the
        // finished window.
        app.processEvents();
        import.grab().save(QStringLiteral("%1/import-preview-%2.png").arg(out, name));

        shell::RecordsWindow table(t, prompts);
        table.Load(records.toStdString());
        table.show();
        app.processEvents();
        table.grab().save(QStringLiteral("%1/received-records-%2.png").arg(out, name));
    }
    return 0;
}
