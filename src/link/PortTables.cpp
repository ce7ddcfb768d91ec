#include "PortTables.h"

#include <cctype>
#include <cstdlib>

namespace agk36 {

int SafePortIndex(Byte portIndex) {
    return portIndex < kPortCount ? portIndex : 0;
}

int SafeSpeedIndex(Byte speedIndex) {
    return speedIndex < kSpeedCount ? speedIndex : 0;
}

std::optional<int> SpeedIndexForRate(std::uint32_t bitsPerSecond) {
    for (int i = 0; i < kSpeedCount; ++i) {
        if (kSpeeds[static_cast<std::size_t>(i)].bitsPerSecond == bitsPerSecond) {
            return i;
        }
    }
    return std::nullopt;
}

namespace {

// The n of "COMn" (n from 1), or 0 when the name is not of that form. (Windows opens COMn by
// its name and needs no number.)
[[maybe_unused]] int ComNumber(const std::string& name) {
    if (name.size() < 4 || name.size() > 6) {
        return 0;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) {
            return 0;
        }
    }
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            return 0;
        }
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

std::string DeviceForPortName(
    const std::string& portName,
    const std::function<std::optional<std::string>(const std::string&)>& lookupEnvironment) {
#ifdef _WIN32
    (void)lookupEnvironment;
    return portName;
#else
    const int n = ComNumber(portName);
    if (n < 1) {
        return portName;
    }
    if (auto device = lookupEnvironment("AGK36_COM" + std::to_string(n));
        device && !device->empty()) {
        return *device;
    }
    return "/dev/ttyS" + std::to_string(n - 1);
#endif
}

std::string DeviceForPortName(const std::string& portName) {
    return DeviceForPortName(portName, [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

}  // namespace agk36
