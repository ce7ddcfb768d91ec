// The one set of helpers every page and dialog of the editor builds its controls with: the
// control identifiers as object names with the labels as accessible names, the drop-down lists,
// sizes in dialog units, the OK/Cancel row and the placing of a dialog.
//
// It also holds the one way the editor tells its own changes from the user's: a page or dialog
// puts values into its controls only through the Show and Fill helpers (SelectCode, ShowChecked
// here, RuleEdit::Fill and RuleEdit::Show for the edits), which keep the control's change signals
// quiet; where a dialog refills a list whole, it holds a QSignalBlocker on the list the same way.
// So every handler connected to a control sees what the user did and nothing else.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "template/Template.h"

class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace agk36::editor {

// The identifiers of every dialog's OK and Cancel buttons.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

// A label as a control's accessible name: without the ampersands that mark mnemonics ("&&"
// stands for one), without its closing colon and the blanks around it.
QString AccessibleLabel(const QString& label);

// The control's identifier becomes its objectName, its label (see AccessibleLabel) its
// accessible name.
template <typename W>
W* Named(W* widget, int id, const QString& label) {
    widget->setObjectName(QString::number(id));
    widget->setAccessibleName(AccessibleLabel(label));
    return widget;
}

// A label in front of `buddy`; it names the buddy.
QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent);

// A label that is not shown, for a control whose label stands elsewhere (a column header over
// rows of lists): a screen reader announces a list by its label, never by the header. It must be
// the control's sibling, so it takes the control's parent.
QLabel* HiddenLabelFor(const QString& text, QWidget* buddy);

// A drop-down list (no edit field, no sorting): an entry's position is its code.
QComboBox* MakeList(const QStringList& entries, QWidget* parent);

// The numbered rows of a page (form lines, menu options, lookup fields): row r (from 0) shows
// "#n" (n = r + 1) in its first column, and its control in a column is named "#n " and the
// column's name.
QString RowNumber(int row);
QString RowControlName(int row, const QString& column);
// One column of such rows, for a page's table of its columns.
struct RowColumn {
    const char* header;  // source text, translated in the page's context
    int firstId;         // row r's control has firstId + r; 0 for the numbers' column
};
// The columns' headers in row 0 of `grid`, translated in the context of `page`'s class; the
// labels, left to right.
std::vector<QLabel*> AddRowHeaders(QGridLayout* grid, std::span<const RowColumn> columns,
                                   QWidget* page, Qt::Alignment alignment = {});

// "主菜单", "窗体  1" to "窗体  10", "菜单  1" to "菜单  10": the position is the target code.
QStringList TargetEntries();
// The same entries naming their targets as the template has them now: "窗体  2 — 库位", and
// "(空)" after an empty form or menu.
QStringList TargetEntries(const TemplateBlocks& blocks);
// A word followed by the numbers 1 to count: "菜单  1", ...
QStringList NumberedEntries(const QString& word, int count);

// A number edit of the grids: right-aligned, at most `width` pixels wide.
void NarrowNumberEdit(QLineEdit* edit, int width);

// Gives a list's entries new texts in place, quietly: the selection stays.
void RenameEntries(QComboBox* list, const QStringList& entries);

// Shows the entry of a stored code, quietly; a code outside the list (a damaged file) shows none.
void SelectCode(QComboBox* list, int code);
// Shows a check box or radio button set or clear, quietly.
void ShowChecked(QAbstractButton* button, bool on);

// A size in dialog units for a widget's font: a horizontal unit is a quarter of the average
// character width, a vertical one an eighth of the character height.
QSize DialogUnitSize(const QFont& font, int widthUnits, int heightUnits);

// The OK (the default button) and Cancel buttons at the bottom right of a dialog, added to
// `layout` and wired to the dialog's accept and reject.
struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancelButtons AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

// Places a dialog in the middle of the work area of its screen.
void CentreOnWorkArea(QWidget* dialog);

}  // namespace agk36::editor
