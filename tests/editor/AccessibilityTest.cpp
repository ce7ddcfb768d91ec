// What a screen reader announces: every control of every page and dialog of the editor has a
// name of its own among the controls of its kind there. A list is announced by its current
// entry, so its name is the label that the label relation gives it (Qt takes it from the label
// whose buddy the list is); every other control by its accessible name. One test walks them all.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor/BarcodePageLogic.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "template/Template.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

// The name a reader gives a control, and what kind of control it says it is.
struct Announced {
    QString kind;
    QString name;
};

Announced AnnouncedAs(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) {
        return {};
    }
    Announced a;
    a.kind = QString::number(static_cast<int>(iface->role()));
    if (qobject_cast<QComboBox*>(w) != nullptr) {
        // The label relation, never the current entry. Qt lists the labels whose buddy the
        // list is first, then a group box around it; a reader takes the first. It must be the
        // list's own label: a group's title names every list in the group alike.
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty() && qobject_cast<QLabel*>(labels.first().first->object())) {
            a.name = labels.first().first->text(QAccessible::Name);
        }
    } else {
        a.name = iface->text(QAccessible::Name);
    }
    return a;
}

// Every control of `scope` that takes the focus: its announced name must be there and not be
// another's of the same kind.
void CheckNames(QWidget* scope, const QString& where) {
    QMap<QString, QString> seen;  // kind and name -> the control that has them
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractButton*>(w);
        if (!control ||
            qobject_cast<QDialog*>(w->window()) != qobject_cast<QDialog*>(scope->window())) {
            continue;
        }
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) {
            continue;  // the edit inside an editable list
        }
        const Announced a = AnnouncedAs(w);
        const QString id = where + QLatin1Char('/') + w->objectName();
        QVERIFY2(!a.name.trimmed().isEmpty(), qPrintable(id + " has no name"));
        const QString key = a.kind + QLatin1Char(':') + a.name;
        QVERIFY2(!seen.contains(key),
                 qPrintable(id + " and " + seen.value(key) + " are both announced as " + a.name));
        seen.insert(key, id);
    }
}

// Runs `check` on the modal dialog the click opens, then closes it.
void CheckDialogOf(QAbstractButton* button, const QString& where) {
    bool checked = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            CheckNames(d, where + QLatin1Char(' ') + d->objectName());
            checked = true;
            d->reject();
        }
    });
    button->click();
    QVERIFY2(checked, qPrintable(where));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void EveryControlIsAnnouncedByANameOfItsOwn() {
        Template t = ProgramStartTemplate();
        // Every line a string, so every control of the rows is in use.
        for (FormRecord& f : t.blocks.forms) {
            f.dataType.fill(kTypeString);
        }
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        for (int page = 0; page < kPageCount; ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            CheckNames(sheet.Page(page), sheet.Page(page)->objectName());
        }
        // The sheet's own buttons.
        for (QAbstractButton* b :
             sheet.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY(!AnnouncedAs(b).name.isEmpty());
        }

        QWidget* forms = sheet.Page(kFormsPage);
        for (int r = 0; r < 4; ++r) {
            CheckDialogOf(forms->findChild<QAbstractButton*>(QString::number(201 + r)),
                          QStringLiteral("FORMDLG"));
        }
        QWidget* barcode = sheet.Page(kBarcodePage);
        for (const BarcodePageRow& row : BarcodePageRows()) {
            if (row.dialog != nullptr) {
                auto* button = barcode->findChild<QAbstractButton*>(QString::number(row.buttonId));
                CheckDialogOf(button, QStringLiteral("BARCODESETTINGDLG"));
            }
        }
        CheckDialogOf(sheet.Page(kStartUpPage)->findChild<QAbstractButton*>(QStringLiteral("201")),
                      QStringLiteral("STARTUPDLG"));

        ComSettingDialog ports(t);
        CheckNames(&ports, QStringLiteral("ComSettingDlg"));
    }

    void ListsAndButtonsSayWhatTheyAre() {
        Template t = ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        QCOMPARE(AnnouncedAs(sheet.Page(kFormsPage)->findChild<QComboBox*>("701")).name,
                 QStringLiteral("#1 数据类型"));
        sheet.Tabs()->setCurrentIndex(kMenusPage);
        QCOMPARE(AnnouncedAs(sheet.Page(kMenusPage)->findChild<QComboBox*>("703")).name,
                 QStringLiteral("#3 选项目标"));
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        QCOMPARE(AnnouncedAs(sheet.Page(kBarcodePage)->findChild<QAbstractButton*>("201")).name,
                 QStringLiteral("Code 39 设定参数"));
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        QWidget* startup = sheet.Page(kStartUpPage);
        QCOMPARE(AnnouncedAs(startup->findChild<QLineEdit*>("601")).name, QStringLiteral("数值 1"));
        QCOMPARE(AnnouncedAs(startup->findChild<QLineEdit*>("602")).name, QStringLiteral("数值 2"));
        // A list of the settings group is named by its own label, not the group's title.
        const QString upload = AnnouncedAs(startup->findChild<QComboBox*>("702")).name;
        QVERIFY2(upload.startsWith(QStringLiteral("设定上传端口")), qPrintable(upload));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
