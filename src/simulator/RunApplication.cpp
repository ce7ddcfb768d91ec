// Starting the designed application from the main menu, and the preparation that puts the
// template into the state the menus and forms run from.
#include "simulator/Engine.h"
#include "simulator/ScreenTexts.h"
#include "template/FormRules.h"

namespace agk36::sim {

namespace {

// An item counts when it holds something visible within the part of it the terminal shows.
bool HasVisibleText(const std::array<Byte, 21>& itemText, int limit) {
    for (int i = 0; i < limit; ++i) {
        const Byte b = itemText[static_cast<std::size_t>(i)];
        if (b == 0) {
            return false;
        }
        if (b > 32) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Engine::PrepareRun() {
    for (MenuRecord& m : template_.blocks.menus) {
        const int limit = m.compactLayout != 0 ? 15 : 20;
        int count = 0;
        for (const auto& itemText : m.itemText) {
            if (HasVisibleText(itemText, limit)) {
                ++count;
            }
        }
        m.itemCount = static_cast<Byte>(count);
    }
    for (FormRecord& f : template_.blocks.forms) {
        for (int k = 0; k < kFormLineCount; ++k) {
            const Byte type = f.dataType[static_cast<std::size_t>(k)];
            if (type == kTypeNone || type == kTypeContinuation) {
                f.prompt[static_cast<std::size_t>(k)][0] = 0;
                f.indexField[static_cast<std::size_t>(k)] = 0;
            } else if (type == kTypeFixedData || type == kTypePrompt || type == kTypeCounter) {
                f.indexField[static_cast<std::size_t>(k)] = 0;
            }
        }
        // The same value the program image stores for the terminal.
        f.lastInputLine = LastInputLine(f);
    }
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
    prompts_.ShowMessage(text::kNothingToRunCaption, text::kNothingToRunText, MessageIcon::Warning,
                         MessageButtons::Ok);
    repaint_.messageBoxShown = true;
    prompts_.PostCommand(kNewCommandId);
}

}  // namespace agk36::sim
