/*
 * Shared helpers that size, name, fill and place the widgets of settings dialogs, and turn their
 * text into record bytes. NameControl runs labels through AccessibleLabel, and both
 * MakeSettingsList and AddOkCancelRow name their controls through it.
 */
#include "SettingsWidgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringEncoder>
#include <QWidget>

namespace agk36::editor {

QSize DialogUnitSize(const QFont& font, int widthUnits, int heightUnits) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth =
        static_cast<double>(metrics.horizontalAdvance(alphabet)) / alphabet.size();
    // Adding 0.5 before the cast rounds to the nearest pixel: 30 units at an average width of 7
    // give 52.5, hence 53.
    return {static_cast<int>(widthUnits * averageWidth / 4.0 + 0.5),
            static_cast<int>(heightUnits * metrics.height() / 8.0 + 0.5)};
}

QString AccessibleLabel(const QString& label) {
    QString name = label;
    // A doubled ampersand is parked as \x01 so that removing the mnemonic marks cannot take it:
    // "A&&B(&C):" ends as "A&B(C)".
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    if (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':'))) {
        name.chop(1);  // the label's colon is no part of the name
    }
    return name;
}

void NameControl(QWidget* control, int id, const QString& label) {
    control->setObjectName(QString::number(id));
    control->setAccessibleName(AccessibleLabel(label));
}

QComboBox* MakeSettingsList(int id, const QString& label, const QStringList& entries, int selection,
                            QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(entries);
    // A filled combo box selects its first entry by itself, so an out-of-range selection must be
    // set to -1 explicitly.
    list->setCurrentIndex(selection >= 0 && selection < entries.size() ? selection : -1);
    NameControl(list, id, label);
    return list;
}

std::optional<std::string> EncodeCp936(const QString& text) {
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    // The error state is known only after encode has run, so this test has to follow it.
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QCoreApplication::translate("SettingsDialogs", "确定"), dialog);
    NameControl(ok, 1, ok->text());
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("SettingsDialogs", "取消"), dialog);
    NameControl(cancel, 2, cancel->text());
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // The stretch above the row takes the spare height and keeps the buttons at the bottom.
    layout->addStretch();
    layout->addLayout(buttons);
}

void CentreOnWorkArea(QWidget* dialog) {
    QScreen* screen = dialog->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // The frame geometry includes the title bar and borders, and move places the frame's corner,
    // so the whole window is centred.
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
}

}  // namespace agk36::editor
