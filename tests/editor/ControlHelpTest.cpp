// Every control of every page and dialog of the editor says what it is for in its tooltip, in
// Chinese and, with the English translation installed, in English; the tabs too. A rule edit's
// mark comes first and its help stays after it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "EditorDriver.h"
#include "editor/BarcodePageLogic.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "editor/RuleEdit.h"
#include "template/Template.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

// One Han character is enough. A Chinese text may therefore contain Latin words or product terms,
// while an English one must not have a single Han character. The pattern is static, so it is
// compiled once for the hundreds of calls.
bool HasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

// Every control of `scope`'s window: a tooltip in the language expected.
void CheckTips(QWidget* scope, const QString& where, bool english, int& checked) {
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractButton*>(w);
        // findChildren also goes down into child widgets that are windows of their own; those are
        // left out here.
        if (!control || w->window() != scope->window()) {
            continue;
        }
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) {
            continue;  // the edit inside an editable list: the list has the tip
        }
        const QString id = where + QLatin1Char('/') + w->objectName();
        const QString tip = w->toolTip();
        // More than eight characters: an empty tip fails, and so does one as short as a bare
        // label.
        QVERIFY2(tip.size() > 8, qPrintable(id + " has no tooltip"));
        if (english) {
            QVERIFY2(!HasChinese(tip), qPrintable(id + " is not translated: " + tip));
        } else {
            QVERIFY2(HasChinese(tip), qPrintable(id + ": " + tip));
        }
        // Counts only controls that passed. A failed check returns from this function alone, so
        // the caller goes on.
        ++checked;
    }
}

// The timer is set before the click because a modal dialog with its own event loop holds click()
// until it closes; the lambda runs inside that loop. The captured locals are still alive then. A
// failed check in CheckTips returns only from there, so reject() is still reached and the dialog
// closes. If no dialog opened, `seen` stays false and the last check reports it.
void CheckDialogOf(QAbstractButton* button, const QString& where, bool english, int& checked) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            CheckTips(d, where + QLatin1Char(' ') + d->objectName(), english, checked);
            seen = true;
            d->reject();
        }
    });
    button->click();
    QVERIFY2(seen, qPrintable(where));
}

// Walks the sheet's pages, tabs and buttons, every dialog they open, and the port dialog.
void CheckEverything(bool english) {
    Template t = ProgramStartTemplate();
    for (FormRecord& f : t.blocks.forms) {
        f.dataType.fill(kTypeString);  // every control of the rows in use
    }
    EditorSheet sheet(EditorContext{t});
    sheet.show();
    int checked = 0;
    for (int page = 0; page < kPageCount; ++page) {
        sheet.Tabs()->setCurrentIndex(page);
        CheckTips(sheet.Page(page), sheet.Page(page)->objectName(), english, checked);
        // Reads as "Chinese exactly when not English": with english false the tip must have Han
        // characters, with true it must have none.
        QVERIFY(HasChinese(sheet.Tabs()->tabBar()->tabToolTip(page)) != english);
    }
    // Direct children only, so the controls inside the pages are not visited again. These buttons
    // are not added to `checked`.
    for (QAbstractButton* b :
         sheet.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY2(HasChinese(b->toolTip()) != english, qPrintable(b->objectName()));
    }
    QWidget* forms = sheet.Page(kFormsPage);
    CheckDialogOf(forms->findChild<QAbstractButton*>(QStringLiteral("201")),
                  QStringLiteral("FORMDLG"), english, checked);
    QWidget* barcode = sheet.Page(kBarcodePage);
    for (const BarcodePageRow& row : BarcodePageRows()) {
        // A row without a dialog has nothing to open.
        if (row.dialog != nullptr) {
            CheckDialogOf(barcode->findChild<QAbstractButton*>(QString::number(row.buttonId)),
                          QStringLiteral("BARCODESETTINGDLG"), english, checked);
        }
    }
    CheckDialogOf(sheet.Page(kStartUpPage)->findChild<QAbstractButton*>(QStringLiteral("201")),
                  QStringLiteral("STARTUPDLG"), english, checked);
    // Walked without being shown: neither the search for children nor reading a tooltip needs a
    // visible window.
    ComSettingDialog ports(t);
    CheckTips(&ports, QStringLiteral("ComSettingDlg"), english, checked);
    // Guards against a walk that passes because it found little: the total over pages and dialogs
    // must be above 250 in either language.
    QVERIFY2(checked > 250, qPrintable(QString::number(checked)));
}

}  // namespace

// Both language tests run the same walk and differ only in the translator installed around it. The
// third test follows one edit's tooltip through a wrong and a right value.
class ControlHelpTest : public QObject {
    Q_OBJECT

private slots:
    void EveryControlHasATooltipInChinese() { CheckEverything(false); }

    void EveryControlHasATooltipInEnglish() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/agk36_en.qm")));
        // Installed before the walk, which builds the sheet and dialogs itself, so their texts are
        // looked up in English from the start.
        QCoreApplication::installTranslator(&english);
        CheckEverything(true);
        // The next test looks for a Chinese mark, so the translation must not stay installed.
        QCoreApplication::removeTranslator(&english);
    }

    void AMarkStandsBeforeTheHelp() {
        Template t = ProgramStartTemplate();
        // Makes the first line of the first form a string, the type for which its controls are in
        // use.
        t.blocks.forms[0].dataType[0] = kTypeString;
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        auto* maximum = agk36::testing::Existing<RuleEdit>(sheet.Page(kFormsPage), 621);
        // Taken before any input, while the tip is still the help alone.
        const QString help = maximum->toolTip();
        agk36::testing::Paste(maximum, QStringLiteral("51"));
        QVERIFY(maximum->toolTip().startsWith(QStringLiteral("超出范围")));
        QVERIFY(maximum->toolTip().endsWith(help));
        agk36::testing::Paste(maximum, QStringLiteral("20"));
        // Exact equality after a valid value: the mark is gone completely and the help is
        // unchanged.
        QCOMPARE(maximum->toolTip(), help);
    }
};

QTEST_MAIN(ControlHelpTest)
#include "ControlHelpTest.moc"
