#include "SimulatorWidget.h"

#include <QPainter>

#include "DisplayPainter.h"
#include "simulator/Engine.h"

namespace agk36::simqt {

SimulatorWidget::SimulatorWidget(sim::Engine& engine, QWidget* parent)
    : TerminalPicture(parent), engine_(engine) {
    connect(this, &TerminalPicture::keyPressed, this, &SimulatorWidget::PressKey);
    timer_.setInterval(kTickPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &SimulatorWidget::Tick);
    timer_.start();
    engine_.TakeRepaint();  // the first paint draws everything
}

void SimulatorWidget::SetTimerRunning(bool running) {
    if (running) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void SimulatorWidget::PressKey(int code) {
    engine_.PressKey(code);
    RepaintChanges();
}

void SimulatorWidget::SendToEngine(int code) {
    engine_.HandleKey(code);
    RepaintChanges();
}

void SimulatorWidget::Tick() {
    engine_.ClockTick();
    RepaintChanges();
}

void SimulatorWidget::RepaintChanges() {
    const sim::RepaintRegions changed = engine_.TakeRepaint();
    const sim::DisplayModel& model = engine_.Display();
    if (changed.messageBoxShown) {
        // The button's release went to the message box.
        DropPress();
    }
    QRegion region;
    if (changed.wholeDisplay) {
        region += WholeDisplayRect();
    }
    if (changed.menuRows) {
        region += MenuRowsRect();
    }
    for (int row = 0; row < kDisplayRows; ++row) {
        if (changed.rowMask & (1u << row)) {
            region += DisplayRowRect(row);
        }
    }
    if (changed.alphaIndicator) {
        region += AlphaIndicatorRect();
    }
    if (changed.pendingLetter) {
        // The letter's edge may reach a pixel past its cell.
        region += CellRect(model.cursorRow, model.cursorColumn).adjusted(0, 0, 1, 0);
    }
    if (model.clockShown != clockShownPainted_ || model.clockLine != clockPainted_) {
        region += ClockRowRect();
        clockShownPainted_ = model.clockShown;
        clockPainted_ = model.clockLine;
    }
    if (!region.isEmpty()) {
        update(region);
    }
}

void SimulatorWidget::PaintDisplay(QPainter& p) {
    const sim::DisplayModel& model = engine_.Display();
    DisplayPainter display(p, ArtworkForScreen());
    if (model.cursorShown) {
        display.PaintCursor(model.cursorRow, model.cursorColumn);
    }
    display.PaintAlphaIndicator(model.alphaMode);
    for (int row = 0; row < kDisplayRows; ++row) {
        display.PaintRow(row, model.RowText(row), model.highlightRow == row + 1);
    }
    if (model.clockShown) {
        display.PaintClock(model.ClockText());
    }
    if (model.letterPending && model.cursorShown) {
        display.PaintPendingLetter(model.cursorRow, model.cursorColumn,
                                   static_cast<char>(model.pendingLetter));
    }
}

}  // namespace agk36::simqt
