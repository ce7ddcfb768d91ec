/*
 * Writes the program's start template, unchanged, as a new template file, and reports through the
 * exit code whether that worked.
 */
#include "CliSupport.h"
#include "Commands.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

int RunNew(const CommandCall& call) {
    const Template t = ProgramStartTemplate();
    return WriteOutputFile(call, call.Argument(0), TemplateFileBytes(t.blocks)) ? kExitSuccess
                                                                                : kExitFailure;
}

}  // namespace agk36::cli
