/*
 * Carries what the transfer commands have in common, from their options to their exit status.
 * LinkCommandLineFrom checks the options, LoadLinkTemplate and PortFor combine them with a
 * template into a port choice, and WithSerialLink builds the line, clock, observer and link around
 * the caller's body. Signals set one process-wide flag, which the observer passes on when a
 * transfer asks whether to cancel. The outcome then goes through ReportTransfer, which prints it
 * and turns it into the exit status.
 */
#include "LinkCommandLine.h"

#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>

#include "CliSupport.h"
#include "Messages.h"
#include "link/PortTables.h"
#include "link/qt/QtSerialLine.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

// Set by SIGINT or SIGTERM while a transfer runs; read by every transfer thread. A lock-free
// atomic may be set from a signal handler.
std::atomic<int> stopRequested{0};
// Stops the build on a platform where the atomic would need a lock, which a signal handler must
// not take.
static_assert(std::atomic<int>::is_always_lock_free);

void RequestTransferStop(int /*signal*/) {
    stopRequested.store(1);
}

// Held by PrintLine while it writes and flushes one line.
std::mutex stderrLines;

// Takes one to six decimal digits, so the largest value is 999999 and atoi cannot overflow. On
// failure value keeps what it held.
bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

}  // namespace

std::optional<LinkCommandLine> LinkCommandLineFrom(const CommandCall& call) {
    // Only the options this command has are asked for: the parser warns on stderr about any
    // other name.
    auto isSet = [&call](const char* name) {
        for (const OptionSpec& o : call.command().options) {
            if (std::string_view(o.name) == name) {
                return call.IsSet(name);
            }
        }
        return false;
    };
    LinkCommandLine result;
    for (std::size_t i = 0; i < call.command().arguments.size(); ++i) {
        // One entry is stored for each argument the command declares, in that order; callers index
        // positional by it.
        result.positional.push_back(call.Argument(static_cast<int>(i)));
    }
    result.cradle = isSet("cradle");
    if (isSet("port")) {
        for (const std::string& port : call.Values("port")) {
            if (port.empty()) {
                call.UsageError(Message(MessageId::CliPortNeedsDevice));
                return std::nullopt;
            }
            result.overrides.portNames.push_back(port);
        }
    }
    if (isSet("speed")) {
        int rate = 0;
        // Text that is not a number and a number that is no known rate both end as an empty index
        // and give the same message, which lists the rates.
        const std::optional<int> index = ParseCount(call.Value("speed"), rate)
                                             ? SpeedIndexForRate(static_cast<std::uint32_t>(rate))
                                             : std::nullopt;
        if (!index) {
            std::string speeds;
            for (const SpeedEntry& s : kSpeeds) {
                speeds += (speeds.empty() ? "" : ", ") + std::to_string(s.bitsPerSecond);
            }
            call.UsageError(Message(MessageId::CliSpeedValues, speeds));
            return std::nullopt;
        }
        result.overrides.speedIndex = index;
    }
    // Without the option, retries keeps its default of 0, a single attempt.
    if (isSet("retries") && !ParseCount(call.Value("retries"), result.retries)) {
        call.UsageError(Message(MessageId::CliRetriesNumber));
        return std::nullopt;
    }
    if (isSet("template")) {
        result.templatePath = call.Value("template");
    }
    return result;
}

// t is overwritten with the program-start template first, so its earlier content is lost even when
// loading then fails.
bool LoadLinkTemplate(const CommandCall& call, const std::string& path, Template& t) {
    t = ProgramStartTemplate();
    return path.empty() || LoadTemplateFile(call, path, t);
}

PortChoice PortFor(const LinkCommandLine& commandLine, const Template& t) {
    PortChoice port;
    const ComSettings& settings = t.blocks.comSettings;
    // Port and speed are chosen independently: with --port but no --speed, the port comes from the
    // command line and the speed from the template. Only the first of several ports is used here;
    // callers with more go to RunOnSeveralPorts. The template's indexes pass through SafePortIndex
    // and SafeSpeedIndex before use.
    port.portName = !commandLine.overrides.portNames.empty()
                        ? commandLine.overrides.portNames.front()
                        : kPortNames[static_cast<std::size_t>(SafePortIndex(settings.portIndex))];
    port.speedIndex =
        commandLine.overrides.speedIndex.value_or(SafeSpeedIndex(settings.speedIndex));
    port.cradle = commandLine.cradle;
    return port;
}

