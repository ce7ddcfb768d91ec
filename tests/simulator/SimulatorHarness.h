// A running simulator for tests: a template to fill in, a manual clock, scripted prompts, the
// engine and its virtual timer, key scripts with readable key names, and the display decoded to
// UTF-8 (with iconv, or Windows' own code page 936, so the core tests need no Qt).
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/Engine.h"
#include "simulator/VirtualTimer.h"
#include "support/ScriptedPrompts.h"
#include "template/Template.h"

namespace agk36::sim::testing {

#ifdef _WIN32
// Through UTF-16, with Windows' code page 936 (GBK).
inline std::string Convert(std::string_view in, UINT from, UINT to) {
    if (in.empty()) {
        return {};
    }
    const int inSize = static_cast<int>(in.size());
    std::wstring wide(in.size(), L'\0');
    const int n = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, in.data(), inSize, wide.data(),
                                      static_cast<int>(wide.size()));
    if (n <= 0) {
        throw std::runtime_error("cannot convert '" + std::string(in) + "'");
    }
    std::string output(in.size() * 4, '\0');
    BOOL lost = FALSE;
    const int m =
        WideCharToMultiByte(to, 0, wide.data(), n, output.data(), static_cast<int>(output.size()),
                            nullptr, to == CP_UTF8 ? nullptr : &lost);
    if (m <= 0 || lost) {
        throw std::runtime_error("cannot convert '" + std::string(in) + "'");
    }
    output.resize(static_cast<std::size_t>(m));
    return output;
}

// Code page 936 bytes of a UTF-8 text, and back.
inline std::string Gbk(std::string_view utf8) {
    return Convert(utf8, CP_UTF8, 936);
}
inline std::string Utf8(std::string_view gbk) {
    return Convert(gbk, 936, CP_UTF8);
}
#else
inline std::string Convert(std::string_view in, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("iconv_open failed");
    }
    std::string input(in);
    std::string output(input.size() * 4 + 4, '\0');
    char* inPtr = input.data();
    std::size_t inLeft = input.size();
    char* outPtr = output.data();
    std::size_t outLeft = output.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("cannot convert '" + input + "'");
    }
    output.resize(output.size() - outLeft);
    return output;
}

// Code page 936 bytes of a UTF-8 text, and back.
inline std::string Gbk(std::string_view utf8) {
    return Convert(utf8, "UTF-8", "GBK");
}
inline std::string Utf8(std::string_view gbk) {
    return Convert(gbk, "GBK", "UTF-8");
}
#endif

template <std::size_t N>
void SetText(std::array<Byte, N>& field, std::string_view utf8) {
    const std::string bytes = Gbk(utf8);
    field.fill(0);
    std::memcpy(field.data(), bytes.data(), std::min(bytes.size(), N));
}

// One form line: data type, prompt, maximum and minimum length.
inline void SetLine(FormRecord& f, int line, Byte type, std::string_view prompt = "",
                    int maxLength = kMaxFieldLength, int minLength = 0) {
    const auto k = static_cast<std::size_t>(line);
    f.dataType[k] = type;
    SetText(f.prompt[k], prompt);
    f.maxLength[k] = static_cast<Byte>(maxLength);
    f.minLength[k] = static_cast<Byte>(minLength);
}

inline void SetInitialValue(FormRecord& f, int line, std::string_view utf8) {
    f.initialValueOn[static_cast<std::size_t>(line)] = 1;
    SetText(f.initialValue[static_cast<std::size_t>(line)], utf8);
}

// A menu with the given items (an empty string is a blank slot) and item targets.
inline void SetMenu(MenuRecord& m, std::string_view title, const std::vector<std::string>& items,
                    const std::vector<int>& targets, int escTarget = 0) {
    m.showTitle = title.empty() ? 0 : 1;
    SetText(m.title, title);
    for (std::size_t i = 0; i < items.size(); ++i) {
        SetText(m.itemText[i], items[i]);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        m.itemTarget[i] = static_cast<Byte>(targets[i]);
    }
    m.escTarget = static_cast<Byte>(escTarget);
}

// Key names for scripts: d0 to d9 are the keys printed with that digit, then the named keys; a
// plain number is a key code; wait:MS lets time pass.
inline int KeyCode(const std::string& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"d7", 1},     {"d8", 2},     {"d9", 3},  {"d4", 4},   {"d5", 5},
        {"d6", 6},     {"d1", 7},     {"d2", 8},  {"d3", 9},   {"d0", 10},
        {"POINT", 11}, {"ENTER", 12}, {"BS", 13}, {"SP", 14},  {"UP", 15},
        {"DOWN", 16},  {"ALPHA", 17}, {"FN", 18}, {"ESC", 19}, {"PWR", 20},
    };
    for (const auto& [n, code] : kNames) {
        if (name == n) {
            return code;
        }
    }
    return std::stoi(name);
}

class Simulator {
public:
    Template t = ProgramStartTemplate();
    // 9 December, 08:05:00.
    ManualClock clock{LocalTime{2024, 12, 9, 1, 8, 5, 0, 0}};
    agk36::testing::ScriptedPrompts prompts;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<VirtualTimer> timer;
    int newTemplateRequests = 0;  // how often the engine asked for a new template

    // What the editor's OK does at the end: back to the main menu, redrawn in full.
    Engine& Start(int systemMenuCount = 7) {
        engine = std::make_unique<Engine>(t, clock, prompts);
        engine->SetNewTemplateRequest([this] { ++newTemplateRequests; });
        timer = std::make_unique<VirtualTimer>(*engine, clock);
        engine->SetSystemMenuCount(systemMenuCount);
        engine->HandleKey(key::kBackToMainMenu);
        return *engine;
    }

    // Presses keys as the terminal picture does; "wait:MS" lets time pass.
    void Keys(const std::string& script) {
        std::istringstream in(script);
        std::string token;
        while (in >> token) {
            if (token.rfind("wait:", 0) == 0) {
                timer->LetTimePass(std::stoull(token.substr(5)));
            } else {
                engine->PressKey(KeyCode(token));
            }
        }
    }

    std::string Row(int r) const { return Utf8(engine->Display().RowText(r)); }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < kDisplayRowCount; ++r) {
            rows.push_back(Row(r));
        }
        return rows;
    }
    std::string Clock() const { return Utf8(engine->Display().ClockText()); }
    int Highlight() const { return engine->Display().highlightRow; }
    std::pair<int, int> Cursor() const {
        return {engine->Display().cursorRow, engine->Display().cursorColumn};
    }
    std::string State() const { return StateName(engine->State()); }
};

}  // namespace agk36::sim::testing
