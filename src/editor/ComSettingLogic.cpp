/*
 * Keeps the dialog's port and speed as a copy of the template's settings, and works out which
 * device a port's entry names and how the entry reads.
 */
#include "ComSettingLogic.h"

namespace agk36::editor {

void ComSettingsChoice::ChoosePort(int position) {
    // Position -1, from a list without a selection, is ignored; cast to a byte it would become
    // 255.
    if (position >= 0 && position < kPortCount) {
        settings_.portIndex = static_cast<Byte>(position);
    }
}

void ComSettingsChoice::ChooseSpeed(int position) {
    if (position >= 0 && position < kSpeedCount) {
        settings_.speedIndex = static_cast<Byte>(position);
    }
}

bool DeviceAssignable(PortDeviceSource source) {
    return source == PortDeviceSource::kAssigned || source == PortDeviceSource::kDefault;
}

QString ShownDevice(const PortDevice& current, const QString& assigned,
                    const QString& defaultDevice) {
    if (!DeviceAssignable(current.source)) {
        return current.device;
    }
    return assigned.isEmpty() ? defaultDevice : assigned;
}

QString PortEntryText(const QString& name, const QString& device) {
    return device == name ? name : QStringLiteral("%1  (%2)").arg(name, device);
}

}  // namespace agk36::editor
