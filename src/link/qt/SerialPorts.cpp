/*
 * Lists the serial ports Qt finds now, each as its system location and description.
 */
#include "SerialPorts.h"

#include <QSerialPortInfo>

namespace agk36 {

QList<SerialPortEntry> ListSerialPorts() {
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.append({info.systemLocation(), info.description()});
    }
    return ports;
}

}  // namespace agk36
