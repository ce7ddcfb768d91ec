// The same transfer on several terminals at once, one port each: which sets of ports can run
// together, the file each port's receive writes, and one port's whole transfer. Every port runs
// with the guarantees of a single transfer; the caller gives each its own thread, serial line
// and link.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TerminalLink.h"
#include "TransferResult.h"
#include "seams/Message.h"
#include "template/ProgramImage.h"

namespace agk36 {

// A site prepares a rack of terminals at once; more than this many ports at a time is refused.
constexpr int kMostPortsAtOnce = 16;

// A port as the user named it and the device it stands for on this system (COMn resolved).
struct PortTarget {
    std::string portName;
    std::string device;
};

// "COM1 → /dev/ttyUSB0"; a name that is its own device (a device path, COMn on Windows) once.
std::string PortAndDevice(const PortTarget& port);

// What a device path stands for after following symbolic links (/dev/serial/by-id/... is the
// /dev/ttyUSB0 it points to); a path that does not exist as it is, made absolute.
std::string DeviceIdentity(const std::string& device);

// The part of a port's name that goes into a file name: COMn as given, a device path's last
// component ("/dev/ttyUSB0" gives "ttyUSB0").
std::string PortFileLabel(const std::string& portName);

// The file a receive from this port writes when several ports receive into output:
// "OUT.TXT" and "COM1" give "OUT-COM1.TXT", "/dev/ttyUSB0" gives "OUT-ttyUSB0.TXT".
std::string PortFileName(const std::string& output, const std::string& portName);

// The port files beside output ("OUT-COM1.TXT", "OUT-2.TXT" for "OUT.TXT") whose receives
// were killed and left records behind.
std::vector<std::string> PortFilesWithLeftovers(const std::string& output);

// The name a row shows for its file: the last part of a UTF-8 path, still UTF-8. It goes through
// the system's own path form, so that on Windows both separators count and a Chinese name is
// not read in the ANSI code page on the way.
std::string ShownFileName(const std::string& path);

// Why a set of ports cannot run together, before anything is sent: more than kMostPortsAtOnce,
// two ports on the same device (two transfers would fight over it), or, receiving, two ports
// whose files are one. Empty when they can. receiveOutput is empty for downloads.
Message CheckPortSet(const std::vector<PortTarget>& ports, const std::string& receiveOutput);

enum class PortJobKind { Program, LookupFile, Receive };

// One port's part of the transfer.
struct PortJob {
    PortJobKind kind = PortJobKind::Program;
    PortChoice port;
    const ProgramImage* image = nullptr;  // Program: the image every port sends
    // LookupFile: the data PrepareLookupFile made ready, which every port sends; Receive: this
    // port's file in path.
    const data::PreparedLookupData* prepared = nullptr;
    std::string path;
    int retries = 0;                                // downloads: attempts after a failed one
    ExistingData existing = ExistingData::Replace;  // a receive into a file that is there
};

// The whole transfer on one port, as TerminalLink's whole transfers run it: the port opened and
// closed, the attempts, the receive's temporary file and its .partial.
TransferResult RunPortJob(TerminalLink& link, const PortJob& job);

}  // namespace agk36
