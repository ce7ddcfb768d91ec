/*
 * Pins down, byte by byte, the program image that is built from a template for download. The tests
 * set a few template fields, build the image and compare it at fixed offsets, so a moved field or
 * a changed conversion shows up as a wrong byte. Building for download also writes derived values
 * back into the template, such as the item counts and the marker. PrepareTemplateForImage followed
 * by BuildProgramImage gives the same image in two steps, the second on a const template. The
 * conversion of decimal code lists is tested first, by itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "template/FieldText.h"
#include "template/ProgramImage.h"
#include "template/TemplateFile.h"

namespace agk36 {
namespace {

// Offsets into the image. They follow from the record sizes: 25 + 10 * 250 gives 2525 for the
// forms, and from 8594 on the blocks of 20, 10 and 14 bytes lie end to end, up to 8638.
constexpr std::size_t kMenus = 25;
constexpr std::size_t kForms = 2525;
constexpr std::size_t kSystem = 8594;
constexpr std::size_t kPassword = 8614;
constexpr std::size_t kExtra = 8624;

// The explicit length keeps zero bytes in the comparison. Nothing checks the range, so offset + n
// must not pass the end of the image.
std::string Bytes(const ProgramImage& image, std::size_t offset, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(image.data()) + offset, n);
}

TEST(CodeList, ConvertsDecimalTextsToZeroTerminatedBytes) {
    struct Case {
        std::string text;
        std::string bytes;  // what the field starts with afterwards
    };
    // A zero value is dropped and not stored, because a zero byte ends the list: "0 7 00" leaves
    // the 7 alone.
    const Case cases[] = {
        {"13 10", std::string("\x0D\x0A\0", 3)},
        {"  65  66 ", std::string("\x41\x42\0", 3)},
        {"0", std::string("\0", 1)},
        {"", std::string("\0", 1)},
        {"0 7 00", std::string("\x07\0", 2)},
        {"255 1", std::string("\xFF\x01\0", 3)},
        {"6A", "6A"},  // not a code list: stays text
        {"1,2", "1,2"},
        {"2 300 4", std::string("\x02\0", 2)},  // no byte can hold 300: the list ends there
        {"256", std::string("\0", 1)},
        {"999999999", std::string("\0", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<Byte, 10> field{};
        SetFieldText(field, c.text);
        ConvertCodeList(field);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.data()), c.bytes.size()),
                  c.bytes);
    }
}

TEST(CodeList, FullFieldWithoutTerminatorStaysInsideTheField) {
    std::array<Byte, 11> guarded{};
    guarded[10] = 0xEE;
    // Ten characters fill the field and leave no terminator, so the conversion must stop at the
    // field's size. The last number, 56, ends right at the border and becomes 0x38; the guard byte
    // behind it must survive.
    std::memcpy(guarded.data(), "1 2 3 4 56", 10);
    auto& field = *reinterpret_cast<std::array<Byte, 10>*>(guarded.data());
    ConvertCodeList(field);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(field.data()), 6),
              std::string("\x01\x02\x03\x04\x38\0", 6));
    EXPECT_EQ(guarded[10], 0xEE);
}

class ProgramImageTest : public ::testing::Test {
protected:
    Template t = ProgramStartTemplate();
};

TEST_F(ProgramImageTest, FieldConversions) {
    t.blocks.startItem.startItem = 1;
    t.blocks.barcodeSettings.bytes[3] = 0;     // keyboard type: list index + 1
    t.blocks.barcodeSettings.bytes[4] = 0x94;  // pairs 2 (bits 1-2) and 2 (bits 3-4), bit 7
    // Sent as 1, 2, 5, 2, 50, 1, 2, 7: six of the first eight values go up by one, the 99 is
    // replaced by 50 and the 7 is copied, as are the twelve bytes after it.
    t.blocks.systemSettings = {0, 1, 4, 1, 99, 0, 1, 7, {1, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1}};
    SetFieldText(t.blocks.securityPassword.password, "ab9Z\xC4\xE3z");
    const ProgramImage image = BuildDownloadImage(t);

    EXPECT_EQ(image.size(), 10500u);
    EXPECT_EQ(image[0], 11);
    EXPECT_EQ(image[1], 0x9B);
    EXPECT_EQ(image[4], 1);
    // Each pair goes from 2 to 3 in its own bits: 0x80 + (3 << 3) + (3 << 1) = 0x9E.
    EXPECT_EQ(image[5], 0x9E);
    EXPECT_EQ(Bytes(image, kSystem, 8), std::string("\x01\x02\x05\x02\x32\x01\x02\x07", 8));
    EXPECT_EQ(Bytes(image, kSystem + 8, 12), std::string("\1\0\1\0\0\0\0\0\0\0\0\1", 12));
    // Upper-casing touches ASCII letters alone. The bytes C4 E3 pass unchanged, and the z after
    // them is still converted.
    EXPECT_EQ(Bytes(image, kPassword, 10), std::string("AB9Z\xC4\xE3Z\0\0\0", 10));
    EXPECT_EQ(image[kExtra], 0x42);
    EXPECT_EQ(Bytes(image, kExtra + 1, 13), std::string("\1\0\0\0\1\1\1\0\0\0\0\0\0", 13));
    for (std::size_t i = 8638; i < image.size(); ++i) {
        ASSERT_EQ(image[i], 0) << i;
    }
    EXPECT_EQ(t.blocks.securityPassword.password[0], 'a') << "the template keeps its password";

    t.blocks.startItem.startItem = 0;
    t.blocks.barcodeSettings.bytes[4] = 0x1E;  // both pairs 3: 3 + 1 wraps to 0
    const ProgramImage second = BuildDownloadImage(t);
    EXPECT_EQ(second[0], 1);
    EXPECT_EQ(second[5], 0x00);
}

TEST_F(ProgramImageTest, MarkerIsWrittenBackIntoTheTemplate) {
    t.blocks.extraSettings.marker = 0x00;
    const ProgramImage image = BuildDownloadImage(t);
    // The template gets 0x40 while the image carries 0x42, so the additional bit belongs to the
    // image and must not leak back.
    EXPECT_EQ(t.blocks.extraSettings.marker, 0x40);
    EXPECT_EQ(image[kExtra], 0x42);
}

TEST_F(ProgramImageTest, MenusArePaddedAndCounted) {
    MenuRecord& m = t.blocks.menus[0];
    m.showTitle = 1;
    SetFieldText(m.title, "ABC");
    SetFieldText(m.itemText[0], "One");
    SetFieldText(m.itemText[2], "Three");
    SetFieldText(m.itemText[3], "   ");          // only blanks: not counted
    std::memset(m.itemText[4].data(), 'L', 21);  // longer than the width: cut
    m.simCursor = 2;
    MenuRecord& compact = t.blocks.menus[1];
    compact.compactLayout = 1;
    compact.showTitle = 1;
    SetFieldText(compact.title, "ABC");
    SetFieldText(compact.itemText[9], "\xB2\xE2");  // a double-byte character counts
    MenuRecord& untitled = t.blocks.menus[2];
    SetFieldText(untitled.title, "Hidden");
    const ProgramImage image = BuildDownloadImage(t);

    const std::size_t menu1 = kMenus;
    EXPECT_EQ(image[menu1], 1) << "every menu is sent as compact";
    EXPECT_EQ(Bytes(image, menu1 + 2, 21), "ABC" + std::string(17, ' ') + std::string(1, '\0'));
    // An empty item is still padded to 20 blanks in the image.
    EXPECT_EQ(Bytes(image, menu1 + 23 + 21, 21), std::string(20, ' ') + std::string(1, '\0'));
    EXPECT_EQ(Bytes(image, menu1 + 23 + 4 * 21, 21), std::string(20, 'L') + std::string(1, '\0'));
    // Items 0, 2 and 4 count. The result is the number of filled items, not the position of the
    // last one, which would give 5.
    EXPECT_EQ(image[menu1 + 247], 3);
    EXPECT_EQ(image[menu1 + 248], 2) << "the simulator's bytes go as they are";

    const std::size_t menu2 = kMenus + 250;
    // The padding follows the layout flag in the template, not the one sent: 15 characters here
    // against 20 for menu 1, although both go out as compact.
    EXPECT_EQ(Bytes(image, menu2 + 2, 16), "ABC" + std::string(12, ' ') + std::string(1, '\0'));
    EXPECT_EQ(image[menu2 + 247], 1);

    const std::size_t menu3 = kMenus + 500;
    EXPECT_EQ(Bytes(image, menu3 + 2, 7), std::string("Hidden\0", 7)) << "no title: untouched";
    EXPECT_EQ(image[menu3 + 247], 0);
    EXPECT_EQ(t.blocks.menus[0].itemCount, 3) << "the count is written into the template";
    EXPECT_EQ(t.blocks.menus[0].title[3], 0) << "the template's texts are not padded";
}

TEST_F(ProgramImageTest, TheBuildReadsAPreparedTemplateAndLeavesItAsItIs) {
    FormRecord& f = t.blocks.forms[2];
    f.dataType[1] = kTypeCounter;
    f.maxLength[1] = 200;
    SetFieldText(t.blocks.menus[0].itemText[0], "One");
    t.blocks.extraSettings.marker = 0;
    PrepareTemplateForImage(t);
    // The copy is taken between two preparations, so any value that the second one changes again
    // shows up as a difference.
    const Template prepared = t;
    PrepareTemplateForImage(t);
    EXPECT_EQ(TemplateFileBytes(t.blocks), TemplateFileBytes(prepared.blocks)) << "idempotent";
    EXPECT_EQ(f.lastInputLine, 2);
    EXPECT_EQ(t.blocks.menus[0].itemCount, 1);

    const ProgramImage image = BuildProgramImage(prepared);
    EXPECT_EQ(TemplateFileBytes(prepared.blocks), TemplateFileBytes(t.blocks));
    EXPECT_EQ(image, BuildDownloadImage(t));
    EXPECT_EQ(image[kForms + 2 * 601 + 599], 2);
}

TEST_F(ProgramImageTest, FormsAreNormalisedAndGetTheirLastInputLine) {
    FormRecord& f = t.blocks.forms[0];
    f.dataType[0] = kTypeString;
    f.dataType[4] = kTypeInteger;
    // A prompt takes no input, so this line is passed over and the last input line is index 4,
    // number 5.
    f.dataType[5] = kTypePrompt;
    f.maxLength[0] = 90;
    f.prefixOn[0] = 1;
    SetFieldText(f.prefix[0], "13 10");
    f.suffixOn[4] = 1;
    SetFieldText(f.suffix[4], "6A");
    SetFieldText(f.prefix[1], "13");  // prefix not on: stays text
    const ProgramImage image = BuildDownloadImage(t);

    EXPECT_EQ(f.lastInputLine, 5) << "written into the template";
    EXPECT_EQ(f.maxLength[0], 50) << "normalised in the template";
    EXPECT_EQ(f.prefix[0][0], '1') << "the template keeps the text";
    EXPECT_EQ(image[kForms], 1);
    EXPECT_EQ(image[kForms + 599], 5);
    EXPECT_EQ(image[kForms + 207], 50);
    EXPECT_EQ(Bytes(image, kForms + 335, 3), std::string("\x0D\x0A\0", 3));
    EXPECT_EQ(Bytes(image, kForms + 345, 3), std::string("13\0", 3));
    // Suffixes lie ten bytes apart from 423, which puts suffix[4] at 423 + 40. It is switched on,
    // yet stays text because "6A" is no list of numbers.
    EXPECT_EQ(Bytes(image, kForms + 423 + 40, 3), std::string("6A\0", 3));
    EXPECT_EQ(image[kForms + 601 + 599], 0) << "form 2 has no input line";
}

}  // namespace
}  // namespace agk36
