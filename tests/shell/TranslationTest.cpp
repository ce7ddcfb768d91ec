// The languages of the desktop program: Qt's own dialogs and buttons in Chinese, and with English
// chosen, no text of the main window, its menus or any dialog it opens left in Chinese. The walk
// is generic: it reads every text property of every object, so texts added later are covered.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "link/LookupFile.h"
#include "link/TransferResult.h"
#include "settings/UserSettings.h"
#include "shell/CommandTable.h"
#include "shell/DesktopProgram.h"
#include "shell/QtPrompts.h"
#include "shell/Translations.h"
#include "shell/transfers/SeveralTerminalsWindow.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/SimulatorWidget.h"

using agk36::shell::Language;

namespace {

bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
            (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Every text a person can read on `root` and everything it holds: every string property
// (texts, titles, tooltips, accessible names, place-holders...), the entries of lists, combo
// boxes and tab bars. Each text is prefixed with where it was found.
QStringList TextsOf(QObject* root) {
    QStringList texts;
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* o : objects) {
        const QMetaObject* meta = o->metaObject();
        const QString where =
            QStringLiteral("%1 %2.").arg(QString::fromLatin1(meta->className()), o->objectName());
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            const QByteArray name = p.name();
            if (p.metaType().id() != QMetaType::QString || name == "objectName" ||
                name == "styleSheet") {
                continue;
            }
            texts << where + QString::fromLatin1(name) + QStringLiteral(": ") +
                         p.read(o).toString();
        }
        if (auto* combo = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << where + QStringLiteral("item: ") + combo->itemText(i);
            }
        }
        if (auto* tabs = qobject_cast<QTabBar*>(o)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << where + QStringLiteral("tab: ") + tabs->tabText(i);
            }
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(o); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int r = 0; r < std::min(m->rowCount(), 200); ++r) {
                for (int c = 0; c < m->columnCount(); ++c) {
                    texts << where + QStringLiteral("item: ") + m->index(r, c).data().toString();
                }
            }
            for (int c = 0; c < m->columnCount(); ++c) {
                texts << where + QStringLiteral("header: ") +
                             m->headerData(c, Qt::Horizontal).toString();
            }
        }
    }
    return texts;
}

QStringList ChineseTexts(QObject* root) {
    QStringList found;
    for (const QString& t : TextsOf(root)) {
        // A language is named in itself in the language menu.
        if (HasChinese(t) && !t.endsWith(QStringLiteral(": 中文"))) {
            found << t;
        }
    }
    return found;
}

// While it lives, walks every modal window that opens and closes it again, the way a person
// who wants to see every window but keep nothing would: No, Cancel, OK, or Esc.
class ModalWalker : public QObject {
public:
    QStringList chinese;
    QStringList seen;

    ModalWalker() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Visit(); });
        timer_.start();
    }

