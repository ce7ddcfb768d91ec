/*
 * Converts between code page 936 and Unicode from a single table. Decoding indexes it directly by
 * lead and trail byte; encoding uses a reverse table derived from it on first use. The
 * single-character functions report a missing mapping as an empty optional, while the whole-string
 * conversion puts U+FFFD in its place and carries on.
 */
#include "Cp936.h"

#include <array>
#include <memory>

namespace agk36 {

namespace {

// 191 columns, including one for 0x7F, which is no valid trail byte; keeping it lets the index be
// plain arithmetic.
constexpr int kTrailCount = 0xFF - 0x40;  // 0x40 to 0xFE

constexpr std::uint16_t kDoubleByteTable[] = {
#include "Cp936Table.inc"
};
// 126 lead bytes times 191 columns is 24066 entries. One entry too few or too many would shift
// every character after it.
static_assert(std::size(kDoubleByteTable) == (0xFF - 0x81) * kTrailCount);

// Unicode (the Basic Multilingual Plane, where every character of the code page lies) to the
// code page, built once from the table above. Where two codes give the same character the lower
// code is kept.
const std::array<std::uint16_t, 0x10000>& ReverseTable() {
    // A local static is initialised once, even with several threads calling. The 128 KB array is
    // built on the heap rather than on the stack.
    static const std::unique_ptr<std::array<std::uint16_t, 0x10000>> table = [] {
        auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        t->fill(0);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const std::uint16_t u =
                    kDoubleByteTable[(lead - 0x81) * kTrailCount + (trail - 0x40)];
                // Codes are visited in ascending order, so filling only empty slots is what keeps
                // the lower code.
                if (u != 0 && (*t)[u] == 0) {
                    (*t)[u] = static_cast<std::uint16_t>(lead << 8 | trail);
                }
            }
        }
        return t;
    }();
    return *table;
}

}  // namespace

std::optional<char32_t> DecodeCp936Pair(Byte lead, Byte trail) {
    if (!IsDoubleByteLead(lead) || !IsCp936TrailByte(trail)) {
        return std::nullopt;
    }
    // The check above must come first, as a lead below 0x81 would give a negative index. Lead 0xB0
    // with trail 0xA1 gives 47 * 191 + 97 = 9074.
    const std::uint16_t u = kDoubleByteTable[(lead - 0x81) * kTrailCount + (trail - 0x40)];
    if (u == 0) {
        return std::nullopt;
    }
    return u;
}

std::optional<char32_t> DecodeCp936PairStrict(Byte lead, Byte trail) {
    const std::optional<char32_t> u = DecodeCp936Pair(lead, trail);
    if (u && IsPrivateUse(*u)) {
        return std::nullopt;
    }
    return u;
}

std::optional<std::uint16_t> EncodeCp936(char32_t character) {
    // The reverse table holds only double-byte codes, so ASCII has to be answered here.
    if (character < 0x80) {
        return static_cast<std::uint16_t>(character);
    }
    // Keeps the index below within the table's 65536 entries.
    if (character > 0xFFFF) {
        return std::nullopt;
    }
    const std::uint16_t code = ReverseTable()[character];
    if (code == 0) {
        return std::nullopt;
    }
    return code;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp936ToUtf8(std::string_view bytes) {
    std::string out;
    // A pair usually becomes three UTF-8 bytes, hence 3/2; the string still grows if that falls
    // short.
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<Byte>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A length of 2 also guarantees that bytes[i + 1] exists.
        if (Cp936CharLength(bytes, i) == 2) {
            const std::optional<char32_t> c = DecodeCp936Pair(b, static_cast<Byte>(bytes[i + 1]));
            AppendUtf8(out, c.value_or(U'\uFFFD'));
            i += 2;
            continue;
        }
        // A stray byte uses up one position only, so the next byte is read afresh: 0x81 0x20 gives
        // U+FFFD and a space.
        AppendUtf8(out, U'\uFFFD');
        ++i;
    }
    return out;
}

}  // namespace agk36
