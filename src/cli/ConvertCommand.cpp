// convert and image: both read a template file exactly as Open does.
#include "CliSupport.h"
#include "Commands.h"
#include "template/ProgramImage.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

int RunConvert(const CommandCall& call) {
    const std::string in = call.Argument(0);
    const std::string out = call.Argument(1);
    // A file named *.atx is read in the English-edition layout, so writing the current layout
    // under such a name would make a file that reads back wrong.
    if (HasEnglishEditionName(out)) {
        return call.UsageError(Message(MessageId::CliAtxOutput, out));
    }
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, in, t)) {
        return kExitFailure;
    }
    return WriteOutputFile(call, out, TemplateFileBytes(t.blocks)) ? kExitSuccess : kExitFailure;
}

int RunImage(const CommandCall& call) {
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, call.Argument(0), t)) {
        return kExitFailure;
    }
    const ProgramImage image = BuildDownloadImage(t);
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    return WriteOutputFile(call, call.Argument(1), bytes) ? kExitSuccess : kExitFailure;
}

}  // namespace agk36::cli
