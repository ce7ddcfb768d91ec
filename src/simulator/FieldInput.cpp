// Characters into the field under the cursor: the data type check, typing with scrolling and
// continuation lines, multi-tap letters and back space.
#include <algorithm>

#include "simulator/Engine.h"

namespace agk36::sim {

namespace {

bool IsDigit(Byte c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(Byte c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool Accepts(Byte type, Byte c) {
    switch (type) {
        case kTypeString:
        case kTypeContinuation:  // whatever the type of the field it continues
            return true;
        case kTypeInteger:
            return IsDigit(c);
        case kTypeReal:
            return IsDigit(c) || c == '.';  // any number of points
        case kTypeLetters:
            return IsLetter(c);
        case kTypeBoolean:
            return c == '0' || c == '1' || c == 'Y' || c == 'N' || c == 'y' || c == 'n';
        default:
            return false;  // no input on this line
    }
}

}  // namespace

bool Engine::CheckChar(Byte c) {
    const FormRecord& f = CurrentForm();
    if (Accepts(f.dataType[std::min<std::size_t>(f.simLine, kFormLineCount - 1)], c)) {
        return true;
    }
    ShowMessage(kMessageDataType);
    return false;
}

void Engine::TypeChar(Byte c) {
    if (!CheckChar(c)) {
        return;  // the message is showing; the character is dropped
    }
    FormRecord& f = CurrentForm();
    const int line = f.simLine;
    FieldState& field = fields_[static_cast<std::size_t>(line)];
    const int index = field.column - field.promptLength;
    if (index < 0 || index >= kMaxFieldLength) {
        return;  // cannot happen with the cursor rules below; never write outside the field
    }
    // No terminator is written: typing over an initial value keeps what follows the cursor.
    field.text[static_cast<std::size_t>(index)] = c;

    const int lastAllowed = field.promptLength + FieldMaxLength(line) - 1;
    if (field.column >= lastAllowed) {
        // The field is full: the cursor stays on its last character, which further keys replace.
    } else if (field.column < LastColumn()) {
        ++field.column;
    } else if (line + 1 < kFormLineCount &&
               f.dataType[static_cast<std::size_t>(line + 1)] == kTypeContinuation) {
        // Typing goes on at the start of the continuation line; this line's cursor stays on its
        // last cell.
        f.simLine = static_cast<Byte>(line + 1);
        ShowForm(currentTarget_);
        return;
    } else {
        // The field scrolls left by one cell; the cursor stays in the row's last field cell.
        ++field.column;
        ++field.scroll;
    }
    RedrawFormLine(line);
    PlaceCursor();
    MarkRow(line);
}

void Engine::TapLetter(Byte base) {
    pendingTicks_ = 0;
    // A letter can only be pending from this same key: any other key adds it first.
    tapPhase_ = display_.letterPending ? (tapPhase_ + 1) % 3 : 0;
    Byte letter = 0;
    switch (base) {
        case 'Y':
            letter = static_cast<Byte>("YZ*"[tapPhase_]);
            break;
        case '+':
            letter = static_cast<Byte>("+$/"[tapPhase_]);
            break;
        case '-':
            letter = static_cast<Byte>("-%:"[tapPhase_]);
            break;
        default:
            letter = static_cast<Byte>(base + tapPhase_);
            break;
    }
    display_.pendingLetter = letter;
    display_.letterPending = true;
    repaint_.pendingLetter = true;
}

void Engine::AddPendingLetter() {
    display_.letterPending = false;
    const Byte letter = display_.pendingLetter;
    display_.pendingLetter = 0;
    TypeChar(letter);
}

void Engine::BackSpace() {
    FormRecord& f = CurrentForm();
    const int line = f.simLine;
    FieldState& field = fields_[static_cast<std::size_t>(line)];
    const int promptLength = field.promptLength;
    const int lastAllowed = promptLength + FieldMaxLength(line) - 1;
    const int index = field.column - promptLength;
    const auto at = [&](int i) -> Byte& { return field.text[static_cast<std::size_t>(i)]; };

    if (field.scroll == 0 && field.column <= promptLength) {
        // At the start of the field: a continuation line hands the cursor back to the line
        // above, onto its last cell; anywhere else there is nothing to remove.
        if (line > 0 && f.dataType[static_cast<std::size_t>(line)] == kTypeContinuation) {
            f.simLine = static_cast<Byte>(line - 1);
            ShowForm(currentTarget_);
        }
        return;
    }
    if (index < 0 || index >= kMaxFieldLength) {
        return;
    }
    const bool onCharacter = at(index) != 0;
    const bool onLastCharacter =
        onCharacter && (index + 1 >= kMaxFieldLength || at(index + 1) == 0);
    if ((field.scroll == 0 && field.column >= lastAllowed && onCharacter) || onLastCharacter) {
        // The cursor sits on the last character (a full field, a field scrolled to its maximum
        // length, the line's last cell after coming back from its continuation line, the end of
        // an initial value): that character goes and the cursor keeps its cell, so one key never
        // removes two characters.
        at(index) = 0;
    } else {
        --field.column;
        if (field.scroll > 0) {
            --field.scroll;  // the field scrolls back right; the cursor keeps its cell
        }
        // After the last character this removes it; inside an initial value it removes the
        // character before the cursor and everything after it.
        at(field.column - promptLength) = 0;
    }
    RedrawFormLine(line);
    PlaceCursor();
    MarkRow(line);
}

}  // namespace agk36::sim
