// Damaged templates through the whole editor: each file is opened, every page is shown with every
// form, menu and lookup file chosen in turn, every dialog behind the pages is opened and closed
// with OK, the sheet is closed with OK and the template saved. The saved file must hold exactly
// what the file held, changed only by what the pages' store steps and the normalising rules
// write: texts cut to their limits, a Boolean line's maximum of 1, the partial-capture
// corrections of the advanced dialog, NormalizeForms and DeriveContinuations, the separator
// form's computed starts and record length, and the settings dialogs' own bits.
//
// The files: 320 seeded variations of a template with a stock-count design. Each seed damages it
// in one to four ways, chosen at random: bytes overwritten at random offsets; texts that are no
// valid code page 936 (a lead byte followed by a byte that cannot follow it, a text ending in a
// lone lead byte, 0x80 and 0xFF); numbers out of their ranges (targets above 20, lengths above
// 50 or 250, field counts above 8, list codes beyond their lists); the older tag; a block J
// without its marker; and files cut short anywhere after the tag.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>

#include "editor/AdvancedRules.h"
#include "editor/BarcodePageLogic.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "editor/FormsPageRules.h"
#include "editor/KeyboardWedgeLogic.h"
#include "editor/LookupPageRules.h"
#include "editor/StartupPageLogic.h"
#include "editor/SymbologyDialogLogic.h"
#include "editor/TextLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "template/FieldText.h"
#include "template/FormRules.h"
#include "template/TemplateDocument.h"
#include "template/TemplateFile.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

constexpr int kFileCount = 320;

// Accepts the modal dialog that the next click opens, as soon as it runs.
void AcceptNextDialog() {
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            d->accept();
        }
    });
}

// A stock-count design: two forms, a menu leading to them, a separator-form lookup file.
Template Design() {
    Template t = ProgramStartTemplate();
    FormRecord& count = t.blocks.forms[0];
    const Byte types[] = {kTypeString, kTypeContinuation, kTypeInteger, kTypeBoolean};
    const char* prompts[] = {"\xbb\xf5\xba\xc5:", "", "\xca\xfd\xc1\xbf:", "OK?"};
    for (int k = 0; k < 4; ++k) {
        count.dataType[static_cast<std::size_t>(k)] = types[k];
        SetFieldText(count.prompt[static_cast<std::size_t>(k)], prompts[k]);
        count.maxLength[static_cast<std::size_t>(k)] = 20;
    }
    SetFieldText(count.prefix[0], "P-");
    count.prefixOn[0] = 1;
    FormRecord& place = t.blocks.forms[1];
    place.dataType[0] = kTypeLetters;
    SetFieldText(place.prompt[0], "\xbf\xe2\xce\xbb");  // 库位
    place.dataType[1] = kTypeCounter;
    MenuRecord& menu = t.blocks.menus[0];
    menu.showTitle = 1;
    SetFieldText(menu.title, "\xc5\xcc\xb5\xe3");  // 盘点
    SetFieldText(menu.itemText[0], "Count");
    menu.itemTarget[0] = 1;
    SetFieldText(menu.itemText[1], "Place");
    menu.itemTarget[1] = 2;
    t.blocks.startItem.startItem = 1;
    LookupRecord& lookup = t.blocks.lookups[0];
    lookup.fieldCount = 3;
    lookup.fieldLength = {13, 20, 6, 0, 0, 0, 0, 0};
    t.blocks.extraSettings.lookupSeparator[0] = 44;
    return t;
}

// A text that is no valid code page 936.
std::string BadText(std::mt19937& rng) {
    static const std::string kinds[] = {
        std::string("AB\x81\x20", 4) + "CD",  // a lead byte, then a byte no character has there
        std::string("\xd6\xd0X\xd6", 4),      // ends in a lone lead byte
        std::string("\x80\xff", 2),           // bytes that are no character at all
        std::string("\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\xd0\xd6\x7f", 16),
        std::string("0123456789ABCDEFGHI\xd6", 20),  // long, and ends in half a character
    };
    return kinds[rng() % std::size(kinds)];
}

