#include "DisplayText.h"

#include <QPainter>

#include "DisplayArtwork.h"
#include "seams/qt/Cp936Codec.h"
#include "template/FieldText.h"

namespace agk36::simqt {

namespace {

constexpr int kBaselineOffset = 9;

QString Decode(std::string_view bytes) {
    const QString text =
        DecodeCp936(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (text.size() != 1 || text[0] == QChar::ReplacementCharacter || !text[0].isPrint() ||
        text[0].isSpace()) {
        return {};
    }
    return text;
}

}  // namespace

std::vector<DisplayChar> SplitCells(std::string_view bytes) {
    std::vector<DisplayChar> chars;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = (IsDoubleByteLead(b) && i + 1 < bytes.size()) ? 2 : 1;
        chars.push_back({static_cast<int>(i), static_cast<int>(n), Decode(bytes.substr(i, n))});
        i += n;
    }
    return chars;
}

QFont DisplayFont() {
    QFont f(QStringLiteral("WenQuanYi Micro Hei Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(11);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void DrawCells(QPainter& p, int x, int y, std::string_view bytes) {
    // Chinese characters fill the row from its second pixel line down, inside the highlight bar;
    // descenders of Latin letters reach into the next row, as on the terminal.
    const int baseline = y + kBaselineOffset;
    for (const DisplayChar& c : SplitCells(bytes)) {
        if (!c.text.isEmpty()) {
            p.drawText(QPointF(x + kCellWidth * c.column, baseline), c.text);
        }
    }
}

}  // namespace agk36::simqt
