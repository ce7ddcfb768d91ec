// download, download-lookup and receive with --port given more than once: the same transfer on
// every port at once, each on a thread and a serial line of its own.
#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "LinkCommandLine.h"
#include "Messages.h"
#include "link/qt/PortAssignments.h"
#include "link/qt/QtSerialLine.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

// One port's run: what it does, and how it ended.
struct PortRun {
    PortTarget target;
    PortJob job;
    TransferResult result;
};

// The one line that ends a port's run.
std::string ResultLine(const PortRun& run) {
    const std::string prefix = run.target.portName + ": ";
    const TransferResult& r = run.result;
    if (r.ok()) {
        if (run.job.kind == PortJobKind::Receive) {
            return prefix + MessageLine(Message(MessageId::ReceivedInto, r.count, run.job.path));
        }
        return prefix + MessageLine(Message(MessageId::DownloadDone));
    }
    std::string line = prefix + MessageLine(r.reason);
    if (!r.keptPath.empty()) {
        line += " " + MessageLine(KeptRecordsMessage(r));
    }
    return line;
}

void RunPort(PortRun& run) {
    // Made, used and destroyed on this port's own thread.
    QtSerialLine line;
    SystemClock clock;
    StderrTransferObserver observer(run.target.portName + ": ", PortAndDevice(run.target));
    TerminalLink link(line, clock, observer);
    run.result = RunPortJob(link, run.job);
    // What it did first, the records of killed receives into the same file, comes first.
    for (const Message& message : RecoveredMessages(run.result.recovered)) {
        PrintLine(run.target.portName + ": " + MessageLine(message));
    }
    PrintLine(ResultLine(run));
}

}  // namespace

int RunOnSeveralPorts(const CommandCall& call, const std::string& file,
                      const LinkCommandLine& commandLine, const Template& t, PortJob job) {
    const std::unique_ptr<QCoreApplication> app = ApplicationForSerialPorts();
    const PortChoice first = PortFor(commandLine, t);
    std::vector<PortRun> runs;
    std::vector<PortTarget> targets;
    for (const std::string& name : commandLine.overrides.portNames) {
        PortRun run{{name, DeviceForPort(name)}, job, {}};
        run.job.port = first;
        run.job.port.portName = name;
        if (job.kind == PortJobKind::Receive) {
            run.job.path = PortFileName(file, name);
        }
        targets.push_back(run.target);
        runs.push_back(std::move(run));
    }
    // Two transfers on one device would garble both; refused before anything is sent.
    if (const Message problem =
            CheckPortSet(targets, job.kind == PortJobKind::Receive ? file : std::string());
        !problem.empty()) {
        return call.UsageError(problem);
    }

    const StopOnSignals stop;
    std::vector<std::unique_ptr<QThread>> threads;
    for (PortRun& run : runs) {
        threads.emplace_back(QThread::create([&run] { RunPort(run); }));
        threads.back()->start();
    }
    for (const auto& thread : threads) {
        thread->wait();
    }

    std::string failed;
    int failures = 0;
    for (const PortRun& run : runs) {
        if (!run.result.ok()) {
            failed += (failed.empty() ? "" : ", ") + run.target.portName;
            ++failures;
        }
    }
    if (failures == 0) {
        return kExitSuccess;
    }
    return call.Fail(
        file, Message(MessageId::PortsFailed, failures, static_cast<int>(runs.size()), failed));
}

}  // namespace agk36::cli
