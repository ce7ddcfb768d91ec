// The thirteen symbology dialogs through their table: each one leaves the record as it found it
// when nothing is changed, writes only its own bits, and follows the length, Codabar and
// Telepen rules.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "editor/SymbologyDialogLogic.h"
#include "template/Template.h"

namespace agk36::editor {
namespace {

// Bits of the record a dialog owns, as a mask per byte.
std::array<Byte, 24> OwnedBits(const SymbologyDialogSpec& spec) {
    // Starts with no bit owned; the fields below are merged in by OR, so their order does not
    // matter.
    std::array<Byte, 24> mask{};
    const auto add = [&mask](BarcodeField f) {
        // Builds as many ones as the field is wide and moves them into place: width 2 at shift 3
        // gives 3 and then 0x18. This holds for fields that lie within a single byte.
        mask[f.byte] |= static_cast<Byte>(((1u << f.width) - 1u) << f.shift);
    };
    for (const auto& check : spec.checks) {
        add(check.field);
    }
    for (const auto& group : spec.radioGroups) {
        // A Codabar group writes two fields of the record, so its own field entry would not
        // describe all the bits it owns.
        if (group.coding == RadioCoding::kCodabar) {
            add(barcode::codabarSendStartStop);
            add(barcode::codabarStartStopForm);
        } else {
            add(group.field);
        }
    }
    if (spec.lengths) {
        add(spec.lengths->mode);
        add(spec.lengths->length1);
        add(spec.lengths->length2);
    }
    return mask;
}

// A record of values the dialogs themselves can write, in a pattern of its own: random bytes,
// then every dialog's fields brought into their ranges.
BarcodeSettings ProducibleSettings(unsigned seed) {
    // std::mt19937 gives the same sequence for the same seed on every platform, so the seed in a
    // failure message is enough to rebuild the record.
    std::mt19937 random(seed);
    BarcodeSettings b{};
    for (Byte& byte : b.bytes) {
        // The cast keeps the low eight bits of each 32-bit number.
        byte = static_cast<Byte>(random());
    }
    for (const auto& spec : SymbologyDialogs()) {
        for (const auto& group : spec.radioGroups) {
            if (group.coding == RadioCoding::kPosition) {
                b.Set(group.field, b.Get(group.field) % group.labels.size());
            } else if (group.coding == RadioCoding::kCodabar &&
                       b.Get(barcode::codabarSendStartStop) == 0) {
                // A form without sending is a state the dialog cannot write, since "none" clears
                // both fields. Left in, it would be changed by OK and break the round trip.
                b.Set(barcode::codabarStartStopForm, 0);
            }
        }
        if (spec.lengths) {
            // Brings the first length into 1 to 127 and the second into 1 to the first. A raw 20
            // gives 21, and then a raw 50 gives 1 + 50 % 21 = 9. The order matters, as the second
            // needs the corrected first.
            const unsigned length1 = 1 + b.Get(spec.lengths->length1) % 127;
            b.Set(spec.lengths->length1, length1);
            b.Set(spec.lengths->length2, 1 + b.Get(spec.lengths->length2) % length1);
        }
    }
    return b;
}

TEST(SymbologyTable, ThirteenDialogsWithDistinctIdentifiers) {
    const auto& dialogs = SymbologyDialogs();
    ASSERT_EQ(dialogs.size(), 13u);
    std::set<std::string> names;
    for (const auto& spec : dialogs) {
        names.insert(spec.name);
        // A new set for each dialog: identifiers have to be distinct within one dialog and may
        // return in another.
        std::set<int> ids;
        for (const auto& check : spec.checks) {
            // insert reports false in second when the identifier is already in the set, which is
            // how a duplicate shows.
            EXPECT_TRUE(ids.insert(check.id).second) << spec.name;
        }
        for (const auto& group : spec.radioGroups) {
            for (std::size_t i = 0; i < group.labels.size(); ++i) {
                EXPECT_TRUE(ids.insert(group.firstId + static_cast<int>(i)).second) << spec.name;
            }
        }
        if (spec.lengths) {
            // The length mode has two buttons but one entry in the table: fixedId and the number
            // after it.
            EXPECT_TRUE(ids.insert(spec.lengths->fixedId).second) << spec.name;
            EXPECT_TRUE(ids.insert(spec.lengths->fixedId + 1).second) << spec.name;
        }
        EXPECT_EQ(spec.centred, std::string(spec.name) != "TelepenDlg");
    }
    EXPECT_EQ(names.size(), 13u);
    EXPECT_NE(FindSymbologyDialog("MSIDlg"), nullptr);
    // An unknown name gives a null pointer, so callers that dereference the result must pass a
    // name from the table.
    EXPECT_EQ(FindSymbologyDialog("Code93Dlg"), nullptr);
}

// Shared bits would let OK in one dialog silently change a setting that belongs to another.
TEST(SymbologyTable, NoTwoDialogsShareABit) {
    std::array<Byte, 24> seen{};
    for (const auto& spec : SymbologyDialogs()) {
        const auto owned = OwnedBits(spec);
        for (std::size_t i = 0; i < 24; ++i) {
            // The comparison comes before the merge below. The other way round every bit would
            // collide with itself.
            EXPECT_EQ(seen[i] & owned[i], 0) << spec.name << " byte " << i;
            seen[i] |= owned[i];
        }
    }
}

TEST(SymbologyDialogLogic, OkWithoutAChangeLeavesEveryByte) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const BarcodeSettings pattern = ProducibleSettings(seed);
        for (const auto& spec : SymbologyDialogs()) {
            BarcodeSettings b = pattern;
            // The constructor reads the record and Store writes it back, with nothing in between;
            // the object need not outlive the line.
            SymbologyDialogLogic(spec, b).Store(b);
            EXPECT_EQ(b.bytes, pattern.bytes) << spec.name << " seed " << seed;
        }
    }
    // The factory settings too.
    for (const auto& spec : SymbologyDialogs()) {
        BarcodeSettings b{kBarcodeDefaultBytes};
        SymbologyDialogLogic(spec, b).Store(b);
        EXPECT_EQ(b.bytes, kBarcodeDefaultBytes) << spec.name;
    }
}

