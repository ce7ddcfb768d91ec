// Key dispatch, the output model's bookkeeping and the helpers every screen uses.
#include "simulator/Engine.h"

#include <algorithm>

#include "template/FieldText.h"

namespace agk36::sim {

const char* StateName(EngineState state) {
    switch (state) {
        case EngineState::MainMenu:
            return "main-menu";
        case EngineState::UserMenu:
            return "user-menu";
        case EngineState::FormEntry:
            return "form";
        case EngineState::FormMessage:
            return "form-message";
        case EngineState::SystemMenu:
            return "system-menu";
        case EngineState::SettingsMenu:
            return "settings-menu";
        case EngineState::LinkScreen:
            return "link-screen";
    }
    return "main-menu";
}

Engine::Engine(Template& t, Clock& clock, Prompts& prompts)
    : template_(t), clock_(clock), prompts_(prompts) {
    // The terminal is switched on into its main menu with the first row selected.
    display_.highlightRow = 1;
    ShowMainMenu(true);
}

void Engine::PressKey(int code) {
    // The Alpha key switches between digits and letters only while a form is being filled in;
    // elsewhere it is passed on like any other key (and does nothing there).
    if (code == key::kAlpha && engineState_ == EngineState::FormEntry) {
        display_.alphaMode = !display_.alphaMode;
        repaint_.alphaIndicator = true;
    }
    HandleKey(code);
}

void Engine::HandleKey(int code) {
    if (display_.letterPending && code != lastKey_) {
        AddPendingLetter();
        // A pending letter that the field refuses brings up the data type message. That message
        // must stay until the next key: were this key to go on, it would dismiss the message
        // before it could be seen. Only the editor's return to the main menu goes through.
        if (engineState_ == EngineState::FormMessage && code != key::kBackToMainMenu) {
            lastKey_ = code;
            return;
        }
    }
    lastKey_ = code;

    if (code == key::kBackToMainMenu) {
        display_.highlightRow = 1;
        ShowMainMenu(true);
        return;
    }
    switch (engineState_) {
        case EngineState::MainMenu:
            MainMenuKey(code);
            break;
        case EngineState::UserMenu:
            UserMenuKey(code);
            break;
        case EngineState::SystemMenu:
            SystemMenuKey(code);
            break;
        case EngineState::SettingsMenu:
            SettingsMenuKey(code);
            break;
        case EngineState::LinkScreen:
            // No transfer takes place; ESC is the only way back.
            if (code == key::kEsc) {
                display_.highlightRow = 1;
                ShowMainMenu(true);
            }
            break;
        case EngineState::FormEntry:
            if (code != key::kDown) {
                FormKey(code);
            }
            break;
        case EngineState::FormMessage:
            ShowForm(currentTarget_);
            break;
    }
}

RepaintRegions Engine::TakeRepaint() {
    const RepaintRegions taken = repaint_;
    repaint_ = RepaintRegions{};
    return taken;
}

void Engine::SetSystemMenuCount(int count) {
    systemMenuCount_ = count == 8 ? 8 : 7;
}

MenuRecord& Engine::MenuOf(int target) {
    const int index = std::clamp(target - kFirstMenuTarget, 0, kMenuCount - 1);
    return template_.blocks.menus[static_cast<std::size_t>(index)];
}

FormRecord& Engine::FormOf(int target) {
    const int index = std::clamp(target - kFirstFormTarget, 0, kFormCount - 1);
    return template_.blocks.forms[static_cast<std::size_t>(index)];
}

const FormRecord& Engine::FormOf(int target) const {
    const int index = std::clamp(target - kFirstFormTarget, 0, kFormCount - 1);
    return template_.blocks.forms[static_cast<std::size_t>(index)];
}

void Engine::SetRow(int r, const Byte* bytes, std::size_t maxBytes) {
    DisplayRow& row = display_.rows[static_cast<std::size_t>(r)];
    row.fill(0);
    const std::size_t limit = std::min<std::size_t>(maxBytes, kDisplayColumnCount);
    const std::size_t n = FieldTextLength(bytes, limit);
    std::copy(bytes, bytes + n, row.begin());
    // A text that a template file filled to its last byte can go on past the row's end; a
    // Chinese character cut in half there shows as a blank rather than as a stray byte.
    if (n == kDisplayColumnCount && maxBytes > n && bytes[n] != 0) {
        std::size_t i = 0;
        while (i + 1 < n) {
            i += IsDoubleByteLead(row[i]) ? 2 : 1;
        }
        if (i == n - 1 && IsDoubleByteLead(row[i])) {
            row[i] = ' ';
        }
    }
}

void Engine::SetRowText(int r, std::string_view bytes) {
    SetRow(r, reinterpret_cast<const Byte*>(bytes.data()), bytes.size());
}

void Engine::ClearRows(int from, int to) {
    for (int r = from; r <= to; ++r) {
        display_.rows[static_cast<std::size_t>(r)].fill(0);
    }
}

void Engine::MarkWholeDisplay() {
    repaint_.wholeDisplay = true;
    // A full repaint shows row 7's own text; the next tick on the main menu covers it again.
    display_.clockShown = false;
}

void Engine::MarkMenuRows() {
    repaint_.menuRows = true;
}

void Engine::MarkRow(int r) {
    if (r >= 0 && r < kDisplayRowCount) {
        repaint_.rowMask = static_cast<std::uint8_t>(repaint_.rowMask | (1u << r));
    }
}

void Engine::SetState(EngineState state) {
    engineState_ = state;
    display_.cursorShown = state == EngineState::FormEntry;
}

}  // namespace agk36::sim
