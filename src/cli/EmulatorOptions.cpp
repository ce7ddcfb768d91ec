/*
 * Turns the switches of the emulator command into one EmulatorOptions value. ParseEmulatorOptions
 * walks the option names in the order given and pairs each with its next value; small parsers
 * check numbers, packet specs and escaped texts, and a record file is read on the spot. Faults are
 * appended to the terminal's lists in that same order, while most other switches overwrite a
 * field. The first wrong value prints a message and ends the walk with nothing returned, and
 * failureStatus tells a usage error from a file that could not be used.
 */
#include "EmulatorOptions.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "link/PortTables.h"

namespace agk36::cli {

namespace {

// Accepts plain decimal digits, so signs, spaces and an empty text are refused. The limit of nine
// digits keeps the value at 999999999 or below, which fits a long even where that has 32 bits.
// When the number is above max, value has been written although the result is false.
bool ParseNumber(const std::string& text, long max, long& value) {
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::atol(text.c_str());
    return value <= max;
}

// "7", "7x4", "handshake", "handshakex2": the packet and how often (0 when not given).
bool ParsePacket(const std::string& text, int& packet, int& times) {
    std::string head = text;
    times = 0;
    const std::size_t x = text.rfind('x');
    // An x counts as a separator only when something follows it. "7x4" gives packet 7 and times 4;
    // "7x" keeps its x in the head and then fails as a number, and "x4" fails because its head is
    // empty.
    if (x != std::string::npos && x + 1 < text.size()) {
        long n = 0;
        if (!ParseNumber(text.substr(x + 1), 100000, n)) {
            return false;
        }
        times = static_cast<int>(n);
        head = text.substr(0, x);
    }
    if (head == "handshake") {
        packet = kHandshakePacket;
        return true;
    }
    long n = 0;
    if (!ParseNumber(head, 1000000, n)) {
        return false;
    }
    packet = static_cast<int>(n);
    return true;
}

// \r, \n, \\ and \xHH in a reply text.
std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is; before any
        // character not handled below it makes the whole text invalid.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'r') {
            out += '\r';
        } else if (c == 'n') {
            out += '\n';
        } else if (c == '\\') {
            out += '\\';
        } else if (c == 'x') {
            // i stands on the x, so the digits are the next two characters. At the end of the text
            // substr returns fewer, which the size test catches: "\x0D" becomes one CR byte, while
            // "\x4" is refused.
            const std::string hex = text.substr(i + 1, 2);
            if (hex.size() != 2 ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                return std::nullopt;
            }
            out += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// One record per line; a CR before the LF belongs to the line end.
std::optional<std::vector<std::vector<Byte>>> ReadRecords(const CommandCall& call,
                                                          const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        call.Fail(path, Message(MessageId::CliCannotRead));
        return std::nullopt;
    }
    // The file is read whole in binary mode, so the bytes of a record, zero bytes included, arrive
    // unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<Byte>> records;
    std::size_t start = 0;
    int line = 0;
    // "A", CR, LF, "B" gives the records "A" and "B", with or without a final LF, because the loop
    // ends once start reaches the size. An empty line in between gives an empty record.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string record = bytes.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!record.empty() && record.back() == '\r') {
            record.pop_back();
        }
        // One trailing CR is already gone, so any CR found here lies inside the record. It is
        // refused with the same message as a record longer than kMaxRecordData, and the line
        // number in it counts from 1.
        if (record.find('\r') != std::string::npos || record.size() > kMaxRecordData) {
            call.Fail(path, Message(MessageId::CliRecordTooLong, line, kMaxRecordData));
            return std::nullopt;
        }
        records.emplace_back(record.begin(), record.end());
    }
    return records;
}

}  // namespace

