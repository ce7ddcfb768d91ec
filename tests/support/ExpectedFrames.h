// The bytes the transfers must put on the line, worked out in the tests from the rules rather
// than with the program's own frame code.
#pragma once

#include <string_view>
#include <vector>

#include "template/ProgramImage.h"
#include "template/Template.h"

namespace agk36::testing {

inline std::vector<Byte> TextBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A whole program download: the handshake, then every block of the image with its sum (high
// byte first) and its number.
inline std::vector<std::vector<Byte>> ExpectedProgramPackets(Template t) {
    const ProgramImage image = BuildDownloadImage(t);
    std::vector<std::vector<Byte>> packets{TextBytes("TARVIN\r")};
    for (int n = 0; n < 105; ++n) {
        std::vector<Byte> block(image.begin() + n * 100, image.begin() + n * 100 + 100);
        unsigned sum = 0;
        for (Byte b : block) {
            sum += b;
        }
        block.push_back(static_cast<Byte>(sum / 256));
        block.push_back(static_cast<Byte>(sum % 256));
        block.push_back(static_cast<Byte>(n));
        packets.push_back(block);
    }
    return packets;
}

// The frame of one lookup line: the bytes, the 16-bit sum's high byte, its low byte, each
// 0x0D sent as 0x0E, then CR.
inline std::vector<Byte> ExpectedLookupFrame(std::string_view line) {
    std::vector<Byte> frame(line.begin(), line.end());
    unsigned sum = 0;
    for (Byte b : frame) {
        sum += b;
    }
    auto clear = [](unsigned b) { return static_cast<Byte>(b == 0x0D ? 0x0E : b); };
    frame.push_back(clear((sum >> 8) & 0xFF));
    frame.push_back(clear(sum & 0xFF));
    frame.push_back(0x0D);
    return frame;
}

}  // namespace agk36::testing
