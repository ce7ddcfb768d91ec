/*
 * Supplies the starting values of the template's blocks. ResetTemplate fills blocks B and D to J
 * from the per-block default functions, while the barcode block is set separately, so a reset
 * keeps the reader settings in use.
 */
#include "Template.h"

#include "TemplateDocument.h"

namespace agk36 {

void SetBarcodeDefaults(Template& t) {
    t.blocks.barcodeSettings.bytes = kBarcodeDefaultBytes;
}

MenuRecord DefaultMenuRecord() {
    // No title, no options, Esc and every option lead to the main menu, no data flags.
    return MenuRecord{};
}

FormRecord DefaultFormRecord(int formNumber) {
    FormRecord f{};
    // Form targets run from 1 to 10, so the form number is already the target code: form 3 stores
    // 3.
    f.nextTarget = static_cast<Byte>(formNumber);  // a completed form starts again
    f.inputSource.fill(2);                         // scanner or keyboard
    f.maxLength.fill(kMaxFieldLength);
    f.partialLength.fill(20);
    f.lineFeedMode.fill(1);  // scan, then line feed
    return f;
}

LookupRecord DefaultLookupRecord() {
    LookupRecord r{};
    r.fieldStart.fill(1);
    return r;
}

FieldSeparators DefaultFieldSeparators() {
    return FieldSeparators{0x2C, 0};
}

SystemSettings DefaultSystemSettings() {
    SystemSettings s{};
    s.reserved4 = 50;
    return s;
}

ExtraSettings DefaultExtraSettings() {
    ExtraSettings e{};
    // ReadTemplateFile replaces the whole block with these defaults when the marker differs, so
    // settings saved without it would be lost on loading.
    e.marker = kExtraSettingsMarker;
    e.wedgeAppendNewline = 1;
    e.lookupUploadable.fill(1);
    return e;
}

void ResetTemplate(Template& t) {
    TemplateBlocks& b = t.blocks;
    b.menus.fill(DefaultMenuRecord());
    for (int n = 0; n < kFormCount; ++n) {
        b.forms[n] = DefaultFormRecord(n + 1);
    }
    b.lookups.fill(DefaultLookupRecord());
    b.startItem = StartItem{0};
    b.fieldSeparators = DefaultFieldSeparators();
    b.systemSettings = DefaultSystemSettings();
    b.securityPassword = SecurityPassword{};
    b.extraSettings = DefaultExtraSettings();
}

Template ProgramStartTemplate() {
    Template t;
    SetBarcodeDefaults(t);
    ResetTemplate(t);
    // Must come last: it snapshots the blocks, and a default set afterwards would count as a
    // change at the next UpdateModified.
    MarkUnchanged(t);
    return t;
}

}  // namespace agk36
