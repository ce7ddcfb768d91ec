// Code page 936 bytes into Unicode text at the edges (widgets, the display, command-line output),
// read with the program's own code page table, the same one the core writes with.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace agk36 {

// The text the bytes spell. A lead byte without its second byte at the end (a damaged text) is
// left out; any other byte or pair the code page does not define reads as U+FFFD.
QString DecodeCp936(QByteArrayView bytes);

}  // namespace agk36
