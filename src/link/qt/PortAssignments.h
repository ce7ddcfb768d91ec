// Which device a port name "COM1" to "COM6" stands for on this machine. On Windows the name is
// the device. Elsewhere COMn is the device in the environment variable AGK36_COMn when it is set
// (scripts and tests), else the device the user assigned to COMn in the port settings (kept in
// the user's settings, shared by the desktop program and agk36), else /dev/ttyS<n-1>.
#pragma once

#include <QString>
#include <string>

namespace agk36 {

// Where the user's settings of both programs are kept.
constexpr char kSettingsOrganization[] = "agk36";
constexpr char kSettingsApplication[] = "agk36";

enum class PortDeviceSource { kEnvironment, kAssigned, kDefault, kName };

struct PortDevice {
    QString device;
    PortDeviceSource source;
};

// COMn for n from 1; any other n gives its name as it is.
PortDevice DeviceForCom(int comNumber);

// The device COMn stands for when neither the environment nor the user names one.
QString DefaultDevice(int comNumber);

// The device the user assigned to COMn, or an empty text.
QString AssignedDevice(int comNumber);
// Keeps a device for COMn in the user's settings; an empty text removes the assignment.
void AssignDevice(int comNumber, const QString& device);

// Any port name: "COMn" (any letter case) as above, anything else (a device path) as it is.
std::string DeviceForPort(const std::string& portName);

}  // namespace agk36
