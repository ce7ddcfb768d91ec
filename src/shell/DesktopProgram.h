// Everything the desktop program is made of, built in the order it needs: the template, the
// prompts, the clock, the simulator engine (which starts on the terminal's main menu), the main
// window and the terminal picture covering it. main() makes one and shows it.
#pragma once

#include "MainWindow.h"
#include "QtPrompts.h"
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

private:
    // The editor sheet over the main window; at its OK the simulator goes back to its main menu.
    void OpenEditor();
    // After New or Open: the simulator shows the new template from its main menu.
    void ShowReplacedTemplate();

    // The template lives for the whole run; every part works on this one.
    Template template_;
    QtPrompts prompts_;
    SystemClock clock_;
    sim::Engine engine_;
    MainWindow window_;
    simqt::SimulatorWidget* picture_;  // owned by the window
};

}  // namespace agk36::shell
