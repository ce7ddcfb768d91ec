// Sending a packet and collecting the terminal's reply line.
#pragma once

#include <span>
#include <string>

#include "LinkIo.h"

namespace agk36 {

// Empties the input queue, writes the bytes and collects the reply line: at most 3 s, until a
// CR ends it or 10 bytes came. The reply without its closing CR; possibly empty.
std::string SendAndGetReply(LinkIo& io, std::span<const Byte> bytes);

}  // namespace agk36
