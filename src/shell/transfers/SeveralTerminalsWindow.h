// "多台终端机": the same transfer on many terminals at once. One row per port (PortRows.h), each
// with a check box, the way the terminal is attached (directly or through the cradle), a
// progress bar, the result and a button that runs that row again; the transfer (the program,
// a lookup file or a receive) for all; Start for the rows ticked and "Cancel all". Each row's
// transfer runs on a thread of its own (SeveralTerminalsRun) with a single transfer's
// guarantees; what goes wrong is told in its row, never in a box. Up to kMostPortsAtOnce ports
// run at once, and two rows on one device never run together.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PortRows.h"
#include "SeveralTerminalsRun.h"
#include "seams/Prompts.h"
#include "template/Template.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;

namespace agk36::shell {

constexpr char kSeveralTerminalsWindowName[] = "SeveralTerminalsDlg";

class SeveralTerminalsWindow : public QDialog {
    Q_OBJECT

public:
    // The ports are listed once (rows); prompts ask the file names and the question on closing
    // while transfers run; the template gives the image and the speed when a transfer starts.
    SeveralTerminalsWindow(Template& t, Prompts& prompts, QList<PortRow> rows,
                           QWidget* parent = nullptr);
    ~SeveralTerminalsWindow() override;

    SeveralTerminalsRun& Run() { return *run_; }

    // While another transfer holds a port (the main window's), nothing here can start.
    void SetBlocked(bool blocked);
    bool Running() const;
    // Ends every transfer at the link's next wait.
    void CancelAll();

    // What a row tells, for readers and tests (rows counted from 0): its result in full; the row
    // itself shows the first line.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    QString ResultText(int row) const;

signals:
    void runningChanged(bool running);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    struct Row {
        PortRow port;
        QCheckBox* check = nullptr;
        QComboBox* way = nullptr;
        QProgressBar* bar = nullptr;
        QLabel* result = nullptr;
        QPushButton* retry = nullptr;
        // What the row ran last, for its retry button.
        PortJob job;
        std::shared_ptr<const ProgramImage> image;
        std::shared_ptr<const data::PreparedLookupData> prepared;  // a lookup file download
        bool ran = false;
        std::optional<TransferResult> last;  // how it ended last, shown again after a switch
    };

    QGridLayout* CreateTransferChoice();
    QScrollArea* CreateRows();
    QHBoxLayout* CreateButtons();
    void SetTabOrder();
    void Connect();
    void BuildRows();
    void SetTexts();
    void OnKindChanged();
    void Browse();
    void SelectAll(bool on);
    void StartTicked();
    void StartRows(const std::vector<int>& rows, PortJobKind kind, const std::string& path,
                   std::shared_ptr<const data::PreparedLookupData> prepared = {});
    void Retry(int row);
    // Why these rows cannot start beside those running now; empty when they can.
    Message CheckStart(const std::vector<int>& rows, const std::string& receiveOutput) const;
    void StartRow(int row);
    void OnPhase(int row, TransferPhase phase);
    void OnProgressShown(int row);
    void OnProgress(int row, int position);
    void OnRecords(int row, int count);
    void OnEnded(int row, const TransferResult& result);
    void OnRunningChanged(bool running);
    void SetStatus(std::function<QString()> text, bool problem);
    void SetResult(int row, const QString& text, bool problem);
    void ShowEnd(int row);
    void UpdateButtons();
    PortJobKind Kind() const;

    Template& template_;
    Prompts& prompts_;
    std::vector<Row> rows_;
    std::unique_ptr<SeveralTerminalsRun> run_;

    QLabel* kindLabel_;
    QComboBox* kind_;
    QLabel* fileLabel_;
    QLineEdit* file_;
    QPushButton* browse_;
    QLabel* speed_;
    QCheckBox* selectAll_;
    QLabel* headerWay_;
    QLabel* headerProgress_;
    QLabel* headerResult_;
    QLabel* noPorts_;
    QGridLayout* grid_;
    QLabel* status_;
    QPushButton* start_;
    QPushButton* cancelAll_;
    QPushButton* close_;

    bool blocked_ = false;
    bool checking_ = false;        // a lookup file is being checked before the rows start
    QThread* check_ = nullptr;     // the thread checking it
    bool stopAfterCheck_ = false;  // Cancel all came while it was checked
    bool closeWhenDone_ = false;   // the user chose to stop everything and close
    // The status line's text in the current language, again after a language switch.
    std::function<QString()> statusText_;
    bool statusProblem_ = false;
};

}  // namespace agk36::shell