std::optional<EmulatorOptions> ParseEmulatorOptions(const CommandCall& call, int& failureStatus) {
    EmulatorOptions o;
    // Usage is the assumed failure; reading the record file is the one step that changes it. On
    // success the value carries no meaning.
    failureStatus = kExitUsage;
    // Prints the problem with the usage and yields the empty result, so a branch can report and
    // leave in one statement.
    auto fail = [&](const Message& problem) -> std::optional<EmulatorOptions> {
        call.UsageError(problem);
        return std::nullopt;
    };
    // Accepts a rate that SpeedIndexForRate knows and leaves speed untouched otherwise. The upper
    // limit is tested first, so the cast to 32 bits loses nothing.
    auto speedOf = [](const std::string& text, std::uint32_t& speed) {
        long n = 0;
        if (!ParseNumber(text, 10000000, n) || !SpeedIndexForRate(static_cast<std::uint32_t>(n))) {
            return false;
        }
        speed = static_cast<std::uint32_t>(n);
        return true;
    };
    std::string speeds;
    // Joins the known rates with commas once, for the error messages of both speed switches.
    for (const SpeedEntry& s : kSpeeds) {
        speeds += (speeds.empty() ? "" : ", ") + std::to_string(s.bitsPerSecond);
    }
    // The faults are kept in the order they were given, so the options are walked in that
    // order, each value taken from the option's own list.
    std::map<std::string, std::size_t> taken;
    for (const QString& name : call.OptionNamesInOrder()) {
        const std::string a = "--" + name.toStdString();
        // The front end's own options: it has set the language and answered --help.
        if (a == "--lang" || a == "--help" || a == "--h") {
            continue;
        }
        if (a == "--silent") {
            o.terminal.silent = true;
            continue;
        }
        if (a == "--cradle") {
            // The cradle switches may come in any order. Each creates the cradle if there is none
            // yet and otherwise leaves it alone, so a later --cradle does not undo an earlier
            // --cradle-noisy or --cradle-speed.
            if (!o.cradle) {
                o.cradle = CradleBehaviour{};
            }
            continue;
        }
        if (a == "--cradle-noisy") {
            if (!o.cradle) {
                o.cradle = CradleBehaviour{};
            }
            o.cradle->noisy = true;
            continue;
        }
        const std::vector<std::string> values = call.Values(name.toLatin1().constData());
        // Counts the values already used for this option name. For "--nak 3 --no-answer 5 --nak 7"
        // the first --nak takes value 0 of its list, the 3, and the second takes value 1, the 7,
        // so the faults are stored as 3, 5, 7.
        std::size_t& index = taken[a];
        if (index >= values.size()) {
            continue;  // the help switch, which the front end answered
        }
        const std::string& v = values[index++];
        // Filled by the parsers inside the branch conditions below. A bad number makes its own
        // branch fail, no later branch matches the name, and the final else reports it:
        // "--reply-delay 60001" ends there because 60000 is the limit.
        long n = 0;
        int packet = 0;
        int times = 0;
        if (a == "--records") {
            auto records = ReadRecords(call, v);
            if (!records) {
                failureStatus = kExitFailure;
                return std::nullopt;
            }
            // Replaces the whole list, so the last --records wins.
            o.terminal.records = std::move(*records);
        } else if (a == "--save-image") {
            o.saveImagePath = v;
        } else if (a == "--save-lookup") {
            o.saveLookupPath = v;
        } else if (a == "--mode") {
            if (v == "auto") {
                o.terminal.downloadKind = DownloadKind::Auto;
            } else if (v == "program") {
                o.terminal.downloadKind = DownloadKind::Program;
            } else if (v == "lookup") {
                o.terminal.downloadKind = DownloadKind::Lookup;
            } else {
                return fail(Message(MessageId::CliModeValues));
            }
        } else if (a == "--reply-delay" && ParseNumber(v, 60000, n)) {
            o.terminal.replyDelayMs = static_cast<std::uint32_t>(n);
        } else if (a == "--speed") {
            if (!speedOf(v, o.terminal.lineSpeed)) {
                return fail(Message(MessageId::CliSpeedValues, speeds));
            }
        } else if (a == "--cradle-speed") {
            if (!o.cradle) {
                o.cradle = CradleBehaviour{};
            }
            if (!speedOf(v, o.cradle->listenSpeed)) {
                return fail(Message(MessageId::CliCradleSpeedValues, speeds));
            }
        } else if (a == "--exchanges" && ParseNumber(v, 1000000, n)) {
            o.exchanges = static_cast<int>(n);
        } else if (a == "--ignore-handshakes" && ParseNumber(v, 1000000, n)) {
            // The number is how many handshakes go unanswered, stored as a silent fault on the
            // handshake packet.
            o.terminal.packetFaults.push_back({.packet = kHandshakePacket,
                                               .kind = ReplyFault::Silent,
                                               .times = static_cast<int>(n)});
        } else if ((a == "--nak" || a == "--no-answer") && ParsePacket(v, packet, times)) {
            // times stays 0 when no count was given; the 0 is passed on to the fault as it is.
            o.terminal.packetFaults.push_back(
                {.packet = packet,
                 .kind = a == "--nak" ? ReplyFault::Nak : ReplyFault::Silent,
                 .times = times});
        } else if (a == "--late" && v.find(':') != std::string::npos) {
            // The form is packet, colon, delay in milliseconds, then an optional x and count.
            // "7:1500x2" splits into head "7" and rest "1500x2", giving packet 7, lateMs 1500 and
            // times 2; "7:1500" is late once.
            const std::string head = v.substr(0, v.find(':'));
            std::string rest = v.substr(v.find(':') + 1);
            int lateTimes = 1;
            if (const std::size_t x = rest.find('x'); x != std::string::npos) {
                long t = 0;
                if (!ParseNumber(rest.substr(x + 1), 100000, t)) {
                    return fail(Message(MessageId::CliBadOptionValue, a, v));
                }
                lateTimes = static_cast<int>(t);
                rest = rest.substr(0, x);
            }
            // The count belongs after the delay, so one in the packet part, as in "7x2:1500", is
            // refused.
            if (!ParsePacket(head, packet, times) || times != 0 || !ParseNumber(rest, 600000, n)) {
                return fail(Message(MessageId::CliBadOptionValue, a, v));
            }
            o.terminal.packetFaults.push_back({.packet = packet,
                                               .kind = ReplyFault::Late,
                                               .times = lateTimes,
                                               .lateMs = static_cast<std::uint32_t>(n)});
        } else if (a == "--wrong-reply" && v.find(':') != std::string::npos) {
            // Splits at the first colon, so the reply may contain colons itself: "7:a:b" answers
            // packet 7 with "a:b". The fault applies once, and a count on the packet is refused.
            const auto text = Unescape(v.substr(v.find(':') + 1));
            if (!ParsePacket(v.substr(0, v.find(':')), packet, times) || times != 0 || !text) {
                return fail(Message(MessageId::CliBadOptionValue, a, v));
            }
            o.terminal.packetFaults.push_back(
                {.packet = packet, .kind = ReplyFault::Wrong, .times = 1, .reply = *text});
        } else if (a == "--quiet-after" && ParseNumber(v, 1000000, n)) {
            // The same limit is set for packets and for records, so the switch works whichever way
            // the data flows.
            o.terminal.quietAfterPackets = static_cast<int>(n);
            o.terminal.quietAfterRecords = static_cast<int>(n);
        } else if (a == "--hang-up-after" && ParseNumber(v, 1000000, n)) {
            o.terminal.hangUpAfterPackets = static_cast<int>(n);
            o.terminal.hangUpAfterRecords = static_cast<int>(n);
        } else if (a == "--ignore-reads" && ParseNumber(v, 1000000, n)) {
            o.terminal.ignoreReads = static_cast<int>(n);
        } else if (a == "--read-reply") {
            const auto text = Unescape(v);
            if (!text) {
                return fail(Message(MessageId::CliBadOptionValue, a, v));
            }
            // Stored after the escapes are resolved, so control bytes can be given on the command
            // line.
            o.terminal.readReply = *text;
        } else if (a == "--bad-sum" && ParsePacket(v, packet, times) && packet >= 0) {
            // ParsePacket is reused for a record number with a count. Plain numbers cannot be
            // negative, so the packet >= 0 test bears on the word "handshake" alone. A missing
            // count means once: "5" spoils record 5 one time, "5x3" three times.
            o.terminal.recordFaults.push_back({.record = packet,
                                               .kind = RecordFaultKind::BadSum,
                                               .times = times == 0 ? 1 : times});
        } else if (a == "--repeat" && ParseNumber(v, 1000000, n)) {
            o.terminal.recordFaults.push_back(
                {.record = static_cast<int>(n), .kind = RecordFaultKind::Repeat});
        } else {
            // Reached by a value that failed its check, by a --late or --wrong-reply without a
            // colon, and by an option name that has no branch above.
            return fail(Message(MessageId::CliBadOptionValue, a, v));
        }
    }
    return o;
}

}  // namespace agk36::cli