// Moves every control of a dialog to another value, stores, and holds the changed bits against
// those the dialog owns.
TEST(SymbologyDialogLogic, EachDialogChangesOnlyItsOwnBits) {
    const BarcodeSettings pattern = ProducibleSettings(7);
    for (const auto& spec : SymbologyDialogs()) {
        BarcodeSettings b = pattern;
        SymbologyDialogLogic dialog(spec, b);
        for (std::size_t i = 0; i < spec.checks.size(); ++i) {
            dialog.SetChecked(i, !dialog.checked(i));
        }
        for (std::size_t g = 0; g < spec.radioGroups.size(); ++g) {
            const int count = static_cast<int>(spec.radioGroups[g].labels.size());
            // Goes to the next button and from the last back to the first: with three buttons, 2
            // becomes (2 + 1) % 3 = 0. The record comes from ProducibleSettings, so a button is
            // chosen to start from.
            dialog.Choose(g, (dialog.chosen(g) + 1) % count);
        }
        if (spec.lengths) {
            dialog.ChooseLengthMode(1 - dialog.lengthMode());
            // Types 50, or 60 if the length is 50 already, so the value differs in either case.
            // The 3 typed next lies below both and is stored without correction.
            dialog.TypeLength1(std::to_string(dialog.typedLength1() == 50 ? 60 : 50));
            dialog.TypeLength2("3");
        }
        dialog.Store(b);
        const auto owned = OwnedBits(spec);
        bool changed = false;
        for (std::size_t i = 0; i < 24; ++i) {
            const Byte difference = b.bytes[i] ^ pattern.bytes[i];
            // The XOR marks the changed bits; what remains outside the mask was written where
            // another dialog's bits or unused ones lie.
            EXPECT_EQ(difference & ~owned[i], 0) << spec.name << " byte " << i;
            changed = changed || difference != 0;
        }
        // Without this a Store that wrote nothing at all would pass the check above.
        EXPECT_TRUE(changed) << spec.name;
    }
}

