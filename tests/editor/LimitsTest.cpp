// Limits a person can see: texts count their bytes against the limit, every number edit of
// every page and dialog marks a number that is not stored as it reads and says what will be
// stored, and the target lists name their forms and menus.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "EditorDriver.h"
#include "editor/AdvanceDialog.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "editor/KeyboardWedgeDialog.h"
#include "editor/RuleEdit.h"
#include "editor/SymbologyDialog.h"
#include "editor/SymbologyTable.h"
#include "support/WhenOpen.h"
#include "template/FieldText.h"

using namespace agk36;
using namespace agk36::editor;
using agk36::testing::Existing;
using agk36::testing::Paste;

class LimitsTest : public QObject {
    Q_OBJECT

private slots:
    void TextsCountTheirBytes() {
        Template t = ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        sheet.Tabs()->setCurrentIndex(kMenusPage);
        auto* option = Existing<RuleEdit>(sheet.Page(kMenusPage), 601);
        QCOMPARE(option->ByteCount(), QStringLiteral("0/15"));
        Paste(option, QStringLiteral("库位 A"));  // two double-byte characters, two single
        QCOMPARE(option->ByteCount(), QStringLiteral("6/15"));
        Paste(option, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(option->ByteCount(), QStringLiteral("15/15"));
        QVERIFY(Existing<RuleEdit>(sheet.Page(kMenusPage), 691)->ByteCount().endsWith("/15"));
        // The password counts what it shows.
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        auto* password = Existing<RuleEdit>(sheet.Page(kStartUpPage), 605);
        Paste(password, QStringLiteral("库1234"));
        QCOMPARE(password->ByteCount(), QStringLiteral("6/10"));
        // Number edits have no count.
        QVERIFY(Existing<RuleEdit>(sheet.Page(kFormsPage), 611)->ByteCount().isEmpty());
    }

    void EveryNumberEditMarksWhatItDoesNotStoreAsShown() {
        struct Case {
            QString where;
            int dialogButton;  // 0: on the page; else in the dialog this button opens
            int page;
            int id;
            QString typed;
            QString says;  // part of what the mark says
        };
        const Case cases[] = {
            {"forms: minimum above 50", 0, kFormsPage, 611, "60", "保存的仍是 0"},
            {"forms: maximum above 50", 0, kFormsPage, 621, "51", "保存的仍是 50"},
            {"lookup: record length", 0, kLookupPage, 609, "300", "保存的仍是 0"},
            {"lookup: separator", 0, kLookupPage, 619, "256", "保存的仍是 0"},
            {"lookup: field start", 0, kLookupPage, 601, "251", "保存的仍是 1"},
            {"lookup: field length", 0, kLookupPage, 611, "999", "保存的仍是 0"},
            {"keyboard wedge: time-out", 201, kStartUpPage, 602, "256", "将保存 255"},
            {"advanced: fixed length's low byte", 201, kFormsPage, 601, "300", "将保存 44"},
            {"advanced: start 0", 201, kFormsPage, 606, "0", "将保存 1"},
            {"advanced: length above 50", 201, kFormsPage, 607, "60", "将保存 50"},
            {"barcode: time-out", 0, kBarcodePage, 601, "300", "将保存 255"},
            {"Industrial 25: length", 204, kBarcodePage, 601, "300", "将保存 127"},
            {"keyboard wedge: delay", 201, kStartUpPage, 601, "999", "将保存 255"},
            {"start-up: separator value", 0, kStartUpPage, 601, "300", "保存的仍是 0"},
        };
        QString style;
        for (const Case& c : cases) {
            Template t = ProgramStartTemplate();
            t.blocks.forms[0].dataType[0] = kTypeString;
            t.blocks.fieldSeparators = {0, 0};
            EditorSheet sheet(EditorContext{t});
            sheet.show();
            sheet.Tabs()->setCurrentIndex(c.page);
            QWidget* page = sheet.Page(c.page);
            if (c.page == kStartUpPage && c.id == 601 && c.dialogButton == 0) {
                Existing<QComboBox>(page, 701)->setCurrentIndex(1);  // one separator
            }
            RuleEdit* marked = nullptr;
            QString tip;
            const auto check = [&](QWidget* where) {
                marked = Existing<RuleEdit>(where, c.id);
                QVERIFY2(!marked->OutOfRange(), qPrintable(c.where));
                marked->setFocus();
                Paste(marked, c.typed);
                QVERIFY2(marked->OutOfRange(), qPrintable(c.where));
                tip = marked->toolTip();
                if (style.isEmpty()) {
                    style = marked->styleSheet();
                }
                QCOMPARE(marked->styleSheet(), style);  // the same look everywhere
            };
            if (c.dialogButton == 0) {
                check(page);
            } else {
                QTimer::singleShot(0, [&] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    QVERIFY(d != nullptr);
                    check(d);
                    d->reject();
                });
                Existing<QAbstractButton>(page, c.dialogButton)->click();
            }
            QVERIFY2(tip.contains(QStringLiteral("超出范围")), qPrintable(c.where + ": " + tip));
            QVERIFY2(tip.contains(c.says), qPrintable(c.where + ": " + tip));
        }
    }

