// Code page 936 bytes into Unicode text at the edges (widgets, the display, command-line output),
// through Qt's GBK codec, made and checked in this one place.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace agk36 {

// The text the bytes spell. A lead byte without its second byte at the end (a damaged text) is
// left out. Without the codec (a Qt built without it) only ASCII, which code page 936 shares, is
// known: every other byte reads as U+FFFD.
QString DecodeCp936(QByteArrayView bytes);

}  // namespace agk36
