// Starting the designed application from the main menu, and the preparation that puts the
// template into the state the menus and forms run from.
#include "simulator/Engine.h"
#include "simulator/ScreenTexts.h"
#include "template/FormRules.h"

namespace agk36::sim {

void Engine::PrepareRun() {
    // What a line's type cannot carry is cleared, and the menus' option counts and the forms'
    // last input lines are the ones the program image gives the terminal.
    for (FormRecord& f : template_.blocks.forms) {
        ClearAttributesByType(f);
    }
    WriteMenuCountsAndLastInputLines(template_);
}

void Engine::RunApplication() {
    PrepareRun();
    const TemplateBlocks& b = template_.blocks;
    if (b.startItem.startItem == 0) {
        if (b.forms[0].lastInputLine != 0) {
            StartForm(kFirstFormTarget);
            return;
        }
    } else if (b.menus[0].itemCount != 0) {
        EnterMenu(kFirstMenuTarget);
        return;
    }
    // Nothing to run: the user is told, and the main window opens the editor on a new template.
    prompts_.ShowMessage(Message(MessageId::NothingToRunCaption), Message(MessageId::NothingToRun),
                         MessageIcon::Warning, MessageButtons::Ok);
    repaint_.messageBoxShown = true;
    if (requestNewTemplate_) {
        requestNewTemplate_();
    }
}

}  // namespace agk36::sim
