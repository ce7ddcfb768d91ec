// emulate-terminal: a virtual K36 terminal (and cradle) on a pseudo-terminal, for trying the
// transfers without the hardware. Runs until it is stopped (Ctrl+C) or has done --exchanges.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Commands.h"
#include "EmulatorOptions.h"
#include "Messages.h"
#include "link/emulator/EmulatorLoop.h"
#include "link/emulator/PseudoTerminal.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

// Set from the signal handler and from the exchange listener, and polled by the emulator loop;
// both ways of stopping therefore end in the same place.
std::atomic<bool> stopRequested{false};
constexpr std::uint32_t kLastAnswerGraceMs = 1000;

extern "C" void RequestStop(int) {
    stopRequested.store(true);
}

// The flush matters when stdout is a pipe or a file: it is then fully buffered, and a script
// waiting for the device path would not see it.
void Say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// The image carries the terminal's password, so the file is for its owner only.
bool SaveImage(const std::string& path, const ProgramImage& image) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        // Small writes may stay in the stream's buffer, so a full disk can first show at the
        // flush; testing it here turns that into a failed save.
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, ec);
    return true;
}

// Ends each record with CR LF, the line end that --records strips when it reads a file. No records
// give an empty file and still count as saved.
bool SaveLookup(const std::string& path, const std::vector<std::vector<Byte>>& records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& r : records) {
        out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
        out.write("\r\n", 2);
    }
    return static_cast<bool>(out.flush());
}

}  // namespace

int RunEmulateTerminal(const CommandCall& call) {
    int failureStatus = kExitUsage;
    std::optional<EmulatorOptions> options = ParseEmulatorOptions(call, failureStatus);
    if (!options) {
        return failureStatus;
    }
    std::string error;
    std::unique_ptr<PseudoTerminal> pty = PseudoTerminal::Create(error);
    if (!pty) {
        std::fprintf(stderr, "agk36 emulate-terminal: %s\n", error.c_str());
        return 1;
    }

    VirtualTerminal terminal(options->terminal);
    std::unique_ptr<VirtualCradle> cradle;
    // The loop talks to one peer: the terminal itself, or the cradle wrapped around it. The cradle
    // is declared after the terminal and so is destroyed before it.
    LinePeer* device = &terminal;
    if (options->cradle) {
        cradle = std::make_unique<VirtualCradle>(terminal, *options->cradle);
        cradle->SetReporter(Say);
        device = cradle.get();
    }
    terminal.SetReporter(Say);
    int exchanges = 0;
    // Runs as exchanges complete and captures locals by reference, so it must not be called after
    // this function returns. Saving comes before counting, so the exchange that reaches the limit
    // is saved too.
    terminal.SetExchangeListener([&](TerminalExchange exchange) {
        if (exchange == TerminalExchange::ProgramImage && !options->saveImagePath.empty()) {
            Say(SaveImage(options->saveImagePath, terminal.log().images.back())
                    ? "image saved to " + options->saveImagePath
                    : "cannot write " + options->saveImagePath);
        }
        if (exchange == TerminalExchange::LookupFile && !options->saveLookupPath.empty()) {
            Say(SaveLookup(options->saveLookupPath, terminal.log().lookupFiles.back())
                    ? "lookup file saved to " + options->saveLookupPath
                    : "cannot write " + options->saveLookupPath);
        }
        // With --exchanges 2 the first exchange makes the count 1 and the second makes it 2, which
        // sets the stop flag. With 0 the test ends early and nothing is counted.
        if (options->exchanges > 0 && ++exchanges >= options->exchanges) {
            stopRequested.store(true);
        }
    });

    // The handlers are installed before the path is printed, so a script that reads the path and
    // soon sends SIGTERM gets an orderly stop.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // The bare path goes to stdout for scripts to read, the sentence for people to stderr.
    Say(pty->devicePath());
    const Message ready(
        cradle ? MessageId::CliEmulatorReadyBehindCradle : MessageId::CliEmulatorReady,
        pty->devicePath());
    std::fprintf(stderr, "agk36 emulate-terminal: %s\n", MessageLine(ready).c_str());

    SystemClock clock;
    EmulatorLoop loop(*pty, *device, clock);
    // True means that the line closed, false that a stop was requested. The grace period applies
    // to a stop when --exchanges was given; otherwise the program ends at once.
    if (loop.Run(stopRequested)) {
        Say("line closed");
    } else if (options->exchanges > 0) {
        // Give the PC side time to read the last answer before the line goes away.
        clock.SleepMs(kLastAnswerGraceMs);
    }
    return 0;
}

}  // namespace agk36::cli
