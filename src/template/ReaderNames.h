// The names the reader's lists show for its scan modes and keyboard-wedge keyboard types, in
// code order (the position in the list is the stored code). They are the reader's own names and
// the same in every language, so the editor and `agk36 show` take them from here.
#pragma once

#include <array>

namespace agk36 {

constexpr std::array<const char*, 9> kScanModeNames = {"Auto Off",  "Continuous", "Auto Power Off",
                                                       "Alternate", "Momentary",  "Repeat",
                                                       "Laser",     "Test",       "Aiming"};

constexpr std::array<const char*, 28> kKeyboardTypeNames = {"PCAT (US)",
                                                            "PCAT (French)",
                                                            "PCAT (German)",
                                                            "PCAT (Italian)",
                                                            "PCAT (Swedish)",
                                                            "PCAT (Norwegian)",
                                                            "PCAT (UK)",
                                                            "PCAT (Belgium)",
                                                            "PCAT (Spanish)",
                                                            "PCAT (Portuguese)",
                                                            "PS55 A01-1",
                                                            "PS55 A01-2",
                                                            "PS55 A01-3",
                                                            "PS55 001-1",
                                                            "PS55 001-81",
                                                            "PS55 001-2",
                                                            "PS55 001-82",
                                                            "PS55 001-3",
                                                            "PS55 001-8A",
                                                            "PS55 002-1, 003-1",
                                                            "PS55 002-81, 003-81",
                                                            "PS55 002-2, 003-2",
                                                            "PS55 002-82, 003-82",
                                                            "PS55 002-3, 003-3",
                                                            "PS55 002-8A, 003-8A",
                                                            "IBM 3477 TYPE 4",
                                                            "PS2-30",
                                                            "Memorex Telex 122 Keys"};

}  // namespace agk36
