/*
 * Merges the COMn names and the serial ports found into one list of rows, COMn rows first, so that
 * a found port already reached through a COMn is not offered again under its device path.
 */
#include "PortRows.h"

#include "link/PortTables.h"

namespace agk36::shell {

QList<PortRow> PortRowsFrom(const QList<SerialPortEntry>& found,
                            const std::function<PortDevice(int comNumber)>& comDevice) {
    QList<PortRow> rows;
    auto isFound = [&found](const QString& device) {
        for (const SerialPortEntry& entry : found) {
            if (entry.device == device) {
                return true;
            }
        }
        return false;
    };
    // A COMn nobody assigned stands for a default device that may not exist; it is offered only
    // when the system has that device.
    for (int n = 1; n <= kPortCount; ++n) {
        const PortDevice resolved = comDevice(n);
        const bool named = resolved.source == PortDeviceSource::kEnvironment ||
                           resolved.source == PortDeviceSource::kAssigned;
        // An assigned COMn keeps its row even if its device was not found; two COMn on one device
        // both stay.
        if (named || isFound(resolved.device)) {
            rows.append({QStringLiteral("COM%1").arg(n), resolved.device});
        }
    }
    for (const SerialPortEntry& entry : found) {
        // Devices match by exact text: with COM1 on /dev/ttyUSB0, finding ttyUSB0 and ttyUSB1 adds
        // only /dev/ttyUSB1. Rows added here count too, so a repeated entry adds nothing.
        bool shown = false;
        for (const PortRow& row : rows) {
            shown = shown || row.device == entry.device;
        }
        if (!shown) {
            rows.append({entry.device, entry.device});
        }
    }
    return rows;
}

QList<PortRow> ListPortRows() {
    return PortRowsFrom(ListSerialPorts(), DeviceForCom);
}

}  // namespace agk36::shell
