// The faces of the twenty keys, released and pressed. A released key's cap fills all of its image
// but the last pixel column and row, where its shadow falls; a pressed key shows the same cap one
// pixel lower and to the right, without the shadow.
#pragma once

class QPainter;

namespace agk36::simqt {

// Paints key `code` (1 to 20) with its top-left corner at (0, 0) of the painter; the painter
// should already hold the body under the key.
void PaintKey(QPainter& p, int code, bool pressed);

}  // namespace agk36::simqt
