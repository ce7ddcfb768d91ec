/*
 * Copies records one at a time from the data file into a workbook built at the temporary path that
 * ReplaceFileUsing supplies. The lambda put checks and writes every cell, header and record alike,
 * and keeps the widest text of each column for the widths set at the end. Rows must go out in
 * rising order, because the library's constant memory mode flushes a row once the next one begins.
 * A failure leaves either as a system error code or through refuse, whose Message replaces the
 * write result after ReplaceFileUsing returns.
 */
#include "RecordsXlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "template/FileSync.h"

namespace agk36::data {

namespace {

// These three are the limits of an .xlsx worksheet. The row limit includes the header, so 1048575
// records fit.
constexpr std::size_t kMostCellCharacters = 32767;
constexpr std::size_t kMostColumns = 16384;
constexpr long long kMostRows = 1048576;
constexpr double kMostWidth = 60;
// A number cell holds 15 significant digits: a longer number is written as text so that no
// digit changes.
constexpr int kMostDigits = 15;

// Characters of UTF-8 text, and how wide a spreadsheet shows them (a Chinese character takes
// two places).
void Measure(const std::string& text, std::size_t& characters, double& width) {
    characters = 0;
    width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length of a character, and the bytes after it are skipped
        // unread. "A中" is 41 E4 B8 AD: two characters, three places wide. A sequence cut off at
        // the end of the text just ends the loop.
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        ++characters;
        width += n >= 3 ? 2 : 1;
        i += n;
    }
}

// Counts digits from the first nonzero one on, trailing zeros included; sign and point are passed
// over. "0.00120" gives 3, "12.50" gives 4 and "0" gives 0.
int SignificantDigits(const std::string& number) {
    int digits = 0;
    bool leading = true;
    for (const char ch : number) {
        if (ch < '0' || ch > '9') {
            continue;
        }
        if (ch == '0' && leading) {
            continue;
        }
        leading = false;
        ++digits;
    }
    return digits;
}

class Workbook {
public:
    Workbook(const std::string& path, const std::string& sheetName) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        workbook_ = workbook_new_opt(path.c_str(), &options);
        if (workbook_ != nullptr) {
            sheet_ = workbook_add_worksheet(workbook_, sheetName.c_str());
            // The library returns null for a name it does not accept, such as one over 31
            // characters; a null name then makes it choose its default.
            if (sheet_ == nullptr) {
                sheet_ = workbook_add_worksheet(workbook_, nullptr);
            }
            bold_ = workbook_add_format(workbook_);
            format_set_bold(bold_);
        }
    }
    // Serves the early returns. It runs as the lambda returns, so the library has let go of the
    // temporary file before ReplaceFileUsing carries on.
    ~Workbook() {
        if (workbook_ != nullptr) {
            workbook_close(workbook_);
        }
    }
    bool ok() const { return workbook_ != nullptr && sheet_ != nullptr; }
    lxw_worksheet* sheet() const { return sheet_; }
    lxw_format* bold() const { return bold_; }
    // Hands out the error that the destructor would drop. workbook_close frees the workbook even
    // when it fails, so the pointer is cleared to keep the destructor from closing it again.
    lxw_error Close() {
        const lxw_error error = workbook_close(workbook_);
        workbook_ = nullptr;
        return error;
    }

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* bold_ = nullptr;
};

}  // namespace

