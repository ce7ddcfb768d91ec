// The template's menus and the one rule by which items, ESC and completed forms move on.
#include <algorithm>

#include "simulator/Engine.h"

namespace agk36::sim {

namespace {

// The digit printed on a key, or -1 for keys without one.
int DigitOfKey(int code) {
    switch (code) {
        case key::kDigit1:
            return 1;
        case key::kDigit2:
            return 2;
        case key::kDigit3:
            return 3;
        case key::kDigit4:
            return 4;
        case key::kDigit5:
            return 5;
        case key::kDigit6:
            return 6;
        case key::kDigit7:
            return 7;
        case key::kDigit8:
            return 8;
        case key::kDigit9:
            return 9;
        case key::kDigit0:
            return 0;
        default:
            return -1;
    }
}

int ItemCountOf(const MenuRecord& m) {
    return std::min<int>(m.itemCount, kMenuItemCount);
}

}  // namespace

void Engine::GoToTarget(int target, bool reset) {
    if (target >= kFirstFormTarget && target < kFirstMenuTarget) {
        StartForm(target);
    } else if (target >= kFirstMenuTarget && target <= kLastTarget) {
        if (reset) {
            EnterMenu(target);
        } else {
            ShowMenu(target);
        }
    } else {
        // 0, and codes above 20 that only a damaged template file can hold: the main menu is the
        // one place from which the user can always go on.
        display_.highlightRow = 1;
        ShowMainMenu(true);
    }
}

void Engine::EnterMenu(int target) {
    MenuRecord& m = MenuOf(target);
    m.simCursor = 0;
    m.simTop = 0;
    ShowMenu(target);
}

void Engine::ShowMenu(int target) {
    MenuRecord& m = MenuOf(target);
    SetState(EngineState::UserMenu);
    currentTarget_ = target;

    // A selection of 10 or more can only come from a template file; it names no item, so the
    // menu starts on its first one.
    if (m.simCursor >= kMenuItemCount) {
        m.simCursor = 0;
        m.simTop = 0;
    }
    const int itemCount = ItemCountOf(m);
    const int firstRow = m.showTitle != 0 ? 1 : 0;
    const int visibleRows = kDisplayRowCount - firstRow;

    // Menus longer than the display scroll so that the selected item stays in view; a menu that
    // fits is never scrolled.
    int top = std::min<int>(m.simTop, std::max(0, itemCount - visibleRows));
    const int cursor = m.simCursor;
    if (cursor < itemCount) {
        if (cursor < top) {
            top = cursor;
        } else if (cursor >= top + visibleRows) {
            top = cursor - visibleRows + 1;
        }
    }
    m.simTop = static_cast<Byte>(top);

    if (firstRow == 1) {
        SetRow(0, m.title.data(), m.title.size());
    }
    int row = firstRow;
    for (int item = top; item < itemCount && row < kDisplayRowCount; ++item, ++row) {
        const auto& itemText = m.itemText[static_cast<std::size_t>(item)];
        SetRow(row, itemText.data(), itemText.size());
    }
    ClearRows(row, kDisplayRowCount - 1);
    display_.highlightRow = cursor - top + firstRow + 1;
    MarkWholeDisplay();
}

void Engine::UserMenuKey(int code) {
    MenuRecord& m = MenuOf(currentTarget_);
    const int itemCount = ItemCountOf(m);
    const int digit = DigitOfKey(code);
    if (digit >= 1) {
        // Digits choose items 1 to 9; item 10 is reached with the arrows and Enter.
        if (digit <= itemCount) {
            m.simCursor = static_cast<Byte>(digit - 1);
            GoToTarget(m.itemTarget[static_cast<std::size_t>(digit - 1)], true);
        }
        return;
    }
    switch (code) {
        case key::kEnter:
            // Even a menu without items leads on from its first slot, as the terminal does.
            GoToTarget(m.itemTarget[std::min<std::size_t>(m.simCursor, kMenuItemCount - 1)], true);
            break;
        case key::kUp:
            if (m.simCursor >= 1) {
                --m.simCursor;
                ShowMenu(currentTarget_);
            }
            break;
        case key::kDown:
            if (m.simCursor < itemCount - 1) {
                ++m.simCursor;
                ShowMenu(currentTarget_);
            }
            break;
        case key::kEsc:
            GoToTarget(m.escTarget, false);
            break;
        default:
            break;
    }
}

}  // namespace agk36::sim
