#include "DesktopProgram.h"

#include "simulator/qt/SimulatorWidget.h"

namespace agk36::shell {

DesktopProgram::DesktopProgram()
    : template_(ProgramStartTemplate()),
      engine_(template_, clock_, prompts_),
      window_(template_, prompts_),
      picture_(new simqt::SimulatorWidget(engine_)),
      transfers_(template_, prompts_, &window_) {
    prompts_.SetOwner(&window_);
    prompts_.SetCommandSink([this](int id) { window_.PostCommand(id); });
    window_.SetPicture(picture_);
    ConnectTransfers(window_, transfers_);
}

}  // namespace agk36::shell
