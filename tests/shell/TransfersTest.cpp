// The six transfer commands of the desktop program, from the main window's command ids to the
// messages, run on their own thread against the virtual terminal in virtual time: the progress
// window and its bar, the retry question, the lookup file dialog that remembers its last choice,
// the receive status box and the result message, and the commands disabled meanwhile.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <filesystem>

#include "link/emulator/VirtualTerminal.h"
#include "link/qt/PortAssignments.h"
#ifdef Q_OS_UNIX
#include "link_qt/PtyTerminal.h"
#endif
#include "VirtualTransferPort.h"
#include "shell/CommandTable.h"
#include "shell/MainWindow.h"
#include "shell/transfers/DesktopTransfers.h"
#include "shell/transfers/GuiThreadPrompts.h"
#include "simulator/qt/TerminalPicture.h"
#include "support/ExpectedFrames.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/VirtualLine.h"

using agk36::Answer;
using agk36::Byte;
using agk36::ManualClock;
using agk36::PacketFault;
using agk36::ReplyFault;
using agk36::TerminalBehaviour;
using agk36::VirtualLine;
using agk36::VirtualTerminal;
using agk36::shell::DesktopTransfers;
using agk36::shell::MainWindow;
using agk36::testing::ScriptedPrompts;
using agk36::testing::VirtualPort;
Q_DECLARE_METATYPE(Answer)
using agk36::testing::TempDir;
namespace command = agk36::command;

namespace {

std::vector<Byte> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct Rig {
    explicit Rig(TerminalBehaviour behaviour = {}) : terminal(std::move(behaviour)) {
        transfers.SetPortFactory([this] {
            auto port = std::make_unique<VirtualPort>(&terminal, [this](int writes) {
                if (afterWrite) {
                    afterWrite(writes);
                }
            });
            madePort = port.get();
            return port;
        });
        agk36::shell::ConnectTransfers(window, transfers);
        QObject::connect(transfers.Progress().Bar(), &QProgressBar::valueChanged,
                         [this](int v) { positions.push_back(v); });
        QObject::connect(&transfers.StatusBox(), &agk36::shell::ReceiveStatusBox::countShown,
                         [this](int n) { counts.push_back(n); });
    }

    // Runs a command from the main window and waits until it has said everything.
    void Run(int commandId) {
        QSignalSpy ended(&transfers, &DesktopTransfers::transferEnded);
        window.RunCommand(commandId);
        QVERIFY(ended.wait(20000));
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : prompts.messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

    agk36::Template t = agk36::ProgramStartTemplate();
    ScriptedPrompts prompts;
    VirtualTerminal terminal;
    MainWindow window{t, prompts};
    DesktopTransfers transfers{t, prompts, &window};
    std::vector<int> positions;
    std::vector<int> counts;
    TempDir dir;
    std::function<void(int writes)> afterWrite;  // on the transfer thread
    VirtualPort* madePort = nullptr;             // read only once a command has ended
};

}  // namespace

class TransfersTest : public QObject {
    Q_OBJECT

private slots:
    void ProgramDownloadMovesTheBarAndEndsWithDone() {
        Rig rig(TerminalBehaviour{.replyDelayMs = 5});
        agk36::Template expected = rig.t;
        QSignalSpy running(&rig.transfers, &DesktopTransfers::runningChanged);
        rig.Run(command::kDownloadProgram);

        QCOMPARE(rig.terminal.log().images.size(), size_t{1});
        QVERIFY(rig.terminal.log().images[0] == agk36::BuildDownloadImage(expected));
        QCOMPARE(rig.Texts(), std::vector<std::string>{"下载完毕!!"});
        QCOMPARE(rig.prompts.messages[0].caption, std::string("下载"));
        QCOMPARE(rig.prompts.messages[0].icon, agk36::MessageIcon::Warning);
        // The bar went 5, 6, ... and was set to 100 at the end; the window is gone.
        QVERIFY(rig.positions.size() >= 96);
        QCOMPARE(rig.positions.front(), 5);
        QCOMPARE(rig.positions.back(), 100);
        QVERIFY(std::is_sorted(rig.positions.begin(), rig.positions.end()));
        QVERIFY(!rig.transfers.Progress().isVisible());
        QCOMPARE(running.count(), 2);
        QCOMPARE(running[0][0].toBool(), true);
        QCOMPARE(running[1][0].toBool(), false);
        QVERIFY(rig.window.CommandsEnabled());
    }

