#include "LinkCommandLine.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "CliSupport.h"
#include "Messages.h"
#include "link/PortTables.h"
#include "link/qt/QtSerialLine.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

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
    LinkCommandLine result;
    for (std::size_t i = 0; i < call.command().arguments.size(); ++i) {
        result.positional.push_back(call.Argument(static_cast<int>(i)));
    }
    result.cradle = call.IsSet("cradle");
    if (call.IsSet("port")) {
        const std::string port = call.Value("port");
        if (port.empty()) {
            call.UsageError("--port needs a device");
            return std::nullopt;
        }
        result.overrides.portName = port;
    }
    if (call.IsSet("speed")) {
        int rate = 0;
        const std::optional<int> index =
            ParseCount(call.Value("speed"), rate)
                ? SpeedIndexForRate(static_cast<std::uint32_t>(rate))
                : std::nullopt;
        if (!index) {
            std::string speeds;
            for (const SpeedEntry& s : kSpeeds) {
                speeds += (speeds.empty() ? "" : ", ") + std::to_string(s.bitsPerSecond);
            }
            call.UsageError("--speed must be one of " + speeds);
            return std::nullopt;
        }
        result.overrides.speedIndex = index;
    }
    if (call.IsSet("retries") && !ParseCount(call.Value("retries"), result.retries)) {
        call.UsageError("--retries needs a number");
        return std::nullopt;
    }
    if (call.IsSet("template")) {
        result.templatePath = call.Value("template");
    }
    return result;
}

bool LoadLinkTemplate(const CommandCall& call, const std::string& path, Template& t) {
    t = ProgramStartTemplate();
    return path.empty() || LoadTemplateFile(call, path, t);
}

void StderrTransferObserver::ShowProgress() {
    shownStep_ = -1;
}

void StderrTransferObserver::SetProgress(int position) {
    const int step = position / 10;
    if (step != shownStep_) {
        shownStep_ = step;
        std::fprintf(stderr, "%s %d%%\n", Localized("下载中...").c_str(), step * 10);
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

int WithSerialLink(Prompts& prompts, const LinkCommandLine& commandLine,
                   const std::function<int(TerminalLink&)>& body) {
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
    TerminalLink link(line, clock, prompts, observer);
    link.SetOverrides(commandLine.overrides);
    return body(link);
}

}  // namespace agk36::cli
