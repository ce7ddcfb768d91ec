#include "CliSupport.h"
#include "Commands.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

int RunNew(const Args& args) {
    if (!ExpectArguments(args, 1, "new", "OUT")) {
        return 2;
    }
    const Template t = ProgramStartTemplate();
    return WriteOutputFile(args[0], TemplateFileBytes(t.blocks)) ? 0 : 1;
}

}  // namespace agk36::cli
