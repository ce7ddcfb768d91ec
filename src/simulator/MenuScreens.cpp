// The terminal's built-in screens: main menu, system menu, system settings menu and the
// communication screen, with their keys.
#include "simulator/Engine.h"
#include "simulator/ScreenTexts.h"

namespace agk36::sim {

void Engine::ShowMainMenu(bool fullRedraw) {
    for (int r = 0; r < 4; ++r) {
        SetRowText(r, text::kMainMenuRows[r]);
    }
    // Row 7 is the clock row: it keeps what the previous screen left until the timer draws over
    // it.
    ClearRows(4, 6);
    SetState(EngineState::MainMenu);
    currentTarget_ = 0;
    if (fullRedraw) {
        MarkWholeDisplay();
    } else {
        MarkMenuRows();
    }
}

void Engine::ChooseMainMenuItem(int item) {
    switch (item) {
        case 1:
            RunApplication();
            break;
        case 2:
            display_.highlightRow = 0;
            ShowLinkScreen();
            break;
        case 3:
            display_.highlightRow = 1;
            ShowSystemMenu();
            break;
        default:
            break;
    }
}

void Engine::MainMenuKey(int code) {
    int& row = display_.highlightRow;
    switch (code) {
        case key::kDigit1:
            ChooseMainMenuItem(1);
            break;
        case key::kDigit2:
            ChooseMainMenuItem(2);
            break;
        case key::kDigit3:
            ChooseMainMenuItem(3);
            break;
        case key::kEnter:
            ChooseMainMenuItem(row);
            break;
        case key::kUp:
            // The blank fourth row is never selected: the selection wraps over the three items.
            row = row <= 1 ? 3 : row - 1;
            ShowMainMenu(false);
            break;
        case key::kDown:
            row = row >= 3 ? 1 : row + 1;
            ShowMainMenu(false);
            break;
        default:
            break;
    }
}

void Engine::ShowSystemMenu() {
    for (int r = 0; r < kDisplayRowCount; ++r) {
        if (r < systemMenuCount_) {
            SetRowText(r, text::kSystemMenuRows[r]);
        } else {
            ClearRows(r, r);
        }
    }
    SetState(EngineState::SystemMenu);
    MarkWholeDisplay();
}

void Engine::SystemMenuKey(int code) {
    int& row = display_.highlightRow;
    // Only the first item, system settings, is simulated; the others are shown and selectable.
    const bool settings = code == key::kDigit1 || (code == key::kEnter && row == 1);
    if (settings) {
        row = 8;  // the settings menu opens on its last item
        ShowSystemSettings();
        return;
    }
    switch (code) {
        case key::kUp:
            row = row <= 1 ? systemMenuCount_ : row - 1;
            ShowSystemMenu();
            break;
        case key::kDown:
            row = row >= systemMenuCount_ ? 1 : row + 1;
            ShowSystemMenu();
            break;
        case key::kEsc:
            row = 3;  // back on "3. 系 统 工 具"
            ShowMainMenu(true);
            break;
        default:
            break;
    }
}

void Engine::ShowSystemSettings() {
    for (int r = 0; r < kDisplayRowCount; ++r) {
        SetRowText(r, text::kSettingsMenuRows[r]);
    }
    SetState(EngineState::SettingsMenu);
    MarkWholeDisplay();
}

void Engine::SettingsMenuKey(int code) {
    int& row = display_.highlightRow;
    switch (code) {
        case key::kDigit1:
        case key::kDigit2:
        case key::kDigit3:
        case key::kDigit4:
        case key::kDigit5:
        case key::kDigit6:
        case key::kDigit7:
        case key::kEnter:
        case key::kEsc:
            // The settings themselves are not simulated: every choice returns to the system menu.
            row = 1;
            ShowSystemMenu();
            break;
        case key::kUp:
            // Row 1 is the title and is never selected.
            row = row <= 2 ? 8 : row - 1;
            ShowSystemSettings();
            break;
        case key::kDown:
            row = row >= 8 ? 2 : row + 1;
            ShowSystemSettings();
            break;
        default:
            break;
    }
}

void Engine::ShowLinkScreen() {
    for (int r = 0; r < 4; ++r) {
        SetRowText(r, text::kLinkScreenRows[r]);
    }
    ClearRows(4, 7);
    SetState(EngineState::LinkScreen);
    MarkWholeDisplay();
}

}  // namespace agk36::sim
