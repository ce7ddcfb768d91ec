// The terminal simulator's engine: a state machine fed with the key codes of the terminal picture
// and the 100 ms timer. It shows the terminal's built-in screens, runs the template's menus and
// forms, and writes everything it shows into a DisplayModel for the window that paints it. It
// reads the template directly and keeps its run-time bytes (a menu's selected item and top row,
// a form's cursor line, item counts, last input lines) in the template's records.
//
// Without Qt: time and the local clock come through Clock, message boxes through Prompts, and the
// request for a new template through a function the program gives it, so every path runs
// headless and in virtual time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "seams/Clock.h"
#include "seams/Prompts.h"
#include "simulator/DisplayModel.h"
#include "template/Template.h"

namespace agk36::sim {

// Key codes of the terminal's keypad (the code is the key's number on the picture).
namespace key {
constexpr int kDigit7 = 1;   // letters ABC
constexpr int kDigit8 = 2;   // DEF
constexpr int kDigit9 = 3;   // GHI
constexpr int kDigit4 = 4;   // JKL
constexpr int kDigit5 = 5;   // MNO
constexpr int kDigit6 = 6;   // PQR
constexpr int kDigit1 = 7;   // STU
constexpr int kDigit2 = 8;   // VWX
constexpr int kDigit3 = 9;   // Y, Z, *
constexpr int kDigit0 = 10;  // + $ /
constexpr int kPoint = 11;   // - % :
constexpr int kEnter = 12;
constexpr int kBackSpace = 13;
constexpr int kSpace = 14;
constexpr int kUp = 15;
constexpr int kDown = 16;
constexpr int kAlpha = 17;
constexpr int kFunction = 18;
constexpr int kEsc = 19;
constexpr int kPower = 20;
// Not a key: the editor sends it after its changes were applied, to go back to the main menu.
constexpr int kBackToMainMenu = 51;
}  // namespace key

enum class EngineState : int {
    MainMenu = 10,
    UserMenu = 100,
    FormEntry = 110,
    SystemMenu = 200,
    SettingsMenu = 300,
    LinkScreen = 500,
    FormMessage = 999,
};

// "main-menu", "user-menu", "form", "form-message", "system-menu", "settings-menu", "link-screen".
const char* StateName(EngineState state);

// Form message kinds shown by ShowMessage.
constexpr int kMessageDataType = 1;  // a character the line's data type refuses
constexpr int kMessageTooShort = 2;  // Enter on a field shorter than its minimum
constexpr int kMessageTooLong = 3;   // never raised here; kept for the terminal's message set
constexpr int kMessagePrefix = 4;    // never raised here; kept for the terminal's message set

constexpr int kFieldTextSize = 51;  // at most 50 characters and a zero

// The entry state of one form line, rebuilt whenever a form starts.
struct FieldState {
    std::array<Byte, kFieldTextSize> text{};  // the field's characters, zero-terminated
    int promptLength = 0;                     // bytes of the prompt shown before the field
    int column = 0;  // cursor position on the line as if the field were not scrolled
    int scroll = 0;  // characters of the field scrolled out to the left
};

class Engine {
public:
    // Starts on the main menu with its first row selected, as the terminal does when switched on.
    Engine(Template& t, Clock& clock, Prompts& prompts);

    // What the program does when the template has nothing to run, after the engine has told the
    // user so: the desktop program starts a new template (its New command, carried out once the
    // current one has ended). Nothing happens while none is given.
    void SetNewTemplateRequest(std::function<void()> requestNewTemplate) {
        requestNewTemplate_ = std::move(requestNewTemplate);
    }

    // --- Input -------------------------------------------------------------------------------

    // A press on key `code` (1 to 20) of the terminal picture: the Alpha key first flips the
    // alphabet mode when a form is being filled in, then the code goes to HandleKey.
    void PressKey(int code);
    // The engine's one entry: key codes 1 to 20, and 51 (back to the main menu after an edit).
    void HandleKey(int code);
    // The 100 ms timer: draws the main menu's clock line and completes a pending multi-tap letter
    // on the seventh tick after the last tap.
    void ClockTick();
    // Lets count ticks pass that change nothing on the display: no letter is pending, and a
    // later ClockTick draws the clock. Only the blinking phase moves on.
    void SkipQuietTicks(std::uint64_t count);

