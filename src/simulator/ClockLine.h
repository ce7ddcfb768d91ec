// The clock line the timer draws over the main menu's last row.
#pragma once

#include <cstdint>

#include "seams/Clock.h"
#include "simulator/DisplayModel.h"

namespace agk36::sim {

// Twenty characters: the month's three letters and a blank, the day and the hour right-aligned in
// two cells, the minute left-aligned in two cells without a leading zero, then the completed-forms
// counter as five digits. The colon between hour and minute shows while `clockTick` is 0 to 4 and
// is a blank from 5 to 9, so it blinks once a second. Past 99999 the counter shows its last five
// digits.
DisplayRow BuildClockLine(const LocalTime& now, int clockTick, std::uint32_t formCounter);

}  // namespace agk36::sim
