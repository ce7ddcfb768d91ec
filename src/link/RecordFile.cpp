#include "RecordFile.h"

#include <cerrno>
#include <cstdio>

#include "FileErrors.h"
#include "template/FilePath.h"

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
        errno = 0;
        const bool written = std::fwrite(data.data(), 1, data.size(), f_) == data.size() &&
                             std::fwrite(kLineEnd, 1, 2, f_) == 2 && std::fflush(f_) == 0;
        if (!written) {
            error_ = LastSystemError();
        }
        return written;
    }

    bool Close() override {
        if (f_ == nullptr) {
            return false;
        }
        errno = 0;
        const bool ok = std::ferror(f_) == 0;
        const bool closed = std::fclose(f_) == 0;
        if (!closed) {
            error_ = LastSystemError();
        }
        f_ = nullptr;
        return ok && closed;
    }

    std::error_code LastError() const override { return error_; }

private:
    std::FILE* f_;
    std::error_code error_;
};

}  // namespace

std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path) {
    // "x": never opens a file that is there already (nor follows a link planted at the name).
    std::FILE* f = OpenFile(path, "wbx");
    if (f == nullptr) {
        return nullptr;
    }
    return std::make_unique<StdioRecordFile>(f);
}

}  // namespace agk36
