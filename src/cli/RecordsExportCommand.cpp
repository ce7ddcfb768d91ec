// records-export: received records as a spreadsheet (CSV or XLSX), split at the template's
// data-field separator, under the columns of the form that stored them.
#include <cstdio>
#include <cstdlib>

#include "CliSupport.h"
#include "Commands.h"
#include "Messages.h"
#include "data/LookupData.h"
#include "data/RecordsExport.h"
#include "data/xlsx/RecordsXlsx.h"
#include "template/FileReplace.h"
#include "template/Template.h"

namespace agk36::cli {

int RunRecordsExport(const CommandCall& call) {
    const std::string templatePath = call.Argument(0);
    const std::string inPath = call.Argument(1);
    const std::string outPath = call.Argument(2);
    // The output's extension alone chooses the format, in upper or lower case. Any other name is
    // refused before a file is read.
    const bool xlsx = data::EndsWithNoCase(outPath, ".xlsx");
    if (!xlsx && !data::EndsWithNoCase(outPath, ".csv")) {
        return call.UsageError(Message(MessageId::CliSpreadsheetName));
    }
    std::optional<int> form;
    if (call.IsSet("form")) {
        const std::string value = call.Value("form");
        char* end = nullptr;
        const long n = std::strtol(value.c_str(), &end, 10);
        // strtol stops at the first character that is not part of the number, so "3x" leaves end
        // at the x and is refused. A number too large for long comes back as LONG_MAX and fails
        // the upper bound.
        if (value.empty() || *end != '\0' || n < 1 || n > kFormCount) {
            return call.UsageError(Message(MessageId::CliFormRange));
        }
        // Forms count from 1 for the user and from 0 in the array: --form 3 becomes index 2, and
        // the message below adds the 1 back.
        form = static_cast<int>(n) - 1;
    }
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, templatePath, t)) {
        return kExitFailure;
    }
    // A form without columns has nothing to lay the records out under, so it is refused as the
    // template's problem.
    if (form && data::FormColumns(t.blocks.forms[static_cast<std::size_t>(*form)]).empty()) {
        return call.Fail(templatePath, Message(MessageId::RecordsNoSuchForm, *form + 1));
    }
    const std::string separator = data::RecordSeparator(t.blocks.fieldSeparators);
    data::RecordsShape shape;
    // The input is read twice: this pass finds the shape of the records, from which the columns
    // are planned, and the export pass below writes them. Both must get the same separator, or the
    // plan would not match the fields.
    if (const std::optional<Message> problem = data::ScanRecords(inPath, separator, shape)) {
        return call.Fail(inPath, *problem);
    }
    data::ExportTexts texts;
    texts.lineHeader = MessageLine(Message(MessageId::RecordsLineHeader));
    texts.dateHeader = MessageLine(Message(MessageId::RecordsDateHeader));
    texts.timeHeader = MessageLine(Message(MessageId::RecordsTimeHeader));
    texts.fieldHeader = [](int c) {
        return MessageLine(Message(MessageId::RecordsFieldHeader, c));
    };
    const data::ExportPlan plan = data::PlanExport(t, form, shape, texts);
    const data::ExportResult result =
        xlsx ? data::ExportRecordsXlsx(inPath, separator, plan,
                                       MessageLine(Message(MessageId::RecordsSheetName)), outPath)
             : data::ExportRecordsCsv(inPath, separator, plan, outPath);
    // readFailed tells which of the two files the reason belongs to.
    if (!result.written) {
        return call.Fail(result.readFailed ? inPath : outPath, result.written.reason);
    }
    // Only a warning on standard error: the export still counts as a success, and standard output
    // keeps just the record count.
    if (result.undisplayable > 0) {
        std::fprintf(
            stderr, "agk36 %s: %s: %s\n", call.command().name, inPath.c_str(),
            MessageLine(Message(MessageId::RecordsUndisplayable, result.undisplayable)).c_str());
    }
    std::printf("%lld\n", result.records);
    return kExitSuccess;
}

}  // namespace agk36::cli
