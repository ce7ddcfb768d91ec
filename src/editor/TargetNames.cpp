/*
 * Works out a name and an empty mark for each form and menu target from the template's records.
 * Prompts and titles go the same way: out of the record, cut to kPromptLimit bytes, then trimmed.
 * The result is a new array indexed by target code, and entries that neither loop reaches keep an
 * empty name and empty = false.
 */
#include "TargetNames.h"

#include "TextLimit.h"
#include "template/FieldText.h"
#include "template/FormRules.h"

namespace agk36::editor {

namespace {

// The text without the blanks and colons (ASCII, or the full-width "：" 0xA3 0xBA) around it.
// Neither a blank nor ':' can be the second byte of a double-byte character.
std::string Trimmed(std::string text) {
    // Each pass takes one blank or colon off the end until a pass finds none, so mixed endings go
    // too: "Item : " becomes "Item".
    for (bool cut = true; cut && !text.empty();) {
        cut = false;
        if (text.back() == ' ' || text.back() == ':') {
            text.pop_back();
            cut = true;
        } else if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\xA3\xBA") == 0 &&
                   !EndsInHalfCharacter(reinterpret_cast<const Byte*>(text.data()),
                                        text.size() - 2)) {
            text.resize(text.size() - 2);
            cut = true;
        }
    }
    // Texts of blanks alone are already used up by the loop, so npos here means an empty text.
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

std::array<TargetName, kLastTarget + 1> TargetNames(const TemplateBlocks& blocks) {
    std::array<TargetName, kLastTarget + 1> names{};
    for (int n = 0; n < kFormCount; ++n) {
        const FormRecord& f = blocks.forms[static_cast<std::size_t>(n)];
        TargetName& name = names[static_cast<std::size_t>(kFirstFormTarget + n)];
        name.empty = true;
        for (int k = 0; k < kFormLineCount; ++k) {
            const Byte type = f.dataType[static_cast<std::size_t>(k)];
            if (type != kTypeNone) {
                name.empty = false;
            }
            // The first prompt that leaves something after trimming wins; one of blanks or colons
            // alone leaves the name empty, and the next line is tried.
            if (name.name.empty() && !TakesNoPrompt(type)) {
                name.name = Trimmed(
                    CutToByteLimit(FieldText(f.prompt[static_cast<std::size_t>(k)]), kPromptLimit));
            }
        }
    }
    for (int n = 0; n < kMenuCount; ++n) {
        const MenuRecord& m = blocks.menus[static_cast<std::size_t>(n)];
        TargetName& name = names[static_cast<std::size_t>(kFirstMenuTarget + n)];
        name.empty = CountMenuItems(m) == 0;
        name.name = Trimmed(CutToByteLimit(FieldText(m.title), kPromptLimit));
    }
    return names;
}

}  // namespace agk36::editor
