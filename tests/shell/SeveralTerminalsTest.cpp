// The several-terminals window ("多台终端机..."), opened from the main window's command as a
// person opens it and driven with clicks and keys: many virtual terminals at once, in virtual
// time, each row with its own result and thread; what is refused before anything is sent; Cancel
// all and the questions on closing; and six terminals on pseudo-terminals in real time.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "VirtualTransferPort.h"
#include "link/emulator/VirtualTerminal.h"
#ifdef Q_OS_UNIX
#include "link_qt/PtyTerminal.h"
#endif
#include "seams/qt/MessageTranslation.h"
#include "shell/CommandIds.h"
#include "shell/MainWindow.h"
#include "shell/transfers/DesktopTransfers.h"
#include "shell/transfers/SeveralTerminalsWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using agk36::Answer;
using agk36::Byte;
using agk36::PacketFault;
using agk36::ReplyFault;
using agk36::TerminalBehaviour;
using agk36::VirtualTerminal;
using agk36::shell::DesktopTransfers;
using agk36::shell::MainWindow;
using agk36::shell::PortRow;
using agk36::shell::SeveralTerminalsWindow;
using agk36::testing::ScriptedPrompts;
// Drives the several-terminals window with clicks and keys and checks the row texts, the files
// written, and what each virtual terminal received. A Rig joins the main window, the transfers and
// one Terminal per port; its port factory lends a BorrowedPort on that Terminal to the transfer
// that asks for it. Transfers run on their own threads, so a test starts them, waits until no row
// runs, and only then reads the terminals' logs. A Gate holds the threads where a test must act in
// the middle of a transfer. The last test replaces the lent ports with the program's own serial
// line on pseudo-terminals.
Q_DECLARE_METATYPE(Answer)
namespace command = agk36::command;

namespace {

std::vector<Byte> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A virtual line and clock that outlive the transfers on them, so the test can look at what
// each port saw; the transfer's thread borrows them while it runs.
struct Terminal {
    // The line keeps the addresses of its sibling members, so a Terminal must stay where it was
    // built. Rig therefore holds each one through a unique_ptr, which lets its vector grow without
    // moving them.
    explicit Terminal(TerminalBehaviour behaviour) : terminal(std::move(behaviour)) {}
    VirtualTerminal terminal;
    agk36::ManualClock clock;
    // Built from the clock and the terminal, so both must be declared above it; the hooked line
    // below in turn needs this one.
    agk36::VirtualLine line{clock, &terminal};
    // Wraps the line and reports the number of writes so far. The callback is looked up at each
    // write, so a test may set it after construction, and an empty one is skipped.
    agk36::testing::HookedLine hooked{line, [this](int writes) {
                                          if (afterWrite) {
                                              afterWrite(writes);
                                          }
                                      }};
    // Nothing guards this member, so it has to be set before the transfer starts.
    std::function<void(int writes)> afterWrite;  // on the transfer's thread
    // Raised in the port factory, on a transfer's thread, and read by the test on its own thread,
    // hence atomic.
    std::atomic<int> opened{0};

