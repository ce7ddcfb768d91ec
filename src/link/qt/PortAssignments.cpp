/*
 * Keeps the user's device for each COM number in the settings and feeds it, with the process
 * environment, into ResolvePortDevice. Both device queries go through the same lookups, and these
 * read the settings at each call, so a new assignment counts from the next query on.
 */
#include "PortAssignments.h"

#include <QSettings>
#include <optional>

#include "settings/UserSettings.h"

namespace agk36 {

namespace {

QString SettingsKey(int comNumber) {
    return QStringLiteral("ports/COM%1").arg(comNumber);
}

// The process environment and the user's assignments.
PortDeviceLookups UserLookups() {
    return {
        .environment = ProcessEnvironment,
        .assigned = [](int comNumber) -> std::optional<std::string> {
            // An unassigned port gives an empty string here, not an empty optional.
            return AssignedDevice(comNumber).toLocal8Bit().toStdString();
        },
    };
}

}  // namespace

QString AssignedDevice(int comNumber) {
    return UserSettings().value(SettingsKey(comNumber)).toString();
}

void AssignDevice(int comNumber, const QString& device) {
    QSettings settings = UserSettings();
    // Removing the key makes AssignedDevice return an empty text again.
    if (device.isEmpty()) {
        settings.remove(SettingsKey(comNumber));
    } else {
        settings.setValue(SettingsKey(comNumber), device);
    }
}

QString DefaultDevice(int comNumber) {
    return QString::fromStdString(DefaultPortDevice(comNumber));
}

PortDevice DeviceForCom(int comNumber) {
    const ResolvedDevice resolved =
        ResolvePortDevice("COM" + std::to_string(comNumber), UserLookups());
    return {QString::fromLocal8Bit(resolved.device), resolved.source};
}

std::string DeviceForPort(const std::string& portName) {
    return ResolvePortDevice(portName, UserLookups()).device;
}

}  // namespace agk36
