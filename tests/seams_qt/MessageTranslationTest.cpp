// The catalogue through Qt's translation path: the English the desktop program and
// agk36 --lang en show, from the one translation built into both.
#include <QTest>
#include <QTranslator>

#include "seams/qt/MessageTranslation.h"

using agk36::Message;
using agk36::MessageId;

namespace {

bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) {
            return true;
        }
        if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF) {  // full-width signs
            return true;
        }
    }
    return false;
}

// A message with a value in every place its text has, one of them over two lines.
Message WithValues(MessageId id) {
    Message m(id);
    const int n = agk36::ArgumentCount(agk36::SourceText(id));
    for (int i = 0; i < n; ++i) {
        m.args.push_back(i == 0 ? "first\nvalue" : "v" + std::to_string(i + 1));
    }
    return m;
}

}  // namespace

class MessageTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void EveryMessageHasAnEnglishTranslationWithTheSameValues() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(agk36::kEnglishTranslationFile)));
        for (int i = 1; i < static_cast<int>(MessageId::Count); ++i) {
            const auto id = static_cast<MessageId>(i);
            const std::string source(agk36::SourceText(id));
            const QString english_ = english.translate(agk36::kMessageContext, source.c_str());
            QVERIFY2(!english_.isEmpty(), source.c_str());
            QVERIFY2(!HasChinese(english_), qPrintable(english_));
            QCOMPARE(agk36::ArgumentCount(english_.toStdString()), agk36::ArgumentCount(source));
        }
    }

    void WithoutATranslatorTheTextIsTheProgramsOwn() {
        for (int i = 1; i < static_cast<int>(MessageId::Count); ++i) {
            const Message m = WithValues(static_cast<MessageId>(i));
            QCOMPARE(agk36::TranslatedText(m, nullptr).toStdString(), agk36::ChineseText(m));
        }
    }

    void EveryMessageFitsOnOneLineForTheCommandLine() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(agk36::kEnglishTranslationFile)));
        for (const QTranslator* t : {static_cast<const QTranslator*>(nullptr),
                                     static_cast<const QTranslator*>(&english)}) {
            for (int i = 1; i < static_cast<int>(MessageId::Count); ++i) {
                const QString line =
                    agk36::TranslatedLine(WithValues(static_cast<MessageId>(i)), t);
                QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
                QVERIFY2(!line.contains(QLatin1Char('\r')), qPrintable(line));
            }
        }
    }

    void ValuesAreFilledIntoTheEnglishText() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(agk36::kEnglishTranslationFile)));
        QCOMPARE(
            agk36::TranslatedText(Message(MessageId::PartialKept, 5, "OUT.partial", 9), &english),
            QStringLiteral("The 5 records acknowledged were added to OUT.partial (it now "
                           "holds 9 records)"));
        // The command line's one line: the second line of a port message follows a space.
        QCOMPARE(agk36::TranslatedLine(Message(MessageId::ReceivePortCannotOpenAt,
                                               "COM1 (/dev/ttyUSB0)", "Device or resource busy"),
                                       &english),
                 QStringLiteral("Cannot open the communication port! COM1 (/dev/ttyUSB0): Device "
                                "or resource busy Check the device set for the port in the port "
                                "settings, that it is connected, and that no other program is "
                                "using it."));
        QCOMPARE(
            agk36::TranslatedLine(Message(MessageId::LookupLineTooLong, 1, 300, 250), &english),
            QStringLiteral("Line 1 of the lookup file is too long (300 bytes, at most 250 "
                           "bytes a line); the file was not downloaded!"));
    }

    // A reason the program knows is a message of its own inside the message: it reads in the
    // reader's language with it, and a system's text as it is.
    void AReasonInsideAMessageIsTranslatedWithIt() {
        QTranslator english;
        QVERIFY(english.load(QString::fromLatin1(agk36::kEnglishTranslationFile)));
        const Message readOnly(MessageId::CannotWriteOutput, "x.csv",
                               Message(MessageId::ReasonReadOnly));
        QCOMPARE(QString::fromStdString(agk36::ChineseText(readOnly)),
                 QStringLiteral("无法写入 x.csv (文件是只读的)"));
        QCOMPARE(agk36::TranslatedText(readOnly, nullptr),
                 QStringLiteral("无法写入 x.csv (文件是只读的)"));
        QCOMPARE(agk36::TranslatedLine(readOnly, &english),
                 QStringLiteral("Cannot write x.csv (read-only)"));
        const Message system(MessageId::CannotWriteOutput, "x.csv",
                             Message::Verbatim("Input/output error"));
        QCOMPARE(agk36::TranslatedLine(system, &english),
                 QStringLiteral("Cannot write x.csv (Input/output error)"));
        // A value that only looks like a message's text stays as it is.
        QCOMPARE(agk36::TranslatedLine(
                     Message(MessageId::CannotWriteOutput, "x.csv", "文件是只读的"), &english),
                 QStringLiteral("Cannot write x.csv (文件是只读的)"));
    }
};

QTEST_GUILESS_MAIN(MessageTranslationTest)
#include "MessageTranslationTest.moc"
