#include "RecordFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace agk36 {

namespace {

class StdioRecordFile final : public RecordFile {
public:
    explicit StdioRecordFile(std::FILE* f) : f_(f) {}
    ~StdioRecordFile() override {
        if (f_ != nullptr) {
            std::fclose(f_);
        }
    }
    StdioRecordFile(const StdioRecordFile&) = delete;
    StdioRecordFile& operator=(const StdioRecordFile&) = delete;

    bool AppendRecord(std::span<const Byte> data) override {
        if (f_ == nullptr) {
            return false;
        }
        static constexpr char kLineEnd[] = "\r\n";
        const bool written = std::fwrite(data.data(), 1, data.size(), f_) == data.size() &&
                             std::fwrite(kLineEnd, 1, 2, f_) == 2;
        return written && std::fflush(f_) == 0;
    }

    bool Close() override {
        if (f_ == nullptr) {
            return false;
        }
        const bool ok = std::ferror(f_) == 0;
        const bool closed = std::fclose(f_) == 0;
        f_ = nullptr;
        return ok && closed;
    }

private:
    std::FILE* f_;
};

}  // namespace

std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return nullptr;
    }
    return std::make_unique<StdioRecordFile>(f);
}

void RemoveReceivedFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        std::filesystem::remove(path, ec);
    }
}

}  // namespace agk36
