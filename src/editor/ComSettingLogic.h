// What the port settings dialog decides, without its widgets: the choice of port and speed kept
// in the template, and how each COMn's entry shows the device it stands for on this machine.
#pragma once

#include <QString>

#include "link/PortTables.h"
#include "link/qt/PortAssignments.h"
#include "template/Template.h"

namespace agk36::editor {

// The choice of port and speed. A damaged file's index beyond a list shows as the entry the link
// uses for it (index 0) and stays as it is unless the user chooses an entry.
class ComSettingsChoice {
public:
    explicit ComSettingsChoice(const ComSettings& settings) : settings_(settings) {}

    int portSelection() const { return SafePortIndex(settings_.portIndex); }
    int speedSelection() const { return SafeSpeedIndex(settings_.speedIndex); }
    void ChoosePort(int position);
    void ChooseSpeed(int position);
    void Store(ComSettings& settings) const { settings = settings_; }

private:
    ComSettings settings_;
};

// Whether the user may assign a device to a port: not when the environment names it, nor where
// the port's name is its device.
bool DeviceAssignable(PortDeviceSource source);

// The device a port's entry shows: what the environment or the name gives; else the device
// assigned in the dialog so far, or the default one when none is.
QString ShownDevice(const PortDevice& current, const QString& assigned,
                    const QString& defaultDevice);

// A port's entry: "COM3  (/dev/ttyUSB0)", or the name alone where it is the device.
QString PortEntryText(const QString& name, const QString& device);

}  // namespace agk36::editor
