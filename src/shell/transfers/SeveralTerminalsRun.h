// The transfers of the several-terminals window: one per port, each on a thread of its own with
// its own serial line, clock and link, so each has a single transfer's guarantees and none
// waits for another. What a transfer shows comes back to the user-interface thread as queued
// signals (never waited for); nothing is asked: every failure ends in its row.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TransferPort.h"
#include "link/SeveralPorts.h"
#include "link/TransferObserver.h"
#include "link/TransferResult.h"
#include "template/ProgramImage.h"

class QThread;

namespace agk36::shell {

class SeveralTerminalsRun : public QObject {
    Q_OBJECT

public:
    // Makes the serial line and clock of a port; called on that port's thread.
    using PortFactory = std::function<std::unique_ptr<TransferPort>(const std::string& portName)>;

    explicit SeveralTerminalsRun(QObject* parent = nullptr);
    // Stops every transfer that still runs and waits until its port is closed.
    ~SeveralTerminalsRun() override;

    // Tests put virtual lines here; the default opens the real serial port.
    void SetPortFactory(PortFactory factory) { factory_ = std::move(factory); }

    // Starts the row's transfer; false when that row runs already. image is the program
    // download's, shared by the rows (job.image is ignored).
    bool Start(int row, const PortJob& job, std::shared_ptr<const ProgramImage> image,
               std::shared_ptr<const data::PreparedLookupData> prepared = {});
    // Ends the row's transfer at the link's next wait.
    void Cancel(int row);
    void CancelAll();

    bool Running(int row) const { return runs_.count(row) != 0; }
    int RunningCount() const { return static_cast<int>(runs_.size()); }

signals:
    void phaseEntered(int row, agk36::TransferPhase phase);
    void progressMoved(int row, int position);  // 0 to 100
    void progressShown(int row);                // a download's data begins to move
    void recordsCounted(int row, int count);
    void ended(int row, const agk36::TransferResult& result);
    // Whether any row runs.
    void runningChanged(bool running);

private:
    struct Run {
        QThread* thread = nullptr;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    void Finish(int row, const TransferResult& result);

    PortFactory factory_;
    std::map<int, Run> runs_;
};

}  // namespace agk36::shell
