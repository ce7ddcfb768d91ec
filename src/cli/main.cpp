// agk36: the command-line program. Errors go to stderr with a non-zero exit status.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "Commands.h"

namespace {

using agk36::cli::Command;

constexpr Command kCommands[] = {
    {"new", "OUT", "write the template as it is right after program start", agk36::cli::RunNew},
    {"convert", "IN OUT", "read a template file as Open does and write it in the current layout",
     agk36::cli::RunConvert},
    {"image", "TEMPLATE OUT", "write the 10500-byte program image a download would send",
     agk36::cli::RunImage},
    {"show", "TEMPLATE", "print a readable summary of a template", agk36::cli::RunShow},
    {"simulate", "TEMPLATE [--keys \"K K ...\"] [--time YYYY-MM-DDTHH:MM:SS] [--json]",
     "run the terminal simulator on keys (codes 1-20, wait:MS) and print the final screen",
     agk36::cli::RunSimulate},
};

void PrintHelp(std::FILE* out) {
    std::fprintf(out,
                 "usage: agk36 COMMAND [ARGUMENTS]\n\n"
                 "Works with K36 terminal templates, the terminal simulator and transfers.\n\n"
                 "commands:\n");
    for (const Command& c : kCommands) {
        std::fprintf(out, "  %-16s %s\n  %-16s   %s\n", c.name, c.usage, "", c.summary);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(stdout);
        return 0;
    }
    for (const Command& c : kCommands) {
        if (name == c.name) {
            return c.run(agk36::cli::Args(argv + 2, argv + argc));
        }
    }
    std::fprintf(stderr, "agk36: unknown command '%s' (see agk36 --help)\n", name.c_str());
    return 2;
}
