// Small helpers shared by the pages: naming controls by their identifiers and labels, the
// drop-down lists, and the 21 target entries.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QStringList>

namespace agk36::editor {

// The control's identifier becomes its objectName; its label its accessible name.
template <typename W>
W* Named(W* widget, int id, const QString& accessibleName) {
    widget->setObjectName(QString::number(id));
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A label that names `buddy`: the buddy's accessible name is the label's text without the
// colon.
QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent);

// A drop-down list (no edit field, no sorting): an entry's position is its code.
QComboBox* MakeList(const QStringList& entries, QWidget* parent);

// Selects the entry of a stored code; a code outside the list (a damaged file) selects none.
void SelectCode(QComboBox* list, int code);

// "主菜单", "窗体  1" to "窗体  10", "菜单  1" to "菜单  10": the position is the target code.
QStringList TargetEntries();
// A word followed by the numbers 1 to count: "菜单  1", ...
QStringList NumberedEntries(const QString& word, int count);

}  // namespace agk36::editor
