// Block C: the barcode reader settings, 24 bytes of bit fields and small numbers. Four of its
// bytes hold the keyboard-wedge settings. Fields are reached through BarcodeField descriptors so
// the bytes keep their exact layout; bit 7 is the most significant bit of a byte.
#pragma once

#include <array>

#include "Records.h"

namespace agk36 {

// Addresses one field inside the 24 bytes. A field never crosses into the next byte, so shift +
// width must stay at 8 or less, as it does for the descriptors below.
struct BarcodeField {
    Byte byte;   // 0 to 23
    Byte shift;  // position of the field's lowest bit
    Byte width;  // number of bits, 1 to 8
};

// The byte array is the only data member, so the object has exactly the layout of block C and the
// accessors add nothing to its size.
struct BarcodeSettings {
    std::array<Byte, 24> bytes;

    // Shifts the field down to bit 0, then cuts off the higher neighbours. With byte 20 at 0x66,
    // scanMode (shift 4, width 4) reads 6. The byte index is not checked, so it must be 0 to 23.
    [[nodiscard]] Byte Get(BarcodeField f) const {
        return static_cast<Byte>((bytes[f.byte] >> f.shift) & Mask(f));
    }
    // Clears the field's bits and puts the new ones in, leaving the rest of the byte alone. A
    // value too wide for the field loses its upper bits: 5 stored in the two-bit repeatCount
    // becomes 1.
    void Set(BarcodeField f, unsigned value) {
        const unsigned mask = Mask(f) << f.shift;
        bytes[f.byte] = static_cast<Byte>((bytes[f.byte] & ~mask) | ((value << f.shift) & mask));
    }

private:
    // Computed as unsigned, so a full-byte field works too: width 8 gives 256 - 1 = 0xFF.
    static unsigned Mask(BarcodeField f) { return (1u << f.width) - 1u; }
};
static_assert(sizeof(BarcodeSettings) == 24);

// One descriptor per field, named as the editor and the terminal know it.
namespace barcode {
// The on/off bits run from bit 7 down. The factory byte 0 is 0x9B, binary 10011011, which turns on
// Code 39, Industrial 25, Interleave 25, Codabar and Code 93.
constexpr BarcodeField enableCode39{0, 7, 1};
constexpr BarcodeField enableItalyPharmacode{0, 6, 1};
constexpr BarcodeField enableFrenchPharmacode{0, 5, 1};
constexpr BarcodeField enableIndustrial25{0, 4, 1};
constexpr BarcodeField enableInterleave25{0, 3, 1};
constexpr BarcodeField enableMatrix25{0, 2, 1};
constexpr BarcodeField enableCodabar{0, 1, 1};
constexpr BarcodeField enableCode93{0, 0, 1};
constexpr BarcodeField enableCode128{1, 7, 1};
constexpr BarcodeField enableUpce{1, 6, 1};
constexpr BarcodeField enableUpceAddon2{1, 5, 1};
constexpr BarcodeField enableUpceAddon5{1, 4, 1};
constexpr BarcodeField enableEan8{1, 3, 1};
constexpr BarcodeField enableEan8Addon2{1, 2, 1};
constexpr BarcodeField enableEan8Addon5{1, 1, 1};
constexpr BarcodeField enableEan13Upca{1, 0, 1};
constexpr BarcodeField enableEan13Addon2{2, 7, 1};
constexpr BarcodeField enableEan13Addon5{2, 6, 1};
constexpr BarcodeField enableMsi{2, 5, 1};
constexpr BarcodeField enablePlessey{2, 4, 1};
// Bits 3 and 0 of this byte have no descriptor; Set on its neighbours preserves them.
constexpr BarcodeField enableTelepen{2, 2, 1};
constexpr BarcodeField telepenFormat{2, 1, 1};
// The four wedge bytes are not adjacent: they are 3, 4, 8 and 23.
constexpr BarcodeField wedgeKeyboardType{3, 0, 8};
constexpr BarcodeField wedgeFlags{4, 0, 8};
constexpr BarcodeField code39SendStartStop{5, 7, 1};
constexpr BarcodeField code39VerifyCheck{5, 6, 1};
constexpr BarcodeField code39SendCheck{5, 5, 1};
constexpr BarcodeField code39FullAscii{5, 4, 1};
constexpr BarcodeField italyPharmaSendCheck{5, 3, 1};
constexpr BarcodeField frenchPharmaSendCheck{5, 2, 1};
constexpr BarcodeField interleave25VerifyCheck{5, 1, 1};
constexpr BarcodeField interleave25SendCheck{5, 0, 1};
constexpr BarcodeField industrial25VerifyCheck{6, 7, 1};
constexpr BarcodeField industrial25SendCheck{6, 6, 1};
constexpr BarcodeField matrix25VerifyCheck{6, 5, 1};
constexpr BarcodeField matrix25SendCheck{6, 4, 1};
// Two-bit fields hold 0 to 3. The factory byte 6, 0x54, gives 1 here and 0 for
// industrial25StartStop.
constexpr BarcodeField interleave25StartStop{6, 2, 2};
constexpr BarcodeField industrial25StartStop{6, 0, 2};
constexpr BarcodeField matrix25StartStop{7, 6, 2};
constexpr BarcodeField codabarStartStopForm{7, 4, 2};
constexpr BarcodeField codabarSendStartStop{7, 3, 1};
constexpr BarcodeField wedgeCharDelay{8, 0, 8};
constexpr BarcodeField msiCheckMethod{9, 6, 2};
constexpr BarcodeField msiCheckSend{9, 4, 2};
constexpr BarcodeField plesseySendCheck{9, 3, 1};
constexpr BarcodeField plesseyToUk{9, 2, 1};
constexpr BarcodeField upceToUpca{9, 1, 1};
constexpr BarcodeField upcaToEan13{9, 0, 1};
constexpr BarcodeField ean13ToIsbn{10, 7, 1};
constexpr BarcodeField ean13ToIssn{10, 6, 1};
constexpr BarcodeField upceSendCheck{10, 5, 1};
constexpr BarcodeField upcaSendCheck{10, 4, 1};
constexpr BarcodeField ean8SendCheck{10, 3, 1};
constexpr BarcodeField ean13SendCheck{10, 2, 1};
constexpr BarcodeField upceSendSystem{10, 1, 1};
constexpr BarcodeField upcaSendSystem{10, 0, 1};
constexpr BarcodeField ean8ToEan13{11, 7, 1};
constexpr BarcodeField readInverted{11, 4, 1};
constexpr BarcodeField repeatCount{11, 2, 2};
// The mode takes the top bit of the first length's byte, so Length1 reaches only 127 while Length2
// reaches 255. The factory bytes 0xFF, 0x01 read as mode 1, lengths 127 and 1.
constexpr BarcodeField industrial25LengthMode{12, 7, 1};
constexpr BarcodeField industrial25Length1{12, 0, 7};
constexpr BarcodeField industrial25Length2{13, 0, 8};
constexpr BarcodeField interleave25LengthMode{14, 7, 1};
constexpr BarcodeField interleave25Length1{14, 0, 7};
constexpr BarcodeField interleave25Length2{15, 0, 8};
constexpr BarcodeField matrix25LengthMode{16, 7, 1};
constexpr BarcodeField matrix25Length1{16, 0, 7};
constexpr BarcodeField matrix25Length2{17, 0, 8};
constexpr BarcodeField msiLengthMode{18, 7, 1};
constexpr BarcodeField msiLength1{18, 0, 7};
constexpr BarcodeField msiLength2{19, 0, 8};
// Only the upper half of byte 20 is described; changing the mode keeps the lower half.
constexpr BarcodeField scanMode{20, 4, 4};
constexpr BarcodeField scanTimeout{21, 0, 8};
// Byte 22, just before this one, has no descriptor, so its content passes through unchanged.
constexpr BarcodeField wedgeTimeout{23, 0, 8};
}  // namespace barcode

// The reader's factory settings, set once at program start; New keeps whatever block C holds.
constexpr std::array<Byte, 24> kBarcodeDefaultBytes = {
    0x9B, 0xC9, 0x00, 0x00, 0x00, 0x2D, 0x54, 0x80, 0x00, 0x19, 0x3D, 0x00,
    0xFF, 0x01, 0xFE, 0x01, 0xFF, 0x01, 0xFF, 0x01, 0x66, 0x03, 0x03, 0x00};

}  // namespace agk36
