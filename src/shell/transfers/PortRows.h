// The ports the several-terminals window offers, one row each: COM1 to COM6 where the
// environment or the user's port settings give them a device, or where their device is one the
// system has, then every other serial port the system has (USB adapters in a rack of cradles).
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "link/qt/PortAssignments.h"
#include "link/qt/SerialPorts.h"

namespace agk36::shell {

struct PortRow {
    QString portName;  // what the transfer opens: "COM1", or the device path itself
    QString device;    // the device it stands for
};

// The rows from the ports found and the COMn resolution given.
QList<PortRow> PortRowsFrom(const QList<SerialPortEntry>& found,
                            const std::function<PortDevice(int comNumber)>& comDevice);

// The rows of this machine now: the ports Qt Serial Port lists, COMn as both programs resolve it.
QList<PortRow> ListPortRows();

}  // namespace agk36::shell
