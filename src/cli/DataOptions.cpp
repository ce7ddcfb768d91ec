#include "DataOptions.h"

namespace agk36::cli {

OptionSpec LookupNumberOption(const char* description) {
    return {"lookup", "N", description};
}

OptionSpec EncodingOption() {
    return {"encoding", "auto|gbk|utf-8",
            "the file's encoding; auto (the default): UTF-16 or UTF-8 by a byte order mark, UTF-8 "
            "when the file is valid UTF-8 with non-ASCII bytes, else GBK (code page 936)"};
}

OptionSpec DelimiterOption() {
    return {"delimiter", "comma|semicolon|tab",
            "what separates the columns (default: found from the first row)"};
}

OptionSpec HeaderOption() {
    return {"header", nullptr, "the first row is a header, not data (default: found)"};
}

OptionSpec NoHeaderOption() {
    return {"no-header", nullptr, "the first row is data"};
}

std::optional<data::EncodingChoice> EncodingFrom(const CommandCall& call) {
    if (!call.IsSet("encoding")) {
        return data::EncodingChoice::Auto;
    }
    const std::optional<data::EncodingChoice> choice =
        data::ParseEncodingChoice(call.Value("encoding"));
    if (!choice) {
        call.UsageError("--encoding must be auto, gbk or utf-8");
    }
    return choice;
}

std::optional<int> LookupNumberFrom(const CommandCall& call) {
    const std::string value = call.Value("lookup");
    if (value != "1" && value != "2" && value != "3") {
        call.UsageError("--lookup must be 1, 2 or 3");
        return std::nullopt;
    }
    return value[0] - '0';
}

std::optional<data::LookupLayout> DefinedLayout(const CommandCall& call,
                                                const std::string& templatePath, const Template& t,
                                                int lookupNumber) {
    if (!data::LayoutDefined(t, lookupNumber)) {
        call.Fail(templatePath, Message(MessageId::LookupNotDefined, lookupNumber));
        return std::nullopt;
    }
    return data::LayoutOf(t, lookupNumber);
}

}  // namespace agk36::cli
