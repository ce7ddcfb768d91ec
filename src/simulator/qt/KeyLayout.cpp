/*
 * Computes key positions from the two blocks' origins and pitches, and inverts the same arithmetic
 * to find the key under a point. HitTestKey takes its origin from KeyOrigin, so a hit and the
 * drawn key agree on the corner.
 */
#include "KeyLayout.h"

namespace agk36::simqt {

namespace {
constexpr int kUpperLeft = 30;
constexpr int kUpperTop = 235;
constexpr int kUpperPitchX = 45;
constexpr int kUpperPitchY = 28;
constexpr int kLowerLeft = 33;
constexpr int kLowerTop = 347;
constexpr int kLowerPitchX = 31;
constexpr int kLowerPitchY = 23;
}  // namespace

KeyPoint KeyOrigin(int code) {
    if (code >= 1 && code < kFirstLowerKey) {
        const int i = code - 1;
        return {kUpperLeft + kUpperPitchX * (i % 3), kUpperTop + kUpperPitchY * (i / 3)};
    }
    if (code >= kFirstLowerKey && code <= kKeyCount) {
        const int i = code - kFirstLowerKey;
        // Key 20 has i = 7, so column 3 and row 1, and its corner is at (126, 370).
        return {kLowerLeft + kLowerPitchX * (i % 4), kLowerTop + kLowerPitchY * (i / 4)};
    }
    return {};
}

int KeyWidth(int code) {
    return code < kFirstLowerKey ? 32 : 23;
}
int KeyHeight(int code) {
    return code < kFirstLowerKey ? 20 : 15;
}

KeyHit HitTestKey(int x, int y) {
    KeyHit hit;
    if (y >= 236 && y <= 336) {
        // The bounds are checked first, so the remainders are taken of non-negative numbers; the
        // remainders then reject the gaps between keys.
        if (x >= 31 && x <= 151 && (x - kUpperLeft) % kUpperPitchX <= 30 &&
            (y - kUpperTop) % kUpperPitchY < 19) {
            const int column = (x - kUpperLeft) / kUpperPitchX;
            const int row = (y - kUpperTop) / kUpperPitchY;
            // Point (80, 270) lies 50 and 35 from the block's corner: column 1, row 1, so code 5.
            hit.code = column + 3 * row + 1;
        }
    } else if (y >= 348 && y <= 382 && x >= 33 && x <= 147 &&
               (x - kLowerLeft) % kLowerPitchX < 22 && (y - kLowerTop) % kLowerPitchY < 14) {
        const int column = (x - kLowerLeft) / kLowerPitchX;
        const int row = (y - kLowerTop) / kLowerPitchY;
        hit.code = column + 4 * row + kFirstLowerKey;
    }
    if (hit.code != 0) {
        hit.origin = KeyOrigin(hit.code);
    }
    return hit;
}

}  // namespace agk36::simqt
