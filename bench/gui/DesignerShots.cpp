// Takes the pictures of the designer on a virtual X display at 100 %: the editor sheet beside
// the terminal while a form and then a menu are edited, the terminal showing them live; the help
// window; and the first-start note. It drives the program as a person would (typing into the
// sheet, F1) and grabs the screen. Run by scripts/designer-screenshots.sh.
//
//   agk36-gui-designer-shots OUT_DIR --lang zh|en
//
// Writes OUT_DIR/sheet-form-LANG.png, sheet-menu-LANG.png, help-LANG.png and hint-LANG.png.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "editor/EditorSheet.h"
#include "settings/UserSettings.h"
#include "shell/CommandIds.h"
#include "shell/DesktopProgram.h"
#include "shell/HelpWindow.h"
#include "shell/Translations.h"
#include "shell/ViewController.h"
#include "simulator/qt/SimulatorWidget.h"
#include "template/FieldText.h"

namespace {

bool SaveScreen(const QString& path) {
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// A small stock-count application: a menu leading to two forms.
void Design(agk36::Template& t) {
    using agk36::SetFieldText;
    auto& count = t.blocks.forms[0];
    count.dataType[0] = agk36::kTypeString;
    SetFieldText(count.prompt[0], "\xbf\xe2\xce\xbb:");  // 库位:
    count.dataType[1] = agk36::kTypeString;
    SetFieldText(count.prompt[1], "\xbb\xf5\xba\xc5:");  // 货号:
    count.dataType[2] = agk36::kTypeInteger;
    SetFieldText(count.prompt[2], "\xca\xfd\xc1\xbf:");  // 数量:
    auto& receive = t.blocks.forms[1];
    receive.dataType[0] = agk36::kTypeString;
    SetFieldText(receive.prompt[0], "PO No.:");
    auto& menu = t.blocks.menus[0];
    menu.showTitle = 1;
    SetFieldText(menu.title, "\xc5\xcc\xb5\xe3");          // 盘点
    SetFieldText(menu.itemText[0], "1.\xc5\xcc\xb5\xe3");  // 1.盘点
    SetFieldText(menu.itemText[1], "2.\xca\xd5\xbb\xf5");  // 2.收货
    menu.itemTarget[0] = 1;
    menu.itemTarget[1] = 2;
    t.blocks.startItem.startItem = 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: agk36-gui-designer-shots OUT_DIR --lang zh|en\n");
        return 2;
    }
    const QString dir = args[1];
    const auto language =
        agk36::shell::LanguageFromArguments(args).value_or(agk36::shell::Language::Chinese);
    const QString lang = agk36::shell::LanguageCode(language);
    QSettings settings = agk36::UserSettings();
    settings.clear();
    settings.setValue(agk36::shell::kZoomSetting, 1);
    settings.sync();

    agk36::shell::DesktopProgram program;
    Design(program.TheTemplate());
    program.RestoreView(language);
    program.Window().show();
    program.ShowFirstStartHint();
    QTest::qWait(800);
    bool ok = SaveScreen(QStringLiteral("%1/hint-%2.png").arg(dir, lang));

    QTimer::singleShot(300, [&] {
        auto* sheet = qobject_cast<agk36::editor::EditorSheet*>(QApplication::activeModalWidget());
        if (sheet == nullptr) {
            std::fprintf(stderr, "the editor sheet did not open\n");
            QApplication::exit(1);
            return;
        }
        // A person types a longer prompt into line 2 (through the input method, as Chinese is
        // typed): the terminal follows.
        QWidget* forms = sheet->Page(agk36::editor::kFormsPage);
        auto* prompt = forms->findChild<QLineEdit*>(QStringLiteral("602"));
        prompt->setFocus();
        prompt->selectAll();
        prompt->insert(language == agk36::shell::Language::English ? QStringLiteral("Item code:")
                                                                   : QStringLiteral("商品货号:"));
        QTest::qWait(500);
        ok = SaveScreen(QStringLiteral("%1/sheet-form-%2.png").arg(dir, lang)) && ok;

        sheet->Tabs()->setCurrentIndex(agk36::editor::kMenusPage);
        QWidget* menus = sheet->Page(agk36::editor::kMenusPage);
        auto* option = menus->findChild<QLineEdit*>(QStringLiteral("603"));
        option->setFocus();
        option->insert(language == agk36::shell::Language::English ? QStringLiteral("3.Stock")
                                                                   : QStringLiteral("3.库存查询"));
        QTest::qWait(500);
        ok = SaveScreen(QStringLiteral("%1/sheet-menu-%2.png").arg(dir, lang)) && ok;

        QTest::keyClick(sheet, Qt::Key_F1);
        QTest::qWait(800);
        ok = SaveScreen(QStringLiteral("%1/help-%2.png").arg(dir, lang)) && ok;
        if (auto* help = sheet->findChild<agk36::shell::HelpWindow*>()) {
            help->close();
        }
        // Done: nothing of this is kept, and no question should stand in the way.
        std::fflush(stdout);
        std::_Exit(ok ? 0 : 1);
    });
    program.Window().RunCommand(agk36::command::kEdit);
    return ok ? 0 : 1;
}
