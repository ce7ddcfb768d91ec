// Grabs the editor sheet's pages, the advanced dialog, Industrial 25's parameters in the fixed
// mode and the sheet's discard question into PNG files, for looking at the layout at any scale
// (QT_SCALE_FACTOR=2 for the large one) and in English (a suffix ending in "-en"). Not a test;
// run by scripts/editor-screenshots.sh.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <string_view>

#include "editor/AdvanceDialog.h"
#include "editor/EditorSheet.h"
#include "editor/SymbologyDialog.h"
#include "editor/SymbologyTable.h"
#include "template/FieldText.h"

using namespace agk36;

namespace {

// A template with something on every page, so the pictures show real content.
Template SampleTemplate() {
    Template t = ProgramStartTemplate();
    MenuRecord& m = t.blocks.menus[0];
    m.showTitle = 1;
    SetFieldText(m.title, "\xd6\xf7\xb2\xcb\xb5\xa5");  // 主菜单
    SetFieldText(m.itemText[0], "\xc8\xeb\xbf\xe2");    // 入库
    SetFieldText(m.itemText[1], "\xb3\xf6\xbf\xe2");    // 出库
    m.itemTarget[0] = 1;
    m.itemTarget[1] = 2;
    FormRecord& f = t.blocks.forms[0];
    f.dataType[0] = kTypeString;
    SetFieldText(f.prompt[0], "\xbb\xf5\xba\xc5:");  // 货号:
    f.dataType[1] = kTypeInteger;
    SetFieldText(f.prompt[1], "\xca\xfd\xc1\xbf:");  // 数量:
    f.maxLength[1] = 6;
    f.dataType[2] = kTypeBoolean;
    SetFieldText(f.prompt[2], "OK?");
    t.blocks.lookups[0].fieldCount = 3;
    t.blocks.lookups[0].fieldLength = {10, 5, 8};
    t.blocks.extraSettings.lookupSeparator[0] = 44;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(dir);
    // A suffix ending in "-en" takes the pictures in English.
    QTranslator english;
    if (suffix.endsWith(QStringLiteral("-en")) &&
        english.load(QStringLiteral(":/i18n/agk36_en.qm"))) {
        QCoreApplication::installTranslator(&english);
    }
    Template t = SampleTemplate();
    editor::EditorSheet sheet(editor::EditorContext{t, {}});
    sheet.show();
    for (int i = 0; i < editor::kPageCount; ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        app.processEvents();
        const QString name =
            QString::fromLatin1(editor::PageTable()[static_cast<std::size_t>(i)].dialogTemplate);
        sheet.grab().save(dir + "/" + name + suffix + ".png");
    }
    // A number the page does not take, as the page shows it.
    sheet.Tabs()->setCurrentIndex(editor::kFormsPage);
    if (auto* max = sheet.Page(editor::kFormsPage)->findChild<QLineEdit*>(QStringLiteral("622"))) {
        max->selectAll();
        max->insert(QStringLiteral("51"));
        max->setFocus();
    }
    app.processEvents();
    sheet.grab().save(dir + "/FORMDLG-not-taken" + suffix + ".png");

    editor::AdvanceDialog dialog(t.blocks.forms[0], 1, 0, nullptr);
    dialog.show();
    app.processEvents();
    dialog.grab().save(dir + "/AdvanceDlg" + suffix + ".png");

    // The two length fields in the fixed mode, whose labels read alike.
    for (const auto& spec : editor::SymbologyDialogs()) {
        if (std::string_view(spec.name) == "Industrial25Dlg") {
            BarcodeSettings fixed = t.blocks.barcodeSettings;
            fixed.Set(barcode::industrial25LengthMode, 0);
            editor::SymbologyDialog lengths(spec, fixed, nullptr);
            lengths.show();
            app.processEvents();
            lengths.grab().save(dir + "/Industrial25Dlg-fixed" + suffix + ".png");
        }
    }

    // The discard question after a change on a page, answered No.
    sheet.Page(editor::kFormsPage)
        ->findChild<QComboBox*>(QStringLiteral("751"))
        ->setCurrentIndex(3);
    QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->grab().save(dir + "/discardQuestion" + suffix + ".png");
            box->button(QMessageBox::No)->click();
        }
    });
    sheet.reject();
    return 0;
}
