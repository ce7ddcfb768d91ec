// Running a form: starting it, drawing it, moving between fields, finishing fields and the form,
// and the message screens.
#include <algorithm>
#include <cstring>

#include "simulator/Engine.h"
#include "simulator/ScreenTexts.h"
#include "template/FieldText.h"
#include "template/FormRules.h"

namespace agk36::sim {

namespace {

constexpr int kCounterDigits = 5;

// A line's text as it is composed before it is fitted into its 20-byte row.
struct LineBuffer {
    std::array<Byte, 96> bytes{};
    int size = 0;
    void Add(Byte b) {
        if (size < static_cast<int>(bytes.size())) {
            bytes[static_cast<std::size_t>(size++)] = b;
        }
    }
};

// The field's characters from `from` on. (What scrolls out to the left has always been typed over
// with single-byte characters, so the left edge never cuts a Chinese character.)
void AddFieldText(LineBuffer& line, const FieldState& field, int from) {
    const std::size_t length = FieldTextLength(field.text.data(), field.text.size());
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < length; ++i) {
        line.Add(field.text[i]);
    }
}

// The first 20 bytes of a composed line. A Chinese character that the row's end would cut in
// half is left out (a blank in its first cell), so a row never ends in half a character.
DisplayRow FitToRow(const LineBuffer& line) {
    DisplayRow row{};
    int i = 0;
    while (i < line.size && i < kDisplayColumnCount) {
        const Byte b = line.bytes[static_cast<std::size_t>(i)];
        if (IsDoubleByteLead(b) && i + 1 < line.size) {
            if (i + 1 >= kDisplayColumnCount) {
                row[static_cast<std::size_t>(i)] = ' ';
                break;
            }
            row[static_cast<std::size_t>(i)] = b;
            row[static_cast<std::size_t>(i + 1)] = line.bytes[static_cast<std::size_t>(i + 1)];
            i += 2;
        } else {
            row[static_cast<std::size_t>(i)] = b;
            ++i;
        }
    }
    return row;
}

}  // namespace

int Engine::LastColumn() {
    return CurrentForm().compactLayout != 0 ? 14 : 19;
}

int Engine::FieldMaxLength(int line) {
    // 0 behaves as 1 (each key replaces the one character); above 50, which only a template file
    // can hold, is read as 50, all the field has room for.
    return std::clamp<int>(CurrentForm().maxLength[static_cast<std::size_t>(line)], 1,
                           kMaxFieldLength);
}

void Engine::StartForm(int target) {
    currentTarget_ = target;
    FormRecord& f = CurrentForm();
    for (int k = 0; k < kFormLineCount; ++k) {
        const auto idx = static_cast<std::size_t>(k);
        FieldState& field = fields_[idx];
        field = FieldState{};
        // At most 19, so that the cursor stays on the row even after a 20-byte prompt from a
        // template file.
        field.promptLength = static_cast<int>(std::min<std::size_t>(
            FieldTextLength(f.prompt[idx].data(), kDisplayColumnCount), kDisplayColumnCount - 1));
        field.column = field.promptLength;
        if (f.initialValueOn[idx] != 0) {
            const std::size_t n =
                FieldTextLength(f.initialValue[idx].data(), f.initialValue[idx].size());
            std::memcpy(field.text.data(), f.initialValue[idx].data(), n);
        }
    }
    f.simLine = static_cast<Byte>(IsDataEntryType(f.dataType[0]) ? 0 : NextField(0));
    display_.highlightRow = 0;
    ShowForm(target);
}

void Engine::RedrawFormLine(int line) {
    const FormRecord& f = CurrentForm();
    const auto idx = static_cast<std::size_t>(line);
    const FieldState& field = fields_[idx];
    const int lastInputLine = std::min<int>(f.lastInputLine, kFormLineCount);
    const Byte type = f.dataType[idx];

    LineBuffer buffer;
    if (line < lastInputLine || type == kTypeContinuation) {
        for (int i = 0; i < field.promptLength; ++i) {
            buffer.Add(f.prompt[idx][static_cast<std::size_t>(i)]);
        }
        // A prompt from a damaged file can be cut inside a Chinese character (at its 19th byte,
        // or by its own end); the half character shows as a blank instead of pairing up with
        // the field's first byte.
        if (EndsInHalfCharacter(f.prompt[idx].data(),
                                static_cast<std::size_t>(field.promptLength))) {
            buffer.bytes[static_cast<std::size_t>(field.promptLength - 1)] = ' ';
        }
        if (type == kTypeCounter && line < lastInputLine) {
            // The display has five digits for the counter; past 99999 it shows the last five.
            std::uint32_t shown = formCounter_ % 100000;
            std::array<Byte, kCounterDigits> digits{};
            for (int d = kCounterDigits - 1; d >= 0; --d) {
                digits[static_cast<std::size_t>(d)] = static_cast<Byte>('0' + shown % 10);
                shown /= 10;
            }
            for (Byte d : digits) {
                buffer.Add(d);
            }
        }
        AddFieldText(buffer, field, field.scroll);
    } else if (type != kTypeNone) {
        const std::size_t n = FieldTextLength(f.prompt[idx].data(), kDisplayColumnCount);
        for (std::size_t i = 0; i < n; ++i) {
            buffer.Add(f.prompt[idx][i]);
        }
    }
    display_.rows[idx] = FitToRow(buffer);
}

