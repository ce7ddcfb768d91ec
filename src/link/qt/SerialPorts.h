// The serial ports this machine has now (USB adapters too), for the port settings to offer.
#pragma once

#include <QList>
#include <QString>

namespace agk36 {

struct SerialPortEntry {
    QString device;       // what to open: /dev/ttyUSB0, COM3
    QString description;  // the system's name for it; may be empty
};

QList<SerialPortEntry> ListSerialPorts();

}  // namespace agk36
