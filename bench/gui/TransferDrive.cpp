// Drives the desktop program's transfer commands on a real display against a terminal on a serial
// line (agk36 emulate-terminal on a pseudo-terminal, named by AGK36_COM1), answering its dialogs
// as a person would, taking screenshots of the whole screen at the moments worth seeing, and
// measuring the program while the command runs:
//   - the processor time of the whole process (both threads) per second of wall time;
//   - the longest stretch in which the user-interface thread's event loop did not run (a 2 ms
//     timer whose late firings are measured).
//
//   agk36-gui-transfer-drive SCENARIO SHOTS_DIR [FILE]
//     download | retry | silent | cancel-download       program download (3020)
//     lookup FILE | cancel-lookup FILE                   lookup file download (3040)
//     receive FILE | cancel-receive FILE                 data receive into FILE (3030)
//     several-program | several-lookup FILE              the several-terminals window on every
//                                                        COMn the environment names (AGK36_COMn)
// Prints every message the program showed, then the figures, one per line. With AGK36_NO_SHOTS=1
// it takes no screenshots, so the figures are the program's alone; with AGK36_CPU_ONLY=1 it also
// leaves out the 2 ms timer that measures the event loop, which costs processor time itself.
// AGK36_LANG=en runs the program in English. Besides the whole screen, the transfer window
// while connecting and the several-terminals window in progress and at the end are saved on
// their own (WINDOW-*.png).
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "shell/CommandIds.h"
#include "shell/DesktopProgram.h"
#include "shell/Translations.h"
#include "shell/transfers/SeveralTerminalsWindow.h"
#include "simulator/qt/SimulatorWidget.h"

namespace {

// Times every event the user-interface thread handles, to tell a handler that blocks from a
// thread that waits for the processor: the longest one, and what it was.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() != thread()) {
            return QApplication::notify(receiver, event);
        }
        if (depth_ > 0) {
            sawModal_ = sawModal_ || QApplication::activeModalWidget() != nullptr;
            return QApplication::notify(receiver, event);
        }
        ++depth_;
        sawModal_ = false;
        const bool movingBefore = dataMoving && dataMoving();
        QElapsedTimer t;
        t.start();
        const int type = event->type();
        // The receiver may be gone afterwards (a single-shot timer's, a deleteLater).
        const char* className = receiver->metaObject()->className();
        const QString name = receiver->objectName();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        --depth_;
        // A modal dialog's own event loop runs inside the event that opened it: not counted.
        // Only events that begin and end while the data moves count.
        if (ns > longestNs && movingBefore && dataMoving() && !sawModal_ &&
            QApplication::activeModalWidget() == nullptr) {
            longestNs = ns;
            longestWhat = QStringLiteral("event %1 to %2 %3")
                              .arg(type)
                              .arg(QString::fromLatin1(className), name);
        }
        return result;
    }

    qint64 longestNs = 0;
    QString longestWhat;
    std::function<bool()> dataMoving;

private:
    int depth_ = 0;
    bool sawModal_ = false;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

