// The port settings "ComSettingDlg" (传输端口设定), behind the main window's command 2100: the
// port "COM1" to "COM6" and the line speed, kept as two indexes in the template. Each port also
// shows the device it stands for on this machine, and the user can assign one of the serial
// ports found here to the chosen COMn; that assignment is the user's, kept in the user's
// settings and never in the template. Nothing here marks the template modified.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

#include "link/PortTables.h"
#include "template/Template.h"

class QComboBox;
class QLabel;

namespace agk36::editor {

// The choice of port and speed, without widgets. A damaged file's index beyond a list shows as
// the entry the link uses for it (index 0) and stays as it is unless the user chooses an entry.
class ComSettingsChoice {
public:
    explicit ComSettingsChoice(const ComSettings& settings) : settings_(settings) {}

    int portSelection() const { return SafePortIndex(settings_.portIndex); }
    int speedSelection() const { return SafeSpeedIndex(settings_.speedIndex); }
    void ChoosePort(int position);
    void ChooseSpeed(int position);
    void Store(ComSettings& settings) const { settings = settings_; }

private:
    ComSettings settings_;
};

class ComSettingDialog : public QDialog {
    Q_OBJECT

public:
    ComSettingDialog(Template& t, QWidget* owner = nullptr);

    void accept() override;

private:
    void ShowPortEntries();
    void ShowAssignment();
    QString ChosenDevice() const;

    Template& template_;
    ComSettingsChoice choice_;
    // What the user assigns in this dialog, kept at OK: by port index, empty for none.
    std::array<QString, kPortCount> assignments_;
    QComboBox* ports_ = nullptr;
    QComboBox* device_ = nullptr;
    QLabel* deviceNote_ = nullptr;
};

// Runs the dialog modally; true after OK.
bool RunComSettingDialog(Template& t, QWidget* owner);

}  // namespace agk36::editor
