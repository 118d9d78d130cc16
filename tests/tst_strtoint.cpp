// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion that reads operand texts: accepted forms, limits and the
// error message.

#include "rachunek/StrToInt.h"
#include "rachunek/Wyjatki.h"

#include <QTest>
#include <limits>

class TestStrToInt : public QObject {
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void longTextsAreCutInTheMessage_data();
    void longTextsAreCutInTheMessage();
};

void TestStrToInt::accepts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "158" << 158;
    // A leading zero does not mean octal.
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("double zero") << "00" << 0;
    QTest::newRow("leading spaces") << "   42" << 42;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("spaces then sign") << "  -12" << -12;
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("most negative") << "-2147483648" << std::numeric_limits<int>::min();
    // The limit is on the value, not on the number of digits.
    QTest::newRow("many zeros before the limit") << "00000000002147483647" << 2147483647;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "x10" << 16;
    QTest::newRow("X hex") << "Xff" << 255;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0XaB" << 171;
    // Hex digits give the 32-bit pattern, read as signed: all bits set is -1, and $80000000 in the
    // next row is the most negative value, although decimal 2147483648 is refused.
    QTest::newRow("hex all bits") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "$80000000" << std::numeric_limits<int>::min();
    // Nine digits are fine as long as the value fits in 32 bits.
    QTest::newRow("hex leading zeros") << "$000000001" << 1;
    QTest::newRow("spaces then hex") << " $10" << 16;
}

void TestStrToInt::accepts() {
    QFETCH(QString, text);
    // An exception from the call is not caught here, so a refused text cannot pass as accepted.
    QFETCH(int, value);
    QCOMPARE(rachunek::StrToInt(text), value);
}

void TestStrToInt::refuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("sign only") << "-";
    QTest::newRow("prefix only") << "$";
    QTest::newRow("0x only") << "0x";
    // Spaces are skipped in front only.
    QTest::newRow("trailing space") << "12 ";
    QTest::newRow("trailing letter") << "12a";
    QTest::newRow("inner space") << "1 2";
    QTest::newRow("one past the largest") << "2147483648";
    QTest::newRow("one past the most negative") << "-2147483649";
    // Too large even for 64 bits, so an overflow while the digits are added up must be noticed and
    // not wrap round to a valid number.
    QTest::newRow("far too long") << "99999999999999999999";
    QTest::newRow("hex over 32 bits") << "$100000000";
    // A sign and a hex prefix exclude each other, although each is accepted alone.
    QTest::newRow("signed hex") << "-$10";
    QTest::newRow("plus hex") << "+0x10";
    QTest::newRow("bad hex digit") << "$1G";
    QTest::newRow("double sign") << "--1";
    // Only the space character is skipped, not white space in general.
    QTest::newRow("leading tab") << "\t1";
    QTest::newRow("decimal point") << "1.5";
    // QChar::isDigit says yes to this character and the next, so a conversion built on it would
    // let them in; only 0 to 9 count.
    QTest::newRow("full-width digit") << QString::fromUtf8("\xEF\xBC\x91");
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\xD9\xA1");
}

void TestStrToInt::refuses() {
    QFETCH(QString, text);
    try {
        rachunek::StrToInt(text);
        // Reached only when the text was accepted. The handler takes EConvertError alone, so an
        // error of another type does not count as a refusal.
        QFAIL("accepted");
    } catch (const rachunek::EConvertError& e) {
        // The text is quoted as given, with its spaces and tabs; for an empty one the quotes stand
        // side by side.
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestStrToInt::longTextsAreCutInTheMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // One character, added after the hundred that are kept.
    const QString ellipsis = QStringLiteral("\u2026");
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units
    QTest::newRow("100 characters stay whole") << QString(100, u'7') << QString(100, u'7');
    QTest::newRow("101 characters") << QString(101, u'7') << QString(100, u'7') + ellipsis;
    // The message must stay short however long the text is: 1048576 digits go in and 100 are
    // shown.
    QTest::newRow("a megabyte of digits")
        << QString(1 << 20, u'9') << QString(100, u'9') + ellipsis;
    QTest::newRow("a megabyte of spaces")
        << QString(1 << 20, u' ') << QString(100, u' ') + ellipsis;
    // 12 and 98 letters make up the hundred, so the cut counts from the start of the text and not
    // from the first bad character.
    QTest::newRow("a megabyte after a valid number")
        << QStringLiteral("12") + QString((1 << 20) - 2, u'x')
        << QStringLiteral("12") + QString(98, u'x') + ellipsis;
    // Code points, not UTF-16 units, are counted: 100 of them in 101 units
    // stay whole, and a pair at the cut is kept together.
    QTest::newRow("a pair as the 100th character")
        << QString(99, u'a') + face << QString(99, u'a') + face;
    // The pair takes units 100 and 101. A cut after 100 units would leave half of it in the
    // message.
    QTest::newRow("a pair at the cut")
        << QString(99, u'a') + face + QStringLiteral("b") << QString(99, u'a') + face + ellipsis;
    // 150 code points in 300 units are cut to 100 code points in 200 units.
    QTest::newRow("pairs only") << QString(face).repeated(150)
                                << QString(face).repeated(100) + ellipsis;
    // A lone high surrogate is one character of its own.
    QTest::newRow("a lone surrogate at the cut")
        << QString(99, u'a') + QChar(0xD83D) + QStringLiteral("bc")
        << QString(99, u'a') + QChar(0xD83D) + ellipsis;
}

void TestStrToInt::longTextsAreCutInTheMessage() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    try {
        rachunek::StrToInt(text);
        QFAIL("accepted");
    } catch (const rachunek::EConvertError& e) {
        // The whole message is compared, so a missing ellipsis or one character too many fails.
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(shown));
    }
}

// The conversion and its message need no application object, so none is created.
QTEST_APPLESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
