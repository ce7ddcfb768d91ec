// What every page of the editor sheet does. A page is created the first time its tab is shown
// and reads the template then (into its controls, or into working copies of its blocks); when
// the sheet is closed with OK, every page that was created stores what it holds, in the order of
// the tabs. Cancel stores nothing: the page and its working copies are simply dropped.
#pragma once

#include <QWidget>
#include <functional>

#include "template/Template.h"

namespace agk36::editor {

// What the pages share besides the template itself.
struct EditorContext {
    Template& t;
    // After the forms page has stored its table at OK: the simulator takes the system-menu size
    // and goes back to its main menu (key code 51). Not set: nothing happens.
    std::function<void(int systemMenuCount)> formsApplied;
};

class EditorPage : public QWidget {
    Q_OBJECT

public:
    explicit EditorPage(EditorContext& context, QWidget* parent = nullptr)
        : QWidget(parent), context_(context) {}

    // Fills the page from the template; called once, right after the page was created.
    virtual void Read() = 0;
    // Writes what the page holds into the template; called at the sheet's OK.
    virtual void Store() = 0;

protected:
    Template& Tmpl() { return context_.t; }
    EditorContext& Context() { return context_; }

private:
    EditorContext& context_;
};

}  // namespace agk36::editor
