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
    int exchanges = 0;  // stop after this many completed exchanges; 0 never
};

// The switches as the front end parsed them, taken in the order given. Prints the problem and
// returns nothing when they are wrong; failureStatus then says whether it was the usage
// (kExitUsage) or a file that could not be read (kExitFailure).
std::optional<EmulatorOptions> ParseEmulatorOptions(const CommandCall& call, int& failureStatus);

}  // namespace agk36::cli
