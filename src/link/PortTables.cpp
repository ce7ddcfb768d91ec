/*
 * Checks stored port and speed choices against the tables, and turns a port name into the device
 * to open. For the latter, ResolvePortDevice has ComNumber parse the name, then takes the first
 * non-empty answer from its lookups or falls back to DefaultPortDevice. No state is kept between
 * calls.
 */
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

int ComNumber(const std::string& name) {
    // One to three digits may follow "COM", so the number stays below 1000 and cannot overflow.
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
        // "com12" gives 1, then 12; "COM007" gives 7, and "COM0" gives 0, like a name that does
        // not match.
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

std::string DefaultPortDevice(int comNumber) {
#ifdef _WIN32
    return "COM" + std::to_string(comNumber);
#else
    // Counts from 0, so COM1 is /dev/ttyS0; the number must be at least 1.
    return "/dev/ttyS" + std::to_string(comNumber - 1);
#endif
}

#ifndef _WIN32
namespace {

std::optional<std::string> NonEmpty(std::optional<std::string> value) {
    return value && !value->empty() ? value : std::nullopt;
}

}  // namespace
#endif

ResolvedDevice ResolvePortDevice(const std::string& portName, const PortDeviceLookups& lookups) {
#ifdef _WIN32
    (void)lookups;
    return {portName, PortDeviceSource::kName};
#else
    const int n = ComNumber(portName);
    if (n < 1) {
        return {portName, PortDeviceSource::kName};
    }
    // Calling an empty std::function throws, hence the test first.
    if (lookups.environment) {
        if (auto device = NonEmpty(lookups.environment("AGK36_COM" + std::to_string(n)))) {
            return {*device, PortDeviceSource::kEnvironment};
        }
    }
    if (lookups.assigned) {
        if (auto device = NonEmpty(lookups.assigned(n))) {
            return {*device, PortDeviceSource::kAssigned};
        }
    }
    return {DefaultPortDevice(n), PortDeviceSource::kDefault};
#endif
}

std::optional<std::string> ProcessEnvironment(const std::string& variable) {
    const char* value = std::getenv(variable.c_str());
    // A std::string must not be built from a null pointer, so an unset variable becomes nullopt.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace agk36
