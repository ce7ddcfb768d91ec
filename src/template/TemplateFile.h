// The template file: an 8-byte version tag, the ten blocks in letter order, and a zero trailer.
#pragma once

#include <string>

#include "FileReplace.h"
#include "Template.h"
#include "seams/Message.h"

namespace agk36 {

constexpr char kTemplateTag[] = "K3x-4.00";
constexpr char kOlderTemplateTag[] = "K3x-3.10";
constexpr int kTemplateFileSize = 8734;
constexpr int kEnglishEditionSkip =
    1862;  // bytes between blocks G and H in an English-edition file

// Whether a path names an English-edition file: its last three characters are ATX in any case.
bool HasEnglishEditionName(const std::string& path);

enum class ReadResult { Loaded, CannotOpen, BadTag };

// What reading a template file came to, and why it failed: the reason it cannot be read (no
// such file, a named pipe, ... or the system's own text), or the format error for a refused tag.
struct TemplateRead {
    ReadResult result = ReadResult::Loaded;
    Message reason;
};

// Loads a template file into the blocks of t and shows nothing. A file that cannot be opened
// (anything but a regular file is refused before it could block) or whose tag is neither
// accepted one leaves t unchanged. A file that ends early loads what it holds: the rest keeps
// its contents. A block J without its '@' marker takes its defaults. The file name and modified
// flag are not touched.
TemplateRead ReadTemplateFile(Template& t, const std::string& path);

// The bytes a written template file holds.
std::string TemplateFileBytes(const TemplateBlocks& blocks);

// Writes the blocks of t in the current layout. The file is written to a temporary file beside
// it and put in place only once everything was written and flushed, so a failed save leaves the
// old file as it was. An existing read-only file is not replaced. The result says why a write
// failed.
WriteResult WriteTemplateFile(const Template& t, const std::string& path);

}  // namespace agk36