    // Counts the write events in the line's log without a lock, so it is meant for when the
    // transfer has ended.
    int Writes() const {
        return static_cast<int>(std::count_if(
            line.events().begin(), line.events().end(),
            [](const agk36::LineEvent& e) { return e.kind == agk36::LineEvent::Kind::Write; }));
    }
};

// Owns nothing: destroying the port at the end of a transfer leaves the Terminal and its logs for
// the test to read. A retry gets a new BorrowedPort on the same Terminal.
class BorrowedPort final : public agk36::shell::TransferPort {
public:
    explicit BorrowedPort(Terminal& t) : t_(t) {}
    // Hands out the hooked line, not the plain one, since afterWrite would otherwise never be
    // called.
    agk36::SerialLine& Line() override { return t_.hooked; }
    agk36::Clock& Time() override { return t_.clock; }

private:
    Terminal& t_;
};

// The main window with its transfers; the several-terminals window offers COM1 to COMn, each
// on a device of its own unless told otherwise, with a virtual terminal behind each.
struct Rig {
    // A port without an entry in `devices` gets a device of its own: with an empty list, the first
    // is COM1 on /dev/virtual1. Giving two ports the same string makes them share a device.
    explicit Rig(std::vector<TerminalBehaviour> behaviours, std::vector<QString> devices = {}) {
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            terminals.push_back(std::make_unique<Terminal>(behaviours[i]));
            const QString port = QStringLiteral("COM%1").arg(i + 1);
            rows.append({port, i < devices.size() ? devices[i]
                                                  : QStringLiteral("/dev/virtual%1").arg(i + 1)});
        }
        transfers.SetPortRowLister([this] { return rows; });
        transfers.SetSeveralPortFactory([this](const std::string& portName) {
            // The digits after "COM" are the port's number, counted from one: "COM3" gives 3 - 1 =
            // 2, the third terminal.
            const std::size_t i = static_cast<std::size_t>(std::stoi(portName.substr(3)) - 1);
            {
                // Several transfers can call the factory at once, so the insertion into the shared
                // set is locked. The lock ends with this block, as the counter below is atomic and
                // the vector no longer changes.
                std::lock_guard lock(threadsMutex);
                threads.insert(QThread::currentThread());
            }
            ++terminals[i]->opened;
            return std::make_unique<BorrowedPort>(*terminals[i]);
        });
        agk36::shell::ConnectTransfers(window, transfers);
    }

    // Opens the window as the command menu does.
    SeveralTerminalsWindow& Open() {
        window.RunCommand(command::kSeveralTerminals);
        SeveralTerminalsWindow* w = transfers.SeveralWindow();
        Q_ASSERT(w != nullptr);
        return *w;
    }

    // Looks a control up by object name, and gives null if there is none of that name and type.
    // The window must have been opened first, because its pointer is used unchecked.
    template <typename T>
    T* Find(const QString& name) {
        return transfers.SeveralWindow()->findChild<T*>(name);
    }
    // Tests count rows from zero while the object names count from one, so Check(2) finds
    // "row3Port".
    QCheckBox* Check(int row) { return Find<QCheckBox>(QStringLiteral("row%1Port").arg(row + 1)); }
    QPushButton* Retry(int row) {
        return Find<QPushButton>(QStringLiteral("row%1Retry").arg(row + 1));
    }
    // A check box is clicked on its box, which sits at its left end.
    void Click(QAbstractButton* button) {
        QVERIFY(button != nullptr);
        // A click on a disabled button would have no effect, and the test would fail later at a
        // less clear place.
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        const QPoint at = qobject_cast<QCheckBox*>(button) != nullptr
                              ? QPoint(6, button->height() / 2)
                              : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
    }
    // Waits until no row runs.
    void WaitUntilDone() { QTRY_VERIFY_WITH_TIMEOUT(!transfers.SeveralWindow()->Running(), 30000); }
    QStringList Results() {
        QStringList results;
        for (int i = 0; i < transfers.SeveralWindow()->RowCount(); ++i) {
            results << transfers.SeveralWindow()->ResultText(i);
        }
        return results;
    }

    // The terminals outlive the window, whose transfers may still use them as it goes.
    std::vector<std::unique_ptr<Terminal>> terminals;
    QList<PortRow> rows;
    std::mutex threadsMutex;
    // A set, so its size is the number of different threads that asked for a port.
    std::set<QThread*> threads;
    agk36::testing::TempDir dir;
    // The window and the transfers are both built on this template and on the prompts, so these
    // two are declared before them.
    agk36::Template t = agk36::ProgramStartTemplate();
    ScriptedPrompts prompts;
    MainWindow window{t, prompts};
    // Declared last and so destroyed first, while the window, the prompts, the template and the
    // terminals still exist.
    DesktopTransfers transfers{t, prompts, &window};
};

