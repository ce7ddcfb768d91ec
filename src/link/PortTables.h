// The port and speed tables of the communication settings, and how a port name becomes a
// device on this system.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "template/Records.h"

namespace agk36 {

constexpr int kPortCount = 6;
constexpr int kSpeedCount = 5;

// "COM1" to "COM6", by port index.
constexpr std::array<const char*, kPortCount> kPortNames{"COM1", "COM2", "COM3",
                                                         "COM4", "COM5", "COM6"};

struct SpeedEntry {
    std::uint32_t bitsPerSecond;
    Byte cradleCode;  // the byte that tells the cradle to listen at this speed
};

// By speed index: the order of the list in the communication settings.
constexpr std::array<SpeedEntry, kSpeedCount> kSpeeds{{
    {115200, '6'},
    {57600, '5'},
    {38400, '4'},
    {19200, '3'},
    {9600, '2'},
}};

// A template file that was damaged can hold any byte in the communication settings. Such a
// value reads as index 0 ("COM1", 115200 bit/s), the settings a fresh program starts with, so it
// never picks beyond the tables.
int SafePortIndex(Byte portIndex);
int SafeSpeedIndex(Byte speedIndex);

// The speed index of a bit rate from the table, or nothing for a rate the terminal lacks.
std::optional<int> SpeedIndexForRate(std::uint32_t bitsPerSecond);

// Where the device a port name stands for came from.
enum class PortDeviceSource {
    kEnvironment,  // the variable AGK36_COMn
    kAssigned,     // the user's assignment to COMn in the settings
    kDefault,      // /dev/ttyS<n-1>
    kName,         // the name itself: any name on Windows, a device path elsewhere
};

struct ResolvedDevice {
    std::string device;
    PortDeviceSource source;
};

// What the resolver asks besides its defaults. Either may be left empty, and an empty answer
// counts as none.
struct PortDeviceLookups {
    // The value of an environment variable; nothing when it is not set.
    std::function<std::optional<std::string>(const std::string& variable)> environment;
    // The device the user assigned to COMn in the settings; nothing when none.
    std::function<std::optional<std::string>(int comNumber)> assigned;
};

// The n of "COMn" in any letter case (n from 1), or 0 for any other name.
int ComNumber(const std::string& portName);

// The device COMn stands for when neither the environment nor the user names one.
std::string DefaultPortDevice(int comNumber);

// The one place that decides which device a port name opens. On Windows the name is the device.
// Elsewhere "COMn" (any letter case) is the device in the environment variable AGK36_COMn when
// it is set (scripts and tests), else the device the user assigned to COMn, else
// /dev/ttyS<n-1>; any other name (a device path) is used as it is.
ResolvedDevice ResolvePortDevice(const std::string& portName, const PortDeviceLookups& lookups);

// The process environment, as the lookups ask for it.
std::optional<std::string> ProcessEnvironment(const std::string& variable);

}  // namespace agk36
