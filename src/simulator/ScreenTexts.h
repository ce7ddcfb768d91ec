// The texts of the terminal's built-in screens and form messages, as the terminal shows them:
// code page 936 bytes (the UTF-8 text beside each), blanks included, each at most 20 bytes.
#pragma once

#include <string_view>

namespace agk36::sim::text {

// The main menu; row 3 is blank and never selected.
inline constexpr std::string_view kMainMenuRows[] = {
    "1. \xca\xd5 \xbc\xaf \xca\xfd \xbe\xdd",  // "1. 收 集 数 据" (14 bytes)
    "2. \xc9\xcf \xb4\xab \xce\xc4 \xbc\xfe",  // "2. 上 传 文 件" (14 bytes)
    "3. \xcf\xb5 \xcd\xb3 \xb9\xa4 \xbe\xdf",  // "3. 系 统 工 具" (14 bytes)
    "              ",                          // "              " (14 bytes)
};

// The system menu; the eighth item is there only when lookup file 1 is described.
inline constexpr std::string_view kSystemMenuRows[] = {
    "1.\xcf\xb5 \xcd\xb3 \xc9\xe8 \xb6\xa8",                    // "1.系 统 设 定" (13 bytes)
    "2.\xe4\xaf \xc0\xc0 \xca\xfd \xbe\xdd",                    // "2.浏 览 数 据" (13 bytes)
    "3.\xc9\xbe \xb3\xfd \xca\xfd \xbe\xdd",                    // "3.删 除 数 据" (13 bytes)
    "4.\xca\xd4 \xb6\xc1 \xcc\xf5 \xc2\xeb",                    // "4.试 读 条 码" (13 bytes)
    "5.\xc9\xe8 \xb6\xa8 \xc8\xd5 \xc6\xda \xca\xb1 \xbc\xe4",  // "5.设 定 日 期 时 间" (19 bytes)
    "6.\xcf\xc2 \xd4\xd8 \xcf\xb5 \xcd\xb3 \xb3\xcc \xd0\xf2",  // "6.下 载 系 统 程 序" (19 bytes)
    "7.\xc4\xda \xb4\xe6 \xba\xcd \xb5\xe7 \xb3\xd8   ",  // "7.内 存 和 电 池   " (19 bytes)
    "8.\xcf\xc2 \xd4\xd8 \xcb\xf7 \xd2\xfd \xce\xc4 \xbc\xfe",  // "8.下 载 索 引 文 件" (19 bytes)
};

// The system settings menu; row 0 is its title.
inline constexpr std::string_view kSettingsMenuRows[] = {
    " [ \xcf\xb5  \xcd\xb3  \xc9\xe8  \xb6\xa8 ] ",  // " [ 系  统  设  定 ] " (20 bytes)
    "1.\xc9\xe8 \xb6\xa8 \xc9\xcf \xb4\xab \xb6\xcb \xbf\xda",  // "1.设 定 上 传 端 口" (19 bytes)
    "2.\xc9\xe8 \xb6\xa8 \xcf\xc2 \xd4\xd8 \xb6\xcb \xbf\xda",  // "2.设 定 下 载 端 口" (19 bytes)
    "3.\xc9\xe8 \xb6\xa8 \xb4\xab \xca\xe4 \xcb\xd9 \xb6\xc8",  // "3.设 定 传 输 速 度" (19 bytes)
    "4.\xc9\xe8 \xb6\xa8 \xc6\xc1 \xc4\xbb \xb1\xb3 \xb9\xe2",  // "4.设 定 屏 幕 背 光" (19 bytes)
    "5.\xc9\xe8 \xb6\xa8 \xc9\xbe \xb3\xfd \xca\xfd \xbe\xdd",  // "5.设 定 删 除 数 据" (19 bytes)
    "6.\xca\xfd \xbe\xdd \xb1\xca \xca\xfd \xcc\xe1 \xca\xbe",  // "6.数 据 笔 数 提 示" (19 bytes)
    "7.\xb2\xe9 \xbf\xb4 \xcf\xb5 \xcd\xb3 \xc9\xe8 \xb6\xa8",  // "7.查 看 系 统 设 定" (19 bytes)
};

// The communication screen.
inline constexpr std::string_view kLinkScreenRows[] = {
    "\xcd\xa8\xd1\xb6\xc1\xac\xbd\xd3\xd6\xd0 ... ",  // "通讯连接中 ... " (15 bytes)
    "               ",                                // "               " (15 bytes)
    "\xc8\xf4\xd2\xaa\xc8\xa1\xcf\xfb       ",        // "若要取消       " (15 bytes)
    "\xc7\xeb\xb0\xb4"
    "ESC        ",  // "请按ESC        " (15 bytes)
};

// Form messages by kind 1 to 4 (index kind - 1).
inline constexpr std::string_view kFormMessageTexts[] = {
    "\xca\xfd \xbe\xdd \xc0\xe0 \xd0\xcd \xb4\xed \xce\xf3 !",  // "数 据 类 型 错 误 !" (19 bytes)
    "\xca\xfd \xbe\xdd \xb3\xa4 \xb6\xc8 \xcc\xab \xb6\xcc !",  // "数 据 长 度 太 短 !" (19 bytes)
    "\xca\xfd \xbe\xdd \xb3\xa4 \xb6\xc8 \xcc\xab \xb3\xa4 !",  // "数 据 长 度 太 长 !" (19 bytes)
    "\xc7\xb0 \xd7\xba \xc2\xeb \xb4\xed \xce\xf3!",            // "前 缀 码 错 误!" (15 bytes)
};

// Row 6 of every form message.
inline constexpr std::string_view kPressAnyKeyText =
    "\xc7\xeb \xb0\xb4 \xc8\xce \xd2\xe2 \xbc\xfc ... ";  // "请 按 任 意 键 ... " (19 bytes)
// Rows 4 and 7 of every form message.
inline constexpr std::string_view kAsteriskRow = "********************";

}  // namespace agk36::sim::text
