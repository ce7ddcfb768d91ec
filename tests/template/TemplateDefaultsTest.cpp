#include <gtest/gtest.h>

#include <cstring>

#include "template/Template.h"

namespace agk36 {
namespace {

TEST(TemplateDefaults, BarcodeDefaultsMatchTheirFields) {
    Template t;
    SetBarcodeDefaults(t);
    const BarcodeSettings& b = t.blocks.barcodeSettings;
    EXPECT_EQ(b.Get(barcode::enableCode39), 1);
    EXPECT_EQ(b.Get(barcode::enableItalyPharmacode), 0);
    EXPECT_EQ(b.Get(barcode::interleave25StartStop), 1);
    EXPECT_EQ(b.Get(barcode::matrix25StartStop), 2);
    EXPECT_EQ(b.Get(barcode::msiCheckSend), 1);
    EXPECT_EQ(b.Get(barcode::interleave25Length1), 126);
    EXPECT_EQ(b.Get(barcode::industrial25Length1), 127);
    EXPECT_EQ(b.Get(barcode::scanMode), 6);
    EXPECT_EQ(b.Get(barcode::scanTimeout), 3);
}

TEST(TemplateDefaults, BarcodeFieldSetKeepsNeighbouringBits) {
    BarcodeSettings b{};
    b.bytes = kBarcodeDefaultBytes;
    b.Set(barcode::repeatCount, 3);
    EXPECT_EQ(b.bytes[11], 0x0C);
    b.Set(barcode::scanMode, 8);
    EXPECT_EQ(b.bytes[20], 0x86);  // the low nibble keeps its reserved 6
    b.Set(barcode::enableCode39, 0);
    EXPECT_EQ(b.bytes[0], 0x1B);
}

}  // namespace
}  // namespace agk36
