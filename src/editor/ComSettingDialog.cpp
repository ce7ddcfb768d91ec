#include "ComSettingDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "EditorFont.h"
#include "SettingsWidgets.h"
#include "link/qt/PortAssignments.h"
#include "link/qt/SerialPorts.h"

namespace agk36::editor {

void ComSettingsChoice::ChoosePort(int position) {
    if (position >= 0 && position < kPortCount) {
        settings_.portIndex = static_cast<Byte>(position);
    }
}

void ComSettingsChoice::ChooseSpeed(int position) {
    if (position >= 0 && position < kSpeedCount) {
        settings_.speedIndex = static_cast<Byte>(position);
    }
}

ComSettingDialog::ComSettingDialog(Template& t, QWidget* owner)
    : QDialog(owner), template_(t), choice_(t.blocks.comSettings) {
    setObjectName(QStringLiteral("ComSettingDlg"));
    setWindowTitle(tr("传输端口设定"));
    setFont(EditorFont());

    for (int i = 0; i < kPortCount; ++i) {
        assignments_[static_cast<std::size_t>(i)] = AssignedDevice(i + 1);
    }

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    auto* portLabel = new QLabel(tr("传输端口："), this);
    ports_ = MakeSettingsList(701, portLabel->text(), {}, -1, this);
    portLabel->setBuddy(ports_);
    ShowPortEntries();
    ports_->setCurrentIndex(choice_.portSelection());
    connect(ports_, &QComboBox::activated, this, [this](int position) {
        choice_.ChoosePort(position);
        ShowAssignment();
    });

    auto* speedLabel = new QLabel(tr("传输速率："), this);
    QStringList speeds;
    for (const SpeedEntry& speed : kSpeeds) {
        speeds << QString::number(speed.bitsPerSecond);
    }
    auto* speedList =
        MakeSettingsList(702, speedLabel->text(), speeds, choice_.speedSelection(), this);
    speedLabel->setBuddy(speedList);
    connect(speedList, &QComboBox::activated, this,
            [this](int position) { choice_.ChooseSpeed(position); });

    // Which device of this machine the chosen port stands for: the serial ports found here
    // (USB adapters too), or any device path typed in.
    auto* deviceLabel = new QLabel(tr("本机设备："), this);
    device_ = new QComboBox(this);
    device_->setEditable(true);
    device_->setInsertPolicy(QComboBox::NoInsert);
    NameControl(device_, 703, deviceLabel->text());
    deviceLabel->setBuddy(device_);
    deviceNote_ = new QLabel(this);
    deviceNote_->setObjectName(QStringLiteral("501"));
    deviceNote_->setWordWrap(true);
    connect(device_, &QComboBox::currentTextChanged, this, [this] {
        const int port = ports_->currentIndex();
        if (!device_->isEnabled() || port < 0) {
            return;  // the environment decides; nothing to assign
        }
        assignments_[static_cast<std::size_t>(port)] = ChosenDevice();
        ShowPortEntries();
    });

    grid->addWidget(portLabel, 0, 0);
    grid->addWidget(ports_, 0, 1);
    grid->addWidget(speedLabel, 1, 0);
    grid->addWidget(speedList, 1, 1);
    grid->addWidget(deviceLabel, 2, 0);
    grid->addWidget(device_, 2, 1);
    grid->addWidget(deviceNote_, 3, 0, 1, 2);
    layout->addLayout(grid);

    AddOkCancelRow(this, layout);

    ShowAssignment();
    resize(DialogUnitSize(font(), 130, 90).expandedTo(sizeHint()));
}

QString ComSettingDialog::ChosenDevice() const {
    // An entry of the list stands for its device (the first one, the default, for none);
    // anything else is a device path the user typed.
    const int index = device_->currentIndex();
    if (index >= 0 && device_->currentText() == device_->itemText(index)) {
        return device_->itemData(index).toString();
    }
    return device_->currentText().trimmed();
}

void ComSettingDialog::ShowPortEntries() {
    const int current = ports_->currentIndex();
    for (int i = 0; i < kPortCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        PortDevice device = DeviceForCom(i + 1);
        if (device.source == PortDeviceSource::kAssigned ||
            device.source == PortDeviceSource::kDefault) {
            device.device =
                assignments_[index].isEmpty() ? DefaultDevice(i + 1) : assignments_[index];
        }
        const QString name = QString::fromLatin1(kPortNames[index]);
        const QString text =
            device.device == name ? name : QStringLiteral("%1  (%2)").arg(name, device.device);
        if (ports_->count() <= i) {
            ports_->addItem(text);
        } else {
            ports_->setItemText(i, text);
        }
    }
    ports_->setCurrentIndex(current);
}

void ComSettingDialog::ShowAssignment() {
    const int port = ports_->currentIndex();
    const QSignalBlocker blocker(device_);
    device_->clear();
    if (port < 0) {
        device_->setEnabled(false);
        deviceNote_->clear();
        return;
    }
    const PortDevice current = DeviceForCom(port + 1);
    if (current.source == PortDeviceSource::kEnvironment ||
        current.source == PortDeviceSource::kName) {
        device_->addItem(current.device);
        device_->setEnabled(false);
        deviceNote_->setText(current.source == PortDeviceSource::kEnvironment
                                 ? tr("由环境变量 AGK36_COM%1 指定").arg(port + 1)
                                 : QString());
        return;
    }
    device_->setEnabled(true);
    deviceNote_->clear();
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
        device_->addItem(assigned, assigned);
        device_->setCurrentIndex(device_->count() - 1);
    }
}

void ComSettingDialog::accept() {
    choice_.Store(template_.blocks.comSettings);
    for (int i = 0; i < kPortCount; ++i) {
        const QString& device = assignments_[static_cast<std::size_t>(i)];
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
