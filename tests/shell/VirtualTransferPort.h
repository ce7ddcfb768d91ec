// The desktop program's transfers against the virtual terminal in virtual time: a port made on
// the transfer's own thread, whose line calls a hook after every write the PC makes, and a gate
// that holds a transfer at an exact point of its exchange until the test has looked at the
// windows and pressed what a person would.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "link/emulator/VirtualTerminal.h"
#include "shell/transfers/TransferPort.h"
#include "support/VirtualLine.h"

namespace agk36::testing {

// The virtual line with a hook called after every write the PC makes (on the transfer thread).
class HookedLine final : public SerialLine {
public:
    HookedLine(SerialLine& inner, std::function<void(int writes)> afterWrite)
        : inner_(inner), afterWrite_(std::move(afterWrite)) {}
    bool Open(const std::string& name) override { return inner_.Open(name); }
    void Close() override { inner_.Close(); }
    std::string deviceName() const override { return inner_.deviceName(); }
    std::string openError() const override { return inner_.openError(); }
    void SetQueueSizes(int in, int out) override { inner_.SetQueueSizes(in, out); }
    bool ApplySettings(const LineSettings& s) override { return inner_.ApplySettings(s); }
    CommTimeouts GetTimeouts() override { return inner_.GetTimeouts(); }
    void SetTimeouts(const CommTimeouts& t) override { inner_.SetTimeouts(t); }
    void Write(std::span<const Byte> bytes) override {
        inner_.Write(bytes);
        if (afterWrite_) {
            afterWrite_(++writes_);
        }
    }
    std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) override {
        return inner_.Read(buffer, max, waitMs);
    }
    void DiscardInput() override { inner_.DiscardInput(); }
    bool IsLost() const override { return inner_.IsLost(); }

private:
    SerialLine& inner_;
    std::function<void(int)> afterWrite_;
    int writes_ = 0;
};

// The virtual line and its clock, with the test's terminal (or nothing) at the far end.
class VirtualPort final : public shell::TransferPort {
public:
    VirtualPort(LinePeer* far, std::function<void(int)> afterWrite)
        : line_(clock_, far), hooked_(line_, std::move(afterWrite)) {}
    SerialLine& Line() override { return hooked_; }
    Clock& Time() override { return clock_; }
    bool IsOpen() const { return line_.isOpen(); }
    // Read once the transfer has ended.
    const std::vector<LineEvent>& Events() const { return line_.events(); }

private:
    ManualClock clock_;
    VirtualLine line_;
    HookedLine hooked_;
};

// Holds the threads that reach it until the test opens it.
class Gate {
public:
    void Pass() {
        std::unique_lock lock(mutex_);
        ++reached_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    int Reached() {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int reached_ = 0;
    bool open_ = false;
};

}  // namespace agk36::testing
