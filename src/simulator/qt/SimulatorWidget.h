// The terminal picture bound to the simulator engine: key presses go to the engine, the 100 ms
// timer draws the main menu's clock and completes multi-tap letters, and after each key and each
// tick only the parts of the display the engine changed are repainted.
#pragma once

#include <QTimer>
#include <optional>

#include "TerminalPicture.h"
#include "simulator/DisplayModel.h"

namespace agk36::sim {
class Engine;
}

namespace agk36::simqt {

constexpr int kTickPeriodMs = 100;

class SimulatorWidget : public TerminalPicture {
    Q_OBJECT

public:
    explicit SimulatorWidget(sim::Engine& engine, QWidget* parent = nullptr);

    sim::Engine& Engine() { return engine_; }

    // Passes a code straight to the engine and repaints what it changed: the editor sends 51
    // after its changes were applied, which brings the simulator back to its main menu.
    void SendToEngine(int code);

    // While the editor sheet is open the display shows what the page being edited would show:
    // a display of its own, painted in place of the engine's, which waits meanwhile (its clock
    // and keys go on once the preview ends).
    void ShowPreview(const sim::DisplayModel& model);
    void EndPreview();
    bool ShowsPreview() const { return preview_.has_value(); }
    const sim::DisplayModel* Preview() const { return preview_ ? &*preview_ : nullptr; }

    // One period of the timer; public so that tests and benchmarks can step time themselves.
    void Tick();
    // Stops and starts the timer (tests step time with Tick instead).
    void SetTimerRunning(bool running);

protected:
    void PaintDisplay(QPainter& p) override;
    void PressFromKeyboard(int code) override;
    int TypeFromKeyboard(QChar c) override;

private:
    void PressKey(int code);
    // Repaints what the engine marked since it was last asked.
    void RepaintChanges();

    sim::Engine& engine_;
    QTimer timer_;
    // Letter mode was switched on for a typed letter, not by the Alpha key.
    bool lettersSwitchedAlphaOn_ = false;
    // The clock as last asked to be painted: the timer marks it on every tick, but it changes
    // only twice a second, and repainting it only then keeps an idle program idle.
    bool clockShownPainted_ = false;
    sim::DisplayRow clockPainted_{};
    std::optional<sim::DisplayModel> preview_;
};

}  // namespace agk36::simqt