    // --- Built-in screens and user menus -----------------------------------------------------

    void ShowMainMenu(bool fullRedraw);
    void ShowSystemMenu();
    void ShowSystemSettings();
    void ShowLinkScreen();
    void ShowMenu(int target);   // 11 to 20, keeping the menu's selected item
    void EnterMenu(int target);  // 11 to 20, starting on its first item
    // Moves on to a target: 0 main menu, 1 to 10 a form, 11 to 20 a menu (entered afresh when
    // `reset`, else shown with its selection kept). Codes above 20 lead to the main menu.
    void GoToTarget(int target, bool reset);
    // Counts each menu's items and each form's last input line, and clears what empty and
    // continuation lines cannot have, before the application runs.
    void PrepareRun();
    // Digit 1 on the main menu: form 1 or menu 1 by the start item, or the "nothing to run" box.
    void RunApplication();

    // --- Form entry ----------------------------------------------------------------------------

    void StartForm(int target);  // 1 to 10, with fresh fields
    void ShowForm(int target);   // redraws the form from its fields
    void FormKey(int code);
    void TypeChar(Byte c);
    void TapLetter(Byte base);
    void BackSpace();
    void FinishField();          // Enter
    void MoveToPreviousField();  // Up
    int NextField(int line) const;
    int PreviousField(int line) const;
    bool CheckChar(Byte c);
    void ShowMessage(int kind);

    // --- Output model --------------------------------------------------------------------------

    const DisplayModel& Display() const { return display_; }
    // The regions changed since the last call; clears them.
    RepaintRegions TakeRepaint();

    EngineState State() const { return engineState_; }
    int CurrentTarget() const { return currentTarget_; }
    // Forms completed since the engine started; never reset (the display shows its last five
    // digits).
    std::uint32_t FormCounter() const { return formCounter_; }
    int SystemMenuCount() const { return systemMenuCount_; }
    // 8 when lookup file 1 is described, else 7 (any other value counts as 7).
    void SetSystemMenuCount(int count);
    const FieldState& Field(int line) const { return fields_[static_cast<std::size_t>(line)]; }
    int LastKey() const { return lastKey_; }
    int ClockTickCount() const { return clockTick_; }  // 0 to 9

private:
    MenuRecord& MenuOf(int target);
    FormRecord& FormOf(int target);
    const FormRecord& FormOf(int target) const;
    FormRecord& CurrentForm() { return FormOf(currentTarget_); }
    void SetRow(int r, const Byte* bytes, std::size_t maxBytes);
    void SetRowText(int r, std::string_view bytes);
    void ClearRows(int from, int to);
    void MarkWholeDisplay();
    void MarkMenuRows();
    void MarkRow(int r);
    void SetState(EngineState state);
    void PlaceCursor();
    void RedrawFormLine(int line);
    void AddPendingLetter();
    int LastColumn();
    int FieldMaxLength(int line);
    void ChooseMainMenuItem(int item);
    void MainMenuKey(int code);
    void UserMenuKey(int code);
    void SystemMenuKey(int code);
    void SettingsMenuKey(int code);

    Template& template_;
    Clock& clock_;
    Prompts& prompts_;
    std::function<void()> requestNewTemplate_;

    DisplayModel display_;
    RepaintRegions repaint_;

    EngineState engineState_ = EngineState::MainMenu;
    int currentTarget_ = 0;
    int lastKey_ = 0;
    int systemMenuCount_ = 7;
    int clockTick_ = 0;
    std::uint32_t formCounter_ = 0;

    // Form entry.
    std::array<FieldState, kFormLineCount> fields_{};
    int tapPhase_ = 0;
    int pendingTicks_ = 0;
};

}  // namespace agk36::sim
