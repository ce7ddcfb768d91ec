// The forms page's decisions: which controls of a row a data type enables, what a length edit
// stores, and the steps at the sheet's OK.
#pragma once

#include "NumberEdit.h"
#include "template/Template.h"

namespace agk36::editor {

// The controls of a row besides its data type list, which is always enabled.
struct RowEnabling {
    bool prompt = false;
    bool inputSource = false;
    bool lengths = false;
    bool lookupField = false;
    bool advanced = false;

    bool operator==(const RowEnabling&) const = default;
};

// Codes outside the data type list (only a damaged file brings them) enable nothing.
RowEnabling RowEnablingFor(Byte dataType);

// Minimum and maximum length: letters become "0", numbers above 50 are not taken.
constexpr NumberRule kLengthRule{kMaxFieldLength, "0"};

// What a maximum-length edit stores for a line of `dataType`: a Boolean line always has 1.
NumberEditResult ReadMaxLength(const std::string& text, Byte dataType);

// At OK: the working copy replaces the form table, the forms are normalised and the
// continuation lengths derived. Returns the size of the simulator's system menu. Whether the
// template is modified is decided once every page has stored (UpdateModified).
int ApplyForms(Template& t, const std::array<FormRecord, kFormCount>& workingCopy);

}  // namespace agk36::editor