class Driver : public QObject {
public:
    Driver(agk36::shell::DesktopProgram& program, QString scenario, QString shots, QString file)
        : program_(program),
          scenario_(std::move(scenario)),
          shots_(std::move(shots)),
          file_(std::move(file)) {
        auto& transfers = program_.Transfers();
        connect(&transfers, &agk36::shell::DesktopTransfers::transferEnded, this,
                [this] { Finish(); });
        connect(transfers.Progress().Bar(), &QProgressBar::valueChanged, this,
                [this](int v) { OnProgress(v); });
        connect(&transfers.StatusBox(), &agk36::shell::ReceiveStatusBox::countShown, this,
                [this](int n) { OnCount(n); });
        connect(&transfers, &agk36::shell::DesktopTransfers::runningChanged, this,
                [this](bool running) {
                    if (!running && several_) {
                        Finish();
                    }
                });
        poll_.setInterval(cpuOnly_ ? 200 : 20);
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(2);
        connect(&tick_, &QTimer::timeout, this, [this] {
            const qint64 now = loop_.nsecsElapsed();
            longestGapNs_ = std::max(longestGapNs_, now - lastTickNs_);
            // Gaps that begin or end with a dialog opening or closing are the dialog's own
            // making (a file dialog reading its folder), not the transfer's.
            const bool dialogNow = QApplication::activeModalWidget() != nullptr;
            if (!dialogNow && !dialogBefore_) {
                longestNoDialogGapNs_ = std::max(longestNoDialogGapNs_, now - lastTickNs_);
            }
            dialogBefore_ = dialogNow;
            // A gap counts as the data phase's only when the data moved at both its ends (not
            // the opening of a window that starts the transfer).
            const bool dataNow = DataMoving();
            if (dataNow && dataBeforeTick_) {
                longestDataGapNs_ = std::max(longestDataGapNs_, now - lastTickNs_);
            }
            dataBeforeTick_ = dataNow;
            lastTickNs_ = now;
        });
    }

    // The progress window or the status box is shown, or rows of the several-terminals window
    // run past their connecting stretch.
    bool DataMoving() {
        auto& transfers = program_.Transfers();
        if (transfers.Progress().isVisible() && !transfers.Progress().Connecting()) {
            return true;
        }
        return transfers.StatusBox().isVisible() || (several_ && transfers.AnyRunning());
    }

    void Start() {
        static_cast<TimedApplication*>(qApp)->dataMoving = [this] { return DataMoving(); };
        int id = agk36::command::kDownloadProgram;
        if (scenario_.contains(QStringLiteral("lookup"))) {
            id = agk36::command::kDownloadLookup;
        } else if (scenario_.contains(QStringLiteral("receive"))) {
            id = agk36::command::kReceiveData;
        }
        Shot(QStringLiteral("before"));
        poll_.start();
        loop_.start();
        lastTickNs_ = 0;
        if (!cpuOnly_) {
            tick_.start();
        }
        wall_.start();
        cpuStart_ = CpuSeconds();
        if (scenario_.startsWith(QLatin1String("several"))) {
            StartSeveral();
            return;
        }
        program_.Window().RunCommand(id);
        if (scenario_ == QLatin1String("silent")) {
            // The connecting window while the terminal is waited for.
            QTimer::singleShot(1500, this, [this] {
                GrabWindow(&program_.Transfers().Progress(), QStringLiteral("connecting"));
            });
            // The window keeps painting while the link waits: the clock row moves on.
            // The window keeps working while the link waits: a key pressed on the picture moves
            // the menu's highlight.
            QTimer::singleShot(2500, this, [this] {
                Shot(QStringLiteral("waiting-2s"));
                PressKeyAt(QPoint(137, 353));  // the Down key
            });
            QTimer::singleShot(6500, this, [this] { Shot(QStringLiteral("waiting-6s")); });
        }
    }

private:
    // The several-terminals window as a person uses it: the transfer chosen, every COMn row
    // ticked, Start.
    void StartSeveral() {
        several_ = true;
        program_.Window().RunCommand(agk36::command::kSeveralTerminals);
        agk36::shell::SeveralTerminalsWindow* w = program_.Transfers().SeveralWindow();
        w->resize(760, 330);
        auto* kind = w->findChild<QComboBox*>(QStringLiteral("transferKind"));
        kind->setCurrentIndex(scenario_.contains(QStringLiteral("lookup")) ? 1 : 0);
        if (!file_.isEmpty()) {
            w->findChild<QLineEdit*>(QStringLiteral("fileEdit"))->setText(file_);
        }
        for (int i = 0; i < w->RowCount(); ++i) {
            auto* check = w->findChild<QCheckBox*>(QStringLiteral("row%1Port").arg(i + 1));
            check->setChecked(check->text().startsWith(QLatin1String("COM")));
        }
        Shot(QStringLiteral("several-ready"));
        w->findChild<QPushButton*>(QStringLiteral("startButton"))->click();
    }

