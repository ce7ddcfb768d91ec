#include "SimulatorWidget.h"

#include <QPainter>

#include "DisplayPainter.h"
#include "PcKeyboard.h"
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
    if (code == kAlphaKey) {
        lettersSwitchedAlphaOn_ = false;  // the user's own choice from now on
    }
    engine_.PressKey(code);
    RepaintChanges();
}

void SimulatorWidget::PressFromKeyboard(int code) {
    const bool digitKey = code >= sim::key::kDigit7 && code <= sim::key::kPoint;
    if (digitKey && engine_.State() == sim::EngineState::FormEntry && engine_.Display().alphaMode &&
        lettersSwitchedAlphaOn_) {
        // Typed letters turned letter mode on; a typed digit means the digit, so it goes off
        // again, as a person would switch it before the digit.
        PressKey(kAlphaKey);
    }
    PressKey(code);
}

int SimulatorWidget::TypeFromKeyboard(QChar c) {
    const LetterTaps taps = TapsForCharacter(c);
    if (taps.key == 0 || engine_.State() != sim::EngineState::FormEntry) {
        return 0;
    }
    const sim::DisplayModel& model = engine_.Display();
    if (model.letterPending && engine_.LastKey() == taps.key) {
        // Another letter of the same key: the terminal adds the pending one after a pause,
        // which the clock's ticks stand for here.
        for (int i = 0; i < 10 && model.letterPending; ++i) {
            Tick();
        }
    }
    if (!model.alphaMode) {
        PressKey(kAlphaKey);
        lettersSwitchedAlphaOn_ = true;
    }
    for (int i = 0; i < taps.taps && engine_.State() == sim::EngineState::FormEntry; ++i) {
        PressKey(taps.key);
    }
    return taps.key;
}

void SimulatorWidget::SendToEngine(int code) {
    engine_.HandleKey(code);
    RepaintChanges();
}

void SimulatorWidget::Tick() {
    if (preview_) {
        return;  // the engine's display is not on the screen
    }
    engine_.ClockTick();
    RepaintChanges();
}

void SimulatorWidget::ShowPreview(const sim::DisplayModel& model) {
    // Only the rows that differ are painted again: typing in a prompt repaints one row.
    QRegion region;
    if (!preview_) {
        region += WholeDisplayRect();
        region += ClockRowRect();
    } else {
        for (int row = 0; row < kDisplayRows; ++row) {
            if (preview_->RowText(row) != model.RowText(row) ||
                (preview_->highlightRow == row + 1) != (model.highlightRow == row + 1) ||
                (preview_->cursorShown && preview_->cursorRow == row) ||
                (model.cursorShown && model.cursorRow == row)) {
                region += RowRepaintRect(row);
            }
        }
        if (preview_->clockShown != model.clockShown || preview_->alphaMode != model.alphaMode) {
            region += ClockRowRect();
            region += AlphaIndicatorRect();
        }
    }
    preview_ = model;
    if (!region.isEmpty()) {
        UpdatePicture(region);
    }
}

void SimulatorWidget::EndPreview() {
    if (!preview_) {
        return;
    }
    preview_.reset();
    engine_.TakeRepaint();
    clockShownPainted_ = engine_.Display().clockShown;
    clockPainted_ = engine_.Display().clockLine;
    UpdatePicture(QRegion(WholeDisplayRect()) + ClockRowRect());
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
            region += RowRepaintRect(row);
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
        UpdatePicture(region);
    }
}

void SimulatorWidget::PaintDisplay(QPainter& p) {
    const sim::DisplayModel& model = preview_ ? *preview_ : engine_.Display();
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