    void TargetListsNameTheirTargetsAndFollowTheEdits() {
        Template t = ProgramStartTemplate();
        t.blocks.forms[1].dataType[0] = kTypeString;
        SetFieldText(t.blocks.forms[1].prompt[0], "\xbf\xe2\xce\xbb:");  // 库位:
        SetFieldText(t.blocks.menus[2].title, "Count");
        SetFieldText(t.blocks.menus[2].itemText[0], "Go");
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        auto* next = Existing<QComboBox>(sheet.Page(kFormsPage), 752);
        QCOMPARE(next->itemText(2), QStringLiteral("窗体  2 — 库位"));
        QCOMPARE(next->itemText(3), QStringLiteral("窗体  3 (空)"));
        QCOMPARE(next->itemText(13), QStringLiteral("菜单  3 — Count"));
        QCOMPARE(next->itemText(14), QStringLiteral("菜单  4 (空)"));
        QCOMPARE(next->itemText(0), QStringLiteral("主菜单"));

        // A menu's name typed on the menus page shows in the forms page's lists at once.
        sheet.Tabs()->setCurrentIndex(kMenusPage);
        QWidget* menus = sheet.Page(kMenusPage);
        Existing<QAbstractButton>(menus, 101)->click();
        Paste(Existing<QLineEdit>(menus, 691), QStringLiteral("Stock"));
        QCOMPARE(next->itemText(11), QStringLiteral("菜单  1 — Stock (空)"));
        Paste(Existing<QLineEdit>(menus, 601), QStringLiteral("One"));
        QCOMPARE(next->itemText(11), QStringLiteral("菜单  1 — Stock"));
        QCOMPARE(Existing<QComboBox>(menus, 701)->itemText(11), QStringLiteral("菜单  1 — Stock"));
        // Naming changes nothing that is stored.
        sheet.accept();
        QCOMPARE(t.blocks.forms[0].nextTarget, Byte{1});
    }

    // A screen reader hears what is painted: the count as the user types, and what a number
    // will be stored as. Read as a reader reads it, in both languages.
    void CountsAndNotesAreInTheAccessibleDescription_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void CountsAndNotesAreInTheAccessibleDescription() {
        QFETCH(bool, english);
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/agk36_en.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        const QString bytes =
            english ? QStringLiteral("%1/%2 bytes") : QStringLiteral("%1/%2 字节");
        const auto description = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
        };
        Template t = ProgramStartTemplate();
        EditorSheet sheet(EditorContext{t});
        sheet.show();
        sheet.Tabs()->setCurrentIndex(kMenusPage);
        auto* option = Existing<RuleEdit>(sheet.Page(kMenusPage), 601);
        QVERIFY(description(option).startsWith(bytes.arg(0).arg(15)));
        // Typed key by key, the description follows every key, double-byte characters counted
        // as two; a text cut at the limit says so too.
        option->setFocus();
        QTest::keyClicks(option, QStringLiteral("AB"));
        QVERIFY2(description(option).startsWith(bytes.arg(2).arg(15)),
                 qPrintable(description(option)));
        QTest::sendKeyEvent(QTest::Click, option, Qt::Key_unknown, QStringLiteral("库"),
                            Qt::NoModifier);
        QVERIFY2(description(option).startsWith(bytes.arg(4).arg(15)),
                 qPrintable(description(option)));
        Paste(option, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QVERIFY2(description(option).startsWith(bytes.arg(15).arg(15)),
                 qPrintable(description(option)));
        // What the edit is for stays heard after the count.
        QVERIFY(description(option).endsWith(option->toolTip()));
        QVERIFY(!option->toolTip().isEmpty());
        // The password, counted as shown.
        sheet.Tabs()->setCurrentIndex(kStartUpPage);
        auto* password = Existing<RuleEdit>(sheet.Page(kStartUpPage), 605);
        Paste(password, QStringLiteral("1234"));
        QVERIFY(description(password).startsWith(bytes.arg(4).arg(10)));
        // A number edit has no count; a number stored as another says what is stored.
        sheet.Tabs()->setCurrentIndex(kBarcodePage);
        bool seen = false;
        agk36::test::WhenOpen<QDialog>([&](QDialog* d) {
            const auto close = qScopeGuard([d] { d->reject(); });  // also when a check fails
            auto* length1 = Existing<RuleEdit>(d, 601);
            QVERIFY(!description(length1).contains(QLatin1Char('/')));
            agk36::testing::TypeInto(length1, QStringLiteral("200"));
            const QString note =
                english ? QStringLiteral("127 will be stored") : QStringLiteral("将保存 127");
            QVERIFY2(description(length1).contains(note), qPrintable(description(length1)));
            agk36::testing::TypeInto(length1, QStringLiteral("20"));
            QVERIFY2(!description(length1).contains(note), qPrintable(description(length1)));
            QVERIFY(description(length1).endsWith(length1->toolTip()));
            seen = true;
        });
        // Industrial 25's parameters.
        Existing<QAbstractButton>(sheet.Page(kBarcodePage), 204)->click();
        QVERIFY(seen);
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(LimitsTest)
#include "LimitsTest.moc"
