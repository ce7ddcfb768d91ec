// The serial line and the clock a transfer runs on. They are made on the transfer's own thread
// and live only as long as one command, so the port belongs to that thread from its opening to
// its closing.
#pragma once

#include <functional>
#include <memory>

#include "link/SerialLine.h"
#include "seams/Clock.h"

namespace agk36::shell {

class TransferPort {
public:
    virtual ~TransferPort() = default;
    virtual SerialLine& Line() = 0;
    virtual Clock& Time() = 0;
};

// Called on the transfer thread at the start of every command.
using TransferPortFactory = std::function<std::unique_ptr<TransferPort>()>;

// The real one: Qt Serial Port and the system clock.
std::unique_ptr<TransferPort> CreateSerialTransferPort();

}  // namespace agk36::shell
