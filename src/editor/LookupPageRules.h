// The lookup page's decisions: the number rules of its edits, and the working copies with the
// fixed or separator form of each file and the computation at the sheet's OK.
#pragma once

#include "NumberEdit.h"
#include "template/Template.h"

namespace agk36::editor {

constexpr int kLookupLengthLimit = 250;  // record length, starts and field lengths
constexpr NumberRule kLookupNumberRule{kLookupLengthLimit, "0"};
constexpr NumberRule kSeparatorRule{255, "0"};

// The separator edit: a number the separator rule takes, but not one that cannot separate
// (CR, LF, or a byte that starts a double-byte character), which the edit keeps marked.
NumberEditResult ReadSeparatorEdit(const std::string& text);

// The number of fields a record describes: a damaged file may claim more than eight.
int FieldCountOf(const LookupRecord& record);

// The separator form: the fields follow each other, each but the last followed by the
// separator. Computes the record length and the start positions from the maximum lengths, which
// it leaves as they are. A record length or start beyond one byte is stored as 255.
void ComputeSeparatorForm(LookupRecord& record);

// Whether field `field` (0 to 7) of a separator-form record may take `length` without the
// record passing 250 bytes.
bool SeparatorLengthFits(const LookupRecord& record, int field, int length);

// What a field's length edit stores. In the separator form the record is the fields and their
// separators: a length of an existing field that leaves it beyond 250 bytes is marked, and not
// taken unless it is shorter than the length the record holds.
NumberEditResult ReadFieldLength(const std::string& text, const LookupRecord& record, int field,
                                 bool separatorForm);

// Which controls of a field's row take input: only the fields the record has, and the start
// positions only in the fixed form (the separator form computes them at OK).
struct FieldRowEnabling {
    bool start = false;
    bool length = false;
    bool index = false;

    bool operator==(const FieldRowEnabling&) const = default;
};
FieldRowEnabling FieldRowEnablingFor(const LookupRecord& record, int field, bool separatorForm);

struct LookupWorkingCopy {
    std::array<LookupRecord, kLookupCount> lookups{};
    ExtraSettings extra{};

    static LookupWorkingCopy From(const Template& t);

    bool SeparatorForm(int file) const { return extra.lookupSeparator[file] != 0; }
    // Whether the page lays the file out in the separator form: as soon as its button is chosen,
    // before a separator is typed, though only a separator makes it so at OK.
    bool ShowsSeparatorForm(int file, bool separatorButtonChosen) const {
        return SeparatorForm(file) || separatorButtonChosen;
    }
    // "固定长度": the file's separator becomes 0.
    void ChooseFixedForm(int file) { extra.lookupSeparator[file] = 0; }
    // "分隔符": the separator becomes the number shown in its edit (0 when it is not one, which
    // leaves the file in the fixed form).
    void ChooseSeparatorForm(int file, const std::string& separatorText);

    // At OK: separator-form files get their computed layout, the three records replace the
    // lookup table, and only the per-file bytes 2 to 10 of ExtraSettings are written, so that
    // the marker, the keyboard-wedge byte and the reserved bytes stay as the template has them.
    void Apply(Template& t) const;
};

}  // namespace agk36::editor
