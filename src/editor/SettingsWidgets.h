// Small pieces the settings pages and dialogs share: their font and size in dialog units, the
// control identifiers as object names with the labels as accessible names, the lists, and the
// conversion of record texts (code page 936 bytes) at the widgets.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QBoxLayout;
class QComboBox;
class QDialog;
class QWidget;

namespace agk36::editor {

// A size in dialog units for a widget's font: a horizontal unit is a quarter of the average
// character width, a vertical one an eighth of the character height.
QSize DialogUnitSize(const QFont& font, int widthUnits, int heightUnits);

// A label as a control's accessible name: without the ampersands that mark mnemonics ("&&"
// stands for one) and without its closing colon.
QString AccessibleLabel(const QString& label);

// Gives a control its identifier (as its object name) and its label (as its accessible name).
void NameControl(QWidget* control, int id, const QString& label);

// A drop-down list without sorting, filled in order; selection -1 shows no entry.
QComboBox* MakeSettingsList(int id, const QString& label, const QStringList& entries, int selection,
                            QWidget* parent = nullptr);

// Record texts are code page 936 bytes (FromCp936 in Cp936Text.h turns them back). Nothing
// when the text holds a character that code page 936 lacks.
std::optional<std::string> EncodeCp936(const QString& text);

// Ends a dialog's layout with its OK (1, the default button) and Cancel (2) buttons at the
// bottom right, wired to accept and reject.
void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

// Places a dialog in the middle of the work area of its screen.
void CentreOnWorkArea(QWidget* dialog);

}  // namespace agk36::editor
