// The port settings: the two indexes in the template, and which device each COMn stands for on
// this machine (environment, the user's assignment, the default), shared with the serial line.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "EditorDriver.h"
#include "editor/ComSettingDialog.h"
#include "link/qt/PortAssignments.h"

using agk36::Template;
using agk36::editor::ComSettingDialog;
using namespace agk36::testing;

// Checks how a port name becomes a device and how the port dialog edits a template. The dialog is
// worked through its control numbers: 701 lists the ports, 702 the speeds, 703 the devices, button
// 1 stores and button 2 discards. Each test has a template of its own, but the environment
// variables and the stored assignments belong to the whole process. They are therefore cleared
// before each test, so no test depends on what an earlier one left.
class ComSettingDialogTest : public QObject {
    Q_OBJECT

private:
    // A member, so the folder exists as long as the test object and is deleted with it.
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        // The user's settings go to a folder of the test's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }

    // QtTest calls this before each test function. It covers the six ports the dialog lists.
    void init() {
        for (int n = 1; n <= 6; ++n) {
            qunsetenv(qPrintable(QStringLiteral("AGK36_COM%1").arg(n)));
            // An empty device removes the assignment, so the port falls back to its default.
            agk36::AssignDevice(n, QString());
        }
    }

    // Builds the sources up one on another for COM3: default, then assignment, then environment.
    // The order matters, because the assignment must still be there when the variable is emptied,
    // to show that it comes back.
    void DeviceForEachPortName() {
        // The default device counts from zero and the port from one: COM3 gives ttyS2.
        QCOMPARE(agk36::DeviceForPort("COM3"), std::string("/dev/ttyS2"));
        agk36::AssignDevice(3, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(agk36::DeviceForPort("COM3"), std::string("/dev/ttyUSB0"));
        // The case of the port name makes no difference.
        QCOMPARE(agk36::DeviceForPort("com3"), std::string("/dev/ttyUSB0"));
        QCOMPARE(agk36::DeviceForCom(3).source, agk36::PortDeviceSource::kAssigned);
        // Assigning COM3 leaves its neighbour on the default.
        QCOMPARE(agk36::DeviceForPort("COM4"), std::string("/dev/ttyS3"));
        // The environment wins, for scripts and tests; an empty variable counts as unset.
        qputenv("AGK36_COM3", "/dev/pts/7");
        QCOMPARE(agk36::DeviceForPort("COM3"), std::string("/dev/pts/7"));
        QCOMPARE(agk36::DeviceForCom(3).source, agk36::PortDeviceSource::kEnvironment);
        qputenv("AGK36_COM3", "");
        QCOMPARE(agk36::DeviceForPort("COM3"), std::string("/dev/ttyUSB0"));
        // A device path is used as it is.
        QCOMPARE(agk36::DeviceForPort("/dev/pts/3"), std::string("/dev/pts/3"));
        // The assignment is kept where both programs find it.
        QSettings kept(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("agk36"),
                       QStringLiteral("agk36"));
        // Format, scope, both names and the key must all match what the assignment was written
        // with, or the value comes back empty.
        QCOMPARE(kept.value(QStringLiteral("ports/COM3")).toString(),
                 QStringLiteral("/dev/ttyUSB0"));
    }

    void FreshStartShowsCom1And115200() {
        Template t = agk36::ProgramStartTemplate();
        ComSettingDialog dialog(t);
        dialog.show();
        Snapshot(&dialog, QStringLiteral("ComSettingDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("传输端口设定"));
        auto* ports = Control<QComboBox>(&dialog, 701);
        QCOMPARE(ports->count(), 6);
        // Entries count from zero: entry 0 is COM1 on ttyS0, entry 5 is COM6 on ttyS5.
        QCOMPARE(ports->currentIndex(), 0);
        QCOMPARE(ports->currentText(), QStringLiteral("COM1  (/dev/ttyS0)"));
        QCOMPARE(ports->itemText(5), QStringLiteral("COM6  (/dev/ttyS5)"));
        QCOMPARE(ports->accessibleName(), QStringLiteral("传输端口"));
        auto* speeds = Control<QComboBox>(&dialog, 702);
        QCOMPARE(speeds->currentText(), QStringLiteral("115200"));
        QCOMPARE(speeds->itemText(4), QStringLiteral("9600"));
    }

    // The template holds list positions, not port numbers or speeds: COM3 is stored as 2 and 9600
    // as 4.
    void Com3And9600StoreTwoAndFourWithoutMarkingTheTemplate() {
        Template t = agk36::ProgramStartTemplate();
        ComSettingDialog dialog(t);
        dialog.show();
        ChooseEntry(Control<QComboBox>(&dialog, 701), 2);
        ChooseEntry(Control<QComboBox>(&dialog, 702), 4);
        Click(Control<QPushButton>(&dialog, 1));
        QCOMPARE(t.blocks.comSettings.portIndex, 2);
        QCOMPARE(t.blocks.comSettings.speedIndex, 4);
        // Choosing a port does not count as an edit of the template.
        QVERIFY(!t.templateModified);

        // A second dialog on the same template shows that the stored positions are read back, not
        // just written.
        ComSettingDialog again(t);
        QCOMPARE(Control<QComboBox>(&again, 701)->currentIndex(), 2);
        QCOMPARE(Control<QComboBox>(&again, 702)->currentIndex(), 4);
    }

    void CancelKeepsEverything() {
        Template t = agk36::ProgramStartTemplate();
        // Starts away from the defaults, so neither a reset to 0 nor a stored choice could pass
        // for the old values.
        t.blocks.comSettings = {1, 3};
        ComSettingDialog dialog(t);
        dialog.show();
        ChooseEntry(Control<QComboBox>(&dialog, 701), 4);
        Control<QComboBox>(&dialog, 703)->setCurrentText(QStringLiteral("/dev/ttyUSB3"));
        Click(Control<QPushButton>(&dialog, 2));
        QCOMPARE(t.blocks.comSettings.portIndex, 1);
        QCOMPARE(t.blocks.comSettings.speedIndex, 3);
        // Entry 4 is COM5, the port chosen when the device was entered, so that is where a leaked
        // assignment would show.
        QCOMPARE(agk36::AssignedDevice(5), QString());
    }

    void AssigningADeviceToTheChosenPort() {
        Template t = agk36::ProgramStartTemplate();
        ComSettingDialog dialog(t);
        dialog.show();
        auto* ports = Control<QComboBox>(&dialog, 701);
        auto* device = Control<QComboBox>(&dialog, 703);
        ChooseEntry(ports, 1);
        QVERIFY(device->isEnabled());
        QCOMPARE(device->currentText(), QStringLiteral("/dev/ttyS1 (默认)"));
        device->setFocus();
        // With the old text selected, typing replaces it; otherwise the path would be added to the
        // default's text.
        device->lineEdit()->selectAll();
        QTest::keyClicks(device->lineEdit(), QStringLiteral("/dev/ttyUSB0"));
        // The port list follows the device as it is typed, before anything is stored.
        QCOMPARE(ports->itemText(1), QStringLiteral("COM2  (/dev/ttyUSB0)"));
        Click(Control<QPushButton>(&dialog, 1));
        QCOMPARE(agk36::AssignedDevice(2), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(agk36::DeviceForPort("COM2"), std::string("/dev/ttyUSB0"));
        QCOMPARE(t.blocks.comSettings.portIndex, 1);

        // Back to the default: the first entry removes the assignment.
        ComSettingDialog again(t);
        again.show();
        auto* againDevice = Control<QComboBox>(&again, 703);
        QCOMPARE(againDevice->currentText(), QStringLiteral("/dev/ttyUSB0"));
        againDevice->setFocus();
        // Keys are used because a key press emits the list's activated signal, which
        // setCurrentIndex does not. The limit of 20 steps ends the loop if entry 0 is never
        // reached; the check below then fails instead of the test hanging.
        for (int i = 0; i < 20 && againDevice->currentIndex() != 0; ++i) {
            QTest::keyClick(againDevice, Qt::Key_Up);
        }
        Click(Control<QPushButton>(&again, 1));
        QCOMPARE(agk36::AssignedDevice(2), QString());
    }

    void EnvironmentVariableWinsAndIsShown() {
        // Set before the dialog is built. Port index 3 is COM4, the port this variable overrides.
        qputenv("AGK36_COM4", "/dev/pts/9");
        Template t = agk36::ProgramStartTemplate();
        t.blocks.comSettings.portIndex = 3;
        ComSettingDialog dialog(t);
        dialog.show();
        QCOMPARE(Control<QComboBox>(&dialog, 701)->currentText(),
                 QStringLiteral("COM4  (/dev/pts/9)"));
        // While the variable decides the device the field is disabled, and label 501 names the
        // variable.
        QVERIFY(!Control<QComboBox>(&dialog, 703)->isEnabled());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("501"))->text().contains("AGK36_COM4"));
        qunsetenv("AGK36_COM4");
    }

    void DamagedIndexesShowWhatTheLinkUsesAndStayUnlessChosen() {
        Template t = agk36::ProgramStartTemplate();
        // Both positions lie outside the lists; the port list, for one, ends at 5. The dialog
        // shows entry 0 in each.
        t.blocks.comSettings = {9, 200};
        {
            ComSettingDialog dialog(t);
            dialog.show();
            QCOMPARE(Control<QComboBox>(&dialog, 701)->currentIndex(), 0);
            QCOMPARE(Control<QComboBox>(&dialog, 702)->currentIndex(), 0);
            Click(Control<QPushButton>(&dialog, 1));
        }
        // Storing without a choice must not replace 9 and 200 with the zeros on display.
        QCOMPARE(t.blocks.comSettings.portIndex, 9);
        QCOMPARE(t.blocks.comSettings.speedIndex, 200);
        ComSettingDialog dialog(t);
        dialog.show();
        ChooseEntry(Control<QComboBox>(&dialog, 702), 1);
        Click(Control<QPushButton>(&dialog, 1));
        // Each list is stored on its own: choosing a speed writes 1 there and leaves the port at
        // 9.
        QCOMPARE(t.blocks.comSettings.portIndex, 9);
        QCOMPARE(t.blocks.comSettings.speedIndex, 1);
    }
};

QTEST_MAIN(ComSettingDialogTest)
#include "ComSettingDialogTest.moc"
