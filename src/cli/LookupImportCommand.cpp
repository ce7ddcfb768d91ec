// lookup-import: spreadsheet data (CSV, .xlsx, .ods) into the terminal's lookup file for a lookup
// layout.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "DataOptions.h"
#include "data/LookupImport.h"
#include "data/workbook/WorkbookImport.h"
#include "template/Template.h"

namespace agk36::cli {

// Every option is checked before the template or the data file is opened, so a mistake on the
// command line ends as a usage error without any file being read. After that a failure is reported
// against a file.
int RunLookupImport(const CommandCall& call) {
    const std::string templatePath = call.Argument(0);
    const std::string inPath = call.Argument(1);
    const std::string outPath = call.Argument(2);
    if (!call.IsSet("lookup")) {
        return call.UsageError(Message(MessageId::CliLookupRequired));
    }
    const std::optional<int> lookupNumber = LookupNumberFrom(call);
    if (!lookupNumber) {
        return kExitUsage;
    }
    data::ImportOptions options;
    const std::optional<data::EncodingChoice> encoding = EncodingFrom(call);
    if (!encoding) {
        return kExitUsage;
    }
    options.encoding = *encoding;
    // Without --delimiter the field keeps the default ImportOptions gives it. A value
    // ParseDelimiter does not know leaves it empty, which is what the test below catches.
    if (call.IsSet("delimiter")) {
        options.delimiter = data::ParseDelimiter(call.Value("delimiter"));
        if (!options.delimiter) {
            return call.UsageError(Message(MessageId::CliDelimiterValues));
        }
    }
    if (call.IsSet("header") && call.IsSet("no-header")) {
        return call.UsageError(Message(MessageId::CliHeaderConflict));
    }
    // The two switches cannot both be set here, so the presence of --header alone gives the value:
    // --no-header on its own stores false. With neither, the default stays.
    if (call.IsSet("header") || call.IsSet("no-header")) {
        options.header = call.IsSet("header");
    }

    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, templatePath, t)) {
        return kExitFailure;
    }
    const std::optional<data::LookupLayout> layout =
        DefinedLayout(call, templatePath, t, *lookupNumber);
    if (!layout) {
        return kExitFailure;
    }
    const data::ImportSummary summary =
        data::ImportLookupData(inPath, call.Value("sheet"), *layout, options, outPath);
    if (summary.failure) {
        // The layout's problem is the template's; any other is the input's or the output's
        // (that message names the output itself).
        const bool layoutProblem = data::ImportLayoutProblem(*layout).has_value();
        return call.Fail(layoutProblem ? templatePath : inPath, *summary.failure);
    }
    // problemCount counts all problems found, while problems may list fewer of them. With 120
    // counted and 100 listed, 100 detail lines are followed by one saying 20 more.
    if (summary.problemCount > 0) {
        Message reason(MessageId::ImportProblemsFound, summary.problemCount, outPath);
        for (const data::ImportProblem& p : summary.problems) {
            reason.details.push_back(data::ImportProblemMessage(p, *layout));
        }
        // The cast keeps the subtraction signed; size() is unsigned and could turn a negative
        // difference into a huge count.
        const long long more =
            summary.problemCount - static_cast<long long>(summary.problems.size());
        if (more > 0) {
            reason.details.push_back(Message(MessageId::ImportProblemsMore, more));
        }
        return call.Fail(inPath, reason);
    }
    // Standard output gets the record count alone, and only when no problem was found.
    std::printf("%lld\n", summary.records);
    return kExitSuccess;
}

}  // namespace agk36::cli
