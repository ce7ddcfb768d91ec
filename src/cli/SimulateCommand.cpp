// simulate: runs the terminal simulator without a window. The template is read as Open reads
// it, then prepared as the editor's OK leaves it (forms normalised, continuation lengths and the
// system menu's size derived, back on the main menu); then the keys are pressed in order and the
// final screen is printed, as a framed view of the display or as one JSON object.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "Messages.h"
#include "seams/Clock.h"
#include "shell/CommandIds.h"
#include "simulator/Engine.h"
#include "simulator/VirtualTimer.h"
#include "template/FormRules.h"
#include "template/Template.h"

namespace agk36::cli {

namespace {

constexpr std::uint64_t kLongestWaitMs = 24ull * 60 * 60 * 1000;

// One step of a key script: a key press, or time passing.
struct Step {
    int key = 0;  // 1 to 20; 0 for a wait
    std::uint64_t waitMs = 0;
};

// Message boxes answered at once and posted commands, kept for the output.
class RecordingPrompts : public Prompts {
public:
    struct ShownMessage {
        std::string caption;
        std::string text;
    };
    std::vector<ShownMessage> messages;
    std::vector<int> commands;

    Answer ShowMessage(const agk36::Message& caption, const agk36::Message& text, MessageIcon,
                       MessageButtons buttons) override {
        // The simulator's own words, as the terminal's program shows them.
        messages.push_back({MessageText(caption), MessageText(text)});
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

// Parses a key script; on a bad token says what is wrong with it and where.
std::optional<std::vector<Step>> ParseKeys(const std::string& script, Message& problem) {
    std::vector<Step> steps;
    std::istringstream in(script);
    std::string token;
    int position = 0;
    while (in >> token) {
        ++position;
        std::uint64_t value = 0;
        if (token.rfind("wait:", 0) == 0) {
            if (!ParseNumber(std::string_view(token).substr(5), value)) {
                problem = Message(MessageId::CliBadWait, token, position);
                return std::nullopt;
            }
            if (value > kLongestWaitMs) {
                problem = Message(MessageId::CliWaitTooLong, token, position, kLongestWaitMs);
                return std::nullopt;
            }
            steps.push_back({0, value});
            continue;
        }
        if (!ParseNumber(token, value) || value < 1 || value > 20) {
            problem = Message(MessageId::CliBadKey, token, position);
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

// One JSON value as text, written by QJsonDocument (which takes care of the escapes). The
// document writes arrays and objects only, so the value goes in as a one-element array and comes
// out of its brackets. The object around the values is laid out here, so its keys stay in the
// documented order (a QJsonObject would sort them).
std::string JsonText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

std::string JsonString(const std::string& utf8) {
    return JsonText(QJsonValue(QString::fromStdString(utf8)));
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
    out += "  \"clock\": " +
           (d.clockShown ? JsonString(ClockUtf8(d)) : JsonText(QJsonValue(QJsonValue::Null))) +
           ",\n";
    out += "  \"highlightRow\": " + JsonText(d.highlightRow) + ",\n";
    out += "  \"cursor\": " +
           (d.cursorShown ? "{\"row\": " + JsonText(d.cursorRow) +
                                ", \"column\": " + JsonText(d.cursorColumn) + "}"
                          : JsonText(QJsonValue(QJsonValue::Null))) +
           ",\n";
    out += "  \"alphaMode\": " + JsonText(QJsonValue(d.alphaMode)) + ",\n";
    out += "  \"pendingLetter\": " +
           JsonText(d.letterPending
                        ? QJsonValue(QString(QChar::fromLatin1(static_cast<char>(d.pendingLetter))))
                        : QJsonValue(QJsonValue::Null)) +
           ",\n";
    out += "  \"currentTarget\": " + JsonText(engine.CurrentTarget()) + ",\n";
    out += "  \"formCounter\": " + JsonText(static_cast<qint64>(engine.FormCounter())) + ",\n";
    out += "  \"systemMenuCount\": " + JsonText(engine.SystemMenuCount()) + ",\n";
    out += "  \"messages\": [";
    for (std::size_t i = 0; i < prompts.messages.size(); ++i) {
        out += (i == 0 ? "" : ", ") + std::string("{\"caption\": ") +
               JsonString(prompts.messages[i].caption) +
               ", \"text\": " + JsonString(prompts.messages[i].text) + "}";
    }
    out += "],\n";
    out += "  \"commands\": [";
    for (std::size_t i = 0; i < prompts.commands.size(); ++i) {
        out += (i == 0 ? "" : ", ") + JsonText(prompts.commands[i]);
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
    const auto line = [&out](const Message& message) { out += MessageLine(message) + "\n"; };
    line(Message(MessageId::SimState, sim::StateName(engine.State())));
    if (d.cursorShown) {
        line(Message(MessageId::SimCursor, d.cursorRow, d.cursorColumn));
    }
    if (d.alphaMode) {
        line(Message(MessageId::SimAlphabetMode));
    }
    if (d.letterPending) {
        line(Message(MessageId::SimPendingLetter,
                     std::string(1, static_cast<char>(d.pendingLetter))));
    }
    line(Message(MessageId::SimFormsCompleted, engine.FormCounter()));
    for (const auto& m : prompts.messages) {
        line(Message(MessageId::SimMessage, m.caption, m.text));
    }
    for (int id : prompts.commands) {
        line(Message(id == command::kNew ? MessageId::SimPostedNew : MessageId::SimPostedCommand,
                     id));
    }
    std::fputs(out.c_str(), stdout);
}

}  // namespace

int RunSimulate(const CommandCall& call) {
    const std::string templatePath = call.Argument(0);
    std::string keys;
    for (const std::string& list : call.Values("keys")) {
        keys += " " + list;
    }
    const bool json = call.IsSet("json");
    Message problem;
    const std::optional<std::vector<Step>> steps = ParseKeys(keys, problem);
    if (!steps) {
        return call.UsageError(problem);
    }
    LocalTime start = SystemClock().LocalNow();
    if (call.IsSet("time")) {
        const std::string timeText = call.Value("time");
        const std::optional<LocalTime> parsed = ParseTime(timeText);
        if (!parsed) {
            return call.UsageError(Message(MessageId::CliBadTime, timeText));
        }
        start = *parsed;
    }
    start.millisecond = 0;

    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, templatePath, t)) {
        return kExitFailure;
    }
    // What the editor sheet's OK does before the simulator shows its main menu again.
    NormalizeForms(t);
    const int systemMenuCount = DeriveContinuations(t);

    ManualClock clock(start);
    RecordingPrompts prompts;
    sim::Engine engine(t, clock, prompts);
    // Reported as the desktop program would carry it out: its New command, posted.
    engine.SetNewTemplateRequest([&prompts] { prompts.PostCommand(command::kNew); });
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
    return kExitSuccess;
}

}  // namespace agk36::cli