    void ProgressWindowIsTheTerminalsOwn() {
        Rig rig;
        auto& w = rig.transfers.Progress();
        QCOMPARE(w.objectName(), QStringLiteral("ProgressDlg"));
        QCOMPARE(w.windowTitle(), QStringLiteral("下载程序"));
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("progressText")) != nullptr);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("progressText"))->text(),
                 QStringLiteral("下载中..."));
        QCOMPARE(w.Bar()->minimum(), 0);
        QCOMPARE(w.Bar()->maximum(), 100);
        QCOMPARE(w.Bar()->geometry().left(), 14);
        QCOMPARE(w.Bar()->geometry().height(), 20);
        QCOMPARE(w.Bar()->geometry().width(), w.width() - 28);
        w.Start();
        QVERIFY(w.isVisible());
        const QRect screen = w.screen()->geometry();
        const QPoint middle(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2);
        QVERIFY(std::abs(w.frameGeometry().center().x() - middle.x()) <= 1);
        QVERIFY(std::abs(w.frameGeometry().center().y() - middle.y()) <= 1);
        w.SetPosition(104);  // the last blocks set positions past the end
        QCOMPARE(w.Position(), 100);
        QSignalSpy cancel(&w, &agk36::shell::ProgressWindow::cancelRequested);
        QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
        QTest::mouseClick(w.CancelButton(), Qt::LeftButton);  // once is enough
        QCOMPARE(cancel.count(), 1);
        w.close();  // the close box is Cancel too; the window stays until the transfer ends
        QVERIFY(w.isVisible());
        w.hide();
    }

    void WhileATransferRunsNoOtherCommandStarts() {
        Rig rig(TerminalBehaviour{.replyDelayMs = 5});
        rig.window.SetPicture(new agk36::simqt::TerminalPicture);
        auto* menu = rig.window.findChild<QMenu*>(QStringLiteral("PopMenuK36"));
        QVERIFY(menu != nullptr);
        QSignalSpy ended(&rig.transfers, &DesktopTransfers::transferEnded);
        rig.window.RunCommand(command::kDownloadProgram);
        QVERIFY(rig.transfers.Running());
        QVERIFY(!rig.window.CommandsEnabled());
        for (QAction* a : menu->actions()) {
            QVERIFY(!a->isEnabled());
        }
        QVERIFY(!rig.window.close());  // the window stays while the transfer runs
        for (QShortcut* s : rig.window.findChildren<QShortcut*>()) {
            QVERIFY(!s->isEnabled());
        }
        // Dropped, not kept for later: Save would ask for a name, a receive for its file.
        rig.window.RunCommand(command::kSave);
        rig.window.RunCommand(command::kReceiveData);
        QVERIFY(!rig.transfers.Receive(false));
        QVERIFY(ended.wait(20000));
        QCOMPARE(rig.prompts.saveDialogs.size(), size_t{0});
        QVERIFY(rig.window.CommandsEnabled());
        for (QShortcut* s : rig.window.findChildren<QShortcut*>()) {
            QVERIFY(s->isEnabled());
        }
        for (QAction* a : menu->actions()) {
            QVERIFY(a->isEnabled());
        }
        QTest::qWait(50);
        QCOMPARE(rig.prompts.saveDialogs.size(), size_t{0});
    }

    void RefusedBlockAsksAgainAndTheSecondAttemptSucceeds() {
        Rig rig(TerminalBehaviour{
            .replyDelayMs = 5,
            .packetFaults = {PacketFault{.packet = 7, .kind = ReplyFault::Nak, .times = 4}}});
        rig.prompts.answers = {Answer::Yes};
        rig.Run(command::kDownloadProgram);
        QCOMPARE(rig.Texts(),
                 (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??", "下载完毕!!"}));
        QCOMPARE(rig.prompts.messages[1].caption, std::string("错误"));
        QCOMPARE(rig.prompts.messages[1].icon, agk36::MessageIcon::Question);
        QCOMPARE(rig.prompts.messages[1].buttons, agk36::MessageButtons::YesNo);
        QCOMPARE(rig.terminal.log().handshakes, 2);
        QCOMPARE(rig.terminal.log().images.size(), size_t{1});
    }

    void SilentTerminalIsNotReadyAndNoProgressIsShown() {
        Rig rig(TerminalBehaviour{.silent = true});
        rig.prompts.answers = {Answer::No};
        rig.Run(command::kDownloadProgram);
        // The message box's second line names the port and says what to check.
        QCOMPARE(rig.Texts(),
                 (std::vector<std::string>{agk36::ChineseText(agk36::Message(
                                               agk36::MessageId::TerminalNotReadyAt, "COM1")),
                                           "下载失败,再试一次吗??"}));
        QVERIFY(rig.Texts()[0].starts_with("终端机尚未就绪!!\n"));
        QVERIFY(rig.positions.empty());
    }

    void LookupDownloadOffersTheLastFileAgain() {
        Rig rig(TerminalBehaviour{.replyDelayMs = 1});
        const std::string file = rig.dir.File("items.txt");
        agk36::testing::WriteBytes(file, "A1,apple\r\nB2,pear\r\n");
        rig.prompts.fileNames = {file, std::nullopt};
        rig.Run(command::kDownloadLookup);
        QCOMPARE(rig.Texts(), std::vector<std::string>{"下载完毕!!"});
        QCOMPARE(rig.terminal.log().lookupFiles.size(), size_t{1});
        QCOMPARE(rig.terminal.log().lookupFiles[0],
                 (std::vector<std::vector<Byte>>{Bytes("A1,apple"), Bytes("B2,pear")}));
        QCOMPARE(rig.prompts.openDialogs.size(), size_t{1});
        const agk36::testing::RecordedFileDialog& request = rig.prompts.openDialogs[0];
        QCOMPARE(request.filters.size(), size_t{2});
        QCOMPARE(request.filters[0].description, std::string("索引数据文件 (*.TXT)"));
        QCOMPARE(request.filters[0].pattern, std::string("*.TXT"));
        QCOMPARE(request.filters[1].description, std::string("所有文件 (*.*)"));
        QVERIFY(request.fileMustExist);
        QCOMPARE(request.initialPath, std::string());
        QCOMPARE(rig.positions.back(), 100);

        // The next command offers it again; cancelling says nothing and sends nothing.
        rig.Run(command::kDownloadLookupCradle);
        QCOMPARE(rig.prompts.openDialogs.size(), size_t{2});
        QCOMPARE(rig.prompts.openDialogs[1].initialPath, file);
        QCOMPARE(rig.prompts.messages.size(), size_t{1});
        QCOMPARE(rig.terminal.log().handshakes, 1);
    }

    void ReceiveCountsTheRecordsAndOffersToViewTheFile() {
        Rig rig(TerminalBehaviour{.replyDelayMs = 1,
                                  .records = {Bytes("0001,3"), Bytes(""), Bytes("0003,1")}});
        const std::string out = rig.dir.File("got.txt");
        rig.prompts.fileNames = {out};
        rig.prompts.answers = {Answer::Yes};
        rig.Run(command::kReceiveData);
        QCOMPARE(rig.prompts.saveDialogs.size(), size_t{1});
        QCOMPARE(rig.prompts.saveDialogs[0].filters[0].description,
                 std::string("数据文件 (*.TXT)"));
        QVERIFY(!rig.prompts.saveDialogs[0].confirmOverwrite);  // the receive asks itself
        QCOMPARE(rig.Texts(),
                 std::vector<std::string>{"完成： 共接收 3 笔数据. \n立即浏览接收到的数据吗??"});
        QCOMPARE(rig.prompts.messages[0].caption, std::string("接收数据"));
        QCOMPARE(rig.prompts.messages[0].buttons, agk36::MessageButtons::YesNo);
        QCOMPARE(rig.counts, (std::vector<int>{1, 2, 3}));
        QVERIFY(!rig.transfers.StatusBox().isVisible());
        QCOMPARE(agk36::testing::ReadBytes(out), std::string("0001,3\r\n\r\n0003,1\r\n"));
        QCOMPARE(rig.prompts.openedFiles,
                 std::vector<std::string>{std::filesystem::absolute(out).string()});
    }

    void CancelEndsADownloadWithoutClaimingItDone_data() {
        QTest::addColumn<int>("commandId");
        QTest::newRow("program") << int{command::kDownloadProgram};
        QTest::newRow("lookup file") << int{command::kDownloadLookup};
    }
    void CancelEndsADownloadWithoutClaimingItDone() {
        QFETCH(int, commandId);
        Rig rig(TerminalBehaviour{.replyDelayMs = 5});
        std::string lines;
        for (int i = 0; i < 200; ++i) {
            lines += "LINE" + std::to_string(i) + "\r\n";
        }
        const std::string file = rig.dir.File("items.txt");
        agk36::testing::WriteBytes(file, lines);
        rig.prompts.fileNames = {file};
        rig.prompts.answers = {Answer::Yes};  // a retry question must not come
        // Cancel is pressed while the 30th packet after the handshake is on its way.
        rig.afterWrite = [&rig](int writes) {
            if (writes == 31) {
                rig.transfers.Cancel();
            }
        };
        rig.Run(commandId);
        QCOMPARE(rig.Texts(), std::vector<std::string>{"已取消"});
        QCOMPARE(rig.prompts.messages[0].caption, std::string("下载程序"));
        QCOMPARE(rig.terminal.log().images.size(), size_t{0});
        QCOMPARE(rig.terminal.log().lookupFiles.size(), size_t{0});
        // The packet in flight reached the terminal; nothing after it was sent, the port is closed.
        const std::size_t taken = commandId == command::kDownloadProgram
                                      ? rig.terminal.log().blocksReceived.size()
                                      : rig.terminal.log().lookupRecords.size();
        QCOMPARE(taken, size_t{30});
        QVERIFY(!rig.madePort->IsOpen());
        QVERIFY(!rig.transfers.Progress().isVisible());
        QVERIFY(rig.window.CommandsEnabled());

        // The next command runs normally.
        rig.afterWrite = nullptr;
        rig.prompts.messages.clear();
        rig.prompts.fileNames = {file};
        rig.Run(commandId);
        QCOMPARE(rig.Texts(), std::vector<std::string>{"下载完毕!!"});
    }

    void CancelledReceiveAsksOnceAndKeepsRecordsOnlyWhenTheUserAgrees_data() {
        QTest::addColumn<Answer>("keep");
        QTest::newRow("kept") << Answer::Yes;
        QTest::newRow("not kept") << Answer::No;
    }
    void CancelledReceiveAsksOnceAndKeepsRecordsOnlyWhenTheUserAgrees() {
        QFETCH(Answer, keep);
        std::vector<std::vector<Byte>> records;
        for (int i = 0; i < 10; ++i) {
            records.push_back(Bytes("R" + std::to_string(i)));
        }
        Rig rig(TerminalBehaviour{.replyDelayMs = 1, .records = records});
        const std::string out = rig.dir.File("got.txt");
        const std::string partial = out + ".partial";
        agk36::testing::WriteBytes(out, "older data\r\n");
        agk36::testing::WritePrivateBytes(partial, "an earlier receive\r\n");
        rig.prompts.fileNames = {out};
        rig.prompts.answers = {Answer::No, keep};  // replace got.txt; then keep the records?
        // While the question is shown, nothing has been added to the partial file yet.
        std::string partialWhenAsked;
        rig.prompts.onMessage = [&](const auto&) {
            partialWhenAsked = agk36::testing::ReadBytes(partial);
        };
        // "READ\r", then one "ACK\r" per record: Cancel after the fifth record's.
        rig.afterWrite = [&rig](int writes) {
            if (writes == 6) {
                rig.transfers.Cancel();
            }
        };
        rig.Run(command::kReceiveData);
        // One question, which says how many records and where they will be kept.
        QCOMPARE(
            rig.Texts(),
            (std::vector<std::string>{
                agk36::ChineseText(agk36::Message(agk36::MessageId::AppendOrReplaceQuestion, out)),
                agk36::ChineseText(
                    agk36::Message(agk36::MessageId::CancelledKeepQuestion, 5, partial))}));
        QCOMPARE(rig.prompts.messages[1].caption, std::string("接收数据"));
        QCOMPARE(rig.prompts.messages[1].buttons, agk36::MessageButtons::YesNo);
        QCOMPARE(partialWhenAsked, std::string("an earlier receive\r\n"));
        QCOMPARE(rig.terminal.log().recordsAcknowledged, 5);
        // The file chosen is never touched by a receive that did not end; nothing claims done.
        QCOMPARE(agk36::testing::ReadBytes(out), std::string("older data\r\n"));
        QVERIFY(rig.prompts.openedFiles.empty());
        const std::string kept = agk36::testing::ReadBytes(partial);
        if (keep == Answer::Yes) {
            QVERIFY2(kept.starts_with("an earlier receive\r\n# agk36 "), kept.c_str());
            QVERIFY2(kept.ends_with(" - 5 records kept from a cancelled receive\r\n"
                                    "R0\r\nR1\r\nR2\r\nR3\r\nR4\r\n"),
                     kept.c_str());
        } else {
            QCOMPARE(kept, std::string("an earlier receive\r\n"));
        }
        QVERIFY(!rig.transfers.StatusBox().isVisible());
        // Nothing else is left beside the target: no temporary file either way.
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(rig.dir.Path())) {
            ++files;
        }
        QCOMPARE(files, 2);
    }

    void ConnectingWindowTellsEachStretchAndCancelEndsIt_data() {
        QTest::addColumn<int>("commandId");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("phase");
        QTest::newRow("handshake") << int{command::kDownloadProgram} << QStringLiteral("下载程序")
                                   << QStringLiteral("等待终端机回应...");
        QTest::newRow("cradle probe")
            << int{command::kDownloadProgramCradle} << QStringLiteral("下载程序")
            << QStringLiteral("正在设置红外线传输座...");
        QTest::newRow("read request") << int{command::kReceiveData} << QStringLiteral("接收数据")
                                      << QStringLiteral("正在向终端机请求数据...");
    }
    void ConnectingWindowTellsEachStretchAndCancelEndsIt() {
        QFETCH(int, commandId);
        QFETCH(QString, caption);
        QFETCH(QString, phase);
        // A terminal that is switched off: every stretch waits as long as it may.
        Rig rig(TerminalBehaviour{.silent = true});
        rig.prompts.fileNames = {rig.dir.File("got.txt")};
        agk36::testing::Gate gate;
        // Held right after the first byte went out (the handshake, the first cradle probe, the
        // read request), while the PC waits for an answer.
        rig.afterWrite = [&gate](int writes) {
            if (writes == 1) {
                gate.Pass();
            }
        };
        QSignalSpy ended(&rig.transfers, &DesktopTransfers::transferEnded);
        rig.window.RunCommand(commandId);
        QTRY_COMPARE(gate.Reached(), 1);

        agk36::shell::ProgressWindow& w = rig.transfers.Progress();
        QTRY_COMPARE(w.PhaseText(), phase);
        QVERIFY(w.isVisible());
        QVERIFY(w.Connecting());
        QCOMPARE(w.windowTitle(), caption);
        const QString device = QString::fromStdString(agk36::DeviceForPort("COM1"));
        QCOMPARE(w.Text(), QStringLiteral("正在连接终端机 (COM1 \u2192 %1)...").arg(device));
        QVERIFY(!w.Bar()->isVisible());
        // The whole command menu is out of use meanwhile; this window is why.
        QVERIFY(!rig.window.CommandsEnabled());

        QTest::mouseClick(w.CancelButton(), Qt::LeftButton);
        QCOMPARE(w.Text(), QStringLiteral("正在取消..."));
        gate.Open();
        QVERIFY(ended.wait(20000));
        QCOMPARE(rig.Texts(), std::vector<std::string>{"已取消"});
        QVERIFY(!w.isVisible());
        QVERIFY(!rig.madePort->IsOpen());
        // Nothing went out after the held byte, and the port was closed within 200 ms of the
        // virtual time at which Cancel was pressed.
        std::uint64_t pressedAt = 0;
        std::uint64_t closedAt = 0;
        int writes = 0;
        for (const agk36::LineEvent& e : rig.madePort->Events()) {
            if (e.kind == agk36::LineEvent::Kind::Write) {
                pressedAt = e.timeMs;
                ++writes;
            } else if (e.kind == agk36::LineEvent::Kind::Close) {
                closedAt = e.timeMs;
            }
        }
        QCOMPARE(writes, 1);
        QVERIFY(closedAt >= pressedAt);
        QVERIFY(closedAt - pressedAt <= 200);
        QVERIFY(rig.window.CommandsEnabled());
    }

    void TheConnectingWindowBecomesTheProgressWindowAndStepsAsideForMessages() {
        // The first handshake goes unanswered, so its window shows for the full wait; the
        // second is answered.
        Rig rig(TerminalBehaviour{
            .replyDelayMs = 5,
            .packetFaults = {PacketFault{
                .packet = agk36::kHandshakePacket, .kind = ReplyFault::Silent, .times = 3}}});
        rig.prompts.answers = {Answer::Yes};
        // What the window showed each time a message box came.
        std::vector<bool> shownAtMessage;
        rig.prompts.beforeMessage = [&rig, &shownAtMessage] {
            shownAtMessage.push_back(rig.transfers.Progress().isVisible());
        };
        QSignalSpy ended(&rig.transfers, &DesktopTransfers::transferEnded);
        bool progressAtFirstBlock = false;
        QObject::connect(rig.transfers.Progress().Bar(), &QProgressBar::valueChanged, [&](int v) {
            if (v == 5) {
                progressAtFirstBlock = !rig.transfers.Progress().Connecting() &&
                                       rig.transfers.Progress().Bar()->isVisible();
            }
        });
        rig.window.RunCommand(command::kDownloadProgram);
        QVERIFY(ended.wait(20000));
        QCOMPARE(rig.Texts(),
                 (std::vector<std::string>{agk36::ChineseText(agk36::Message(
                                               agk36::MessageId::TerminalNotReadyAt, "COM1")),
                                           "下载失败,再试一次吗??", "下载完毕!!"}));
        QCOMPARE(shownAtMessage, (std::vector<bool>{false, false, false}));
        QVERIFY(progressAtFirstBlock);  // the connecting window had become the progress window
        QCOMPARE(rig.terminal.log().images.size(), size_t{1});
    }

    void ClosingDuringATransferAsksWhetherToStopAndQuit_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("stop and quit") << Answer::Yes;
        QTest::newRow("carry on") << Answer::No;
    }
    void ClosingDuringATransferAsksWhetherToStopAndQuit() {
        QFETCH(Answer, answer);
        Rig rig(TerminalBehaviour{.replyDelayMs = 5});
        rig.window.show();
        agk36::testing::Gate gate;
        rig.afterWrite = [&gate](int writes) {
            if (writes == 30) {
                gate.Pass();
            }
        };
        rig.prompts.answers = {answer};
        QSignalSpy closing(&rig.window, &MainWindow::closing);
        bool portOpenAtClose = true;
        QObject::connect(&rig.window, &MainWindow::closing,
                         [&] { portOpenAtClose = rig.madePort->IsOpen(); });
        QSignalSpy ended(&rig.transfers, &DesktopTransfers::transferEnded);
        rig.window.RunCommand(command::kDownloadProgram);
        QTRY_COMPARE(gate.Reached(), 1);

        // The close box (or Alt+F4 through the window manager) during the transfer: a question,
        // and the window stays for now.
        QVERIFY(!rig.window.close());
        QCOMPARE(rig.Texts(),
                 std::vector<std::string>{"正在与终端机传输数据。\n停止传输并退出程序吗?"});
        QCOMPARE(rig.prompts.messages[0].caption, std::string("退出"));
        QCOMPARE(rig.prompts.messages[0].buttons, agk36::MessageButtons::YesNo);
        QVERIFY(rig.window.isVisible());
        gate.Open();
        QVERIFY(ended.wait(20000));
        if (answer == Answer::Yes) {
            // Stopped after the packet in flight; once the port was closed the window closed,
            // with nothing more said.
            QTRY_COMPARE(closing.count(), 1);
            QVERIFY(!portOpenAtClose);
            QVERIFY(!rig.window.isVisible());
            QCOMPARE(rig.prompts.messages.size(), size_t{1});
            QCOMPARE(rig.terminal.log().images.size(), size_t{0});
            QCOMPARE(rig.terminal.log().blocksReceived.size(), size_t{29});
        } else {
            QTest::qWait(50);
            QCOMPARE(closing.count(), 0);
            QVERIFY(rig.window.isVisible());
            QCOMPARE(rig.prompts.messages.back().text, std::string("下载完毕!!"));
            QCOMPARE(rig.terminal.log().images.size(), size_t{1});
            rig.window.hide();
        }
    }

    void RealSerialPortOnTheTransferThread() {
#ifndef Q_OS_UNIX
        QSKIP("pseudo-terminals are a Unix thing");
#else
        // The program's own port (Qt Serial Port, made on the transfer thread) against the
        // virtual terminal on a pseudo-terminal, in real time; COM1 is pointed at it.
        agk36::testing::PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
        QVERIFY(pty.ok());
        qputenv("AGK36_COM1", QByteArray::fromStdString(pty.devicePath()));
        agk36::Template t = agk36::ProgramStartTemplate();
        t.blocks.comSettings.portIndex = 0;
        const agk36::Template before = t;
        ScriptedPrompts prompts;
        MainWindow window{t, prompts};
        DesktopTransfers transfers{t, prompts, &window};
        agk36::shell::ConnectTransfers(window, transfers);
        QSignalSpy ended(&transfers, &DesktopTransfers::transferEnded);
        window.RunCommand(command::kDownloadProgram);
        QVERIFY(ended.wait(20000));
        qunsetenv("AGK36_COM1");
        pty.Stop();
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].text, std::string("下载完毕!!"));
        QCOMPARE(pty.FromPc(),
                 agk36::testing::Concat(agk36::testing::ExpectedProgramPackets(before)));