// Four that take everything, one switched off, one refusing the eighth packet every time.
std::vector<TerminalBehaviour> SixTerminals() {
    std::vector<TerminalBehaviour> six(6, TerminalBehaviour{.replyDelayMs = 5});
    // Index 2 is COM3 and index 3 is COM4. The tests that use this set expect exactly these two
    // rows to fail.
    six[2].silent = true;
    // Packets are counted from zero, so 7 is the eighth.
    six[3].packetFaults = {PacketFault{.packet = 7, .kind = ReplyFault::Nak}};
    return six;
}

}  // namespace

class SeveralTerminalsTest : public QObject {
    Q_OBJECT

private slots:
    void OpensFromTheCommandMenuWhereAPersonStarts() {
        Rig rig(std::vector<TerminalBehaviour>(3));
        rig.window.show();
        SeveralTerminalsWindow& w = rig.Open();
        QVERIFY(w.isVisible());
        QCOMPARE(w.objectName(), QStringLiteral("SeveralTerminalsDlg"));
        QCOMPARE(w.windowTitle(), QStringLiteral("多台终端机"));
        auto* kind = rig.Find<QComboBox>(QStringLiteral("transferKind"));
        // Focus arrives through the event loop once the window is active, so this is retried
        // instead of compared once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kind));
        QCOMPARE(kind->currentText(), QStringLiteral("下载程序"));
        QCOMPARE(w.RowCount(), 3);
        QCOMPARE(rig.Check(0)->text(), QStringLiteral("COM1 \u2192 /dev/virtual1"));
        // Nothing can start before a row is ticked; the main window's commands stay in use.
        QVERIFY(!rig.Find<QPushButton>(QStringLiteral("startButton"))->isEnabled());
        QVERIFY(rig.window.CommandsEnabled());

        // Every control is named, and no two share an accessible name.
        QSet<QString> names;
        const QList<QWidget*> controls = w.findChildren<QWidget*>();
        for (QWidget* c : controls) {
            // The result labels are plain labels, which the casts do not catch, so they are picked
            // by their names.
            const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                                 qobject_cast<QLineEdit*>(c) || qobject_cast<QProgressBar*>(c) ||
                                 (c->objectName().startsWith(QLatin1String("row")) &&
                                  c->objectName().endsWith(QLatin1String("Result")));
            // Children of a combo box are parts that Qt makes itself, and the window does not name
            // them.
            if (!control || c->parentWidget() == nullptr ||
                qobject_cast<QComboBox*>(c->parentWidget())) {
                continue;
            }
            QVERIFY2(!c->objectName().isEmpty(), c->metaObject()->className());
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            QVERIFY2(!names.contains(c->accessibleName()), qPrintable(c->accessibleName()));
            names.insert(c->accessibleName());
        }
        // At least four controls for each of the three rows and six for the window as a whole, 18
        // in all. Without this floor the loop would also pass if it had found nothing.
        QVERIFY(names.size() >= 3 * 4 + 6);
        w.close();
        QVERIFY(!w.isVisible());
    }

