// Measures the desktop program: the time from process start to the first painted frame, the time
// from a key press on the picture to the repainted display, and the processor time and peak memory
// of an idle program whose 100 ms timer runs. Run by run.sh, which prints the figures.
//
//   agk36-gui-bench first-frame        prints the monotonic clock (ns) once the first frame is
//                                      painted, and the time since the process started
//   agk36-gui-bench key-repaint N      N presses of Up and Down on the main menu, each followed by
//                                      its repaint; prints the median, 95th percentile and max
//   agk36-gui-bench idle SECONDS       lets the program idle; prints processor use and peak memory
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "shell/DesktopProgram.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/ProgramIcon.h"
#include "simulator/qt/SimulatorWidget.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Process start on the same monotonic clock, from /proc (ticks since boot).
double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 1; i <= 22 && stat >> field; ++i) {
    }
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowSeconds = static_cast<double>(boot.tv_sec) + boot.tv_nsec / 1e9;
    return (nowSeconds - startSeconds) * 1000.0;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long PeakMemoryKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Counts the paints the picture gets. The count goes up just before a paint; a loop that waits
// for it stops once the event that carried the paint has been handled, drawing and flush included.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

void Press(QWidget& w, int code, QEvent::Type type) {
    const auto at = agk36::simqt::KeyOrigin(code);
    const QPointF local(at.x + 5, at.y + 5);
    QMouseEvent e(type, local, w.mapToGlobal(local), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

int FirstFrame() {
    agk36::shell::DesktopProgram program;
    PaintCounter counter;
    program.Picture().installEventFilter(&counter);
    program.Window().show();
    while (counter.paints == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("first-frame-monotonic-ns %lld\n", static_cast<long long>(NowNs()));
    std::printf("first-frame-since-process-start-ms %.1f\n", MsSinceProcessStart());
    return 0;
}

int KeyRepaint(int n) {
    agk36::shell::DesktopProgram program;
    PaintCounter counter;
    program.Picture().installEventFilter(&counter);
    program.Picture().SetTimerRunning(false);  // only the key's own repaint is timed
    program.Window().show();
    while (counter.paints == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        const int code = (i % 2 == 0) ? 16 : 15;  // Down, Up: the menu rows and the key
        const int before = counter.paints;
        const std::int64_t start = NowNs();
        Press(program.Picture(), code, QEvent::MouseButtonPress);
        while (counter.paints == before) {
            QCoreApplication::processEvents();
        }
        us.push_back(static_cast<double>(NowNs() - start) / 1000.0);
        Press(program.Picture(), code, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
    }
    std::sort(us.begin(), us.end());
    std::printf("key-to-repaint-us median %.0f p95 %.0f max %.0f (n=%d)\n", us[us.size() / 2],
                us[us.size() * 95 / 100], us.back(), n);
    return 0;
}

int Idle(int seconds) {
    agk36::shell::DesktopProgram program;
    program.Window().show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    const double cpuStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = CpuSeconds() - cpuStart;
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("idle-cpu-percent-of-one-core %.2f (%.3f s over %.1f s)\n", 100.0 * cpu / elapsed,
                cpu, elapsed);
    std::printf("peak-memory-mb %.1f\n", static_cast<double>(PeakMemoryKb()) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "first-frame") {
        return FirstFrame();
    }
    if (mode == "key-repaint") {
        return KeyRepaint(argc > 2 ? std::atoi(argv[2]) : 500);
    }
    if (mode == "idle") {
        return Idle(argc > 2 ? std::atoi(argv[2]) : 10);
    }
    std::fprintf(stderr, "usage: agk36-gui-bench first-frame | key-repaint N | idle SECONDS\n");
    return 2;
}