    // One window on its own, as it is drawn.
    void GrabWindow(QWidget* w, const QString& name) {
        if (!shotsWanted_ || w == nullptr || !w->isVisible()) {
            return;
        }
        w->grab().save(QStringLiteral("%1/%2-window-%3.png").arg(shots_, scenario_, name));
        lastTickNs_ = loop_.nsecsElapsed();
    }

    void PressKeyAt(const QPoint& at) {
        QWidget* picture = &program_.Picture();
        const QPointF local(at);
        const QPointF global(picture->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(picture, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
    }

    void Shot(const QString& name) {
        if (!shotsWanted_) {
            return;
        }
        const QString path = QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(shots_, scenario_)
                                 .arg(++shots_taken_, 2, 10, QLatin1Char('0'))
                                 .arg(name);
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        // The screenshot's own time on this thread is not the program's.
        lastTickNs_ = loop_.nsecsElapsed();
    }

    void OnProgress(int v) {
        if (v >= 50 && !halfShot_) {
            halfShot_ = true;
            Shot(QStringLiteral("progress"));
        }
        if (scenario_.startsWith(QLatin1String("cancel")) && v >= 30 && !cancelled_) {
            cancelled_ = true;
            Shot(QStringLiteral("before-cancel"));
            program_.Transfers().Progress().CancelButton()->click();
        }
    }

    void OnCount(int n) {
        if (n == 3) {
            // Once the box has painted the count.
            QTimer::singleShot(40, this, [this] { Shot(QStringLiteral("counting")); });
        }
        if (scenario_ == QLatin1String("cancel-receive") && n >= 4 && !cancelled_) {
            cancelled_ = true;
            program_.Transfers().StatusBox().CancelButton()->click();
        }
    }

    void Poll() {
        if (several_ && !severalProgressShot_) {
            // Once every row moves and the slowest is well on its way.
            agk36::shell::SeveralTerminalsWindow* w = program_.Transfers().SeveralWindow();
            int moving = 0;
            for (int i = 0; i < w->RowCount(); ++i) {
                auto* bar = w->findChild<QProgressBar*>(QStringLiteral("row%1Progress").arg(i + 1));
                moving += bar->value() >= 40 ? 1 : 0;
            }
            if (moving >= 4) {
                severalProgressShot_ = true;
                Shot(QStringLiteral("several-progress"));
                GrabWindow(w, QStringLiteral("progress"));
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        // A new box may take the place (and the address) of the last one: mark what was seen.
        if (modal == nullptr || modal->property("agk36Driven").toBool()) {
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            modal->setProperty("agk36Driven", true);
            dialog->selectFile(file_);
            QTimer::singleShot(300, dialog, [this, dialog] {
                Shot(QStringLiteral("file-dialog"));
                static_cast<QDialog*>(dialog)->accept();
            });
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return;
        }
        if (cpuUntilFirstMessage_ < 0) {
            cpuUntilFirstMessage_ = CpuSeconds() - cpuStart_;
            wallUntilFirstMessage_ = static_cast<double>(wall_.elapsed()) / 1000.0;
        }
        modal->setProperty("agk36Driven", true);
        const QString text = box->text();
        messages_ << text;
        // Let it paint, look at it, then answer as a person would.
        QTimer::singleShot(400, box, [this, box, text] {
            Shot(QStringLiteral("message"));
            QAbstractButton* answer = box->button(QMessageBox::Ok);
            if (box->button(QMessageBox::Yes) != nullptr) {
                // Try again once in the retry scenario; never open a viewer here.
                const bool yes = scenario_ == QLatin1String("retry") && !retried_ &&
                                 text.contains(QStringLiteral("再试"));
                retried_ = retried_ || yes;
                answer = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
            }
            if (answer != nullptr) {
                answer->click();
            }
        });
    }

    void Finish() {
        const double wall = static_cast<double>(wall_.elapsed()) / 1000.0;
        const double cpu = CpuSeconds() - cpuStart_;
        tick_.stop();
        QTimer::singleShot(300, this, [this, wall, cpu] {
            Shot(QStringLiteral("after"));
            if (several_) {
                agk36::shell::SeveralTerminalsWindow* w = program_.Transfers().SeveralWindow();
                GrabWindow(w, QStringLiteral("finished"));
                for (int i = 0; i < w->RowCount(); ++i) {
                    std::printf("row %d: %s\n", i + 1, w->ResultText(i).toUtf8().constData());
                }
            }
            for (const QString& m : messages_) {
                std::printf("message: %s\n", m.toUtf8().replace('\n', "\\n").constData());
            }
            std::printf("command took %.2f s\n", wall);
            std::printf("processor: %.2f %% of one core\n", 100.0 * cpu / wall);
            if (cpuUntilFirstMessage_ >= 0) {
                std::printf("processor until the first message (%.2f s): %.2f %% of one core\n",
                            wallUntilFirstMessage_,
                            100.0 * cpuUntilFirstMessage_ / wallUntilFirstMessage_);
            }
            std::printf("longest event-loop block: %.1f ms\n",
                        static_cast<double>(longestGapNs_) / 1e6);
            std::printf(
                "longest event-loop block apart from dialogs opening or closing: "
                "%.1f ms\n",
                static_cast<double>(longestNoDialogGapNs_) / 1e6);
            std::printf("longest event-loop block while the data moved: %.1f ms\n",
                        static_cast<double>(longestDataGapNs_) / 1e6);
            auto* app = static_cast<TimedApplication*>(qApp);
            std::printf("longest single event handled while the data moved: %.1f ms (%s)\n",
                        static_cast<double>(app->longestNs) / 1e6,
                        app->longestWhat.toUtf8().constData());
            std::fflush(stdout);
            QApplication::quit();
        });
    }

    agk36::shell::DesktopProgram& program_;
    QString scenario_;
    QString shots_;
    QString file_;
    QTimer poll_;
    QTimer tick_;
    QElapsedTimer loop_;
    QElapsedTimer wall_;
    qint64 lastTickNs_ = 0;
    qint64 longestGapNs_ = 0;
    qint64 longestDataGapNs_ = 0;
    qint64 longestNoDialogGapNs_ = 0;  // leaving out dialogs opening and closing
    bool dialogBefore_ = false;        // while the progress window or the status box is shown
    double cpuStart_ = 0;
    double cpuUntilFirstMessage_ = -1;
    double wallUntilFirstMessage_ = 0;
    // AGK36_CPU_ONLY=1: no 2 ms tick (it costs processor time itself) and a slower poll.
    bool cpuOnly_ = qEnvironmentVariableIntValue("AGK36_CPU_ONLY") != 0;
    QStringList messages_;
    int shots_taken_ = 0;
    // AGK36_NO_SHOTS=1 measures without the cost of screenshots.
    bool shotsWanted_ = qEnvironmentVariableIntValue("AGK36_NO_SHOTS") == 0;
    bool halfShot_ = false;
    bool several_ = false;
    bool dataBeforeTick_ = false;
    bool severalProgressShot_ = false;
    bool cancelled_ = false;
    bool retried_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: agk36-gui-transfer-drive SCENARIO SHOTS_DIR [FILE]\n");
        return 2;
    }
    agk36::shell::DesktopProgram program;
    if (qEnvironmentVariable("AGK36_LANG") == QLatin1String("en")) {
        program.RestoreView(agk36::shell::Language::English);
    } else {
        program.RestoreView(agk36::shell::Language::Chinese);
    }
    program.Window().show();
    Driver driver(program, QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                  argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    QTimer::singleShot(800, &driver, [&driver] { driver.Start(); });
    return QApplication::exec();
}
