// Help where a person looks for it: F1 on the terminal and in the editor sheet opens the help
// window in the program's language, over the window it was asked from; its pages cover
// designing, trying, transfers and the PC keys, the keys taken from the tables that bind them.
// On the first start a note beside the terminal says how the command menu opens, once.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "editor/EditorSheet.h"
#include "settings/UserSettings.h"
#include "shell/CommandIds.h"
#include "shell/DesktopProgram.h"
#include "shell/HelpWindow.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/WhenOpen.h"

using agk36::shell::DesktopProgram;
using agk36::shell::HelpWindow;
using agk36::test::WhenOpen;

namespace {

const QStringList kPages = {"index.html", "designing.html", "trying.html", "transfers.html",
                            "keys.html"};

bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

HelpWindow* OpenHelp(QWidget* owner) {
    HelpWindow* help = owner->findChild<HelpWindow*>();
    return help != nullptr && help->isVisible() ? help : nullptr;
}

// Every page of the index's links opens and reads in the language expected.
void CheckPages(QTextBrowser* browser, const QString& folder, bool english) {
    const QString index = browser->toHtml();
    for (const QString& page : kPages) {
        if (page != QStringLiteral("index.html")) {
            QVERIFY2(index.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
        }
        browser->setSource(QUrl(QStringLiteral("qrc:/help/%1/%2").arg(folder, page)));
        const QString text = browser->toPlainText();
        QVERIFY2(text.size() > 150, qPrintable(folder + "/" + page));
        QCOMPARE(HasChinese(text), !english);
    }
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void F1OnTheTerminalOpensTheHelp() {
        DesktopProgram program;
        program.Window().show();
        QApplication::setActiveWindow(&program.Window());
        QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
        QVERIFY(program.Picture().hasFocus());  // where a person starts
        QTest::keyClick(&program.Picture(), Qt::Key_F1);
        HelpWindow* help = OpenHelp(&program.Window());
        QVERIFY(help != nullptr);
        QTextBrowser* browser = help->Browser();
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/zh/index.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("F10")));

        // The keys page lists the terminal's keys and the program's own, F1 among them.
        browser->setSource(QUrl(QStringLiteral("qrc:/help/zh/keys.html")));
        const QString keys = browser->toPlainText();
        for (const char* key : {"Enter", "F10", "Ctrl+E", "Ctrl+S", "F1", "Esc"}) {
            QVERIFY2(keys.contains(QLatin1String(key)), key);
        }
        QVERIFY(keys.contains(QStringLiteral("帮助")));
        // Contents goes back to the start; the window is the one help window.
        help->findChild<QPushButton*>(QStringLiteral("helpContents"))->click();
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/help/zh/index.html")));
        program.Window().RunCommand(agk36::command::kHelp);
        QCOMPARE(program.Window().findChildren<HelpWindow*>().size(), 1);
        CheckPages(browser, QStringLiteral("zh"), false);
    }

    void TheHelpSpeaksEnglishWithTheProgram() {
        agk36::shell::Translations translations;
        QVERIFY(translations.Install(agk36::shell::Language::English));
        DesktopProgram program;
        program.Window().show();
        program.Window().RunCommand(agk36::command::kHelp);
        HelpWindow* help = OpenHelp(&program.Window());
        QVERIFY(help != nullptr);
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help->Browser()->source(), QUrl(QStringLiteral("qrc:/help/en/index.html")));
        CheckPages(help->Browser(), QStringLiteral("en"), true);
        QVERIFY(translations.Install(agk36::shell::Language::Chinese));
    }

    void F1InTheEditorOpensDesigningOverTheSheet() {
        DesktopProgram program;
        program.Window().show();
        bool overTheSheet = false;
        QUrl shown;
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            QApplication::setActiveWindow(sheet);
            QTest::keyClick(sheet->Tabs()->tabBar(), Qt::Key_F1);
            if (HelpWindow* help = OpenHelp(sheet)) {
                overTheSheet = help->parentWidget() == sheet;
                shown = help->Browser()->source();
            }
            sheet->reject();
        });
        program.Window().RunCommand(agk36::command::kEdit);
        // A child of the modal sheet, so it takes input while the sheet is open.
        QVERIFY(overTheSheet);
        QCOMPARE(shown, QUrl(QStringLiteral("qrc:/help/zh/designing.html")));
    }

    void FirstStartHintIsShownOnce() {
        {
            QSettings settings = agk36::UserSettings();
            settings.remove(QLatin1String(agk36::shell::kCommandMenuHintKey));
        }
        {
            DesktopProgram program;
            program.Window().show();
            program.ShowFirstStartHint();
            const agk36::shell::BesideNote* hint = program.FirstStartHint();
            QVERIFY(hint != nullptr);
            QVERIFY(hint->isVisible());
            QVERIFY(hint->text().contains(QStringLiteral("F10")));
            QVERIFY(hint->text().contains(QStringLiteral("右键")));
            // Beside the terminal, not over it.
            QVERIFY(!hint->frameGeometry().intersects(program.Window().frameGeometry()));
            // Gone once the command menu opens.
            emit program.Picture().CommandMenu()->aboutToShow();
            QVERIFY(!hint->isVisible());
        }
        DesktopProgram again;
        again.Window().show();
        again.ShowFirstStartHint();
        QVERIFY(again.FirstStartHint() == nullptr);
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
