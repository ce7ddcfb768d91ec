#include "RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "template/FileSync.h"

namespace agk36 {

namespace {

std::error_code ErrnoError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

class StdioRecordFile final : public RecordFile {
public:
    StdioRecordFile(std::FILE* f, std::string path) : f_(f), path_(std::move(path)) {
        // Unbuffered: each record goes to the system in one write, and nothing of a failed one
        // waits in a buffer to be written later, after the file has been cut back.
        std::setvbuf(f_, nullptr, _IONBF, 0);
    }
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
        line_.assign(data.begin(), data.end());
        line_.push_back('\r');
        line_.push_back('\n');
        errno = 0;
        if (std::fwrite(line_.data(), 1, line_.size(), f_) == line_.size()) {
            wholeBytes_ += line_.size();
            return true;
        }
        error_ = ErrnoError();
        // A full disk or a size limit can take part of the line: cut it off again, so the file
        // ends with the last whole record.
        std::error_code ec;
        std::filesystem::resize_file(path_, wholeBytes_, ec);
        std::clearerr(f_);
        std::fseek(f_, static_cast<long>(wholeBytes_), SEEK_SET);
        failed_ = true;
        return false;
    }

    bool Close() override {
        if (f_ == nullptr) {
            return false;
        }
        errno = 0;
        bool ok = !failed_ && std::ferror(f_) == 0 && std::fflush(f_) == 0 && SyncFileToDisk(f_);
        if (!ok && !failed_) {
            error_ = ErrnoError();
        }
        errno = 0;
        if (std::fclose(f_) != 0) {
            if (ok) {
                error_ = ErrnoError();
            }
            ok = false;
        }
        f_ = nullptr;
        return ok;
    }

    std::error_code LastError() const override { return error_; }

private:
    std::FILE* f_;
    std::string path_;
    std::vector<Byte> line_;
    std::uintmax_t wholeBytes_ = 0;
    bool failed_ = false;
    std::error_code error_;
};

}  // namespace

std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path, unsigned permissions,
                                             std::error_code& error) {
    // Never opens a file that is there already (nor follows a link planted at the name).
    std::FILE* f = CreateNewFile(path, permissions, error);
    if (f == nullptr) {
        return nullptr;
    }
    return std::make_unique<StdioRecordFile>(f, path);
}

}  // namespace agk36
