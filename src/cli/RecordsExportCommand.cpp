// records-export: received records as a spreadsheet (CSV or XLSX), split at the template's
// data-field separator.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "Messages.h"
#include "data/ReceivedRecords.h"
#include "data/xlsx/RecordsXlsx.h"
#include "template/FileReplace.h"
#include "template/Template.h"

namespace agk36::cli {

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = text[text.size() - ending.size() + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != ending[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

int RunRecordsExport(const CommandCall& call) {
    const std::string templatePath = call.Argument(0);
    const std::string inPath = call.Argument(1);
    const std::string outPath = call.Argument(2);
    const bool xlsx = EndsWithNoCase(outPath, ".xlsx");
    if (!xlsx && !EndsWithNoCase(outPath, ".csv")) {
        return call.UsageError(Message(MessageId::CliSpreadsheetName));
    }
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, templatePath, t)) {
        return kExitFailure;
    }
    data::RecordsTable table;
    if (const std::optional<Message> problem =
            data::ReadRecordsTable(inPath, t.blocks.fieldSeparators, table)) {
        return call.Fail(inPath, *problem);
    }
    const std::vector<std::string> headers = data::RecordsHeaders(
        table, MessageLine(Message(MessageId::RecordsLineHeader)),
        [](int c) { return MessageLine(Message(MessageId::RecordsFieldHeader, c)); });
    const WriteResult written =
        xlsx ? data::WriteRecordsXlsx(outPath, table, headers,
                                      MessageLine(Message(MessageId::RecordsSheetName)))
             : ReplaceFileContents(outPath, data::RecordsCsv(table, headers));
    if (!written) {
        return call.Fail(outPath, written.reason);
    }
    std::printf("%zu\n", table.fields.size());
    return kExitSuccess;
}

}  // namespace agk36::cli
