/*
 * Translates PC input for the terminal in two ways: a Qt key becomes one terminal key, and a typed
 * character becomes a key with a number of taps. SimulatorWidget::TypeFromKeyboard plays those
 * taps as separate key presses and takes key 0 to mean that the character cannot be entered. The
 * functions keep no state, so letter mode and pending letters are the caller's concern.
 */
#include "PcKeyboard.h"

#include <QtGlobal>

#include "simulator/Engine.h"

namespace agk36::simqt {

namespace k = sim::key;

int TerminalKeyForPcKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Shift and the keypad flag are not in this mask, so keypad digits pass through to the cases
    // below.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return 0;
    }
    switch (qtKey) {
        case Qt::Key_7:
            return k::kDigit7;
        case Qt::Key_8:
            return k::kDigit8;
        case Qt::Key_9:
            return k::kDigit9;
        case Qt::Key_4:
            return k::kDigit4;
        case Qt::Key_5:
            return k::kDigit5;
        case Qt::Key_6:
            return k::kDigit6;
        case Qt::Key_1:
            return k::kDigit1;
        case Qt::Key_2:
            return k::kDigit2;
        case Qt::Key_3:
            return k::kDigit3;
        case Qt::Key_0:
            return k::kDigit0;
        case Qt::Key_Period:
            return k::kPoint;
        case Qt::Key_Comma:
            // The keypad's decimal key gives a comma on some layouts.
            return (modifiers & Qt::KeypadModifier) ? k::kPoint : 0;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return k::kEnter;
        case Qt::Key_Backspace:
            return k::kBackSpace;
        case Qt::Key_Space:
            return k::kSpace;
        case Qt::Key_Up:
            return k::kUp;
        case Qt::Key_Down:
            return k::kDown;
        case Qt::Key_Tab:
            return (modifiers & Qt::ShiftModifier) ? 0 : k::kAlpha;
        case Qt::Key_F2:
            return k::kFunction;
        case Qt::Key_Escape:
            return k::kEsc;
        case Qt::Key_Menu:
        case Qt::Key_F10:
            return k::kPower;
        default:
            return 0;
    }
}

// Takes a terminal key, as TerminalKeyForPcKey returns it, not a Qt key.
bool RepeatsWhenHeld(int terminalKey) {
    return terminalKey == k::kBackSpace || terminalKey == k::kUp || terminalKey == k::kDown;
}

// The tap count is the character's place in the key's legend, counted from 1, so this mapping and
// the letters in KeyArtwork's face table must change together.
LetterTaps TapsForCharacter(QChar c) {
    const QChar upper = c.toUpper();
    const char16_t u = upper.unicode();
    if (u >= u'A' && u <= u'Z') {
        // Three letters a key from A to X; Y and Z share the 3 key with the asterisk.
        static constexpr int kKeys[8] = {k::kDigit7, k::kDigit8, k::kDigit9, k::kDigit4,
                                         k::kDigit5, k::kDigit6, k::kDigit1, k::kDigit2};
        // For "n", N has index 13: 13 / 3 picks entry 4, the 5 key, and 13 % 3 + 1 gives 2 taps,
        // the second letter of MNO. Z has index 25 and skips the table, giving 2 taps on the 3
        // key.
        const int index = u - u'A';
        if (index < 24) {
            return {kKeys[index / 3], index % 3 + 1};
        }
        return {k::kDigit3, index - 24 + 1};
    }
    switch (u) {
        case u'*':
            return {k::kDigit3, 3};
        case u'+':
            return {k::kDigit0, 1};
        case u'$':
            return {k::kDigit0, 2};
        case u'/':
            return {k::kDigit0, 3};
        case u'-':
            return {k::kPoint, 1};
        case u'%':
            return {k::kPoint, 2};
        case u':':
            return {k::kPoint, 3};
        default:
            return {};
    }
}

// The strings are returned untranslated: QT_TRANSLATE_NOOP just marks them for the translation
// tools, so whoever shows them has to look them up in the "PcKeyboard" context. The table is
// static, so the pointer stays valid and must not be freed. New lines go before the null pair,
// which is where a reader stops.
const KeyHelpLine* KeyboardHelp() {
    static const KeyHelpLine kLines[] = {
        {QT_TRANSLATE_NOOP("PcKeyboard", "0 - 9 和 . (主键盘或数字小键盘)"),
         QT_TRANSLATE_NOOP("PcKeyboard", "数字键")},
        {QT_TRANSLATE_NOOP("PcKeyboard", "A - Z, * + $ / - % :"),
         QT_TRANSLATE_NOOP("PcKeyboard", "在表单中输入该字母 (自动切换 Alpha)")},
        {"Enter", QT_TRANSLATE_NOOP("PcKeyboard", "确认键")},
        {"Backspace", "BS"},
        {QT_TRANSLATE_NOOP("PcKeyboard", "空格"), "SP"},
        {QT_TRANSLATE_NOOP("PcKeyboard", "↑ ↓"), QT_TRANSLATE_NOOP("PcKeyboard", "↑ ↓")},
        {"Tab", "Alpha"},
        {"F2", "FN"},
        {"Esc", "ESC"},
        {QT_TRANSLATE_NOOP("PcKeyboard", "菜单键或 F10"),
         QT_TRANSLATE_NOOP("PcKeyboard", "PWR (命令菜单)")},
        {nullptr, nullptr},
    };
    return kLines;
}

}  // namespace agk36::simqt
