/*
 * Lets the user pick the port and speed for the template and assign devices of this machine to
 * ports. Two working copies hold the edits: choice_ for the template's two indexes and
 * assignments_ for the devices, one per port. ShowPortEntries and ShowAssignment draw the widgets
 * from them, and the handlers set up in Wire write changes back. Nothing leaves the dialog before
 * accept, so cancelling drops both copies.
 */
#include "ComSettingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ControlHelp.h"
#include "Controls.h"
#include "EditorFont.h"
#include "link/qt/PortAssignments.h"
#include "link/qt/SerialPorts.h"

namespace agk36::editor {

using namespace com_id;

ComSettingDialog::ComSettingDialog(Template& t, QWidget* owner)
    : QDialog(owner), template_(t), choice_(t.blocks.comSettings) {
    setObjectName(QStringLiteral("ComSettingDlg"));
    setWindowTitle(tr("传输端口设定"));
    setFont(EditorFont());

    for (int i = 0; i < kPortCount; ++i) {
        // Loaded before the widgets are built, because ShowPortEntries and ShowAssignment both
        // read it. Port numbers start at 1 and the array at 0, so COM3 is at index 2.
        assignments_[static_cast<std::size_t>(i)] = AssignedDevice(i + 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeGrid());
    layout->addStretch();
    AddOkCancelRow(this, layout);

    ShowPortEntries();
    SelectCode(ports_, choice_.portSelection());
    ShowAssignment();
    // Connected only after the first choices are shown, so that showing them cannot count as
    // choosing. portSelection gives 0 for a damaged index, and a signal carrying that 0 to
    // ChoosePort would overwrite the index that should stay as it was.
    Wire();
    ApplyHelp(this);
    resize(DialogUnitSize(font(), 130, 90).expandedTo(sizeHint()));
}

// The port, its speed, and which device of this machine the chosen port stands for: the serial
// ports found here (USB adapters too), or any device path typed in.
QGridLayout* ComSettingDialog::MakeGrid() {
    ports_ = Named(MakeList({}, this), kPort, {});
    QStringList speeds;
    for (const SpeedEntry& speed : kSpeeds) {
        speeds << QString::number(speed.bitsPerSecond);
    }
    speeds_ = Named(MakeList(speeds, this), kSpeed, {});
    SelectCode(speeds_, choice_.speedSelection());
    device_ = Named(new QComboBox(this), kDevice, {});
    device_->setEditable(true);
    device_->setInsertPolicy(QComboBox::NoInsert);
    deviceNote_ = Named(new QLabel(this), kDeviceNote, {});
    deviceNote_->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(LabelFor(tr("传输端口："), ports_, this), 0, 0);
    grid->addWidget(ports_, 0, 1);
    grid->addWidget(LabelFor(tr("传输速率："), speeds_, this), 1, 0);
    grid->addWidget(speeds_, 1, 1);
    grid->addWidget(LabelFor(tr("本机设备："), device_, this), 2, 0);
    grid->addWidget(device_, 2, 1);
    grid->addWidget(deviceNote_, 3, 0, 1, 2);
    return grid;
}

void ComSettingDialog::Wire() {
    connect(ports_, &QComboBox::currentIndexChanged, this, [this](int position) {
        choice_.ChoosePort(position);
        ShowAssignment();
    });
    connect(speeds_, &QComboBox::currentIndexChanged, this,
            [this](int position) { choice_.ChooseSpeed(position); });
    connect(device_, &QComboBox::currentTextChanged, this, [this] {
        const int port = ports_->currentIndex();
        if (!device_->isEnabled() || port < 0) {
            return;  // the environment decides; nothing to assign
        }
        // Runs for a picked entry and for each change of the typed text. Only the working copy
        // changes, and the port list is redrawn to show the new device beside the port's name.
        assignments_[static_cast<std::size_t>(port)] = ChosenDevice();
        ShowPortEntries();
    });
}

QString ComSettingDialog::ChosenDevice() const {
    // An entry of the list stands for its device (the first one, the default, for none);
    // anything else is a device path the user typed.
    const int index = device_->currentIndex();
    // While the user types, the index can still point at the entry picked before, so the text has
    // to match too. With the entry "/dev/ttyUSB0 (USB Serial)" picked, the result is its data
    // "/dev/ttyUSB0"; after typing "/dev/ttyACM1 " it is the trimmed text.
    if (index >= 0 && device_->currentText() == device_->itemText(index)) {
        return device_->itemData(index).toString();
    }
    return device_->currentText().trimmed();
}

void ComSettingDialog::ShowPortEntries() {
    const QSignalBlocker quiet(ports_);  // only the texts change, not the choice
    for (int i = 0; i < kPortCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const QString device =
            ShownDevice(DeviceForCom(i + 1), assignments_[index], DefaultDevice(i + 1));
        const QString text = PortEntryText(QString::fromLatin1(kPortNames[index]), device);
        // The first call adds the entries and later calls only change their texts. Clearing the
        // list instead would lose the current port.
        if (ports_->count() <= i) {
            ports_->addItem(text);
        } else {
            ports_->setItemText(i, text);
        }
    }
}

void ComSettingDialog::ShowAssignment() {
    const int port = ports_->currentIndex();
    // Without the blocker, clear() would report an empty text, and the handler in Wire would take
    // it for a choice of the default and erase the port's assignment.
    const QSignalBlocker quiet(device_);  // what the dialog shows is no assignment
    device_->clear();
    if (port < 0) {
        device_->setEnabled(false);
        deviceNote_->clear();
        return;
    }
    const PortDevice current = DeviceForCom(port + 1);
    // A port that cannot be assigned shows its one device in a disabled box, which also makes the
    // handler in Wire ignore it.
    if (!DeviceAssignable(current.source)) {
        device_->addItem(current.device);
        device_->setEnabled(false);
        deviceNote_->setText(current.source == PortDeviceSource::kEnvironment
                                 ? tr("由环境变量 AGK36_COM%1 指定").arg(port + 1)
                                 : QString());
        return;
    }
    device_->setEnabled(true);
    deviceNote_->clear();
    // The default entry carries an empty string as its data, the same value that means no
    // assignment in assignments_.
    device_->addItem(tr("%1 (默认)").arg(DefaultDevice(port + 1)), QString());
    for (const SerialPortEntry& found : ListSerialPorts()) {
        const QString description =
            found.description.isEmpty()
                ? found.device
                : QStringLiteral("%1 (%2)").arg(found.device, found.description);
        device_->addItem(description, found.device);
    }
    const QString& assigned = assignments_[static_cast<std::size_t>(port)];
    if (assigned.isEmpty()) {
        device_->setCurrentIndex(0);
        return;
    }
    const int found = device_->findData(assigned);
    if (found >= 0) {
        device_->setCurrentIndex(found);
    } else {
        // An assigned device may be missing from the ports found now, for instance an unplugged
        // adapter or a typed path. It gets an entry of its own so that the box still shows it.
        device_->addItem(assigned, assigned);
        device_->setCurrentIndex(device_->count() - 1);
    }
}

void ComSettingDialog::accept() {
    choice_.Store(template_.blocks.comSettings);
    for (int i = 0; i < kPortCount; ++i) {
        const QString& device = assignments_[static_cast<std::size_t>(i)];
        // Only ports whose device differs from the saved assignment are written. An empty string
        // is written as well when the user went back to the default.
        if (device != AssignedDevice(i + 1)) {
            AssignDevice(i + 1, device);
        }
    }
    QDialog::accept();
}

bool RunComSettingDialog(Template& t, QWidget* owner) {
    ComSettingDialog dialog(t, owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace agk36::editor
