// Everything the desktop program is made of, built in the order it needs: the template, the
// prompts, the clock, the simulator engine (which starts on the terminal's main menu), the main
// window and the terminal picture covering it. main() makes one and shows it.
#pragma once

#include "MainWindow.h"
#include "QtPrompts.h"
#include "transfers/DesktopTransfers.h"
#include "seams/Clock.h"
#include "simulator/Engine.h"
#include "template/Template.h"

namespace agk36::simqt {
class SimulatorWidget;
}

namespace agk36::shell {

class DesktopProgram {
public:
    DesktopProgram();

    MainWindow& Window() { return window_; }
    simqt::SimulatorWidget& Picture() { return *picture_; }
    DesktopTransfers& Transfers() { return transfers_; }
    QtPrompts& GuiPrompts() { return prompts_; }

private:
    // The template lives for the whole run; every part works on this one.
    Template template_;
    QtPrompts prompts_;
    SystemClock clock_;
    sim::Engine engine_;
    MainWindow window_;
    simqt::SimulatorWidget* picture_;  // owned by the window
    DesktopTransfers transfers_;
};

}  // namespace agk36::shell