ExportResult ExportRecordsXlsx(const std::string& inPath, std::string_view separator,
                               const ExportPlan& plan, const std::string& sheetName,
                               const std::string& outPath) {
    ExportResult result;
    std::optional<Message> problem;
    result.written = ReplaceFileUsing(outPath, [&](std::FILE*, const std::string& tempPath) {
        // libxlsxwriter prints its own "[ERROR]" lines, with the hidden file's name; what went
        // wrong reaches the user from the result instead, in the program's words.
        const StandardErrorSilenced quiet;
        // The error code only tells ReplaceFileUsing that the write failed; the reason waits in
        // problem until the end of the function.
        const auto refuse = [&](Message reason) {
            problem = std::move(reason);
            return std::make_error_code(std::errc::operation_canceled);
        };
        if (plan.headers.size() > kMostColumns) {
            return refuse(Message(MessageId::XlsxTooManyColumns,
                                  static_cast<unsigned long long>(plan.headers.size()),
                                  static_cast<unsigned long long>(kMostColumns)));
        }
        ExportRows rows;
        if (std::optional<Message> openProblem = rows.Open(inPath, std::string(separator))) {
            // readFailed tells the caller that the data file was at fault, not the workbook being
            // written.
            result.readFailed = true;
            return refuse(*openProblem);
        }
        Workbook book(tempPath, sheetName);
        if (!book.ok()) {
            return errno != 0 ? std::error_code(errno, std::generic_category())
                              : std::make_error_code(std::errc::io_error);
        }
        lxw_worksheet* sheet = book.sheet();
        std::vector<double> widths(plan.headers.size(), 0);
        long long line = 0;  // the record's line in the data file, for the messages
        // Every cell is checked before it goes to the library, which would only print its own
        // complaint and drop the cell.
        const auto put = [&](long long row, std::size_t col, const std::string& text, bool number,
                             lxw_format* format) -> std::optional<Message> {
            // The check on the headers is not enough, since a record may have more fields than
            // there are headers. It also has to precede the cast to lxw_col_t below, which is a
            // narrower type.
            if (col >= kMostColumns) {
                return Message(MessageId::XlsxTooManyColumns,
                               static_cast<unsigned long long>(col + 1),
                               static_cast<unsigned long long>(kMostColumns));
            }
            std::size_t characters = 0;
            double width = 0;
            Measure(text, characters, width);
            if (characters > kMostCellCharacters) {
                // Named as the user finds it in the data file: its line and the field.
                return Message(MessageId::XlsxCellTooLong, line,
                               static_cast<unsigned long long>(col),
                               static_cast<unsigned long long>(characters),
                               static_cast<unsigned long long>(kMostCellCharacters));
            }
            if (col >= widths.size()) {
                widths.resize(col + 1, 0);
            }
            widths[col] = std::max(widths[col], width);
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(col);
            lxw_error error = LXW_NO_ERROR;
            // strtod sees only text that IsDecimalNumber accepted or that std::to_string made. An
            // empty text cell is not written at all and stays blank in the sheet.
            if (number) {
                error =
                    worksheet_write_number(sheet, r, c, std::strtod(text.c_str(), nullptr), format);
            } else if (!text.empty()) {
                error = worksheet_write_string(sheet, r, c, text.c_str(), format);
            }
            if (error != LXW_NO_ERROR) {
                return Message(MessageId::XlsxCellNotWritten, line,
                               static_cast<unsigned long long>(col));
            }
            return std::nullopt;
        };
        for (std::size_t c = 0; c < plan.headers.size(); ++c) {
            if (std::optional<Message> p = put(0, c, plan.headers[c], false, book.bold())) {
                return refuse(*p);
            }
        }
        long long row = 0;
        std::vector<std::string> cells;
        std::size_t lastColumn = plan.headers.size() - 1;
        while (rows.Next(line, cells)) {
            ++row;
            // Row 0 is the header, so the last usable index is 1048575, which is also the number
            // of records the message names.
            if (row >= kMostRows) {
                return refuse(Message(MessageId::XlsxTooManyRows, kMostRows - 1));
            }
            if (std::optional<Message> p = put(row, 0, std::to_string(line), true, nullptr)) {
                return refuse(*p);
            }
            for (std::size_t c = 0; c < cells.size(); ++c) {
                // A field beyond the end of plan.kinds has no kind and is written as text.
                const bool numberColumn =
                    c < plan.kinds.size() && plan.kinds[c] == RecordColumn::kNumber;
                // The digit count is taken field by field, so one column can mix both cell types:
                // 1234567890.12345 has 15 digits and may be a number, 1234567890.123456 has 16 and
                // becomes text.
                const bool number = numberColumn && IsDecimalNumber(cells[c]) &&
                                    SignificantDigits(cells[c]) <= kMostDigits;
                // Column 0 holds the line number, so field c goes to column c + 1. That makes the
                // column index equal to the field's number from 1, which is what the messages in
                // put report.
                if (std::optional<Message> p = put(row, c + 1, cells[c], number, nullptr)) {
                    return refuse(*p);
                }
                lastColumn = std::max(lastColumn, c + 1);
            }
            ++result.records;
        }
        // The loop also ends when reading fails, so the error is asked for before the workbook is
        // finished; otherwise a shortened export would replace the file.
        if (std::optional<Message> readProblem = rows.ReadError()) {
            result.readFailed = true;
            return refuse(*readProblem);
        }
        result.undisplayable = rows.undisplayable();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // A little room beside the text, and the filter's button in the header.
            const double width = std::min(kMostWidth, std::max(widths[c], 4.0) + 3);
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                                 nullptr);
        }
        worksheet_freeze_panes(sheet, 1, 0);
        // row is now the last row written, and lastColumn covers the longest record even where it
        // runs past the headers. With no records the filter spans the header alone.
        worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(row),
                             static_cast<lxw_col_t>(lastColumn));
        // Closing is when the library assembles the .xlsx, so a full disk can show up only here.
        // errno is cleared first so that a value left by an earlier call is not taken for the
        // cause.
        errno = 0;
        const lxw_error closed = book.Close();
        if (closed != LXW_NO_ERROR) {
            if (errno == ENOSPC) {
                return std::make_error_code(std::errc::no_space_on_device);
            }
            return refuse(Message(MessageId::XlsxNotWritten));
        }
        return std::error_code();
    });
    // Puts the stored reason in place of the bare "canceled" result.
    if (problem) {
        result.written = WriteResult{false, *problem};
    }
    return result;
}

}  // namespace agk36::data