TEST(SymbologyDialogLogic, Industrial25OnTheDefaults) {
    const BarcodeSettings b{kBarcodeDefaultBytes};
    SymbologyDialogLogic dialog(*FindSymbologyDialog("Industrial25Dlg"), b);
    // Groups and check boxes are addressed here by their position in the table, not by the
    // identifiers the dialog's controls carry.
    EXPECT_EQ(dialog.chosen(0), 0);  // "Industrial 25"
    EXPECT_EQ(dialog.lengthMode(), 1);
    EXPECT_STREQ(dialog.length1Label(), "最大长度：");
    EXPECT_STREQ(dialog.length2Label(), "最小长度：");
    EXPECT_EQ(dialog.typedLength1(), 127);
    EXPECT_EQ(dialog.typedLength2(), 1);
    EXPECT_FALSE(dialog.checked(0));  // verify
    EXPECT_TRUE(dialog.checked(1));   // transmit

    // The labels change with the choice itself; nothing has to be stored first.
    dialog.ChooseLengthMode(0);
    EXPECT_STREQ(dialog.length1Label(), "固定长度：");
    EXPECT_STREQ(dialog.length2Label(), "固定长度：");
    dialog.ChooseLengthMode(1);
    EXPECT_STREQ(dialog.length1Label(), "最大长度：");

    SymbologyDialogLogic interleave(*FindSymbologyDialog("Interleave25Dlg"), b);
    EXPECT_EQ(interleave.chosen(0), 1);  // "Interleave 25"
    EXPECT_EQ(interleave.typedLength1(), 126);
    EXPECT_EQ(interleave.typedLength2(), 1);
}

TEST(SymbologyDialogLogic, LengthRules) {
    struct Case {
        const char* length1;
        const char* length2;
        // What the field must be set to after typing. An empty optional means that the text stays
        // as typed, even if it is out of range.
        std::optional<std::string> shown1, shown2;
        int stored1, stored2;
    };
    // Numbers are corrected by Store: 200 becomes 127, 0 becomes 1, and a 20 above a first length
    // of 10 becomes 10. The number of twenty digits does not fit into 64 bits and must still end
    // at 127 instead of wrapping or failing. Its second length may be 127 too, because the first
    // one is.
    const Case cases[] = {
        {"200", "1", std::nullopt, std::nullopt, 127, 1},
        {"0", "1", std::nullopt, std::nullopt, 1, 1},
        {"10", "20", std::nullopt, std::nullopt, 10, 10},
        {"", "", std::nullopt, std::nullopt, 127, 1},
        {"a", "x", "127", "1", 127, 1},
        {"5", "0", std::nullopt, std::nullopt, 5, 1},
        {"99999999999999999999", "99999999999999999999", std::nullopt, std::nullopt, 127, 127},
    };
    for (const char* name : {"Industrial25Dlg", "MSIDlg"}) {
        const SymbologyDialogSpec& spec = *FindSymbologyDialog(name);
        for (const Case& c : cases) {
            // A fresh record for every case, as the fallback values 127 and 1 are those of the
            // defaults.
            BarcodeSettings b{kBarcodeDefaultBytes};
            SymbologyDialogLogic dialog(spec, b);
            EXPECT_EQ(dialog.TypeLength1(c.length1), c.shown1) << name << " " << c.length1;
            EXPECT_EQ(dialog.TypeLength2(c.length2), c.shown2) << name << " " << c.length2;
            dialog.Store(b);
            EXPECT_EQ(b.Get(spec.lengths->length1), c.stored1) << name << " " << c.length1;
            EXPECT_EQ(b.Get(spec.lengths->length2), c.stored2) << name << " " << c.length2;
        }
    }
}

