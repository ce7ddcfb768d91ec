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

// The device to open for a port name. On Windows the name is used as it is. Elsewhere "COMn"
// (any letter case) is the device named by the environment variable AGK36_COMn when it is set,
// else /dev/ttyS<n-1>; any other name (a device path) is used as it is. The environment is read
// through lookup so tests can give their own.
std::string DeviceForPortName(
    const std::string& portName,
    const std::function<std::optional<std::string>(const std::string&)>& lookupEnvironment);

// The same with the process environment.
std::string DeviceForPortName(const std::string& portName);

}  // namespace agk36
