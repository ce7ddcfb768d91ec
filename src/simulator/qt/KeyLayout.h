// Where the twenty keys sit on the terminal picture, and which key a mouse press lands on. The
// key code is the key's number: 1 to 12 the upper block (3 columns by 4 rows, 32 x 20 images),
// 13 to 20 the lower block (4 columns by 2 rows, 23 x 15 images).
#pragma once

namespace agk36::simqt {

constexpr int kKeyCount = 20;
constexpr int kFirstLowerKey = 13;
constexpr int kPowerKey = 20;
constexpr int kAlphaKey = 17;

struct KeyPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const KeyPoint&, const KeyPoint&) = default;
};

struct KeyHit {
    int code = 0;     // 1 to 20, 0 when the point is on no key
    KeyPoint origin;  // the key's top-left corner; meaningful only on a hit
};

// Top-left corner of key `code` (1 to 20) in the picture.
KeyPoint KeyOrigin(int code);
// Width and height of key `code`'s images.
int KeyWidth(int code);
int KeyHeight(int code);

// The key under picture point (x, y). Only the top-left 31 x 19 pixels of an upper key (22 x 14 of
// a lower key) are clickable, and the upper block's top row and left column and the lower block's
// top row are not: a press there drags the window like a press on the body does.
KeyHit HitTestKey(int x, int y);

}  // namespace agk36::simqt
