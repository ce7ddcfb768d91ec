/*
 * Makes a lookup file ready for sending and hands out the prepared bytes. PrepareLookupFile has
 * the data layer convert and check the file and turns its report into a TransferResult; after
 * that, a LookupFileReader walks the records through its own handle. Preparation must come first,
 * since the reader takes its size from the prepared data when it is constructed.
 */
#include "LookupFile.h"

#include <algorithm>
#include <cstdio>

#include "Frames.h"

namespace agk36 {

namespace {

constexpr std::size_t kReadChunk = 128;  // the progress moves after every chunk

// Several problems share one outcome; the precise cause travels separately, as the report's
// reason.
TransferOutcome OutcomeOf(data::LookupDataReport::Problem problem) {
    switch (problem) {
        case data::LookupDataReport::kNone:
            return TransferOutcome::Done;
        case data::LookupDataReport::kNotARegularFile:
            return TransferOutcome::NotARegularFile;
        case data::LookupDataReport::kLineTooLong:
            return TransferOutcome::LineTooLong;
        case data::LookupDataReport::kNotText:
        case data::LookupDataReport::kNoCp936Form:
        case data::LookupDataReport::kSpreadsheetData:
            return TransferOutcome::NotText;
        case data::LookupDataReport::kUnreadable:
        case data::LookupDataReport::kNoTemporaryFile:
            return TransferOutcome::FileUnreadable;
    }
    // Reached only by a value outside the enumerators, which counts as unreadable.
    return TransferOutcome::FileUnreadable;
}

}  // namespace

TransferResult PrepareLookupFile(const std::string& path, const LookupFileOptions& options,
                                 data::PreparedLookupData& prepared) {
    data::LookupDataOptions dataOptions;
    dataOptions.encoding = options.encoding;
    dataOptions.layout = options.layout;
    dataOptions.maxRecordBytes = static_cast<std::size_t>(kMaxLookupLineBytes);
    dataOptions.importCommand = options.importCommand;
    const data::LookupDataReport report = prepared.Prepare(path, dataOptions);
    if (!report.ok()) {
        return Failure(OutcomeOf(report.problem), report.reason);
    }
    // Tested after Prepare has filled prepared, so a caller may still send the records after this
    // refusal.
    if (report.misfitCount > 0 && !options.force) {
        Message reason(MessageId::LookupMisfitsRefused, report.misfitCount,
                       options.layout ? options.layout->lookupNumber : 0);
        reason.details = data::MisfitLines(report);
        return Failure(TransferOutcome::RecordsDoNotFit, std::move(reason));
    }
    return Success(static_cast<int>(report.records));
}

LookupFileReader::LookupFileReader(const data::PreparedLookupData& prepared)
    : file_(prepared.OpenRecords()), size_(prepared.size()) {}

LookupFileReader::~LookupFileReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::size_t LookupFileReader::ReadChunk(Byte* buffer) {
    // With size 0 the first call already returns 0, so the loop in SendLookupRecords never divides
    // by size().
    if (file_ == nullptr || read_ >= size_) {
        return 0;
    }
    // For 300 prepared bytes the calls ask for 128, 128 and 44, and the next returns 0.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, size_ - read_));
    const std::size_t n = std::fread(buffer, 1, want, file_);
    read_ += n;
    return n;
}

// A handle that did not open counts as failed, so SendLookupRecords reports FileUnreadable instead
// of sending the closing line for no data.
bool LookupFileReader::failed() const {
    return file_ == nullptr || std::ferror(file_) != 0;
}

}  // namespace agk36
