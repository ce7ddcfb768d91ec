#include "Controls.h"

#include <QCoreApplication>

namespace agk36::editor {

QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    QString name = text;
    name.remove(QChar(0xFF1A));  // full-width colon
    buddy->setAccessibleName(name.trimmed());
    return label;
}

QComboBox* MakeList(const QStringList& entries, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->addItems(entries);
    list->setMaxVisibleItems(21);
    return list;
}

void SelectCode(QComboBox* list, int code) {
    list->setCurrentIndex(code < list->count() ? code : -1);
}

QStringList NumberedEntries(const QString& word, int count) {
    QStringList entries;
    for (int n = 1; n <= count; ++n) {
        entries << word + QString::number(n);
    }
    return entries;
}

QStringList TargetEntries() {
    QStringList entries;
    entries << QCoreApplication::translate("agk36::editor::Targets", "主菜单");
    entries << NumberedEntries(QCoreApplication::translate("agk36::editor::Targets", "窗体  "), 10);
    entries << NumberedEntries(QCoreApplication::translate("agk36::editor::Targets", "菜单  "), 10);
    return entries;
}

}  // namespace agk36::editor