std::string DamagedFile(unsigned seed) {
    std::mt19937 rng(seed);
    Template t = Design();
    TemplateBlocks& b = t.blocks;
    const auto pick = [&rng](int n) { return static_cast<std::size_t>(rng() % n); };
    std::string tag = kTemplateTag;
    bool cut = false;
    bool flips = false;
    const int damages = 1 + static_cast<int>(rng() % 4);
    for (int d = 0; d < damages; ++d) {
        switch (rng() % 7) {
            case 0:
                flips = true;
                break;
            case 1: {  // bad texts in menus and forms
                MenuRecord& m = b.menus[pick(kMenuCount)];
                SetFieldText(m.title, BadText(rng));
                SetFieldText(m.itemText[pick(kMenuItemCount)], BadText(rng));
                FormRecord& f = b.forms[pick(kFormCount)];
                const std::size_t line = pick(4);
                f.dataType[line] = static_cast<Byte>(1 + rng() % 10);
                SetFieldText(f.prompt[line], BadText(rng));
                SetFieldText(f.initialValue[line], BadText(rng));
                SetFieldText(f.suffix[line], BadText(rng));
                SetFieldText(f.checkPrefix[line], BadText(rng));
                break;
            }
            case 2: {  // numbers out of range in forms and menus
                FormRecord& f = b.forms[pick(kFormCount)];
                f.escTarget = static_cast<Byte>(21 + rng() % 235);
                f.dateStamp = static_cast<Byte>(13 + rng() % 243);
                const std::size_t line = pick(8);
                f.dataType[line] = static_cast<Byte>(rng() % 256);
                f.maxLength[line] = static_cast<Byte>(51 + rng() % 205);
                f.minLength[line] = static_cast<Byte>(rng() % 256);
                f.partialLength[line] = static_cast<Byte>(rng() % 256);
                f.inputSource[line] = static_cast<Byte>(rng() % 256);
                b.menus[pick(kMenuCount)].itemTarget[pick(kMenuItemCount)] =
                    static_cast<Byte>(21 + rng() % 235);
                break;
            }
            case 3: {  // lookup files that cannot be
                LookupRecord& l = b.lookups[pick(kLookupCount)];
                l.fieldCount = static_cast<Byte>(rng() % 256);
                for (Byte& length : l.fieldLength) {
                    length = static_cast<Byte>(rng() % 256);
                }
                l.recordLength = static_cast<Byte>(rng() % 256);
                l.indexField = static_cast<Byte>(rng() % 256);
                b.extraSettings.lookupSeparator[pick(kLookupCount)] = static_cast<Byte>(rng());
                b.extraSettings.lookupNotFound[pick(kLookupCount)] = static_cast<Byte>(rng());
                break;
            }
            case 4:  // settings beyond their lists
                b.comSettings = {static_cast<Byte>(rng()), static_cast<Byte>(rng())};
                b.startItem.startItem = static_cast<Byte>(rng());
                b.fieldSeparators = {static_cast<Byte>(rng()), static_cast<Byte>(rng())};
                for (Byte& byte : b.barcodeSettings.bytes) {
                    byte = static_cast<Byte>(rng());
                }
                break;
            case 5:
                tag = kOlderTemplateTag;
                b.extraSettings.marker = static_cast<Byte>(rng() % 2 == 0 ? 0 : '@');
                break;
            default:
                cut = true;
                break;
        }
    }
    std::string bytes = TemplateFileBytes(b);
    bytes.replace(0, 8, tag);
    if (flips) {
        const int n = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            bytes[8 + rng() % (bytes.size() - 8)] = static_cast<char>(rng());
        }
    }
    if (cut) {
        bytes.resize(8 + rng() % (bytes.size() - 8));
    }
    return bytes;
}

template <std::size_t N>
void CutText(std::array<Byte, N>& field, std::size_t limit) {
    const std::string text = FieldText(field);
    if (text.size() > limit) {
        SetFieldText(field, CutToByteLimit(text, limit));
    }
}

// What the editor may write: the template as the pages' store steps and the rules leave it
// after every record was shown, every dialog closed with OK and the sheet with OK.
Template Expected(const Template& opened) {
    Template e = opened;
    TemplateBlocks& b = e.blocks;
    // Forms: every form shown, its lines 1 to 4 filled, the advanced dialog of each line that
    // has one opened and closed with OK.
    for (FormRecord& f : b.forms) {
        for (int r = 0; r < 4; ++r) {
            const auto line = static_cast<std::size_t>(r);
            CutText(f.prompt[line], kPromptLimit);
            const NumberEditResult max =
                ReadMaxLength(std::to_string(f.maxLength[line]), f.dataType[line]);
            if (max.value) {
                f.maxLength[line] = *max.value;
            }
            if (RowEnablingFor(f.dataType[line]).advanced) {
                CorrectPartialCapture(f, r);
                CutText(f.initialValue[line], kAttributeTextLimit);
                CutText(f.prefix[line], kAttributeTextLimit);
                CutText(f.suffix[line], kAttributeTextLimit);
                CutText(f.checkPrefix[line], kCheckPrefixLimit);
            }
        }
    }
    for (MenuRecord& m : b.menus) {
        CutText(m.title, kPromptLimit);
        for (auto& item : m.itemText) {
            CutText(item, kPromptLimit);
        }
    }
    // The settings dialogs at their own OK, then the sheet's OK in the order of the pages.
    const BarcodePageLogic barcodePage(b.barcodeSettings);
    for (const BarcodePageRow& row : BarcodePageRows()) {
        if (row.dialog != nullptr) {
            SymbologyDialogLogic(*row.dialog, b.barcodeSettings).Store(b.barcodeSettings);
        }
    }
    const KeyboardWedgeLogic wedge(e);
    wedge.Apply(e, wedge.charDelayText(), wedge.timeoutText());
    ApplyForms(e, b.forms);
    LookupWorkingCopy::From(e).Apply(e);
    barcodePage.Store(b.barcodeSettings, barcodePage.timeoutText());
    StartupPageLogic(e).Apply(e, std::nullopt);
    return e;
}

