#include "RecordsXlsx.h"

#include <xlsxwriter.h>

#include <system_error>

namespace agk36::data {

namespace {

// XML, and so a workbook, cannot hold most control characters: they become U+FFFD. A tab and
// a line break stay.
std::string CellText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') {
            out += "\xEF\xBF\xBD";
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

WriteResult WriteRecordsXlsx(const std::string& path, const RecordsTable& table,
                             const std::vector<std::string>& headers,
                             const std::string& sheetName) {
    return ReplaceFileUsing(path, [&](std::FILE*, const std::string& tempPath) {
        lxw_workbook* workbook = workbook_new(tempPath.c_str());
        if (workbook == nullptr) {
            return std::make_error_code(std::errc::io_error);
        }
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
        if (sheet == nullptr) {
            sheet = workbook_add_worksheet(workbook, nullptr);
        }
        lxw_error error = LXW_NO_ERROR;
        auto put = [&](lxw_row_t row, lxw_col_t col, const std::string& text) {
            if (error == LXW_NO_ERROR) {
                error = worksheet_write_string(sheet, row, col, CellText(text).c_str(), nullptr);
            }
        };
        for (std::size_t c = 0; c < headers.size(); ++c) {
            put(0, static_cast<lxw_col_t>(c), headers[c]);
        }
        for (std::size_t r = 0; r < table.fields.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r + 1);
            put(row, 0, std::to_string(table.lineNumbers[r]));
            for (std::size_t c = 0; c < table.fields[r].size(); ++c) {
                put(row, static_cast<lxw_col_t>(c + 1), table.fields[r][c]);
            }
        }
        worksheet_freeze_panes(sheet, 1, 0);
        const lxw_error closed = workbook_close(workbook);
        if (error != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
            return std::make_error_code(std::errc::io_error);
        }
        return std::error_code();
    });
}

}  // namespace agk36::data