TEST(SymbologyDialogLogic, CodabarNoneClearsBothFields) {
    const SymbologyDialogSpec& spec = *FindSymbologyDialog("CodabarDlg");
    BarcodeSettings b{kBarcodeDefaultBytes};
    EXPECT_EQ(SymbologyDialogLogic(spec, b).chosen(0), 0);  // "无" on the defaults

    b.Set(barcode::codabarSendStartStop, 1);
    b.Set(barcode::codabarStartStopForm, 2);
    SymbologyDialogLogic dialog(spec, b);
    // Form 2 is button 3, because button 0 is taken by "none" and the forms start at button 1.
    EXPECT_EQ(dialog.chosen(0), 3);  // "ABCD / ABCD"
    dialog.Choose(0, 0);
    dialog.Store(b);
    EXPECT_EQ(b.Get(barcode::codabarSendStartStop), 0);
    EXPECT_EQ(b.Get(barcode::codabarStartStopForm), 0);
    EXPECT_EQ(SymbologyDialogLogic(spec, b).chosen(0), 0);

    // Built after the record was cleared, so it starts from "none" and has to set both fields on
    // its own.
    SymbologyDialogLogic again(spec, b);
    again.Choose(0, 4);  // "ABCD / TN*E"
    again.Store(b);
    EXPECT_EQ(b.Get(barcode::codabarSendStartStop), 1);
    EXPECT_EQ(b.Get(barcode::codabarStartStopForm), 3);
}

TEST(SymbologyDialogLogic, TelepenFirstButtonIsFormatOne) {
    const SymbologyDialogSpec& spec = *FindSymbologyDialog("TelepenDlg");
    BarcodeSettings b{kBarcodeDefaultBytes};
    SymbologyDialogLogic dialog(spec, b);
    // The coding is reversed here: button 0 stands for format 1 and button 1 for format 0, so
    // position and value must not be mixed up.
    EXPECT_EQ(dialog.chosen(0), 1);  // "AIM Telepen" for format 0
    dialog.Choose(0, 0);
    dialog.Store(b);
    EXPECT_EQ(b.Get(barcode::telepenFormat), 1);
    auto expected = kBarcodeDefaultBytes;
    // Setting the bit in the default bytes gives the whole expected record, so the comparison also
    // proves that no other byte moved.
    expected[2] |= 0x02;
    EXPECT_EQ(b.bytes, expected);
}

TEST(SymbologyDialogLogic, DamagedRadioBitsShowNoButtonAndStayUnlessChosen) {
    BarcodeSettings b{kBarcodeDefaultBytes};
    // The value 3 belongs to no button in these groups. The dialog then shows none as chosen (-1)
    // instead of picking one.
    b.Set(barcode::industrial25StartStop, 3);
    b.Set(barcode::msiCheckMethod, 3);
    b.Set(barcode::msiCheckSend, 3);
    b.Set(barcode::msiLength1, 0);  // also damaged: becomes 1 at OK
    const BarcodeSettings before = b;

    SymbologyDialogLogic industrial(*FindSymbologyDialog("Industrial25Dlg"), b);
    EXPECT_EQ(industrial.chosen(0), -1);
    // With -1 the group is skipped on storing, so opening a dialog and pressing OK does not
    // replace a value it could not show.
    industrial.Store(b);
    EXPECT_EQ(b.bytes, before.bytes);

    SymbologyDialogLogic msi(*FindSymbologyDialog("MSIDlg"), b);
    EXPECT_EQ(msi.chosen(0), -1);
    EXPECT_EQ(msi.chosen(1), -1);
    // Only the second group is chosen. The first must keep its 3 while the second takes the new
    // value.
    msi.Choose(1, 2);
    msi.Store(b);
    EXPECT_EQ(b.Get(barcode::msiCheckMethod), 3);
    EXPECT_EQ(b.Get(barcode::msiCheckSend), 2);
    // Lengths are treated differently from buttons: the damaged 0 is raised to 1 at OK, and the
    // second length, which may not exceed the first, is 1 as well.
    EXPECT_EQ(b.Get(barcode::msiLength1), 1);
    EXPECT_EQ(b.Get(barcode::msiLength2), 1);
}

}  // namespace
}  // namespace agk36::editor
