// simulate: runs the terminal simulator without a window. The template is read as Open reads
// it, then prepared as the editor's OK leaves it (forms normalised, continuation lengths and the
// system menu's size derived, back on the main menu); then the keys are pressed in order and the
// final screen is printed, as a framed view of the display or as one JSON object.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "seams/Clock.h"
#include "simulator/Engine.h"
#include "simulator/VirtualTimer.h"
#include "template/FormRules.h"
#include "template/Template.h"

namespace agk36::cli {

namespace {

constexpr char kUsage[] =
    "TEMPLATE [--keys \"K K ...\"] [--time YYYY-MM-DDTHH:MM:SS] [--json]\n"
    "  K is a key code 1 to 20 as numbered on the terminal picture, or wait:MS to let MS\n"
    "  milliseconds of simulated time pass (at most one day per wait).";

constexpr std::uint64_t kLongestWaitMs = 24ull * 60 * 60 * 1000;

// One step of a key script: a key press, or time passing.
struct Step {
    int key = 0;  // 1 to 20; 0 for a wait
    std::uint64_t waitMs = 0;
};

// Message boxes answered at once and posted commands, kept for the output.
class RecordingPrompts : public Prompts {
public:
    struct Message {
        std::string caption;
        std::string text;
    };
    std::vector<Message> messages;
    std::vector<int> commands;

