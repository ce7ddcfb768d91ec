// The template document: the ten blocks the user designs, in the order the template file holds
// them, plus the file it came from and whether it holds unsaved changes.
#pragma once

#include <array>
#include <string>

#include "BarcodeSettings.h"
#include "FileStamp.h"
#include "Records.h"

namespace agk36 {

struct TemplateBlocks {
    ComSettings comSettings;                         // A
    StartItem startItem;                             // B
    BarcodeSettings barcodeSettings;                 // C
    std::array<MenuRecord, kMenuCount> menus;        // D
    std::array<FormRecord, kFormCount> forms;        // E
    std::array<LookupRecord, kLookupCount> lookups;  // F
    FieldSeparators fieldSeparators;                 // G
    SystemSettings systemSettings;                   // H
    SecurityPassword securityPassword;               // I
    ExtraSettings extraSettings;                     // J
};

struct Template {
    TemplateBlocks blocks{};  // all zero until the defaults are set
    std::string templateFileName;
    bool templateModified = false;
    // What the modified flag compares with (TemplateDocument.h): the template's bytes when it
    // was last opened, saved or made new, and how its file looked on disk then.
    std::string savedBytes;
    FileStamp savedFile;
};

// Sizes of the blocks as they stand in the template file.
constexpr int kBlockSizeA = sizeof(ComSettings);
constexpr int kBlockSizeC = sizeof(BarcodeSettings);
constexpr int kBlockSizeD = sizeof(MenuRecord) * kMenuCount;
constexpr int kBlockSizeE = sizeof(FormRecord) * kFormCount;
constexpr int kBlockSizeF = sizeof(LookupRecord) * kLookupCount;
static_assert(kBlockSizeD == 2500 && kBlockSizeE == 6010 && kBlockSizeF == 57);

// Block C: the reader's factory settings. Runs once at program start; New does not run it.
void SetBarcodeDefaults(Template& t);

// Blocks B and D to J take their "after New" values. Blocks A and C, the file name and the
// modified flag are left alone.
void ResetTemplate(Template& t);

// The defaults of single blocks, also used when a template file brings a block J without its
// marker.
MenuRecord DefaultMenuRecord();
FormRecord DefaultFormRecord(int formNumber);  // formNumber 1 to 10
LookupRecord DefaultLookupRecord();
FieldSeparators DefaultFieldSeparators();
SystemSettings DefaultSystemSettings();
ExtraSettings DefaultExtraSettings();

// The template as it is right after program start: block A zero, block C the barcode
// defaults, every other block from the reset; not modified.
Template ProgramStartTemplate();

}  // namespace agk36
