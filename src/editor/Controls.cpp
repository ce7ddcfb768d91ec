/*
 * Builds and fills the controls shared by the pages and dialogs, keeping no state between calls.
 * The label helpers all go through AccessibleLabel, so a control's spoken name follows from the
 * text of its visible label. Lists store codes as positions, which makes the order of the entries
 * built here part of the data's meaning. The helpers that put values into existing lists and
 * buttons block the control's signals for the length of the call.
 */
#include "Controls.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "Cp936Text.h"
#include "TargetNames.h"

namespace agk36::editor {

// "&&" is parked as the character U+0001 while single ampersands are removed, else both halves of
// the pair would go. The first trim lets a colon followed by blanks be found, the last one removes
// blanks that stood before it: "A && &B : " becomes "A & B". Only one colon, full-width or ASCII,
// is cut.
QString AccessibleLabel(const QString& label) {
    QString name = label;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    name = name.trimmed();
    if (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':'))) {
        name.chop(1);  // the label's colon is no part of the name
    }
    return name.trimmed();
}

QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(AccessibleLabel(text));
    return label;
}

// The parent and object name of the buddy are read here, so both must be set before the call.
QLabel* HiddenLabelFor(const QString& text, QWidget* buddy) {
    auto* label = LabelFor(text, buddy, buddy->parentWidget());
    label->setObjectName(QStringLiteral("label ") + buddy->objectName());
    label->hide();
    return label;
}

QComboBox* MakeList(const QStringList& entries, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->addItems(entries);
    list->setMaxVisibleItems(21);
    return list;
}

QString RowNumber(int row) {
    return QStringLiteral("#%1").arg(row + 1);
}

QString RowControlName(int row, const QString& column) {
    // Headers spaced out for the grid ("提  示") read as words in a name ("#1 提 示").
    return RowNumber(row) + QLatin1Char(' ') + AccessibleLabel(column).simplified();
}

// The translation context is the page's run-time class name with its namespace, so the header
// texts must be registered under that name. Column c of the table lands in grid column c.
std::vector<QLabel*> AddRowHeaders(QGridLayout* grid, std::span<const RowColumn> columns,
                                   QWidget* page, Qt::Alignment alignment) {
    std::vector<QLabel*> headers;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QString text =
            QCoreApplication::translate(page->metaObject()->className(), columns[c].header);
        headers.push_back(new QLabel(text, page));
        grid->addWidget(headers.back(), 0, static_cast<int>(c), alignment);
    }
    return headers;
}

QStringList NumberedEntries(const QString& word, int count) {
    QStringList entries;
    for (int n = 1; n <= count; ++n) {
        entries << word + QString::number(n);
    }
    return entries;
}

// The order fixes the codes: 0 is the main menu, 1 to 10 the forms, 11 to 20 the menus, so menu 3
// stands at 13.
QStringList TargetEntries() {
    QStringList entries;
    entries << QCoreApplication::translate("agk36::editor::Targets", "主菜单");
    entries << NumberedEntries(QCoreApplication::translate("agk36::editor::Targets", "窗体  "), 10);
    entries << NumberedEntries(QCoreApplication::translate("agk36::editor::Targets", "菜单  "), 10);
    return entries;
}

QStringList TargetEntries(const TemplateBlocks& blocks) {
    QStringList entries = TargetEntries();
    const auto names = TargetNames(blocks);
    for (int code = kFirstFormTarget; code <= kLastTarget; ++code) {
        const TargetName& target = names[static_cast<std::size_t>(code)];
        QString& entry = entries[code];
        if (!target.name.empty()) {
            // Both values go in with one arg call, so a "%1" or "%2" inside a target's name stays
            // as it is.
            entry = QCoreApplication::translate("agk36::editor::Targets", "%1 — %2")
                        .arg(entry, FromCp936(target.name));
        }
        // Tested apart from the name, so a named but empty target gets both additions.
        if (target.empty) {
            entry = QCoreApplication::translate("agk36::editor::Targets", "%1 (空)").arg(entry);
        }
    }
    return entries;
}

void NarrowNumberEdit(QLineEdit* edit, int width) {
    edit->setMaximumWidth(width);
    edit->setAlignment(Qt::AlignRight);
}

// Changing texts in place avoids clearing the list, which would lose the selection. When the
// counts differ, the surplus on either side is left alone.
void RenameEntries(QComboBox* list, const QStringList& entries) {
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count() && i < entries.size(); ++i) {
        if (list->itemText(i) != entries[i]) {
            list->setItemText(i, entries[i]);
        }
    }
}

void SelectCode(QComboBox* list, int code) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1);
}

void ShowChecked(QAbstractButton* button, bool on) {
    const QSignalBlocker quiet(button);
    button->setChecked(on);
}

// The average is taken over the 52 Latin letters. With an average width of 6 and a height of 16
// pixels, 200 by 100 units give 300 by 200 pixels; adding 0.5 before the cast rounds sizes that
// are not negative.
QSize DialogUnitSize(const QFont& font, int widthUnits, int heightUnits) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth =
        static_cast<double>(metrics.horizontalAdvance(alphabet)) / alphabet.size();
    return {static_cast<int>(widthUnits * averageWidth / 4.0 + 0.5),
            static_cast<int>(heightUnits * metrics.height() / 8.0 + 0.5)};
}

OkCancelButtons AddOkCancelRow(QDialog* dialog, QBoxLayout* layout) {
    const QString okText = QCoreApplication::translate("agk36::editor::Controls", "确定");
    const QString cancelText = QCoreApplication::translate("agk36::editor::Controls", "取消");
    OkCancelButtons buttons{Named(new QPushButton(okText, dialog), kOkId, okText),
                            Named(new QPushButton(cancelText, dialog), kCancelId, cancelText)};
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout->addLayout(row);
    return buttons;
}

void CentreOnWorkArea(QWidget* dialog) {
    QScreen* screen = dialog->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // The frame's rectangle is centred, not the client area, because move places a window by its
    // frame's corner. The dialog needs its final size before this call.
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
}

}  // namespace agk36::editor
