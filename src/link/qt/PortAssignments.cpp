#include "PortAssignments.h"

#include <QSettings>
#include <cstdlib>
#include <optional>

#include "link/PortTables.h"

namespace agk36 {

namespace {

QString SettingsKey(int comNumber) {
    return QStringLiteral("ports/COM%1").arg(comNumber);
}

QString EnvironmentName(int comNumber) {
    return QStringLiteral("AGK36_COM%1").arg(comNumber);
}

QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

}  // namespace

QString AssignedDevice(int comNumber) {
    return UserSettings().value(SettingsKey(comNumber)).toString();
}

void AssignDevice(int comNumber, const QString& device) {
    QSettings settings = UserSettings();
    if (device.isEmpty()) {
        settings.remove(SettingsKey(comNumber));
    } else {
        settings.setValue(SettingsKey(comNumber), device);
    }
}

QString DefaultDevice(int comNumber) {
#ifdef _WIN32
    return QStringLiteral("COM%1").arg(comNumber);
#else
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
#endif
}

PortDevice DeviceForCom(int comNumber) {
    const QString name = QStringLiteral("COM%1").arg(comNumber);
#ifdef _WIN32
    return {name, PortDeviceSource::kName};
#else
    if (comNumber < 1) {
        return {name, PortDeviceSource::kName};
    }
    const QByteArray variable = EnvironmentName(comNumber).toLatin1();
    if (const char* value = std::getenv(variable.constData()); value != nullptr && *value != 0) {
        return {QString::fromLocal8Bit(value), PortDeviceSource::kEnvironment};
    }
    if (QString assigned = AssignedDevice(comNumber); !assigned.isEmpty()) {
        return {assigned, PortDeviceSource::kAssigned};
    }
    return {DefaultDevice(comNumber), PortDeviceSource::kDefault};
#endif
}

std::string DeviceForPort(const std::string& portName) {
    // The port tables know which names are COMn and ask for "AGK36_COMn"; the answer is the
    // environment's device, or the user's assignment when the environment names none.
    return DeviceForPortName(
        portName, [](const std::string& variable) -> std::optional<std::string> {
            if (const char* value = std::getenv(variable.c_str());
                value != nullptr && *value != 0) {
                return std::string(value);
            }
            const QString prefix = QStringLiteral("AGK36_COM");
            const QString name = QString::fromStdString(variable);
            bool ok = false;
            const int n = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&ok) : 0;
            if (!ok) {
                return std::nullopt;
            }
            const QString assigned = AssignedDevice(n);
            if (assigned.isEmpty()) {
                return std::nullopt;
            }
            return assigned.toLocal8Bit().toStdString();
        });
}

}  // namespace agk36