private:
    void Visit() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == last_) {
            return;
        }
        last_ = w;
        seen << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                    w->windowTitle();
        chinese << ChineseTexts(w);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            for (auto b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
                if (QAbstractButton* button = box->button(b)) {
                    button->click();
                    return;
                }
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->reject();
            return;
        }
        w->close();
    }

    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The program's settings file in a folder of this test's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        agk36::UserSettings().clear();
    }

    void QtsOwnDialogsSpeakChinese() {
        agk36::shell::Translations translations;
        QVERIFY(translations.Install(Language::Chinese));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY2(buttons.button(QDialogButtonBox::Ok)->text().contains(QStringLiteral("确定")),
                 qPrintable(buttons.button(QDialogButtonBox::Ok)->text()));
        QVERIFY(buttons.button(QDialogButtonBox::Cancel)->text().contains(QStringLiteral("取消")));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
        QVERIFY(label != nullptr);
        QVERIFY2(HasChinese(label->text()), qPrintable(label->text()));

        // English: the program's translation in, Qt's Chinese out.
        QVERIFY(translations.Install(Language::English));
        QDialogButtonBox english(QDialogButtonBox::Ok);
        QVERIFY(!HasChinese(english.button(QDialogButtonBox::Ok)->text()));
        QCOMPARE(QCoreApplication::translate("CommandMenu", "另存为..."),
                 QStringLiteral("Save As..."));
    }

    void LanguageChosenInTheMenuChangesTheTextsAndIsRemembered() {
        {
            agk36::shell::DesktopProgram program;
            program.RestoreView(std::nullopt);
            QMenu* menu = program.Picture().CommandMenu();
            QAction* saveAs = menu->findChild<QAction*>(QStringLiteral("command1040"));
            menu->findChild<QAction*>(QString::fromLatin1(agk36::shell::kEnglishActionName))
                ->trigger();
            // Qt tells every widget about the new language through the event loop.
            QTRY_COMPARE(saveAs->text(), QStringLiteral("Save As..."));
            QVERIFY(program.Window().windowTitle().startsWith(QStringLiteral("Untitled")));
            menu->findChild<QAction*>(QString::fromLatin1(agk36::shell::kChineseActionName))
                ->trigger();
            QTRY_COMPARE(saveAs->text(), QStringLiteral("另存为..."));
            menu->findChild<QAction*>(QString::fromLatin1(agk36::shell::kEnglishActionName))
                ->trigger();
        }
        agk36::shell::DesktopProgram again;
        again.RestoreView(std::nullopt);
        QCOMPARE(again.View().CurrentLanguage(), Language::English);
        QVERIFY(again.Picture()
                    .CommandMenu()
                    ->findChild<QAction*>(QString::fromLatin1(agk36::shell::kEnglishActionName))
                    ->isChecked());
        again.View().ChooseLanguage(Language::Chinese);
    }

    void EnglishLeavesNoChineseText() {
        agk36::shell::DesktopProgram program;
        program.RestoreView(Language::English);
        program.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));

        // The window, the terminal's tooltip and the command menu with its submenus.
        QStringList chinese = ChineseTexts(&program.Window());

        // Every dialog the command menu can open (Exit last), and the messages on the way.
        ModalWalker walker;
        QList<int> commands;
        for (QAction* a : program.Picture().CommandMenu()->findChildren<QAction*>()) {
            if (a->data().isValid() && a->data().toInt() != agk36::command::kExit) {
                commands << a->data().toInt();
            }
        }
        QVERIFY(commands.size() >= 13);
        for (int id : commands) {
            program.TheTemplate().templateModified = true;  // the save prompt too
            program.Window().RunCommand(id);
            QCoreApplication::processEvents();
        }
        // A save that fails, with its reason.
        program.TheTemplate().templateFileName = "/nonexistent-folder-for-agk36-tests/x.ATC";
        program.Window().RunCommand(agk36::command::kSave);
        // The simulator's own message box: nothing to run.
        program.TheTemplate() = agk36::ProgramStartTemplate();
        const auto at = agk36::simqt::KeyOrigin(7);
        QTest::mouseClick(&program.Picture(), Qt::LeftButton, {}, QPoint(at.x + 4, at.y + 4));
        QTest::qWait(50);
        // The About box and the messages were seen, in English.
        QVERIFY2(walker.seen.size() >= 5, qPrintable(walker.seen.join('\n')));
        qInfo("%s", qPrintable(walker.seen.join(QStringLiteral("; "))));
        chinese << walker.chinese;
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    }

    // The transfer window in each of its stretches and the several-terminals window with rows,
    // results and its status line, in English.
    void TransferWindowsSpeakEnglish() {
        agk36::shell::DesktopProgram program;
        program.RestoreView(Language::English);
        program.Transfers().SetPortRowLister([] {
            return QList<agk36::shell::PortRow>{
                {QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0")},
                {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("/dev/ttyUSB1")}};
        });
        agk36::shell::ProgressWindow& progress = program.Transfers().Progress();
        QStringList chinese;
        progress.StartConnecting(QStringLiteral("COM1 \u2192 /dev/ttyUSB0"), true);
        for (auto phase : {agk36::TransferPhase::OpeningPort, agk36::TransferPhase::CradleSetUp,
                           agk36::TransferPhase::Handshake, agk36::TransferPhase::Request}) {
            progress.ShowPhase(phase);
            chinese << ChineseTexts(&progress);
        }
        QCOMPARE(progress.Text(),
                 QStringLiteral("Connecting to the terminal (COM1 \u2192 /dev/ttyUSB0)..."));
        progress.Start();
        chinese << ChineseTexts(&progress);
        progress.hide();

        program.Window().RunCommand(agk36::command::kSeveralTerminals);
        agk36::shell::SeveralTerminalsWindow* several = program.Transfers().SeveralWindow();
        QVERIFY(several != nullptr);
        // Every transfer, with its file row, and a refusal in the status line.
        auto* kind = several->findChild<QComboBox*>(QStringLiteral("transferKind"));
        for (int i = 0; i < kind->count(); ++i) {
            kind->setCurrentIndex(i);
            chinese << ChineseTexts(several);
        }
        several->findChild<QCheckBox*>(QStringLiteral("row1Port"))->setChecked(true);
        several->findChild<QPushButton*>(QStringLiteral("startButton"))->click();
        QCOMPARE(several->findChild<QLabel*>(QStringLiteral("statusText"))->text(),
                 QStringLiteral("Choose the file for the received data first."));
        chinese << ChineseTexts(several);
        several->close();
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    }

    // The transfer messages that carry values (counts, files, the system's reason), shown in the
    // boxes the desktop program shows them in.
    void TransferMessagesWithValuesSpeakEnglish() {
        agk36::shell::Translations translations;
        QVERIFY(translations.Install(Language::English));
        QTemporaryDir dir;
        // A lookup file of one long line: the link's own check words it.
        const std::string lookup = dir.filePath(QStringLiteral("items.txt")).toStdString();
        std::ofstream(lookup) << std::string(300, 'x') << '\n';
        agk36::data::PreparedLookupData prepared;
        const agk36::TransferResult checked = agk36::PrepareLookupFile(lookup, {}, prepared);
        QCOMPARE(checked.outcome, agk36::TransferOutcome::LineTooLong);
        // Records that do not fit a layout: listed under the reason, each translated.
        const std::string fitting = dir.filePath(QStringLiteral("fit.txt")).toStdString();
        std::ofstream(fitting) << "much too long\nok\n";
        agk36::data::LookupLayout layout;
        layout.recordLength = 4;
        layout.fieldCount = 1;
        agk36::LookupFileOptions options;
        options.layout = layout;
        const agk36::TransferResult misfits = agk36::PrepareLookupFile(fitting, options, prepared);
        QCOMPARE(misfits.outcome, agk36::TransferOutcome::RecordsDoNotFit);
        QCOMPARE(misfits.reason.details.size(), std::size_t(1));

        using agk36::Message;
        using agk36::MessageId;
        using agk36::TransferDirection;
        using agk36::TransferOutcome;
        const std::string reason = std::error_code(ENOENT, std::generic_category()).message();
        const Message messages[] = {
            checked.reason,
            Message(MessageId::PartialKept, 5, "/tmp/OUT.TXT.partial", 7),
            Message(MessageId::CancelledKeepQuestion, 5, "/tmp/OUT.TXT.partial"),
            Message(MessageId::TerminalNotReadyAt, "COM1 (/dev/ttyUSB0)"),
            misfits.reason,
            agk36::OutcomeMessage(TransferOutcome::LineTooLong, TransferDirection::Download),
            agk36::OutcomeMessage(TransferOutcome::TooManyBadFrames, TransferDirection::Receive),
            agk36::OutcomeMessage(TransferOutcome::Cancelled, TransferDirection::Receive),
            Message(MessageId::CannotOpenFileBecause, reason),
            Message(MessageId::CannotCreateFileBecause, reason),
            Message(MessageId::CannotWriteFileBecause, reason),
        };
        ModalWalker walker;
        agk36::shell::QtPrompts prompts;
        for (const Message& m : messages) {
            prompts.ShowMessage(Message(MessageId::ReceiveCaption), m, agk36::MessageIcon::Warning,
                                agk36::MessageButtons::Ok);
        }
        QCOMPARE(walker.seen.size(), qsizetype(std::size(messages)));
        QVERIFY2(walker.chinese.isEmpty(), qPrintable(walker.chinese.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
