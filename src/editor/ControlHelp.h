// What each control of the editor's pages and dialogs is for, said in its tooltip, in the
// program's language. One table holds every text, keyed by the page or dialog (its dialog
// template name) and the control's identifier; the symbology dialogs, built from one table of
// their own, key their controls by the source text of the control's label or group.
#pragma once

class QWidget;

namespace agk36::editor {

// The dynamic property that names a control's help by a source text instead of its identifier.
constexpr char kHelpKeyProperty[] = "agk36HelpKey";

// Gives every control of `scope` (a page or a dialog) its tooltip. A rule edit keeps it beside
// its own mark. Controls of other windows inside `scope` (its dialogs) are left to those.
void ApplyHelp(QWidget* scope);

// The tooltip of a page's tab: what the page designs.
const char* PageHelp(const char* dialogTemplate);

}  // namespace agk36::editor
