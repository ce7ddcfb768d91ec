/*
 * Checks the port and speed tables and the rule that turns a port name into a device. Stored
 * indexes pass through SafePortIndex and SafeSpeedIndex before they reach the tables, and
 * SpeedIndexForRate goes the other way, from a rate to an index. For devices, Lookups plays the
 * environment and the user's assignments and hands them to ResolvePortDevice as two callbacks. The
 * expected results differ by platform: the Windows cases give each name back as it is, the others
 * map COM names to paths under /dev.
 */
#include <gtest/gtest.h>

#include <map>

#include "link/PortTables.h"

namespace agk36 {
namespace {

TEST(PortTables, MapIndexesToNamesSpeedsAndCradleCodes) {
    EXPECT_STREQ(kPortNames[static_cast<std::size_t>(SafePortIndex(5))], "COM6");
    EXPECT_STREQ(kPortNames[static_cast<std::size_t>(SafePortIndex(0))], "COM1");
    EXPECT_EQ(kSpeeds[static_cast<std::size_t>(SafeSpeedIndex(0))].bitsPerSecond, 115200u);
    EXPECT_EQ(kSpeeds[0].cradleCode, '6');
    EXPECT_EQ(kSpeeds[4].bitsPerSecond, 9600u);
    EXPECT_EQ(kSpeeds[4].cradleCode, '2');
    EXPECT_EQ(SpeedIndexForRate(19200), 3);
    EXPECT_EQ(SpeedIndexForRate(4800), std::nullopt);
}

TEST(PortTables, ReadValuesFromADamagedFileAsTheStartSettings) {
    // 5 is the last valid port index, so 6 is the first value that falls back to 0, and 255 is the
    // largest a Byte can hold. The value goes into the message because the loop would otherwise
    // not show which one failed.
    for (int value : {6, 7, 128, 255}) {
        EXPECT_EQ(SafePortIndex(static_cast<Byte>(value)), 0) << value;
    }
    // One lower than for the ports: 4 (9600) is the last valid speed index, so 5 already falls
    // back to 0, which is 115200.
    for (int value : {5, 6, 255}) {
        EXPECT_EQ(SafeSpeedIndex(static_cast<Byte>(value)), 0) << value;
    }
}

// The environment and the user's assignments as the resolver sees them; a name that is missing
// is unset, an empty value is set but empty.
struct Lookups {
    std::map<std::string, std::string> environment;
    std::map<int, std::string> assigned;

    PortDeviceLookups ForResolver() const {
        // Both callbacks capture this, so the Lookups object must outlive the value returned here.
        return {
            .environment = [this](const std::string& name) -> std::optional<std::string> {
                auto it = environment.find(name);
                return it == environment.end() ? std::nullopt : std::optional(it->second);
            },
            .assigned = [this](int n) -> std::optional<std::string> {
                auto it = assigned.find(n);
                return it == assigned.end() ? std::nullopt : std::optional(it->second);
            },
        };
    }
};

struct ResolveCase {
    const char* portName;
    const char* device;
    PortDeviceSource source;
};

TEST(PortTables, ResolveAPortNameByEnvironmentThenAssignmentThenDefault) {
    const Lookups lookups{
        .environment = {{"AGK36_COM3", "/dev/ttyUSB0"},
                        {"AGK36_COM4", ""},
                        {"AGK36_COM5", "/dev/pts/4"}},
        .assigned = {{3, "/dev/ttyACM0"}, {4, "/dev/ttyACM1"}, {6, ""}, {2, "/dev/rfcomm0"}},
    };
#ifdef _WIN32
    const ResolveCase cases[] = {
        {"COM3", "COM3", PortDeviceSource::kName},
        {"COM1", "COM1", PortDeviceSource::kName},
        {"\\\\.\\COM12", "\\\\.\\COM12", PortDeviceSource::kName},
    };
#else
    const ResolveCase cases[] = {
        {"COM3", "/dev/ttyUSB0", PortDeviceSource::kEnvironment},  // the environment wins
        {"com3", "/dev/ttyUSB0", PortDeviceSource::kEnvironment},
        {"COM5", "/dev/pts/4", PortDeviceSource::kEnvironment},
        {"COM4", "/dev/ttyACM1", PortDeviceSource::kAssigned},  // set but empty counts as unset
        {"COM2", "/dev/rfcomm0", PortDeviceSource::kAssigned},
        {"COM6", "/dev/ttyS5", PortDeviceSource::kDefault},  // assigned but empty
        {"COM1", "/dev/ttyS0", PortDeviceSource::kDefault},
        {"COM12", "/dev/ttyS11", PortDeviceSource::kDefault},
        {"/dev/pts/3", "/dev/pts/3", PortDeviceSource::kName},
        {"COMX", "COMX", PortDeviceSource::kName},
        {"COM0", "COM0", PortDeviceSource::kName},
        {"COM1234", "COM1234", PortDeviceSource::kName},
    };
#endif
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.portName);
        const ResolvedDevice resolved = ResolvePortDevice(c.portName, lookups.ForResolver());
        EXPECT_EQ(resolved.device, c.device);
        EXPECT_EQ(resolved.source, c.source);
    }
}

#ifndef _WIN32
TEST(PortTables, ResolveWithoutLookupsGivesTheDefault) {
    // Neither callback is set here, so the resolver must cope with lookups it cannot call. COM2
    // gives ttyS1 because the ttyS number is one less than the COM number.
    const ResolvedDevice resolved = ResolvePortDevice("COM2", {});
    EXPECT_EQ(resolved.device, "/dev/ttyS1");
    EXPECT_EQ(resolved.source, PortDeviceSource::kDefault);
}
#endif

}  // namespace
}  // namespace agk36
