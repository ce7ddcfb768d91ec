// The program's own code page 936 table against Qt's GBK codec, an independent reading of the
// same code page: a character must read the same both ways.
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include "template/Cp936.h"

// Checks the program's code page 936 conversion in both directions against Qt's. The first test
// walks lead bytes 0x81 to 0xFE and trail bytes 0x40 to 0xFE, and gathers mismatches into one list
// that is judged after the loops, so a failing run names them together. The second encodes a few
// chosen characters and compares the bytes. Both Qt converters are stateless, so no call depends
// on the one before.
class Cp936TableTest : public QObject {
    Q_OBJECT

private slots:
    void EveryDoubleByteCodeReadsAsQtReadsIt() {
        QStringDecoder gbk("GBK", QStringDecoder::Flag::Stateless);
        QVERIFY(gbk.isValid());
        int compared = 0;
        QStringList differences;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                const auto ours = agk36::DecodeCp936Pair(static_cast<agk36::Byte>(lead),
                                                         static_cast<agk36::Byte>(trail));
                // A pair without a character in the program's table is skipped, so the test does
                // not ask whether Qt has one there.
                if (!ours) {
                    continue;
                }
                const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const QString qt = gbk.decode(QByteArrayView(bytes, 2));
                ++compared;
                if (qt.size() != 1 || qt[0].unicode() != *ours) {
                    differences << QStringLiteral("%1%2: ours U+%3, Qt %4")
                                       .arg(lead, 2, 16)
                                       .arg(trail, 2, 16)
                                       .arg(static_cast<uint>(*ours), 4, 16, QLatin1Char('0'))
                                       .arg(qt.size() == 1
                                                ? QStringLiteral("U+%1").arg(qt[0].unicode(), 4, 16,
                                                                             QLatin1Char('0'))
                                                : qt);
                }
            }
        }
        // Skipped pairs count as no difference, so without this lower bound an empty table would
        // pass.
        QVERIFY(compared > 21000);
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

    void WhatQtEncodesTheTableEncodesTheSame() {
        QStringEncoder gbk("GBK", QStringEncoder::Flag::Stateless);
        for (const char32_t c : {U'中', U'文', U'亅', U'·', U'—', U'\uE000', U'A'}) {
            const QByteArray qt = gbk.encode(QString::fromUcs4(&c, 1));
            const auto ours = agk36::EncodeCp936(c);
            QVERIFY(ours.has_value());
            QByteArray expected;
            // A two-byte code holds its lead byte in the high half: 中 is 0xD6D0 and gives D6, then
            // D0. 'A' is 0x41 and gives one byte.
            if (*ours > 0xFF) {
                expected.append(static_cast<char>(*ours >> 8));
            }
            expected.append(static_cast<char>(*ours & 0xFF));
            QCOMPARE(qt, expected);
        }
    }
};

QTEST_GUILESS_MAIN(Cp936TableTest)
#include "Cp936TableTest.moc"
