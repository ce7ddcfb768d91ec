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
    // Eight pixels high, so a Chinese character's ink takes lines 2 to 9 of its ten-pixel row and
    // Latin descenders line 10: inside the highlight bar, with a blank line before the next row,
    // at every zoom.
    f.setPixelSize(8);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont WideDisplayFont() {
    // The same height, half as wide again, so a Chinese character fills its two cells as on the
    // terminal instead of standing apart from its neighbours.
    QFont f = DisplayFont();
    f.setStretch(150);
    return f;
}

void DrawCells(QPainter& p, int x, int y, std::string_view bytes) {
    // Chinese characters fill the row from its third pixel line down, inside the highlight bar;
    // descenders of Latin letters reach the bar's last line, never the next row's text.
    const int baseline = y + kBaselineOffset;
    const QFont narrow = p.font();
    const QFont wide = WideDisplayFont();
    for (const DisplayChar& c : SplitCells(bytes)) {
        if (!c.text.isEmpty()) {
            p.setFont(c.cells == 2 ? wide : narrow);
            p.drawText(QPointF(x + kCellWidth * c.column, baseline), c.text);
        }
    }
    p.setFont(narrow);
}

}  // namespace agk36::simqt