void Engine::PlaceCursor() {
    FormRecord& f = CurrentForm();
    if (f.simLine >= kFormLineCount) {
        f.simLine = 0;
    }
    const FieldState& field = fields_[f.simLine];
    display_.cursorRow = f.simLine;
    display_.cursorColumn = field.column - field.scroll;
}

void Engine::ShowForm(int target) {
    SetState(EngineState::FormEntry);
    currentTarget_ = target;
    for (int k = 0; k < kFormLineCount; ++k) {
        RedrawFormLine(k);
    }
    PlaceCursor();
    MarkWholeDisplay();
}

void Engine::FormKey(int code) {
    static constexpr Byte kDigits[] = {'7', '8', '9', '4', '5', '6', '1', '2', '3', '0', '.'};
    static constexpr Byte kLetterBases[] = {'A', 'D', 'G', 'J', 'M', 'P', 'S', 'V', 'Y', '+', '-'};
    if (code >= key::kDigit7 && code <= key::kPoint) {
        const auto idx = static_cast<std::size_t>(code - key::kDigit7);
        if (display_.alphaMode) {
            TapLetter(kLetterBases[idx]);
        } else {
            TypeChar(kDigits[idx]);
        }
        return;
    }
    switch (code) {
        case key::kEnter:
            FinishField();
            break;
        case key::kBackSpace:
            BackSpace();
            break;
        case key::kSpace:
            TypeChar(' ');
            break;
        case key::kUp:
            MoveToPreviousField();
            break;
        case key::kEsc:
            GoToTarget(CurrentForm().escTarget, false);
            break;
        default:
            // Down never gets here; Alpha, FN and the power key do nothing in a form.
            break;
    }
}

int Engine::NextField(int line) const {
    const FormRecord& f = FormOf(currentTarget_);
    const int last = std::min<int>(f.lastInputLine, kFormLineCount);
    if (line >= last - 1) {
        return line;
    }
    int next = -1;
    for (int i = line + 1; i < last; ++i) {
        if (IsDataEntryType(f.dataType[static_cast<std::size_t>(i)])) {
            next = i;
            break;
        }
    }
    if (next < 0) {
        return line;
    }
    // The cursor lands on the field, or on the last of up to two following lines that already
    // hold text, such as continuation lines holding the rest of that field.
    const auto holdsText = [&](int i) { return fields_[static_cast<std::size_t>(i)].text[0] != 0; };
    const auto endsField = [&](int i) {
        const Byte type = f.dataType[static_cast<std::size_t>(i)];
        return type <= kTypeLetters || type == kTypeBoolean;
    };
    if (next + 1 >= kFormLineCount || endsField(next + 1) || !holdsText(next + 1)) {
        return next;
    }
    if (next + 2 >= kFormLineCount || endsField(next + 2)) {
        return next + 1;
    }
    return holdsText(next + 2) ? next + 2 : next + 1;
}

int Engine::PreviousField(int line) const {
    const FormRecord& f = FormOf(currentTarget_);
    int first = line;
    while (first > 0 && f.dataType[static_cast<std::size_t>(first)] == kTypeContinuation) {
        --first;
    }
    return first == 0 ? line : first - 1;
}

void Engine::MoveToPreviousField() {
    FormRecord& f = CurrentForm();
    const int line = f.simLine;
    if (line == 0) {
        return;
    }
    const int previous = PreviousField(line);
    if (previous != line) {
        f.simLine = static_cast<Byte>(previous);
        ShowForm(currentTarget_);
    }
}

void Engine::FinishField() {
    FormRecord& f = CurrentForm();
    const int line = f.simLine;
    const auto idx = static_cast<std::size_t>(line);
    const FieldState& field = fields_[idx];
    if (FieldTextLength(field.text.data(), field.text.size()) < f.minLength[idx]) {
        ShowMessage(kMessageTooShort);
        return;
    }
    const int last = std::min<int>(f.lastInputLine, kFormLineCount);
    for (int i = line + 1; i < last; ++i) {
        if (IsDataEntryType(f.dataType[static_cast<std::size_t>(i)])) {
            const int next = NextField(line);
            if (next != line) {
                f.simLine = static_cast<Byte>(next);
                ShowForm(currentTarget_);
            }
            return;
        }
    }
    // The form is complete. The simulator keeps no data; it only counts the form.
    ++formCounter_;
    GoToTarget(f.nextTarget, true);
}

void Engine::ShowMessage(int kind) {
    const int index = std::clamp(kind, kMessageDataType, kMessagePrefix) - 1;
    SetRowText(4, text::kAsteriskRow);
    SetRowText(5, text::kFormMessageTexts[index]);
    SetRowText(6, text::kPressAnyKeyText);
    SetRowText(7, text::kAsteriskRow);
    SetState(EngineState::FormMessage);
    MarkWholeDisplay();
}

}  // namespace agk36::sim
