// Command 2100 of the desktop program: the port settings open over the main window, and what
// they store is not a change that asks to be saved.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "shell/CommandTable.h"
#include "shell/DesktopProgram.h"
#include "support/WhenOpen.h"

namespace {

void Choose(QDialog* dialog, int id, int position) {
    auto* list = dialog->findChild<QComboBox*>(QString::number(id));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < position; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

}  // namespace

class PortSettingsCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }

    void PortSettingsAreStoredAndMarkTheTemplateModified() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QWidget* owner = nullptr;
        agk36::test::WhenOpen<QDialog>([&](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("ComSettingDlg"));
            owner = dialog->parentWidget();
            Choose(dialog, 701, 2);
            Choose(dialog, 702, 4);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        });
        program.Window().RunCommand(agk36::command::kPortSettings);
        QCOMPARE(owner, &program.Window());

        // Opened again, the dialog shows what was stored.
        int port = -1;
        int speed = -1;
        agk36::test::WhenOpen<QDialog>([&](QDialog* dialog) {
            port = dialog->findChild<QComboBox*>(QStringLiteral("701"))->currentIndex();
            speed = dialog->findChild<QComboBox*>(QStringLiteral("702"))->currentIndex();
            dialog->reject();
        });
        program.Window().RunCommand(agk36::command::kPortSettings);
        QCOMPARE(port, 2);
        QCOMPARE(speed, 4);

        // The port settings are saved in the template: closing asks whether to save them.
        QVERIFY(program.TheTemplate().templateModified);
        QString asked;
        agk36::test::WhenOpen<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(program.Window().close());
        QCOMPARE(asked, QStringLiteral("保存当前程序吗??"));
    }
};

QTEST_MAIN(PortSettingsCommandTest)
#include "PortSettingsCommandTest.moc"
