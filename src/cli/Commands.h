// The subcommands of agk36. Each lives in its own file and gets the arguments after its name.
#pragma once

#include <string>
#include <vector>

namespace agk36::cli {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage;    // arguments, e.g. "IN OUT"
    const char* summary;  // one line for --help
    int (*run)(const Args& args);
};

int RunNew(const Args& args);
int RunConvert(const Args& args);
int RunImage(const Args& args);
int RunShow(const Args& args);
int RunSimulate(const Args& args);

}  // namespace agk36::cli
