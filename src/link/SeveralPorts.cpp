/*
 * Decides whether a set of ports can run together, names the files they receive into, and runs one
 * port's job on its link. CheckPortSet compares the ports pair by pair, first by DeviceIdentity
 * and then by the name PortFileName builds, so a clash is found with the same function that names
 * the file. RunPortJob turns a PortJob into one blocking call on the link. No state is kept
 * between calls, but DeviceIdentity asks the file system, so its answer holds only for the moment
 * it is asked.
 */
#include "SeveralPorts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "InterruptedReceives.h"
#include "template/FilePath.h"

namespace agk36 {

namespace {

std::string AsciiLower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which a byte of a UTF-8 name can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Where files or devices may differ only in letter case (Windows, and many disks elsewhere),
// two names that do are taken as one: refusing a pair too many is better than one file lost.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return AsciiLower(a) == AsciiLower(b);
}

}  // namespace

std::string PortAndDevice(const PortTarget& port) {
    if (port.device.empty() || port.device == port.portName) {
        return port.portName;
    }
    return port.portName + " \xE2\x86\x92 " + port.device;  // U+2192, an arrow
}

std::string DeviceIdentity(const std::string& device) {
    std::error_code ec;
    const std::filesystem::path path(device);
    // canonical needs the path to exist. When it fails, the absolute form with "." and ".." folded
    // away still makes two spellings of one path equal: "/dev/./ttyS9" becomes "/dev/ttyS9".
    std::filesystem::path canonical = std::filesystem::canonical(path, ec);
    if (!ec) {
        return canonical.string();
    }
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal().string();
}

std::string PortFileLabel(const std::string& portName) {
    std::string name = portName;
    // Trailing separators go first, or "/dev/ttyUSB0/" would give an empty label. A name made only
    // of separators still gives one.
    while (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
        name.pop_back();
    }
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

namespace {

// "DIR/OUT.TXT" as "DIR/", "OUT" and ".TXT", split by hand so the bytes stay exactly as given.
struct OutputParts {
    std::string folder;
    std::string stem;
    std::string extension;
};

OutputParts SplitOutput(const std::string& output) {
    const std::size_t slash = output.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string name = output.substr(nameStart);
    // A leading dot starts a hidden name, not an extension.
    const std::size_t dot = name.find_last_of('.');
    // "A.B.TXT" splits at its last dot into "A.B" and ".TXT". ".log" has its dot at 0 and stays a
    // whole stem, so COM1 turns it into ".log-COM1".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    return {output.substr(0, nameStart), hasExtension ? name.substr(0, dot) : name,
            hasExtension ? name.substr(dot) : std::string()};
}

}  // namespace

std::string PortFileName(const std::string& output, const std::string& portName) {
    const OutputParts parts = SplitOutput(output);
    return parts.folder + parts.stem + "-" + PortFileLabel(portName) + parts.extension;
}

std::vector<std::string> PortFilesWithLeftovers(const std::string& output) {
    const OutputParts parts = SplitOutput(output);
    std::vector<std::string> files;
    for (const std::string& target :
         PortTargetsWithLeftovers(parts.folder, parts.stem, parts.extension)) {
        // Named as the user would name it: the folder as given, then the file's name.
        files.push_back(parts.folder + Utf8FromPath(PathFromUtf8(target).filename()));
    }
    return files;
}

std::string ShownFileName(const std::string& path) {
    return Utf8FromPath(PathFromUtf8(path).filename());
}

Message CheckPortSet(const std::vector<PortTarget>& ports, const std::string& receiveOutput) {
    if (ports.size() > static_cast<std::size_t>(kMostPortsAtOnce)) {
        return Message(MessageId::TooManyPorts, kMostPortsAtOnce);
    }
    std::vector<std::string> identities;
    identities.reserve(ports.size());
    // Resolved once per port and in the order of ports, so that index i means the same port in
    // both vectors and the pair loop below makes no file system calls.
    for (const PortTarget& port : ports) {
        identities.push_back(DeviceIdentity(port.device.empty() ? port.portName : port.device));
    }
    for (std::size_t i = 0; i < ports.size(); ++i) {
        for (std::size_t j = i + 1; j < ports.size(); ++j) {
            if (SameIgnoringCase(identities[i], identities[j])) {
                return Message(MessageId::SameDevice, ports[i].portName, ports[j].portName,
                               identities[i]);
            }
        }
    }
    if (!receiveOutput.empty()) {
        // Different devices can still share a file, since only the last component enters the name:
        // "/dev/a/tty0" and "/dev/b/tty0" both give "OUT-tty0.TXT".
        for (std::size_t i = 0; i < ports.size(); ++i) {
            const std::string file = PortFileName(receiveOutput, ports[i].portName);
            for (std::size_t j = i + 1; j < ports.size(); ++j) {
                if (SameIgnoringCase(file, PortFileName(receiveOutput, ports[j].portName))) {
                    return Message(MessageId::SamePortFile, ports[i].portName, ports[j].portName,
                                   file);
                }
            }
        }
    }
    return {};
}

TransferResult RunPortJob(TerminalLink& link, const PortJob& job) {
    switch (job.kind) {
        case PortJobKind::Program:
            if (job.image == nullptr) {
                return Failure(TransferOutcome::FileUnreadable, TransferDirection::Download);
            }
            return link.DownloadProgram(job.port, *job.image, job.retries);
        case PortJobKind::LookupFile:
            if (job.prepared == nullptr) {
                return Failure(TransferOutcome::FileUnreadable, TransferDirection::Download);
            }
            return link.DownloadPreparedLookupFile(job.port, *job.prepared, job.retries);
        case PortJobKind::Receive:
            // job.retries plays no part here: a receive runs once. With Keep, no records stay held
            // in the link after the job returns.
            return link.ReceiveData(job.port, job.path, CancelledRecords::Keep, job.existing);
    }
    // Reached only when kind holds a value outside the enumerators.
    return Failure(TransferOutcome::FileUnreadable, TransferDirection::Download);
}

}  // namespace agk36
