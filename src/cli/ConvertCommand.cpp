// convert and image: both read a template file exactly as Open does.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "link/ProgramImage.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

int RunConvert(const Args& args) {
    if (!ExpectArguments(args, 2, "convert", "IN OUT")) {
        return 2;
    }
    // A file named *.atx is read in the English-edition layout, so writing the current layout
    // under such a name would make a file that reads back wrong.
    if (HasEnglishEditionName(args[1])) {
        std::fprintf(stderr, "agk36: '%s' ends in atx; template files are written as .ATC files\n",
                     args[1].c_str());
        return 2;
    }
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(args[0], t)) {
        return 1;
    }
    return WriteOutputFile(args[1], TemplateFileBytes(t.blocks)) ? 0 : 1;
}

int RunImage(const Args& args) {
    if (!ExpectArguments(args, 2, "image", "TEMPLATE OUT")) {
        return 2;
    }
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(args[0], t)) {
        return 1;
    }
    const ProgramImage image = BuildProgramImage(t);
    return WriteOutputFile(
               args[1], std::string_view(reinterpret_cast<const char*>(image.data()), image.size()))
               ? 0
               : 1;
}

}  // namespace agk36::cli