    // The number is how many times the test presses Down in the list of transfer kinds: none keeps
    // the first entry, one moves to the lookup file.
    void SixTerminalsAtOnceEachRowEndsWithItsOwnResult_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("program") << 0;
        QTest::newRow("lookup file") << 1;
    }
    void SixTerminalsAtOnceEachRowEndsWithItsOwnResult() {
        QFETCH(int, kind);
        Rig rig(SixTerminals());
        const std::string lookup = rig.dir.File("items.txt");
        std::string lines;
        for (int i = 0; i < 20; ++i) {
            lines += "ITEM" + std::to_string(i) + "\r\n";
        }
        agk36::testing::WriteBytes(lookup, lines);
        // Queued before the browse button is clicked, as the scripted prompts answer from this
        // list.
        rig.prompts.fileNames = {lookup};
        // The expected image is built from a copy, so whatever building does to its argument stays
        // out of the template the transfers use.
        agk36::Template copy = rig.t;
        const agk36::ProgramImage image = agk36::BuildDownloadImage(copy);
        // Set up before the start so that it sees both changes, to running and back.
        QSignalSpy running(&rig.transfers, &DesktopTransfers::runningChanged);

        rig.Open();
        auto* kindBox = rig.Find<QComboBox>(QStringLiteral("transferKind"));
        for (int i = 0; i < kind; ++i) {
            QTest::keyClick(kindBox, Qt::Key_Down);
        }
        if (kind == 1) {
            rig.Click(rig.Find<QPushButton>(QStringLiteral("fileBrowse")));
            QCOMPARE(rig.Find<QLineEdit>(QStringLiteral("fileEdit"))->text(),
                     QString::fromStdString(lookup));
        }
        rig.Click(rig.Find<QCheckBox>(QStringLiteral("selectAll")));
        rig.Click(rig.Find<QPushButton>(QStringLiteral("startButton")));
        // Checked before the event loop runs again, so the commands must be off by the time the
        // click returns.
        QVERIFY(!rig.window.CommandsEnabled());  // the main window's commands wait
        rig.WaitUntilDone();

        const QString done = QStringLiteral("下载完毕!!");
        QCOMPARE(rig.Results(), (QStringList{done, done,
                                             agk36::TranslatedText(agk36::Message(
                                                 agk36::MessageId::TerminalNotReadyAt, "COM3")),
                                             QStringLiteral("下载失败!!"), done, done}));
        // The row itself shows the first line; the rest is its tool tip.
        QCOMPARE(rig.Find<QLabel>(QStringLiteral("row3Result"))->text(),
                 QStringLiteral("终端机尚未就绪!!"));
        // Told in the rows, never in a box.
        QVERIFY(rig.prompts.messages.empty());
        for (int i = 0; i < 6; ++i) {
            // Read without a lock, which is fine here because no row is running any more.
            const auto& log = rig.terminals[static_cast<std::size_t>(i)]->terminal.log();
            const bool good = i != 2 && i != 3;
            if (kind == 0) {
                // A terminal that refused a packet must not have logged a complete image, so the
                // failed rows expect zero and not a partial one.
                QCOMPARE(log.images.size(), size_t{good ? 1u : 0u});
                if (good) {
                    QVERIFY(log.images[0] == image);
                }
            } else {
                QCOMPARE(log.lookupFiles.size(), size_t{good ? 1u : 0u});
                if (good) {
                    QCOMPARE(log.lookupFiles[0].size(), size_t{20});
                    // The 20 lines run from ITEM0 to ITEM19, and the last one arrives without its
                    // line ending.
                    QCOMPARE(log.lookupFiles[0][19], Bytes("ITEM19"));
                }
            }
            QVERIFY(!rig.terminals[static_cast<std::size_t>(i)]->line.isOpen());
            QVERIFY(rig.Retry(i)->isEnabled());
        }
        // One thread each, none of them the user-interface thread.
        QCOMPARE(rig.threads.size(), size_t{6});
        QVERIFY(!rig.threads.count(QThread::currentThread()));
        QVERIFY(rig.window.CommandsEnabled());
        // One signal when the set starts and one when its last row ends, not a pair for each row.
        // The retry further down would add to the count, so it is taken here.
        QCOMPARE(running.count(), 2);
        QCOMPARE(rig.Find<QLabel>(QStringLiteral("statusText"))->text(),
                 QStringLiteral("结束: 4 台成功, 2 台失败"));

        // The terminal that refused is set right; its row alone runs again.
        rig.terminals[3]->terminal.behaviour().packetFaults.clear();
        rig.Click(rig.Retry(3));
        rig.WaitUntilDone();
        QCOMPARE(rig.Results()[3], done);
        // Still one for COM1, while COM4 has its first run and the retry, so the retry opened no
        // port but its own.
        QCOMPARE(rig.terminals[0]->opened.load(), 1);
        QCOMPARE(rig.terminals[3]->opened.load(), 2);
    }

    void AReceiveWritesOneFilePerPortWithTheSingleGuarantees() {
        std::vector<TerminalBehaviour> three(
            3, TerminalBehaviour{.replyDelayMs = 1, .records = {Bytes("A1"), Bytes("B2")}});
        three[2].quietAfterRecords = 1;  // goes quiet after its first record
        Rig rig(three);
        const std::string out = rig.dir.File("OUT.TXT");
        // Yesterday's file under the name COM3 will use shows later whether a failed receive
        // touches it.
        agk36::testing::WriteBytes(rig.dir.File("OUT-COM3.TXT"), "yesterday\r\n");
        // One name is chosen for all ports, and each port's own name is made from it: OUT.TXT
        // becomes OUT-COM1.TXT, OUT-COM2.TXT and so on.
        rig.prompts.fileNames = {out};
        rig.Open();
        auto* kindBox = rig.Find<QComboBox>(QStringLiteral("transferKind"));
        QTest::keyClick(kindBox, Qt::Key_Down);
        QTest::keyClick(kindBox, Qt::Key_Down);
        QCOMPARE(kindBox->currentText(), QStringLiteral("接收数据"));
        rig.Click(rig.Find<QPushButton>(QStringLiteral("fileBrowse")));
        // Receiving writes files, so the browse button has to ask with a save dialog here.
        QVERIFY(!rig.prompts.saveDialogs.empty());
        rig.Click(rig.Find<QCheckBox>(QStringLiteral("selectAll")));
        rig.Click(rig.Find<QPushButton>(QStringLiteral("startButton")));
        rig.WaitUntilDone();

        QCOMPARE(rig.Results()[0], QStringLiteral("共接收 2 笔数据, 保存在 OUT-COM1.TXT"));
        QCOMPARE(rig.Results()[2],
                 QStringLiteral("超时!! 已确认接收的 1 笔数据已添加到 OUT-COM3.TXT.partial "
                                "(文件中现有 1 笔数据)"));
        QCOMPARE(agk36::testing::ReadBytes(rig.dir.File("OUT-COM1.TXT")),
                 std::string("A1\r\nB2\r\n"));
        QCOMPARE(agk36::testing::ReadBytes(rig.dir.File("OUT-COM2.TXT")),
                 std::string("A1\r\nB2\r\n"));
        // The failed port's file is untouched; what it acknowledged is kept beside it.
        QCOMPARE(agk36::testing::ReadBytes(rig.dir.File("OUT-COM3.TXT")),
                 std::string("yesterday\r\n"));
        const std::string partial = agk36::testing::ReadBytes(rig.dir.File("OUT-COM3.TXT.partial"));
        // Only the start and the end of the heading line are compared; the part between them is
        // left open. The one kept record, A1, follows the heading.
        QVERIFY(partial.starts_with("# agk36 "));
        QVERIFY(partial.ends_with(" - 1 record kept from a failed receive\r\nA1\r\n"));
        // The chosen name serves only as a pattern, and no file of that exact name is made.
        QVERIFY(!std::filesystem::exists(out));
        QVERIFY(rig.prompts.messages.empty());
    }

    void SetsThatCannotRunTogetherAreRefusedBeforeAnythingIsSent_data() {
        QTest::addColumn<int>("terminals");
        QTest::addColumn<bool>("sameDevice");
        QTest::addColumn<QString>("status");
        // Both rows are built so that dropping the last port cures them: COM3 is the second user
        // of its device, and the seventeenth port is one over the limit of 16.
        QTest::newRow("one device twice")
            << 3 << true << QStringLiteral("COM1 和 COM3 是同一个设备 (/dev/ttyUSB7)!!");
        QTest::newRow("seventeen ports")
            << 17 << false << QStringLiteral("一次最多只能用 16 个端口!!");
    }
    void SetsThatCannotRunTogetherAreRefusedBeforeAnythingIsSent() {
        QFETCH(int, terminals);
        QFETCH(bool, sameDevice);
        QFETCH(QString, status);
        std::vector<QString> devices;
        if (sameDevice) {
            devices = {QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/ttyUSB8"),
                       QStringLiteral("/dev/ttyUSB7")};
        }
        Rig rig(std::vector<TerminalBehaviour>(static_cast<std::size_t>(terminals)), devices);
        rig.Open();
        rig.Click(rig.Find<QCheckBox>(QStringLiteral("selectAll")));
        rig.Click(rig.Find<QPushButton>(QStringLiteral("startButton")));
        QCOMPARE(rig.Find<QLabel>(QStringLiteral("statusText"))->text(), status);
        // Gives a transfer started by mistake time to open its port before the counters are
        // checked.
        QTest::qWait(20);
        QVERIFY(!rig.transfers.SeveralWindow()->Running());
        for (const auto& t : rig.terminals) {
            QCOMPARE(t->opened.load(), 0);
            QVERIFY(t->line.events().empty());
        }
        // Leaving one out is enough.
        rig.Click(rig.Check(terminals - 1));
        // With the last row unticked the set is allowed: COM1 and COM2 on different devices, or 16
        // ports, which is exactly the limit.
        rig.Click(rig.Find<QPushButton>(QStringLiteral("startButton")));
        rig.WaitUntilDone();
        QCOMPARE(rig.terminals[0]->terminal.log().images.size(), size_t{1});
        QCOMPARE(rig.terminals[static_cast<std::size_t>(terminals - 1)]->opened.load(), 0);
    }

    void EveryRowStopsOnCancelAllOrWhenAWindowClosesWithYes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel all") << QStringLiteral("cancel all");
        QTest::newRow("closing this window") << QStringLiteral("close window");
        QTest::newRow("closing the program") << QStringLiteral("quit");
    }
    void EveryRowStopsOnCancelAllOrWhenAWindowClosesWithYes() {
        QFETCH(QString, how);
        // Four switched-off terminals, each held right after its first handshake went out.
        Rig rig(std::vector<TerminalBehaviour>(4, TerminalBehaviour{.silent = true}));
        agk36::testing::Gate gate;
        for (auto& t : rig.terminals) {
            t->afterWrite = [&gate](int writes) {
                // Only the first write stops at the gate.
                if (writes == 1) {
                    gate.Pass();
                }
            };
        }
        rig.window.show();
        SeveralTerminalsWindow& w = rig.Open();
        rig.Click(rig.Find<QCheckBox>(QStringLiteral("selectAll")));
        rig.Click(rig.Find<QPushButton>(QStringLiteral("startButton")));
        // All four threads must be held before the test acts, so that every row is stopped in the
        // same known state.
        QTRY_COMPARE(gate.Reached(), 4);
        // The row texts are retried because they may reach the window a little after the threads
        // reach the gate.
        QTRY_COMPARE(rig.Results(), QStringList(4, QStringLiteral("等待终端机回应...")));
        QSignalSpy closing(&rig.window, &MainWindow::closing);
        rig.prompts.answers = {Answer::Yes};
        if (how == QLatin1String("cancel all")) {
            rig.Click(rig.Find<QPushButton>(QStringLiteral("cancelAllButton")));
        } else if (how == QLatin1String("close window")) {
            // Closing is refused at first even though the answer is Yes, because the rows are
            // still running. The window goes away by itself once they have stopped, as checked
            // below.
            QVERIFY(!w.close());
            QCOMPARE(rig.prompts.messages.back().text,
                     std::string("还有终端机在传输。\n停止所有传输并关闭窗口吗?"));
        } else {
            QVERIFY(!rig.window.close());
            QCOMPARE(rig.prompts.messages.back().text,
                     std::string("正在与终端机传输数据。\n停止传输并退出程序吗?"));
        }
        // Opened only after the stop was asked for, so each thread finds the request waiting when
        // it goes on. Left shut, the threads would stay held and the wait below would run out.
        gate.Open();
        rig.WaitUntilDone();
        QCOMPARE(rig.Results(), QStringList(4, QStringLiteral("已取消")));
        for (const auto& t : rig.terminals) {
            QVERIFY(!t->line.isOpen());
            // Just the first handshake went out: nothing more was sent after the stop.
            QCOMPARE(t->Writes(), 1);
        }
        // Cancel all stops the rows and keeps the window, while the other two ways end with it
        // hidden. This is retried because the hiding follows the end of the last row.
        QTRY_COMPARE(w.isVisible(), how == QLatin1String("cancel all"));
        QTRY_COMPARE(closing.count(), how == QLatin1String("quit") ? 1 : 0);
        QCOMPARE(rig.window.isVisible(), how != QLatin1String("quit"));
    }

    void SixTerminalsOnPseudoTerminalsInRealTime() {
#ifndef Q_OS_UNIX
        QSKIP("pseudo-terminals are a Unix thing");
#else
        // The real serial line of each row against six virtual terminals on pseudo-terminals,
        // COM1 to COM6 pointed at them as a user would in the port settings.
        std::vector<std::unique_ptr<agk36::testing::PtyTerminal>> ptys;
        for (const TerminalBehaviour& b : SixTerminals()) {
            ptys.push_back(std::make_unique<agk36::testing::PtyTerminal>(b));
            QVERIFY(ptys.back()->ok());
        }
        for (int i = 0; i < 6; ++i) {
            // Set before the window is opened, since its rows show the device behind each port;
            // the captions checked below confirm that the paths were taken up.
            qputenv(qPrintable(QStringLiteral("AGK36_COM%1").arg(i + 1)),
                    QByteArray::fromStdString(ptys[static_cast<std::size_t>(i)]->devicePath()));
        }
        agk36::Template t = agk36::ProgramStartTemplate();
        agk36::Template copy = t;
        const agk36::ProgramImage image = agk36::BuildDownloadImage(copy);
        ScriptedPrompts prompts;
        MainWindow window{t, prompts};
        DesktopTransfers transfers{t, prompts, &window};
        agk36::shell::ConnectTransfers(window, transfers);
        window.RunCommand(command::kSeveralTerminals);
        SeveralTerminalsWindow* w = transfers.SeveralWindow();
        QVERIFY(w != nullptr);
        for (int i = 0; i < 6; ++i) {
            auto* check = w->findChild<QCheckBox*>(QStringLiteral("row%1Port").arg(i + 1));
            // Only the start is compared, because the device path differs from run to run.
            QVERIFY(check->text().startsWith(QStringLiteral("COM%1 \u2192 /dev/").arg(i + 1)));
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        }
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("startButton")),
                          Qt::LeftButton);
        // Timeouts pass in real time here, so the limit is longer than the one for virtual time.
        QTRY_VERIFY_WITH_TIMEOUT(!w->Running(), 40000);
        for (int i = 1; i <= 6; ++i) {
            // The variables belong to the whole process, so they are removed once no transfer
            // needs them.
            qunsetenv(qPrintable(QStringLiteral("AGK36_COM%1").arg(i)));
        }
        QStringList results;
        for (int i = 0; i < 6; ++i) {
            results << w->ResultText(i);
        }
        const QString done = QStringLiteral("下载完毕!!");
        // A failure names the port and its device.
        QVERIFY(results[2].startsWith(QStringLiteral("终端机尚未就绪!!\nCOM3 (/dev/")));
        // Cuts the text down to its first line, as the second one holds a device path that changes
        // with each run.
        results[2] = results[2].section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(results, (QStringList{done, done, QStringLiteral("终端机尚未就绪!!"),
                                       QStringLiteral("下载失败!!"), done, done}));
        QVERIFY(prompts.messages.empty());
        for (std::size_t i = 0; i < 6; ++i) {
            // Stopped before its log is read, so that the log cannot change during the checks.
            ptys[i]->Stop();
            const bool good = i != 2 && i != 3;
            QCOMPARE(ptys[i]->terminal.log().images.size(), size_t{good ? 1u : 0u});
            if (good) {
                QVERIFY(ptys[i]->terminal.log().images[0] == image);
            }
        }
#endif
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SeveralTerminalsTest)
#include "SeveralTerminalsTest.moc"
