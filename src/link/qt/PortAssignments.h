// Which device a port name "COM1" to "COM6" stands for on this machine, with the user's
// assignments of devices to COMn kept in the settings file both programs share. The order of
// resolution is ResolvePortDevice's (link/PortTables.h): the environment, the assignment, the
// default.
#pragma once

#include <QString>
#include <string>

#include "link/PortTables.h"

namespace agk36 {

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
