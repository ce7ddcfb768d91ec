// Measures the live preview: the time from a keystroke in the editor sheet (the edit's key
// event, just before it changes its text and signals the change) to the end of the terminal
// picture's repaint that shows it. A person types into a form prompt and then a menu option,
// a letter and a backspace in turn. Prints the median, 95th percentile and maximum in
// milliseconds for each. The goal is one frame (16 ms).
//
//   agk36-gui-preview-bench N        N keystrokes into each edit
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "editor/EditorSheet.h"
#include "shell/CommandIds.h"
#include "shell/DesktopProgram.h"
#include "simulator/qt/SimulatorWidget.h"
#include "template/FieldText.h"

namespace {

// Notes when a key reaches the edit and counts the picture's paints; the loop that waits for a
// paint stops once the event that carried it has been handled, drawing included.
class Probe : public QObject {
public:
    QElapsedTimer clock;
    qint64 keyAt = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            keyAt = clock.nsecsElapsed();
        } else if (e->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%s: n=%zu median %.2f ms, p95 %.2f ms, max %.2f ms\n", what, ms.size(), at(0.5),
                at(0.95), ms.back());
}

std::vector<double> Type(QLineEdit* edit, QWidget& picture, Probe& probe, int n) {
    edit->installEventFilter(&probe);
    edit->setFocus();
    edit->end(false);
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        const int before = probe.paints;
        QTest::keyClick(edit, i % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace);
        QElapsedTimer guard;
        guard.start();
        while (probe.paints == before && guard.elapsed() < 1000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (probe.paints == before) {
            std::fprintf(stderr, "no repaint after keystroke %d\n", i);
            std::exit(1);
        }
        ms.push_back(static_cast<double>(probe.clock.nsecsElapsed() - probe.keyAt) / 1e6);
    }
    edit->removeEventFilter(&probe);
    (void)picture;
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int n = argc > 1 ? std::atoi(argv[1]) : 200;

    agk36::shell::DesktopProgram program;
    agk36::Template& t = program.TheTemplate();
    t.blocks.forms[0].dataType.fill(agk36::kTypeString);
    agk36::SetFieldText(t.blocks.forms[0].prompt[0], "Bin:");
    agk36::SetFieldText(t.blocks.menus[0].itemText[0], "1.Count");
    program.Window().show();
    QTest::qWait(300);

    Probe probe;
    probe.clock.start();
    program.Picture().installEventFilter(&probe);
    QTimer::singleShot(200, [&] {
        auto* sheet = qobject_cast<agk36::editor::EditorSheet*>(QApplication::activeModalWidget());
        if (sheet == nullptr) {
            std::fprintf(stderr, "the editor sheet did not open\n");
            std::exit(1);
        }
        QTest::qWait(300);
        auto* prompt = sheet->Page(agk36::editor::kFormsPage)->findChild<QLineEdit*>("601");
        Report("form prompt", Type(prompt, program.Picture(), probe, n));
        sheet->Tabs()->setCurrentIndex(agk36::editor::kMenusPage);
        QTest::qWait(200);
        auto* option = sheet->Page(agk36::editor::kMenusPage)->findChild<QLineEdit*>("601");
        Report("menu option", Type(option, program.Picture(), probe, n));
        std::fflush(stdout);
        std::_Exit(0);
    });
    program.Window().RunCommand(agk36::command::kEdit);
    return 1;
}