    Answer ShowMessage(const std::string& caption, const std::string& text, MessageIcon,
                       MessageButtons buttons) override {
        messages.push_back({caption, text});
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void PostCommand(int commandId) override { commands.push_back(commandId); }
    void OpenInViewer(const std::string&) override {}
};

bool ParseNumber(std::string_view text, std::uint64_t& value) {
    if (text.empty() || text.size() > 15) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Parses a key script; on a bad token prints what is wrong with it and where.
std::optional<std::vector<Step>> ParseKeys(const std::string& script) {
    std::vector<Step> steps;
    std::istringstream in(script);
    std::string token;
    int position = 0;
    while (in >> token) {
        ++position;
        std::uint64_t value = 0;
        if (token.rfind("wait:", 0) == 0) {
            if (!ParseNumber(std::string_view(token).substr(5), value)) {
                std::fprintf(stderr,
                             "agk36 simulate: bad wait '%s' (token %d of --keys): wait:MS takes "
                             "a whole number of milliseconds, e.g. wait:700\n",
                             token.c_str(), position);
                return std::nullopt;
            }
            if (value > kLongestWaitMs) {
                std::fprintf(stderr,
                             "agk36 simulate: wait '%s' (token %d of --keys) is longer than one "
                             "day (%llu ms)\n",
                             token.c_str(), position,
                             static_cast<unsigned long long>(kLongestWaitMs));
                return std::nullopt;
            }
            steps.push_back({0, value});
            continue;
        }
        if (!ParseNumber(token, value) || value < 1 || value > 20) {
            std::fprintf(stderr,
                         "agk36 simulate: bad key '%s' (token %d of --keys): a key is a key code "
                         "1 to 20 (1 to 12 the upper block, 13 BS, 14 SP, 15 up, 16 down, "
                         "17 Alpha, 18 FN, 19 ESC, 20 power) or wait:MS\n",
                         token.c_str(), position);
            return std::nullopt;
        }
        steps.push_back({static_cast<int>(value), 0});
    }
    return steps;
}

bool ParseTwoDigits(std::string_view s, std::size_t at, int& value) {
    if (at + 2 > s.size() || s[at] < '0' || s[at] > '9' || s[at + 1] < '0' || s[at + 1] > '9') {
        return false;
    }
    value = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// YYYY-MM-DDTHH:MM:SS, a real date and time of day.
std::optional<LocalTime> ParseTime(std::string_view s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':') {
        return std::nullopt;
    }
    int century = 0;
    int yearInCentury = 0;
    LocalTime t;
    if (!ParseTwoDigits(s, 0, century) || !ParseTwoDigits(s, 2, yearInCentury) ||
        !ParseTwoDigits(s, 5, t.month) || !ParseTwoDigits(s, 8, t.day) ||
        !ParseTwoDigits(s, 11, t.hour) || !ParseTwoDigits(s, 14, t.minute) ||
        !ParseTwoDigits(s, 17, t.second)) {
        return std::nullopt;
    }
    t.year = century * 100 + yearInCentury;
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    // The day of the week follows from the date.
    return LocalTimeFromEpochMs(EpochMsFromLocalTime(t));
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string ClockUtf8(const sim::DisplayModel& d) {
    return Cp936ToUtf8(d.ClockText());
}

void PrintJson(const sim::Engine& engine, const RecordingPrompts& prompts) {
    const sim::DisplayModel& d = engine.Display();
    std::string out = "{\n";
    out += "  \"state\": " + JsonString(sim::StateName(engine.State())) + ",\n";
    out += "  \"rows\": [";
    for (int r = 0; r < sim::kDisplayRowCount; ++r) {
        out += (r == 0 ? "" : ", ") + JsonString(Cp936ToUtf8(d.RowText(r)));
    }
    out += "],\n";
    out +=
        "  \"clock\": " + (d.clockShown ? JsonString(ClockUtf8(d)) : std::string("null")) + ",\n";
    out += "  \"highlightRow\": " + std::to_string(d.highlightRow) + ",\n";
    out += "  \"cursor\": " +
           (d.cursorShown ? "{\"row\": " + std::to_string(d.cursorRow) +
                                ", \"column\": " + std::to_string(d.cursorColumn) + "}"
                          : std::string("null")) +
           ",\n";
    out += std::string("  \"alphaMode\": ") + (d.alphaMode ? "true" : "false") + ",\n";
    out += "  \"pendingLetter\": " +
           (d.letterPending ? JsonString(std::string(1, static_cast<char>(d.pendingLetter)))
                            : std::string("null")) +
           ",\n";
    out += "  \"currentTarget\": " + std::to_string(engine.CurrentTarget()) + ",\n";
    out += "  \"formCounter\": " + std::to_string(engine.FormCounter()) + ",\n";
    out += "  \"systemMenuCount\": " + std::to_string(engine.SystemMenuCount()) + ",\n";
    out += "  \"messages\": [";
    for (std::size_t i = 0; i < prompts.messages.size(); ++i) {
        out += (i == 0 ? "" : ", ") + std::string("{\"caption\": ") +
               JsonString(prompts.messages[i].caption) +
               ", \"text\": " + JsonString(prompts.messages[i].text) + "}";
    }
    out += "],\n";
    out += "  \"commands\": [";
    for (std::size_t i = 0; i < prompts.commands.size(); ++i) {
        out += (i == 0 ? "" : ", ") + std::to_string(prompts.commands[i]);
    }
    out += "]\n}\n";
    std::fputs(out.c_str(), stdout);
}

// A row for the framed view: UTF-8, padded to the row's 20 cells (a Chinese character is two
// bytes and two cells), control bytes shown as blanks so the frame stays straight.
std::string FramedRow(std::string_view bytes) {
    std::string clean(bytes);
    for (char& ch : clean) {
        if (static_cast<unsigned char>(ch) < 0x20) {
            ch = ' ';
        }
    }
    return Cp936ToUtf8(clean) + std::string(sim::kDisplayColumnCount - clean.size(), ' ');
}

void PrintFramed(const sim::Engine& engine, const RecordingPrompts& prompts) {
    const sim::DisplayModel& d = engine.Display();
    const std::string edge = "+" + std::string(sim::kDisplayColumnCount, '-') + "+\n";
    std::string out = edge;
    for (int r = 0; r < sim::kDisplayRowCount; ++r) {
        const bool clock = r == sim::kClockRow && d.clockShown;
        out += "|" + FramedRow(clock ? d.ClockText() : d.RowText(r)) + "|";
        if (d.highlightRow == r + 1) {
            out += " <";
        }
        out += "\n";
    }
    out += edge;
    out += std::string("state: ") + sim::StateName(engine.State()) + "\n";
    if (d.cursorShown) {
        out += "cursor: row " + std::to_string(d.cursorRow) + ", column " +
               std::to_string(d.cursorColumn) + "\n";
    }
    if (d.alphaMode) {
        out += "alphabet mode: on\n";
    }
    if (d.letterPending) {
        out += std::string("pending letter: ") + static_cast<char>(d.pendingLetter) + "\n";
    }
    out += "forms completed: " + std::to_string(engine.FormCounter()) + "\n";
    for (const auto& m : prompts.messages) {
        out += "message: " + m.caption + ": " + m.text + "\n";
    }
    for (int id : prompts.commands) {
        out += "posted command: " + std::to_string(id) +
               (id == sim::kNewCommandId ? " (New)" : "") + "\n";
    }
    std::fputs(out.c_str(), stdout);
}

int UsageError(const char* what, const std::string& detail) {
    std::fprintf(stderr, "agk36 simulate: %s%s\nusage: agk36 simulate %s\n", what, detail.c_str(),
                 kUsage);
    return 2;
}

}  // namespace

int RunSimulate(const Args& args) {
    std::optional<std::string> templatePath;
    std::string keys;
    std::optional<std::string> timeText;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](const char* option) -> std::optional<std::string> {
            const std::string prefix = std::string(option) + "=";
            if (a.rfind(prefix, 0) == 0) {
                return a.substr(prefix.size());
            }
            if (a == option && i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (a == "--json") {
            json = true;
        } else if (a == "--keys" || a.rfind("--keys=", 0) == 0) {
            const auto v = value("--keys");
            if (!v) {
                return UsageError("--keys needs a list of keys", "");
            }
            keys += " " + *v;
        } else if (a == "--time" || a.rfind("--time=", 0) == 0) {
            timeText = value("--time");
            if (!timeText) {
                return UsageError("--time needs a date and time", "");
            }
        } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
            return UsageError("unknown option ", "'" + a + "'");
        } else if (templatePath) {
            return UsageError("one template only; extra argument ", "'" + a + "'");
        } else {
            templatePath = a;
        }
    }
    if (!templatePath) {
        return UsageError("no template file given", "");
    }
    const std::optional<std::vector<Step>> steps = ParseKeys(keys);
    if (!steps) {
        return 2;
    }
    LocalTime start = SystemClock().LocalNow();
    if (timeText) {
        const std::optional<LocalTime> parsed = ParseTime(*timeText);
        if (!parsed) {
            return UsageError(
                "bad --time ",
                "'" + *timeText + "': expected YYYY-MM-DDTHH:MM:SS, e.g. 2024-12-09T08:05:00");
        }
        start = *parsed;
    }
    start.millisecond = 0;

    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(*templatePath, t)) {
        return 1;
    }
    // What the editor sheet's OK does before the simulator shows its main menu again.
    NormalizeForms(t);
    const int systemMenuCount = DeriveContinuations(t);

    ManualClock clock(start);
    RecordingPrompts prompts;
    sim::Engine engine(t, clock, prompts);
    sim::VirtualTimer timer(engine, clock);
    engine.SetSystemMenuCount(systemMenuCount);
    engine.HandleKey(sim::key::kBackToMainMenu);
    for (const Step& step : *steps) {
        if (step.key != 0) {
            engine.PressKey(step.key);
        } else {
            timer.LetTimePass(step.waitMs);
        }
    }
    if (json) {
        PrintJson(engine, prompts);
    } else {
        PrintFramed(engine, prompts);
    }
    return 0;
}

}  // namespace agk36::cli
