/*
 * Defines the options that the data commands share and reads their values back from a CommandCall.
 * Entry and reader are tied by the option name alone, so a renamed option must change in both. On
 * bad input a reader prints the error itself and returns nullopt, leaving the caller to return the
 * exit status.
 */
#include "DataOptions.h"

namespace agk36::cli {

OptionSpec LookupNumberOption(MessageId description) {
    return {"lookup", "N", Message(description)};
}

OptionSpec EncodingOption() {
    return {"encoding", "auto|gbk|utf-8", Message(MessageId::CliEncodingOption)};
}

OptionSpec DelimiterOption() {
    return {"delimiter", "comma|semicolon|tab", Message(MessageId::CliDelimiterOption)};
}

OptionSpec HeaderOption() {
    return {"header", nullptr, Message(MessageId::CliHeaderOption)};
}

OptionSpec NoHeaderOption() {
    return {"no-header", nullptr, Message(MessageId::CliNoHeaderOption)};
}

std::optional<data::EncodingChoice> EncodingFrom(const CommandCall& call) {
    if (!call.IsSet("encoding")) {
        return data::EncodingChoice::Auto;
    }
    const std::optional<data::EncodingChoice> choice =
        data::ParseEncodingChoice(call.Value("encoding"));
    if (!choice) {
        call.UsageError(Message(MessageId::CliEncodingValues));
    }
    return choice;
}

std::optional<int> LookupNumberFrom(const CommandCall& call) {
    const std::string value = call.Value("lookup");
    // Whole strings are compared, so "02" is refused, and so is a missing option, which reads as
    // empty. After this check "2" becomes '2' - '0' = 2.
    if (value != "1" && value != "2" && value != "3") {
        call.UsageError(Message(MessageId::CliLookupRange));
        return std::nullopt;
    }
    return value[0] - '0';
}

std::optional<data::LookupLayout> DefinedLayout(const CommandCall& call,
                                                const std::string& templatePath, const Template& t,
                                                int lookupNumber) {
    // templatePath serves just to name the file in the error.
    if (!data::LayoutDefined(t, lookupNumber)) {
        call.Fail(templatePath, Message(MessageId::LookupNotDefined, lookupNumber));
        return std::nullopt;
    }
    return data::LayoutOf(t, lookupNumber);
}

}  // namespace agk36::cli
