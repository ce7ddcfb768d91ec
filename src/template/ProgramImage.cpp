#include "template/ProgramImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "template/FieldText.h"
#include "template/FormRules.h"

namespace agk36 {

namespace {

// Where each part lies in the image.
constexpr std::size_t kImageStartTarget = 0;
constexpr std::size_t kImageBarcode = 1;
constexpr std::size_t kImageMenus = 25;
constexpr std::size_t kImageForms = 2525;
constexpr std::size_t kImageLookups = 8535;
constexpr std::size_t kImageSeparators = 8592;
constexpr std::size_t kImageSystem = 8594;
constexpr std::size_t kImagePassword = 8614;
constexpr std::size_t kImageExtra = 8624;
constexpr Byte kImageExtraMarker = 0x42;  // 'B': how the terminal knows the extra settings

// A title or option text becomes exactly width characters: blanks after its last character, a
// zero at the width. A longer text is cut there.
void PadText(std::array<Byte, 21>& text, int width) {
    const auto length =
        static_cast<std::ptrdiff_t>(FieldTextLength(text, static_cast<std::size_t>(width)));
    std::fill(text.begin() + length, text.begin() + width, Byte{0x20});
    text[static_cast<std::size_t>(width)] = 0;
}

// The menu as the terminal gets it: texts padded to its width (the option count was written
// into the template by PrepareTemplateForImage).
MenuRecord PadMenu(const MenuRecord& menu) {
    MenuRecord out = menu;
    const int width = MenuTextWidth(menu);
    if (out.showTitle != 0) {
        PadText(out.title, width);
    }
    for (auto& item : out.itemText) {
        PadText(item, width);
    }
    return out;
}

FormRecord PrepareForm(const FormRecord& form) {
    FormRecord out = form;
    for (int k = 0; k < kFormLineCount; ++k) {
        if (out.prefixOn[k] != 0) {
            ConvertCodeList(out.prefix[k]);
        }
    }
    for (int k = 0; k < kFormLineCount; ++k) {
        if (out.suffixOn[k] != 0) {
            ConvertCodeList(out.suffix[k]);
        }
    }
    return out;
}

template <typename Block>
void Put(ProgramImage& image, std::size_t offset, const Block& block) {
    static_assert(std::is_trivially_copyable_v<Block>);
    std::memcpy(image.data() + offset, &block, sizeof(Block));
}

// The terminal counts its list entries from 1, the template from 0.
Byte Plus1(Byte b) {
    return static_cast<Byte>(b + 1);
}

// A two-bit list index at shift: 0 stays 0, 1 and 2 become 2 and 3.
Byte ShiftPairUp(Byte b, int shift) {
    const Byte pair = (b >> shift) & 3;
    if (pair == 0) {
        return b;
    }
    const Byte raised = (pair + 1) & 3;
    return static_cast<Byte>((b & ~(3 << shift)) | (raised << shift));
}

}  // namespace

void ConvertCodeList(std::array<Byte, 10>& field) {
    const std::size_t length = FieldTextLength(field);
    for (std::size_t i = 0; i < length; ++i) {
        if (field[i] != ' ' && (field[i] < '0' || field[i] > '9')) {
            return;  // not a code list: the terminal gets the text
        }
    }
    // Every value written took at least a digit and a blank, so the output never overtakes
    // the text still to be read.
    std::size_t out = 0;
    unsigned value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (field[i] == ' ') {
            if (value != 0) {
                field[out++] = static_cast<Byte>(value);
            }
            value = 0;
            continue;
        }
        value = value * 10 + (field[i] - '0');
        if (value > 255) {
            // No byte can carry it: the list ends before it, so the terminal still gets a
            // zero-terminated list of values 1 to 255.
            field[out] = 0;
            return;
        }
    }
    if (value != 0) {
        field[out++] = static_cast<Byte>(value);
    }
    field[out] = 0;
}

void PrepareTemplateForImage(Template& t) {
    NormalizeForms(t);
    WriteMenuCountsAndLastInputLines(t);
    t.blocks.extraSettings.marker = kExtraSettingsMarker;
}

ProgramImage BuildDownloadImage(Template& t) {
    PrepareTemplateForImage(t);
    return BuildProgramImage(std::as_const(t));
}

ProgramImage BuildProgramImage(const Template& t) {
    const TemplateBlocks& b = t.blocks;

    std::array<MenuRecord, kMenuCount> menus;
    for (int m = 0; m < kMenuCount; ++m) {
        menus[m] = PadMenu(b.menus[m]);
        menus[m].compactLayout = 1;
    }
    std::array<FormRecord, kFormCount> forms;
    for (int n = 0; n < kFormCount; ++n) {
        forms[n] = PrepareForm(b.forms[n]);
        forms[n].compactLayout = 1;
    }

    ProgramImage image{};
    image[kImageStartTarget] = b.startItem.startItem != 0 ? kFirstMenuTarget : kFirstFormTarget;

    BarcodeSettings barcode = b.barcodeSettings;
    barcode.bytes[3] = Plus1(barcode.bytes[3]);
    barcode.bytes[4] = ShiftPairUp(ShiftPairUp(barcode.bytes[4], 1), 3);
    Put(image, kImageBarcode, barcode);

    Put(image, kImageMenus, menus);
    Put(image, kImageForms, forms);
    Put(image, kImageLookups, b.lookups);
    Put(image, kImageSeparators, b.fieldSeparators);

    SystemSettings system = b.systemSettings;
    for (Byte* listIndex : {&system.uploadPort, &system.downloadPort, &system.speed,
                            &system.backlight, &system.deleteData, &system.countPrompt}) {
        *listIndex = Plus1(*listIndex);
    }
    system.reserved4 = 0x32;
    Put(image, kImageSystem, system);

    SecurityPassword password = b.securityPassword;
    for (Byte& c : password.password) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<Byte>(c - 0x20);
        }
    }
    Put(image, kImagePassword, password);

    ExtraSettings extra = b.extraSettings;
    extra.marker = kImageExtraMarker;
    Put(image, kImageExtra, extra);
    return image;
}

}  // namespace agk36
