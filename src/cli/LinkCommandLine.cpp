#include "LinkCommandLine.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "CliSupport.h"
#include "link/LinkTexts.h"
#include "link/PortTables.h"
#include "link/qt/QtSerialLine.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

// Set by SIGINT or SIGTERM while a transfer runs.
volatile std::sig_atomic_t stopRequested = 0;

void RequestTransferStop(int /*signal*/) {
    stopRequested = 1;
}

bool ParseCount(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

}  // namespace

std::optional<LinkCommandLine> ParseLinkCommandLine(const Args& args, const char* command,
                                                    const char* usage, std::size_t positional,
                                                    LinkOptionsAllowed allowed) {
    LinkCommandLine result;
    auto fail = [&](const std::string& problem) -> std::optional<LinkCommandLine> {
        std::fprintf(stderr, "agk36 %s: %s\nusage: agk36 %s %s\n", command, problem.c_str(),
                     command, usage);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--help" || a == "-h") {
            std::printf("usage: agk36 %s %s\n", command, usage);
            std::exit(0);
        }
        if (a == "--cradle") {
            result.cradle = true;
        } else if (a == "--port" || a == "--speed" || a == "--retries" || a == "--template") {
            if (!hasValue) {
                return fail(a + " needs a value");
            }
            const std::string& value = args[++i];
            if (a == "--port") {
                if (value.empty()) {
                    return fail("--port needs a device");
                }
                result.overrides.portName = value;
            } else if (a == "--speed") {
                int rate = 0;
                const std::optional<int> index =
                    ParseCount(value, rate) ? SpeedIndexForRate(static_cast<std::uint32_t>(rate))
                                            : std::nullopt;
                if (!index) {
                    return fail("--speed must be one of 115200, 57600, 38400, 19200, 9600");
                }
                result.overrides.speedIndex = index;
            } else if (a == "--retries" && allowed.retries) {
                if (!ParseCount(value, result.retries)) {
                    return fail("--retries needs a number");
                }
            } else if (a == "--template" && allowed.templateFile) {
                result.templatePath = value;
            } else {
                return fail("unknown option " + a);
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return fail("unknown option " + a);
        } else {
            result.positional.push_back(a);
        }
    }
    if (result.positional.size() != positional) {
        return fail("wrong number of arguments");
    }
    return result;
}

bool LoadLinkTemplate(const std::string& path, Template& t) {
    t = ProgramStartTemplate();
    return path.empty() || LoadTemplateFile(path, t);
}

PortChoice PortFor(const LinkCommandLine& commandLine, const Template& t) {
    PortChoice port;
    const ComSettings& settings = t.blocks.comSettings;
    port.portName = !commandLine.overrides.portName.empty()
                        ? commandLine.overrides.portName
                        : kPortNames[static_cast<std::size_t>(SafePortIndex(settings.portIndex))];
    port.speedIndex = commandLine.overrides.speedIndex.value_or(SafeSpeedIndex(settings.speedIndex));
    port.cradle = commandLine.cradle;
    return port;
}

StderrTransferObserver::StderrTransferObserver()
    : previousInt_(std::signal(SIGINT, RequestTransferStop)),
      previousTerm_(std::signal(SIGTERM, RequestTransferStop)) {
    stopRequested = 0;
}

StderrTransferObserver::~StderrTransferObserver() {
    std::signal(SIGINT, previousInt_ == SIG_ERR ? SIG_DFL : previousInt_);
    std::signal(SIGTERM, previousTerm_ == SIG_ERR ? SIG_DFL : previousTerm_);
}

bool StderrTransferObserver::CancelRequested() {
    return stopRequested != 0;
}

void StderrTransferObserver::ShowProgress() {
    shownStep_ = -1;
}

void StderrTransferObserver::SetProgress(int position) {
    const int step = position / 10;
    if (step != shownStep_) {
        shownStep_ = step;
        std::fprintf(stderr, "下载中... %d%%\n", step * 10);
    }
}

void StderrTransferObserver::HideProgress() {
    shownStep_ = -1;
}

void StderrTransferObserver::ShowReceiveStatus(ReceiveStatusMode mode, int count) {
    if (mode == ReceiveStatusMode::Show && count % 100 == 0) {
        std::fprintf(stderr, "Data received : %d\n", count);
    }
}

int WithSerialLink(const std::function<int(TerminalLink&)>& body) {
    // Qt Serial Port wants an application object for its notifiers.
    static int argc = 1;
    static char name[] = "agk36";
    static char* argv[] = {name, nullptr};
    const bool ownApp = QCoreApplication::instance() == nullptr;
    std::optional<QCoreApplication> app;
    if (ownApp) {
        app.emplace(argc, argv);
    }
    QtSerialLine line;
    SystemClock clock;
    StderrTransferObserver observer;
    TerminalLink link(line, clock, observer);
    return body(link);
}

int ReportTransfer(const char* command, const std::string& file, const TransferResult& result) {
    if (result.ok()) {
        return 0;
    }
    std::fprintf(stderr, "agk36 %s: %s: %s\n", command, file.c_str(), result.reason.c_str());
    if (!result.keptPath.empty()) {
        char text[64 + 4096];
        std::snprintf(text, sizeof text, link_text::kPartialKept, result.count,
                      result.keptPath.c_str());
        std::fprintf(stderr, "agk36 %s: %s: %s\n", command, file.c_str(), text);
    }
    return 1;
}

}  // namespace agk36::cli
