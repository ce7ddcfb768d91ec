// What a file on disk looked like at one moment: whether it was there, its size, its time of
// last change and a hash of its bytes. A save compares the stamp taken when the template was
// opened or last saved with the file as it is now, to notice that another program changed it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace agk36 {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t changedTicks = 0;  // the file system's time of last change, in its own units
    std::uint64_t hash = 0;         // of the bytes (FNV-1a, 64 bits)

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a regular file now; a file that is missing or cannot be read gives a stamp that
// does not exist. Reads the file to hash it.
FileStamp StampFile(const std::string& path);

// The hash a stamp holds for these bytes.
std::uint64_t HashBytes(std::string_view bytes);

}  // namespace agk36
