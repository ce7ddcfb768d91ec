/*
 * Carries bytes between the emulator loop and whatever program opens the device path, using the
 * POSIX pseudo-terminal calls. Create makes both descriptors, and the object owns them until
 * HangUp closes them; the destructor calls HangUp too. A master descriptor of -1 marks a line that
 * has ended: Read then returns 0 and Write sends nothing. Where neither Unix nor macOS is
 * detected, a second set of definitions applies, in which Create reports the lack and the rest do
 * nothing.
 */
#include "PseudoTerminal.h"

#if defined(__unix__) || defined(__APPLE__)

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace agk36 {

namespace {

// The B constants need not equal the rates they name, hence the table. A speed outside it gives 0,
// which PcLineState defines as not known.
std::uint32_t RateOfSpeed(speed_t speed) {
    switch (speed) {
        case B1200:
            return 1200;
        case B2400:
            return 2400;
        case B4800:
            return 4800;
        case B9600:
            return 9600;
        case B19200:
            return 19200;
        case B38400:
            return 38400;
        case B57600:
            return 57600;
        case B115200:
            return 115200;
        case B230400:
            return 230400;
        default:
            return 0;
    }
}

}  // namespace

std::unique_ptr<PseudoTerminal> PseudoTerminal::Create(std::string& error) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        error = std::string("posix_openpt: ") + std::strerror(errno);
        return nullptr;
    }
    const char* name = nullptr;
    if (grantpt(master) != 0 || unlockpt(master) != 0 || (name = ptsname(master)) == nullptr) {
        // The text is built before close, which may change errno.
        error = std::string("pseudo-terminal set-up: ") + std::strerror(errno);
        close(master);
        return nullptr;
    }
    // Neither handle may leak into programs started from here: a child holding the master
    // would keep the line alive after we hang up.
    fcntl(master, F_SETFD, FD_CLOEXEC);
    // ptsname may return a static buffer that a later call overwrites, so the name is copied.
    std::string path = name;
    const int keepOpen = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keepOpen < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        close(master);
        return nullptr;
    }
    // Raw from the start, so that nothing echoes or translates before the PC side sets it up.
    termios t{};
    // If the settings cannot be read, the device keeps its defaults and Create still succeeds.
    if (tcgetattr(keepOpen, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(keepOpen, TCSANOW, &t);
    }
    // With O_NONBLOCK a full buffer makes write fail with EAGAIN, which Write handles by polling,
    // instead of blocking inside the call.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PseudoTerminal>(new PseudoTerminal(master, keepOpen, std::move(path)));
}

PseudoTerminal::PseudoTerminal(int master, int keepOpen, std::string devicePath)
    : master_(master), keepOpen_(keepOpen), devicePath_(std::move(devicePath)) {}

PseudoTerminal::~PseudoTerminal() {
    HangUp();
}

std::size_t PseudoTerminal::Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) {
    if (master_ < 0) {
        return 0;
    }
    pollfd p{master_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(waitMs));
    if (ready <= 0 || (p.revents & POLLIN) == 0) {
        if (ready > 0) {
            // Nothing to read but the descriptor is not quiet either (it cannot hang up while
            // we hold the device open; be safe and do not spin).
            poll(nullptr, 0, static_cast<int>(waitMs));
        }
        return 0;
    }
    const ssize_t n = read(master_, buffer, max);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// A short write goes on from where it stopped: if 6 of 10 bytes are taken, the next call offers
// the 4 from offset 6. A full buffer is waited on for up to 100 ms before each new try; an error
// other than EAGAIN or EINTR drops the rest.
void PseudoTerminal::Write(std::span<const Byte> bytes) {
    std::size_t done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            poll(&p, 1, 100);
        } else {
            return;
        }
    }
}

// Both handles on the device share one set of line settings, so the speed the PC side set can be
// read through keepOpen_.
PcLineState PseudoTerminal::LineState() {
    PcLineState state;
    termios t{};
    if (master_ >= 0 && tcgetattr(keepOpen_, &t) == 0) {
        state.baudRate = RateOfSpeed(cfgetospeed(&t));
    }
    return state;
}

// Setting each descriptor to -1 lets this run twice, as when the loop hangs up and the destructor
// follows, without closing a number that has since been reused.
void PseudoTerminal::HangUp() {
    if (keepOpen_ >= 0) {
        close(keepOpen_);
        keepOpen_ = -1;
    }
    if (master_ >= 0) {
        close(master_);
        master_ = -1;
    }
}

}  // namespace agk36

#else  // no pseudo-terminals

namespace agk36 {

std::unique_ptr<PseudoTerminal> PseudoTerminal::Create(std::string& error) {
    error = "this system has no pseudo-terminals";
    return nullptr;
}
PseudoTerminal::PseudoTerminal(int master, int keepOpen, std::string devicePath)
    : master_(master), keepOpen_(keepOpen), devicePath_(std::move(devicePath)) {}
PseudoTerminal::~PseudoTerminal() = default;
std::size_t PseudoTerminal::Read(Byte*, std::size_t, std::uint32_t) {
    return 0;
}
void PseudoTerminal::Write(std::span<const Byte>) {}
PcLineState PseudoTerminal::LineState() {
    return {};
}
void PseudoTerminal::HangUp() {}

}  // namespace agk36

#endif
