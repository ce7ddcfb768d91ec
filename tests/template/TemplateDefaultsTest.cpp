/*
 * Fixes the values a template has after its defaults are set, and what a reset leaves alone.
 * Barcode settings are packed into bytes, so they are read and written through Get and Set with a
 * field descriptor, and the tests look at the raw bytes to see that neighbours survive.
 * ProgramStartTemplate supplies the fully initialised template, and ResetTemplate is then run on
 * one whose fields were changed beforehand.
 */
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
    EXPECT_EQ(b.Get(barcode::code39SendCheck), 1);
    EXPECT_EQ(b.Get(barcode::interleave25StartStop), 1);
    EXPECT_EQ(b.Get(barcode::matrix25StartStop), 2);
    EXPECT_EQ(b.Get(barcode::msiCheckSend), 1);
    EXPECT_EQ(b.Get(barcode::upcaToEan13), 1);
    EXPECT_EQ(b.Get(barcode::interleave25Length1), 126);
    EXPECT_EQ(b.Get(barcode::industrial25Length1), 127);
    EXPECT_EQ(b.Get(barcode::industrial25LengthMode), 1);
    EXPECT_EQ(b.Get(barcode::scanMode), 6);
    EXPECT_EQ(b.Get(barcode::scanTimeout), 3);
}

TEST(TemplateDefaults, BarcodeFieldSetKeepsNeighbouringBits) {
    BarcodeSettings b{};
    b.bytes = kBarcodeDefaultBytes;
    b.Set(barcode::repeatCount, 3);
    // The field sits in bits 2 and 3, so the value 3 gives 3 << 2 = 0x0C.
    EXPECT_EQ(b.bytes[11], 0x0C);
    b.Set(barcode::scanMode, 8);
    EXPECT_EQ(b.bytes[20], 0x86);  // the low nibble keeps its reserved 6
    b.Set(barcode::enableCode39, 0);
    // Code 39 is bit 7 of the first byte: clearing it turns 0x9B into 0x1B.
    EXPECT_EQ(b.bytes[0], 0x1B);
    b.Set(barcode::msiLength1, 200);  // too wide for 7 bits: only the field changes
    // 200 is 0xC8. Seven bits of it leave 0x48, and bit 7, which belongs to another field and was
    // set before, stays 1.
    EXPECT_EQ(b.bytes[18], 0x80 | (200 & 0x7F));
}

TEST(TemplateDefaults, ResetGivesTheAfterNewValues) {
    Template t = ProgramStartTemplate();
    const TemplateBlocks& b = t.blocks;
    for (int n = 0; n < kFormCount; ++n) {
        const FormRecord& f = b.forms[n];
        // Targets are one-based, so n + 1 is the form itself.
        EXPECT_EQ(f.nextTarget, n + 1) << "a completed form starts again";
        EXPECT_EQ(f.escTarget, 0);
        for (int k = 0; k < kFormLineCount; ++k) {
            EXPECT_EQ(f.dataType[k], kTypeNone);
            EXPECT_EQ(f.inputSource[k], 2);
            EXPECT_EQ(f.minLength[k], 0);
            EXPECT_EQ(f.maxLength[k], 50);
            EXPECT_EQ(f.partialStart[k], 0);
            EXPECT_EQ(f.partialLength[k], 20);
            EXPECT_EQ(f.lineFeedMode[k], 1);
        }
    }
    for (const MenuRecord& m : b.menus) {
        EXPECT_EQ(m.escTarget, 0);
        EXPECT_EQ(m.showTitle, 0);
        EXPECT_EQ(m.itemText[0][0], 0);
    }
    for (const LookupRecord& r : b.lookups) {
        EXPECT_EQ(r.recordLength, 0);
        EXPECT_EQ(r.fieldStart[7], 1);
        EXPECT_EQ(r.fieldLength[0], 0);
    }
    EXPECT_EQ(b.startItem.startItem, 0);
    EXPECT_EQ(b.fieldSeparators.separator1, ',');
    EXPECT_EQ(b.fieldSeparators.separator2, 0);
    EXPECT_EQ(b.systemSettings.reserved4, 50);
    EXPECT_EQ(b.systemSettings.speed, 0);
    EXPECT_EQ(b.securityPassword.password[0], 0);
    const Byte extra[14] = {0x40, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    // Compares raw memory, so the 14 settings must lie in this order with no padding between them.
    EXPECT_EQ(0, std::memcmp(&b.extraSettings, extra, sizeof extra));
}

TEST(TemplateDefaults, ResetKeepsPortBarcodesFileNameAndFlag) {
    Template t = ProgramStartTemplate();
    // These values differ from the start values, so that a field that is kept can be told from one
    // that is set again.
    t.blocks.comSettings = {2, 4};
    t.blocks.barcodeSettings.bytes[3] = 7;
    t.blocks.menus[3].title[0] = 'X';
    t.blocks.extraSettings.wedgeAppendNewline = 0;
    t.templateFileName = "a.ATC";
    t.templateModified = true;
    ResetTemplate(t);
    EXPECT_EQ(t.blocks.comSettings.portIndex, 2);
    EXPECT_EQ(t.blocks.comSettings.speedIndex, 4);
    EXPECT_EQ(t.blocks.barcodeSettings.bytes[3], 7);
    EXPECT_EQ(t.blocks.menus[3].title[0], 0);
    EXPECT_EQ(t.blocks.extraSettings.wedgeAppendNewline, 1);
    EXPECT_EQ(t.templateFileName, "a.ATC");
    EXPECT_TRUE(t.templateModified);
}

}  // namespace
}  // namespace agk36
