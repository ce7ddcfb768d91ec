#include "SettingsWidgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QWidget>

namespace agk36::editor {

QSize DialogUnitSize(const QFont& font, int widthUnits, int heightUnits) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth =
        static_cast<double>(metrics.horizontalAdvance(alphabet)) / alphabet.size();
    return {static_cast<int>(widthUnits * averageWidth / 4.0 + 0.5),
            static_cast<int>(heightUnits * metrics.height() / 8.0 + 0.5)};
}

void NameControl(QWidget* control, int id, const QString& label) {
    control->setObjectName(QString::number(id));
    QString name = label;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    control->setAccessibleName(name);
}

QComboBox* MakeList(int id, const QString& label, const QStringList& entries, int selection,
                    QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->addItems(entries);
    list->setCurrentIndex(selection >= 0 && selection < entries.size() ? selection : -1);
    NameControl(list, id, label);
    return list;
}

std::optional<std::string> ToCp936(const QString& text) {
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

QString FromCp936(const std::string& bytes) {
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArray::fromStdString(bytes));
}

void CentreOnWorkArea(QWidget* dialog) {
    QScreen* screen = dialog->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
}

}  // namespace agk36::editor
