// The editor's pages and dialogs use one CJK font at 9 points.
#pragma once

#include <QFont>

namespace agk36::editor {

inline QFont EditorFont() {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace agk36::editor
