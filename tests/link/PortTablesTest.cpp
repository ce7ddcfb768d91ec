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
    for (int value : {6, 7, 128, 255}) {
        EXPECT_EQ(SafePortIndex(static_cast<Byte>(value)), 0) << value;
    }
    for (int value : {5, 6, 255}) {
        EXPECT_EQ(SafeSpeedIndex(static_cast<Byte>(value)), 0) << value;
    }
}

TEST(PortTables, FindTheDeviceOfAComPort) {
    std::map<std::string, std::string> env{{"AGK36_COM3", "/dev/ttyUSB0"}, {"AGK36_COM4", ""}};
    auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
#ifdef _WIN32
    EXPECT_EQ(DeviceForPortName("COM3", lookup), "COM3");
#else
    EXPECT_EQ(DeviceForPortName("COM3", lookup), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceForPortName("com3", lookup), "/dev/ttyUSB0");
    EXPECT_EQ(DeviceForPortName("COM1", lookup), "/dev/ttyS0");
    EXPECT_EQ(DeviceForPortName("COM4", lookup), "/dev/ttyS3");  // set but empty
    EXPECT_EQ(DeviceForPortName("COM6", lookup), "/dev/ttyS5");
    EXPECT_EQ(DeviceForPortName("/dev/pts/3", lookup), "/dev/pts/3");
    EXPECT_EQ(DeviceForPortName("COMX", lookup), "COMX");
#endif
}

}  // namespace
}  // namespace agk36
