// The Qt prompts: message boxes with their texts, icon and buttons, file dialogs with filters
// that match any letter case, posted commands, and the viewer.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/FileDialogFilters.h"
#include "shell/QtPrompts.h"
#include "support/WhenOpen.h"

using agk36::Answer;
using agk36::Message;
using agk36::MessageButtons;
using agk36::MessageIcon;
using agk36::MessageId;
using agk36::shell::QtPrompts;

// Runs QtPrompts against real Qt dialogs and checks both what each dialog showed and what the
// prompt call returned. A dialog test first hands WhenOpen a lambda and then makes the prompt
// call, which does not return until its dialog is finished. The lambda runs while that call waits:
// it copies what it sees into captured locals, then clicks, types or rejects so that the call can
// end. Registering has to come first, since the test's next line is reached only after the dialog
// has gone. The checks on the captured locals therefore follow the call.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(MessageButtons)

using agk36::test::WhenOpen;

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a button set, the button to click and the answer expected. The button travels
    // as an int and is cast back to a StandardButton in the test; the two agk36 enums can be
    // columns because they are declared as meta-types above.
    void MessageBoxAnswers_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("click");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << MessageButtons::Ok << int(QMessageBox::Ok) << Answer::Ok;
        QTest::newRow("Yes") << MessageButtons::YesNoCancel << int(QMessageBox::Yes) << Answer::Yes;
        QTest::newRow("No") << MessageButtons::YesNoCancel << int(QMessageBox::No) << Answer::No;
        QTest::newRow("Cancel") << MessageButtons::YesNoCancel << int(QMessageBox::Cancel)
                                << Answer::Cancel;
        QTest::newRow("Retry") << MessageButtons::RetryCancel << int(QMessageBox::Retry)
                               << Answer::Retry;
        QTest::newRow("yes-or-no No")
            << MessageButtons::YesNo << int(QMessageBox::No) << Answer::No;
    }

    void MessageBoxAnswers() {
        QFETCH(MessageButtons, buttons);
        QFETCH(int, click);
        QFETCH(Answer, answer);
        QWidget owner;
        owner.show();
        QtPrompts prompts;
        prompts.SetOwner(&owner);
        QString seenText, seenTitle;
        // Starts as NoIcon, so the later check for Warning can pass only if the lambda ran and
        // read the icon.
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            seenText = box->text();
            seenTitle = box->windowTitle();
            seenIcon = box->icon();
            QVERIFY(box->parentWidget() == &owner);
            box->button(QMessageBox::StandardButton(click))->click();
        });
        // The first message is the window title and the second is the text, as the two comparisons
        // below confirm.
        QCOMPARE(prompts.ShowMessage(Message::Verbatim("保存"), Message(MessageId::SavePrompt),
                                     MessageIcon::Warning, buttons),
                 answer);
        QCOMPARE(seenText, QStringLiteral("保存当前程序吗??"));
        QCOMPARE(seenTitle, QStringLiteral("保存"));
        QCOMPARE(seenIcon, QMessageBox::Warning);
    }

    // A question whose Yes would send data that does not fit: Enter alone says No.
    void EnterOnASafeQuestionIsNo() {
        QtPrompts prompts;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            // Read before the key press, because the box closes on Return and is not there to ask
            // afterwards.
            defaultButton = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompts.ShowMessage(Message::Verbatim("c"), Message::Verbatim("t"),
                                     MessageIcon::Question, MessageButtons::YesNoSafeNo),
                 Answer::No);
        QCOMPARE(defaultButton, QMessageBox::No);
    }

    // Escape must give Cancel and not No: a user who backs out of the save question has not agreed
    // to lose the changes.
    void EscapeOnTheSavePromptIsCancel() {
        QtPrompts prompts;
        WhenOpen<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(prompts.ShowMessage(Message::Verbatim("c"), Message::Verbatim("t"),
                                     MessageIcon::Warning, MessageButtons::YesNoCancel),
                 Answer::Cancel);
    }

    void FilterPatternsMatchAnyLetterCase() {
        // Each letter becomes a class of its two cases, while the star and the dot stay as they
        // are.
        QCOMPARE(agk36::shell::CaseInsensitivePattern("*.ATC"), QStringLiteral("*.[Aa][Tt][Cc]"));
        // The converted expression is anchored at both ends, so the whole name has to match. That
        // is why "report.txt.ATC" passes and "x.atcx" fails below.
        const QRegularExpression atc(QRegularExpression::wildcardToRegularExpression(
            agk36::shell::CaseInsensitivePattern("*.ATC")));
        for (const char* name : {"x.ATC", "x.atc", "Shop.AtC", "report.txt.ATC"}) {
            QVERIFY2(atc.match(QString::fromLatin1(name)).hasMatch(), name);
        }
        // One name has a wrong last letter, one has a letter too many, and one lacks the dot.
        for (const char* name : {"x.ATX", "x.atcx", "atc"}) {
            QVERIFY2(!atc.match(QString::fromLatin1(name)).hasMatch(), name);
        }
    }

    void OpenDialogShowsTheTwoFiltersWithTheFirstSelected() {
        agk36::FileDialogRequest request;
        request.filters = {{Message(MessageId::AtcFilter), "*.ATC"},
                           {Message(MessageId::AtxFilter), "*.ATX"}};
        request.fileMustExist = true;
        QtPrompts prompts;
        QStringList filters;
        QString selected;
        // Starts as AnyFile so that ExistingFile, expected because of fileMustExist, cannot pass
        // by default.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        bool hidesDetails = false;
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            selected = dialog->selectedNameFilter();
            mode = dialog->fileMode();
            hidesDetails = dialog->testOption(QFileDialog::HideNameFilterDetails);
            dialog->reject();
        });
        QCOMPARE(prompts.AskOpenFileName(request), std::nullopt);
        // The full filter is the translated description followed by the generated pattern in a
        // second pair of brackets. With the details hidden, the selected filter reads back without
        // that second pair.
        QCOMPARE(filters, QStringList({"中文版程序模板 (*.ATC) (*.[Aa][Tt][Cc])",
                                       "英文版程序模板 (*.atx) (*.[Aa][Tt][Xx])"}));
        QCOMPARE(selected, QStringLiteral("中文版程序模板 (*.ATC)"));
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QVERIFY(hidesDetails);  // the user sees the descriptions as written
    }

    void SaveDialogAddsTheExtensionAndAsksBeforeOverwriting() {
        agk36::FileDialogRequest request;
        request.filters = {{Message(MessageId::SaveFilter), "*.ATC"}};
        request.defaultExtension = "ATC";
        request.confirmOverwrite = true;
        QtPrompts prompts;
        QString suffix;
        bool confirms = false;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            suffix = dialog->defaultSuffix();
            // Qt's option is the negative one, so confirmation is on when the option is absent.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            accept = dialog->acceptMode();
            dialog->reject();
        });
        QCOMPARE(prompts.AskSaveFileName(request), std::nullopt);
        QCOMPARE(suffix, QStringLiteral("ATC"));
        QVERIFY(confirms);
        QCOMPARE(accept, QFileDialog::AcceptSave);
    }

    void SaveDialogTakesOnlyAnExistingFolder() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/shop.ATC"));
        const QString good = dir.filePath(QStringLiteral("shop.ATC"));
        agk36::FileDialogRequest request;
        request.filters = {{Message(MessageId::SaveFilter), "*.ATC"}};
        request.defaultExtension = "ATC";
        QtPrompts prompts;
        QString message;
        QString reopenedIn;
        // Enters a path as a user would. "fileNameEdit" is the object name of the name field in
        // Qt's own file dialog, so this relies on that dialog and not on a native one.
        auto type = [](QFileDialog* dialog, const QString& path) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit != nullptr);
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        // The lambdas are nested in the order the dialogs appear: file dialog, message box, file
        // dialog again. Each is registered before the action that brings up its dialog, because
        // that key press or click may not return until later.
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                message = box->text();
                WhenOpen<QFileDialog>([&](QFileDialog* again) {
                    reopenedIn = again->directory().absolutePath();
                    type(again, good);
                });
                box->button(QMessageBox::Ok)->click();
            });
            type(dialog, missing);
        });
        QCOMPARE(prompts.AskSaveFileName(request), std::optional<std::string>(good.toStdString()));
        QVERIFY2(message.contains(QFileInfo(missing).absolutePath()), qPrintable(message));
        // The dialog came back in the nearest folder that exists.
        QCOMPARE(reopenedIn, QDir(dir.path()).absolutePath());
    }

    void FileDialogOffersTheInitialPath() {
        QTemporaryDir dir;
        const QString last = dir.filePath(QStringLiteral("last.TXT"));
        // The temporary QFile closes at the end of the statement and leaves an empty file for the
        // dialog to offer.
        QFile(last).open(QIODevice::WriteOnly);
        agk36::FileDialogRequest request;
        request.filters = {{Message::Verbatim("Text (*.TXT)"), "*.TXT"}};
        request.initialPath = last.toStdString();
        QtPrompts prompts;
        QStringList offered;
        WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
            // Nothing has been typed or clicked yet, so the selection can only come from
            // initialPath.
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QCOMPARE(prompts.AskOpenFileName(request), std::nullopt);
        QCOMPARE(offered, QStringList({last}));
    }

    void PostedCommandsGoToTheSink() {
        QtPrompts prompts;
        QList<int> posted;
        prompts.PostCommand(1010);  // no sink yet: dropped
        prompts.SetCommandSink([&](int id) { posted << id; });
        prompts.PostCommand(1010);
        // A single entry shows that the first command was not kept and delivered once the sink was
        // set.
        QCOMPARE(posted, QList<int>{1010});
    }
};

QTEST_MAIN(QtPromptsTest)
#include "QtPromptsTest.moc"