#endif
    }

    void ReceiveStatusBoxIsCentredAndCounts() {
        QWidget near;
        agk36::shell::ReceiveStatusBox box(&near);
        box.Start();
        QVERIFY(!box.isVisible());  // nothing before the first record
        box.ShowCount(1);
        QVERIFY(box.isVisible());
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box.Text(), QStringLiteral("Data received : 1"));
        const QRect screen = near.screen()->geometry();
        const QRect field = box.CountRect().translated(box.pos());
        const int width =
            box.fontMetrics().horizontalAdvance(QStringLiteral("Data received : 0   "));
        QCOMPARE(field.width(), width + 20);
        QCOMPARE(field.height(), 40);
        QCOMPARE(field.left(), screen.x() + screen.width() / 2 - box.width() / 2 +
                                   (box.width() - field.width()) / 2);
        QVERIFY(std::abs(field.center().x() - (screen.x() + screen.width() / 2)) <= 1);
        QCOMPARE(field.top(), screen.y() + screen.height() / 2 - 20);
        box.ShowCount(12345);  // the box does not grow with the count
        QCOMPARE(box.CountRect().width(), width + 20);
        QCOMPARE(box.Text(), QStringLiteral("Data received : 12345"));
        box.End();
        QVERIFY(!box.isVisible());
    }

    void PromptsFromTheTransferThreadNeverDeadlockAClosingProgram() {
        // The user-interface thread is busy (here: not looking at its events) when the
        // program closes; a transfer thread waiting on a question gets the cautious answer.
        ScriptedPrompts gui;
        gui.defaultAnswer = Answer::Yes;
        QObject context;
        agk36::shell::GuiThreadPrompts prompts(gui, &context);
        Answer answer = Answer::Retry;
        std::optional<std::string> name = std::string("x");
        QThread* thread = QThread::create([&] {
            answer =
                prompts.ShowMessage(agk36::Message(agk36::MessageId::ErrorCaption),
                                    agk36::Message(agk36::MessageId::RetryQuestion),
                                    agk36::MessageIcon::Question, agk36::MessageButtons::YesNo);
            name = prompts.AskOpenFileName({});
        });
        thread->start();
        QThread::msleep(50);
        prompts.Close();
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(answer, Answer::Cancel);  // neither Yes nor No: nobody chose
        QVERIFY(!name.has_value());
        QTest::qWait(10);  // the call posted before closing does nothing when it comes
        QCOMPARE(gui.messages.size(), size_t{0});

        // Served, the answer is the user's.
        agk36::shell::GuiThreadPrompts served(gui, &context);
        QThread* thread2 = QThread::create([&] {
            answer = served.ShowMessage(agk36::Message(agk36::MessageId::ErrorCaption),
                                        agk36::Message::Verbatim("q"), agk36::MessageIcon::Question,
                                        agk36::MessageButtons::YesNo);
        });
        thread2->start();
        QTRY_VERIFY(thread2->isFinished());
        thread2->wait();
        delete thread2;
        QCOMPARE(answer, Answer::Yes);
        QCOMPARE(gui.messages.size(), size_t{1});
    }
};

QTEST_MAIN(TransfersTest)
#include "TransfersTest.moc"
