// Reads, converts and checks one lookup data file as a lookup download does before anything is
// sent, and prints the file's size, the time taken and the throughput. The script beside it
// makes the file and measures the process's peak memory.
//
//   agk36_lookup_data_bench FILE [SEPARATOR FIELDS...]
//
// With a separator and fields' maximum lengths the records are checked against that layout.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/LookupData.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [SEPARATOR FIELDS...]\n", argv[0]);
        return 2;
    }
    agk36::data::LookupDataOptions options;
    if (argc >= 4) {
        agk36::data::LookupLayout layout;
        layout.separatorForm = true;
        layout.separator = static_cast<agk36::Byte>(argv[2][0]);
        for (int i = 3; i < argc && layout.fieldCount < 8; ++i) {
            layout.fieldLength[static_cast<std::size_t>(layout.fieldCount++)] = std::atoi(argv[i]);
        }
        options.layout = layout;
    }
    const auto size = std::filesystem::file_size(argv[1]);
    agk36::data::PreparedLookupData prepared;
    const auto start = std::chrono::steady_clock::now();
    const agk36::data::LookupDataReport report = prepared.Prepare(argv[1], options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report.ok()) {
        std::fprintf(stderr, "%s\n", agk36::ChineseText(report.reason).c_str());
        return 1;
    }
    std::printf("bytes %llu records %lld misfits %lld encoding %s seconds %.3f mb_per_s %.1f\n",
                static_cast<unsigned long long>(size), report.records, report.misfitCount,
                agk36::data::EncodingName(report.encoding), seconds,
                static_cast<double>(size) / 1e6 / seconds);
    return 0;
}