// Shows every record of every page and opens every dialog, each closed with OK.
void ShowEverything(EditorSheet& sheet) {
    QWidget* forms = sheet.Page(kFormsPage);
    auto* formList = forms->findChild<QComboBox*>(QStringLiteral("700"));
    for (int n = 0; n < kFormCount; ++n) {
        formList->setCurrentIndex(n);
        for (int r = 0; r < 4; ++r) {
            auto* advanced = forms->findChild<QAbstractButton*>(QString::number(201 + r));
            if (advanced->isEnabled()) {
                AcceptNextDialog();
                advanced->click();
            }
        }
    }
    sheet.Tabs()->setCurrentIndex(kMenusPage);
    auto* menuList = sheet.Page(kMenusPage)->findChild<QComboBox*>(QStringLiteral("700"));
    for (int n = 0; n < kMenuCount; ++n) {
        menuList->setCurrentIndex(n);
    }
    sheet.Tabs()->setCurrentIndex(kLookupPage);
    auto* fileList = sheet.Page(kLookupPage)->findChild<QComboBox*>(QStringLiteral("700"));
    for (int n = 0; n < kLookupCount; ++n) {
        fileList->setCurrentIndex(n);
    }
    sheet.Tabs()->setCurrentIndex(kBarcodePage);
    for (const BarcodePageRow& row : BarcodePageRows()) {
        if (row.dialog != nullptr) {
            AcceptNextDialog();
            sheet.Page(kBarcodePage)
                ->findChild<QAbstractButton*>(QString::number(row.buttonId))
                ->click();
        }
    }
    sheet.Tabs()->setCurrentIndex(kStartUpPage);
    AcceptNextDialog();
    sheet.Page(kStartUpPage)->findChild<QAbstractButton*>(QStringLiteral("201"))->click();
}

}  // namespace

class DamagedSweepTest : public QObject {
    Q_OBJECT

private slots:
    void EveryByteIsTheFilesOrWhatTheRulesWrite() {
        QTemporaryDir dir;
        int differingFiles = 0;
        int refused = 0;
        for (unsigned seed = 1; seed <= kFileCount; ++seed) {
            const QString path = dir.filePath(QStringLiteral("damaged%1.ATC").arg(seed));
            testing::WriteBytes(path.toStdString(), DamagedFile(seed));
            testing::ScriptedPrompts prompts;
            Template t = ProgramStartTemplate();
            if (!OpenTemplateFile(t, prompts, path.toStdString())) {
                ++refused;  // a tag the flips destroyed: refused with a message, nothing changed
                QCOMPARE(prompts.messages.size(), std::size_t{1});
                continue;
            }
            const Template opened = t;

            {
                ComSettingDialog ports(t);
                ports.accept();
                QVERIFY2(std::memcmp(&t.blocks, &opened.blocks, sizeof t.blocks) == 0,
                         qPrintable(QStringLiteral("port settings, seed %1").arg(seed)));
            }
            EditorSheet sheet(EditorContext{t});
            sheet.show();
            ShowEverything(sheet);
            sheet.accept();
            QVERIFY(SaveTemplate(t, prompts));

            const std::string saved = testing::ReadBytes(path.toStdString());
            const std::string expected = TemplateFileBytes(Expected(opened).blocks);
            if (saved != TemplateFileBytes(opened.blocks)) {
                ++differingFiles;
            }
            if (saved != expected) {
                std::size_t at = 0;
                while (at < saved.size() && saved[at] == expected[at]) {
                    ++at;
                }
                QFAIL(qPrintable(QStringLiteral("seed %1: byte %2 is %3, expected %4")
                                     .arg(seed)
                                     .arg(at)
                                     .arg(static_cast<unsigned char>(saved[at]))
                                     .arg(static_cast<unsigned char>(expected[at]))));
            }
        }
        // The sweep is worth its name only when most files load and the rules have work to do.
        QVERIFY2(kFileCount - refused >= 300, qPrintable(QString::number(refused)));
        QVERIFY(differingFiles > 50);
        qInfo("%d files, %d refused for their tag, %d changed by the rules", kFileCount, refused,
              differingFiles);
    }
};

QTEST_MAIN(DamagedSweepTest)
#include "DamagedSweepTest.moc"
