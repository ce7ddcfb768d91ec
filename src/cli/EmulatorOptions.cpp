#include "EmulatorOptions.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "link/PortTables.h"

namespace agk36::cli {

const char kEmulatorUsage[] =
    "[options]\n"
    "  A virtual K36 terminal on a pseudo-terminal; prints the device to use as --port.\n"
    "  --records FILE          records to serve to a receive, one per line\n"
    "  --save-image FILE       write each program image received to FILE\n"
    "  --save-lookup FILE      write each lookup file received to FILE (lines end in CR LF)\n"
    "  --mode auto|program|lookup   what a download carries (auto: told by its first packet)\n"
    "  --reply-delay MS        how long the terminal takes to answer (5)\n"
    "  --speed BPS             the terminal's own speed; bytes at another speed are noise\n"
    "  --cradle                an infrared cradle in front of the terminal\n"
    "  --cradle-speed BPS      the speed the cradle listens at first (9600)\n"
    "  --cradle-noisy          the cradle answers probes at other speeds with a wrong byte\n"
    "  --exchanges N           stop after N completed transfers\n"
    " misbehaviour (PACKET: a block or record number from 0, or 'handshake'; xN: N times):\n"
    "  --silent                never answer\n"
    "  --ignore-handshakes N   leave the first N handshakes unanswered\n"
    "  --nak PACKET[xN]        answer NAK (every time without xN)\n"
    "  --no-answer PACKET[xN]  answer nothing\n"
    "  --late PACKET:MS[xN]    answer MS milliseconds late (once without xN)\n"
    "  --wrong-reply PACKET:TEXT   answer TEXT once instead of ACK (\\r \\n \\xHH allowed)\n"
    "  --quiet-after N         go quiet after N packets or records\n"
    "  --hang-up-after N       close the line after N packets or records\n"
    "  --ignore-reads N        leave the first N read requests unanswered\n"
    "  --read-reply TEXT       answer read requests with TEXT\n"
    "  --bad-sum RECORD[xN]    send a record with a wrong sum (once without xN)\n"
    "  --repeat RECORD         send a record twice, as if the ACK was lost";

namespace {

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
std::optional<std::vector<std::vector<Byte>>> ReadRecords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "agk36 emulate-terminal: cannot read '%s'\n", path.c_str());
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::vector<Byte>> records;
    std::size_t start = 0;
    int line = 0;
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
        if (record.find('\r') != std::string::npos || record.size() > kMaxRecordData) {
            std::fprintf(stderr,
                         "agk36 emulate-terminal: %s line %d: a record holds at most %d bytes "
                         "and no CR\n",
                         path.c_str(), line, kMaxRecordData);
            return std::nullopt;
        }
        records.emplace_back(record.begin(), record.end());
    }
    return records;
}

}  // namespace

std::optional<EmulatorOptions> ParseEmulatorOptions(const Args& args) {
    EmulatorOptions o;
    auto fail = [](const std::string& problem) -> std::optional<EmulatorOptions> {
        std::fprintf(stderr, "agk36 emulate-terminal: %s\nusage: agk36 emulate-terminal %s\n",
                     problem.c_str(), kEmulatorUsage);
        return std::nullopt;
    };
    auto speedOf = [](const std::string& text, std::uint32_t& speed) {
        long n = 0;
        if (!ParseNumber(text, 10000000, n) || !SpeedIndexForRate(static_cast<std::uint32_t>(n))) {
            return false;
        }
        speed = static_cast<std::uint32_t>(n);
        return true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::printf("usage: agk36 emulate-terminal %s\n", kEmulatorUsage);
            o.helpShown = true;
            return o;
        }
        if (a == "--silent") {
            o.terminal.silent = true;
            continue;
        }
        if (a == "--cradle") {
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
        if (i + 1 >= args.size()) {
            return fail(a.rfind("--", 0) == 0 ? a + " needs a value or is unknown"
                                              : "unexpected argument " + a);
        }
        const std::string& v = args[++i];
        long n = 0;
        int packet = 0;
        int times = 0;
        if (a == "--records") {
            auto records = ReadRecords(v);
            if (!records) {
                return std::nullopt;
            }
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
                return fail("--mode is auto, program or lookup");
            }
        } else if (a == "--reply-delay" && ParseNumber(v, 60000, n)) {
            o.terminal.replyDelayMs = static_cast<std::uint32_t>(n);
        } else if (a == "--speed") {
            if (!speedOf(v, o.terminal.lineSpeed)) {
                return fail("--speed must be one of 115200, 57600, 38400, 19200, 9600");
            }
        } else if (a == "--cradle-speed") {
            if (!o.cradle) {
                o.cradle = CradleBehaviour{};
            }
            if (!speedOf(v, o.cradle->listenSpeed)) {
                return fail("--cradle-speed must be one of 115200, 57600, 38400, 19200, 9600");
            }
        } else if (a == "--exchanges" && ParseNumber(v, 1000000, n)) {
            o.exchanges = static_cast<int>(n);
        } else if (a == "--ignore-handshakes" && ParseNumber(v, 1000000, n)) {
            o.terminal.packetFaults.push_back({.packet = kHandshakePacket,
                                               .kind = ReplyFault::Silent,
                                               .times = static_cast<int>(n)});
        } else if ((a == "--nak" || a == "--no-answer") && ParsePacket(v, packet, times)) {
            o.terminal.packetFaults.push_back(
                {.packet = packet,
                 .kind = a == "--nak" ? ReplyFault::Nak : ReplyFault::Silent,
                 .times = times});
        } else if (a == "--late" && v.find(':') != std::string::npos) {
            const std::string head = v.substr(0, v.find(':'));
            std::string rest = v.substr(v.find(':') + 1);
            int lateTimes = 1;
            if (const std::size_t x = rest.find('x'); x != std::string::npos) {
                long t = 0;
                if (!ParseNumber(rest.substr(x + 1), 100000, t)) {
                    return fail("bad --late " + v);
                }
                lateTimes = static_cast<int>(t);
                rest = rest.substr(0, x);
            }
            if (!ParsePacket(head, packet, times) || times != 0 || !ParseNumber(rest, 600000, n)) {
                return fail("bad --late " + v);
            }
            o.terminal.packetFaults.push_back({.packet = packet,
                                               .kind = ReplyFault::Late,
                                               .times = lateTimes,
                                               .lateMs = static_cast<std::uint32_t>(n)});
        } else if (a == "--wrong-reply" && v.find(':') != std::string::npos) {
            const auto text = Unescape(v.substr(v.find(':') + 1));
            if (!ParsePacket(v.substr(0, v.find(':')), packet, times) || times != 0 || !text) {
                return fail("bad --wrong-reply " + v);
            }
            o.terminal.packetFaults.push_back(
                {.packet = packet, .kind = ReplyFault::Wrong, .times = 1, .reply = *text});
        } else if (a == "--quiet-after" && ParseNumber(v, 1000000, n)) {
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
                return fail("bad --read-reply " + v);
            }
            o.terminal.readReply = *text;
        } else if (a == "--bad-sum" && ParsePacket(v, packet, times) && packet >= 0) {
            o.terminal.recordFaults.push_back({.record = packet,
                                               .kind = RecordFaultKind::BadSum,
                                               .times = times == 0 ? 1 : times});
        } else if (a == "--repeat" && ParseNumber(v, 1000000, n)) {
            o.terminal.recordFaults.push_back(
                {.record = static_cast<int>(n), .kind = RecordFaultKind::Repeat});
        } else {
            return fail("unknown option or bad value: " + a + " " + v);
        }
    }
    return o;
}

}  // namespace agk36::cli
