/*
 * Puts a Qt serial line and the system clock behind the TransferPort interface.
 */
#include "TransferPort.h"

#include "link/qt/QtSerialLine.h"

namespace agk36::shell {

namespace {

class SerialTransferPort final : public TransferPort {
public:
    SerialLine& Line() override { return line_; }
    Clock& Time() override { return clock_; }

private:
    // Held by value, so references from Line() and Time() end with this object.
    QtSerialLine line_;
    SystemClock clock_;
};

}  // namespace

std::unique_ptr<TransferPort> CreateSerialTransferPort() {
    return std::make_unique<SerialTransferPort>();
}

}  // namespace agk36::shell
