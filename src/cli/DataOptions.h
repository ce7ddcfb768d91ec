// The options of the commands that read the user's own files: --lookup N, --encoding,
// --delimiter, --header / --no-header.
#pragma once

#include <optional>

#include "Commands.h"
#include "data/CsvReader.h"
#include "data/LookupLayout.h"
#include "data/TextFile.h"
#include "template/Template.h"

namespace agk36::cli {

// The option specs, for the command table.
OptionSpec LookupNumberOption(MessageId description);
OptionSpec EncodingOption();
OptionSpec DelimiterOption();
OptionSpec HeaderOption();
OptionSpec NoHeaderOption();

// The value of --encoding (auto when not given); nothing after a usage error was printed.
std::optional<data::EncodingChoice> EncodingFrom(const CommandCall& call);

// The value of --lookup, 1 to 3; nothing after a usage error was printed.
std::optional<int> LookupNumberFrom(const CommandCall& call);

// The layout of lookup file n of the template; nothing after "agk36 CMD: TEMPLATE: 模板中没有定义
// 第 n 索引文件" was printed.
std::optional<data::LookupLayout> DefinedLayout(const CommandCall& call,
                                                const std::string& templatePath, const Template& t,
                                                int lookupNumber);

}  // namespace agk36::cli
