#include "DesktopProgram.h"

#include "simulator/qt/SimulatorWidget.h"

namespace agk36::shell {

DesktopProgram::DesktopProgram()
    : template_(ProgramStartTemplate()),
      engine_(template_, clock_, prompts_),
      window_(template_, prompts_),
      picture_(new simqt::SimulatorWidget(engine_)) {
    prompts_.SetOwner(&window_);
    prompts_.SetCommandSink([this](int id) { window_.PostCommand(id); });
    window_.SetPicture(picture_);
    fileState_ = std::make_unique<FileStatePresenter>(&window_, picture_, template_);
    view_ = std::make_unique<ViewController>(&window_, picture_, translations_);
    QObject::connect(&window_, &MainWindow::commandFinished, fileState_.get(),
                     &FileStatePresenter::Refresh);
    QObject::connect(&window_, &MainWindow::templateSaved, fileState_.get(),
                     &FileStatePresenter::ShowSaved);
    QObject::connect(&window_, &MainWindow::closing, view_.get(),
                     &ViewController::RememberPosition);
}

void DesktopProgram::RestoreView(std::optional<Language> commandLineLanguage) {
    view_->Restore(commandLineLanguage);
}

}  // namespace agk36::shell
