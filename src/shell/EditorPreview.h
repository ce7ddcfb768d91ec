// The terminal picture while the editor sheet is open: it shows what the page being edited
// would show on the terminal, built from the pages' working copies (the template itself changes
// only at OK): the current form's first screen with its prompts, or the current menu. A form
// with lookup-reference lines gets a note beside the terminal that lookups are not simulated.
#pragma once

#include <QRect>
#include <memory>

#include "BesideNote.h"
#include "editor/EditorPage.h"
#include "seams/Clock.h"
#include "simulator/DisplayModel.h"
#include "template/Template.h"

namespace agk36::simqt {
class SimulatorWidget;
}

namespace agk36::shell {

// The display the terminal shows for `target` (1 to 10 a form, 11 to 20 a menu, 0 the main
// menu) of `t`, as the application would show it when it gets there.
sim::DisplayModel PreviewDisplay(const Template& t, int target, Clock& clock);

// Whether a form (1 to 10) of `t` has lines that look something up, which the simulator leaves
// blank.
bool FormLooksUp(const Template& t, int target);

class EditorPreview {
public:
    EditorPreview(simqt::SimulatorWidget& picture, Clock& clock);
    ~EditorPreview();

    // Where the sheet stands, so that the note keeps clear of it.
    void SetSheetArea(const QRect& area) { sheetArea_ = area; }
    void Show(const editor::PreviewRequest& request);
    // The sheet has closed: the engine's own display again, and no note.
    void End();

    const BesideNote& Note() const { return *note_; }

private:
    simqt::SimulatorWidget& picture_;
    Clock& clock_;
    std::unique_ptr<BesideNote> note_;
    QRect sheetArea_;
};

}  // namespace agk36::shell
