// The port settings "ComSettingDlg" (传输端口设定), behind the main window's command 2100: the
// port "COM1" to "COM6" and the line speed, kept as two indexes in the template. Each port also
// shows the device it stands for on this machine, and the user can assign one of the serial
// ports found here to the chosen COMn; that assignment is the user's, kept in the user's
// settings and never in the template. Nothing here marks the template modified. What it decides
// is in ComSettingLogic.h.
#pragma once

#include <QDialog>
#include <array>

#include "ComSettingLogic.h"

class QComboBox;
class QGridLayout;
class QLabel;

namespace agk36::editor {

namespace com_id {
constexpr int kPort = 701;
constexpr int kSpeed = 702;
constexpr int kDevice = 703;
constexpr int kDeviceNote = 501;
}  // namespace com_id

class ComSettingDialog : public QDialog {
    Q_OBJECT

public:
    ComSettingDialog(Template& t, QWidget* owner = nullptr);

    void accept() override;

private:
    QGridLayout* MakeGrid();
    void Wire();
    void ShowPortEntries();
    void ShowAssignment();
    QString ChosenDevice() const;

    Template& template_;
    ComSettingsChoice choice_;
    // What the user assigns in this dialog, kept at OK: by port index, empty for none.
    std::array<QString, kPortCount> assignments_;
    QComboBox* ports_ = nullptr;
    QComboBox* speeds_ = nullptr;
    QComboBox* device_ = nullptr;
    QLabel* deviceNote_ = nullptr;
};

// Runs the dialog modally; true after OK.
bool RunComSettingDialog(Template& t, QWidget* owner);

}  // namespace agk36::editor