StopOnSignals::StopOnSignals()
    : previousInt_(std::signal(SIGINT, RequestTransferStop)),
      previousTerm_(std::signal(SIGTERM, RequestTransferStop)) {
    // The flag outlives each object, so it is cleared here; otherwise a stop meant for an earlier
    // transfer would cancel this one.
    stopRequested.store(0);
}

StopOnSignals::~StopOnSignals() {
    // SIG_ERR means that installing the handler failed and no earlier one is known. It is not a
    // handler that can be put back, so the default action is set instead.
    std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
    std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
}

bool StopOnSignals::Requested() {
    return stopRequested.load() != 0;
}

void PrintLine(const std::string& line) {
    // The line end is joined on first, so text and newline go out in one write under the lock.
    const std::string whole = line + "\n";
    const std::lock_guard lock(stderrLines);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
}

bool StderrTransferObserver::CancelRequested() {
    return StopOnSignals::Requested();
}

void StderrTransferObserver::EnterPhase(TransferPhase phase) {
    // A single transfer's output stays as scripts know it; with several ports at once these
    // lines tell which terminal is still being waited for.
    if (!prefix_.empty()) {
        PrintLine(prefix_ + MessageLine(PhaseMessage(phase, portAndDevice_)));
    }
}

void StderrTransferObserver::ShowProgress() {
    shownStep_ = -1;
}

void StderrTransferObserver::SetProgress(int position) {
    // Position is taken as a percentage. 37 gives step 3 and prints 30%; 38 and 39 print nothing
    // more, and 40 prints the next line. Since shownStep_ starts at -1, a position of 0 is printed
    // too.
    const int step = position / 10;
    if (step != shownStep_) {
        shownStep_ = step;
        PrintLine(prefix_ + MessageLine(Message(MessageId::Downloading)) + " " +
                  std::to_string(step * 10) + "%");
    }
}

void StderrTransferObserver::HideProgress() {
    shownStep_ = -1;
}

void StderrTransferObserver::ShowReceiveStatus(ReceiveStatusMode mode, int count) {
    // A count of 0 also passes the test, so a status shown at the start prints a line.
    if (mode == ReceiveStatusMode::Show && count % 100 == 0) {
        PrintLine(prefix_ + MessageLine(Message(MessageId::ReceiveStatus, count)));
    }
}

std::unique_ptr<QCoreApplication> ApplicationForSerialPorts() {
    // Qt Serial Port wants an application object for its notifiers.
    static int argc = 1;
    static char name[] = "agk36";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) {
        // Null means that an application object already exists and the caller has none to own.
        return nullptr;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

int WithSerialLink(const std::function<int(TerminalLink&)>& body) {
    // The order of declaration matters: destruction runs backwards, so the link goes first, then
    // what it refers to, then the signal handlers are restored, and the application object goes
    // last, after the serial line.
    const std::unique_ptr<QCoreApplication> app = ApplicationForSerialPorts();
    QtSerialLine line;
    SystemClock clock;
    const StopOnSignals stop;
    StderrTransferObserver observer;
    TerminalLink link(line, clock, observer);
    return body(link);
}

void ReportRecovered(const CommandCall& call, const std::string& file,
                     const RecoveredRecords& recovered) {
    for (const Message& message : RecoveredMessages(recovered)) {
        call.Fail(file, message);
    }
}

int ReportTransfer(const CommandCall& call, const std::string& file, const TransferResult& result) {
    // Comes before the success test, so records recovered from earlier receives are reported even
    // when this transfer succeeded.
    ReportRecovered(call, file, result.recovered);
    if (result.ok()) {
        return kExitSuccess;
    }
    // Records count as kept when there is a path and no problem with it. A cancelled receive whose
    // records could not be kept therefore falls through to the two separate lines below.
    const bool kept = !result.keptPath.empty() && result.keptProblem.empty();
    if (result.outcome == TransferOutcome::Cancelled && kept) {
        // Stopped by a signal: one line says so and where the records went.
        return call.Fail(file, Message(MessageId::CancelledPartialKept, result.count,
                                       result.keptPath, result.keptInFile));
    }
    // The status comes from the reason; the line about kept records adds information and does not
    // alter it.
    const int status = call.Fail(file, result.reason);
    if (!result.keptPath.empty()) {
        call.Fail(file, KeptRecordsMessage(result));
    }
    return status;
}

}  // namespace agk36::cli
