// The switches of emulate-terminal: how the virtual terminal (and cradle) behave, and where
// what they receive is saved.
#pragma once

#include <optional>
#include <string>

#include "Commands.h"
#include "link/emulator/VirtualCradle.h"
#include "link/emulator/VirtualTerminal.h"

namespace agk36::cli {

struct EmulatorOptions {
    TerminalBehaviour terminal;
    std::optional<CradleBehaviour> cradle;  // set: a cradle sits in front of the terminal
    std::string saveImagePath;
    std::string saveLookupPath;
    int exchanges = 0;       // stop after this many completed exchanges; 0 never
    bool helpShown = false;  // --help: the usage was printed, nothing to run
};

// Prints the problem and returns nothing when the switches are wrong.
std::optional<EmulatorOptions> ParseEmulatorOptions(const Args& args);

extern const char kEmulatorUsage[];

}  // namespace agk36::cli
