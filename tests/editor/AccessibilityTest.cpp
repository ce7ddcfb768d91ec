// What a screen reader announces: every control of every page and dialog of the editor has a
// name of its own among the controls of its kind there. A list is announced by its current
// entry, so its name is the label that the label relation gives it (Qt takes it from the label
// whose buddy the list is); every other control by its accessible name. One test walks them all.
// Another goes round every page and dialog with Tab, as a person with a reader does, in every
// state of the dialogs' radio buttons and in both languages: no control it reaches may share
// its name with another it reaches there.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "EditorDriver.h"
#include "editor/BarcodePageLogic.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "template/Template.h"

using namespace agk36;
using namespace agk36::editor;
using agk36::testing::Existing;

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

// The controls a person reaches with Tab in `window`, from where its focus is now, once round.
QList<QWidget*> TabRound(QWidget* window) {
    QList<QWidget*> reached;
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr || w->window() != window) {
        // Nothing has the focus yet: the first Tab goes to the window, which passes it on.
        QTest::keyClick(window, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    for (int i = 0; i < 400 && w != nullptr && w->window() == window && !reached.contains(w); ++i) {
        reached << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    return reached;
}

// Every control reached with Tab has a name, and no two of them have the same one: a reader
// says only the name and the kind, and "固定长度, edit" twice tells nothing.
void CheckTabRound(QWidget* window, const QString& where) {
    const QList<QWidget*> reached = TabRound(window);
    QStringList names;
    for (QWidget* w : reached) {
        names << w->objectName();
    }
    QVERIFY2(reached.size() >= 2,
             qPrintable(where + " has too few controls reached with Tab: " + names.join(' ')));
    QMap<QString, QString> seen;  // name -> the control that has it
    for (QWidget* w : reached) {
        const QString id = where + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                           QString::fromLatin1(w->metaObject()->className());
        const QString name = AnnouncedAs(w).name.trimmed();
        QVERIFY2(!name.isEmpty(), qPrintable(id + " has no name"));
        QVERIFY2(!seen.contains(name),
                 qPrintable(id + " and " + seen.value(name) + " are both announced as " + name));
        seen.insert(name, id);
    }
}

// Opens the dialog of `button` as a person does, with the mouse, and walks it with Tab as it
// opens, then again after each of its radio buttons was chosen in turn.
void CheckDialogStates(QAbstractButton* button, const QString& where) {
    bool checked = false;
    agk36::test::WhenOpen<QDialog>([&](QDialog* d) {
        const auto close = qScopeGuard([d] { d->reject(); });  // also when a check fails
        // A window manager activates a dialog that opens; the offscreen platform may not yet.
        d->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == d);
        const QString name = where + QLatin1Char(' ') + d->objectName();
        CheckTabRound(d, name);
        for (QRadioButton* radio : d->findChildren<QRadioButton*>()) {
            if (radio->isVisibleTo(d) && radio->isEnabled()) {
                agk36::testing::Click(radio);
                QVERIFY(radio->isChecked());
                CheckTabRound(d, name + QStringLiteral(" with ") + radio->objectName());
            }
        }
        checked = true;
    });
    agk36::testing::Click(button);
    QVERIFY2(checked, qPrintable(where));
}
}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A person's first start: no settings of earlier runs (ctest gives each test program a
        // folder of its own; run by hand, this one is fresh too).
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }

    void EveryControlReachedWithTabHasAUniqueName_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void EveryControlReachedWithTabHasAUniqueName() {
        QFETCH(bool, english);
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/agk36_en.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        Template t = ProgramStartTemplate();
        for (FormRecord& f : t.blocks.forms) {
            f.dataType.fill(kTypeString);  // every control of the rows in use
        }
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // From the tab strip, as a person starts, through every page.
        QTabBar* strip = sheet.Tabs()->tabBar();
        for (int page = 0; page < kPageCount; ++page) {
            strip->setFocus();
            if (page > 0) {
                QTest::keyClick(strip, Qt::Key_Right);
            }
            QCOMPARE(sheet.Tabs()->currentIndex(), page);
            CheckTabRound(&sheet, sheet.Page(page)->objectName());
        }
        // Every dialog a page opens, in every state of its radio buttons.
        QWidget* forms = sheet.Page(kFormsPage);
        sheet.Tabs()->setCurrentIndex(kFormsPage);
        CheckDialogStates(Existing<QAbstractButton>(forms, 201), QStringLiteral("FORMDLG"));
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        int symbologyDialogs = 0;
        for (const BarcodePageRow& row : BarcodePageRows()) {
            if (row.dialog != nullptr) {
                sheet.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&sheet));
                CheckDialogStates(Existing<QAbstractButton>(sheet.Page(kBarcodePage), row.buttonId),
                                  QStringLiteral("BARCODESETTINGDLG"));
                ++symbologyDialogs;
            }
        }
        QCOMPARE(symbologyDialogs, 13);
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        sheet.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        CheckDialogStates(Existing<QAbstractButton>(sheet.Page(kStartUpPage), 201),
                          QStringLiteral("STARTUPDLG"));
        ComSettingDialog ports(t);
        ports.show();
        ports.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &ports);
        CheckTabRound(&ports, QStringLiteral("ComSettingDlg"));
        QCoreApplication::removeTranslator(&translator);
    }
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

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
