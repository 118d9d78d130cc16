// SPDX-License-Identifier: GPL-3.0-or-later
// The five calculation commands on an operation page without the window:
// the worked chains, the order of reads and writes, the zero test, the
// conversion, division and overflow errors, the subtraction refusal and the
// status text.

#include "TestMain.h"
#include "Trojka.h"
#include "platform/Komunikaty.h"
#include "rachunek/Wyjatki.h"
#include "wyrocznia/StronaTestowa.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Triples = std::vector<Triple>;

// Collects the current values of the page's fraction controls in order. Null slots are skipped, so
// entry k - 1 of the result belongs to control k: nine entries on an addition page, two on a
// reduction page.
Triples all(StronaTestowa& p) {
    Triples t;
    for (TUlamek* u : p.ulamki)
        if (u)
            t.push_back(of(*u));
    return t;
}

// Runs a command the way a handler does: its error ends in the standard box.
QString runGuarded(StronaTestowa& p, FakeOtoczenie& o) {
    // Stays empty when no standard box appears, and the tests use that to tell a thrown error from
    // a refusal. Refusals go through the environment object and end up in its log as "box ...",
    // not in this hook.
    QString shown;
    const auto previous = platform::setMessageBoxHook([&](const platform::MessageBoxRequest& r) {
        shown = r.caption + QStringLiteral(": ") + r.text;
    });
    // The hook holds a reference to the local string above, so the previous hook has to be back in
    // place before this function returns.
    platform::guarded([&] { Oblicz(p.strona, o); });
    platform::setMessageBoxHook(previous);
    return shown;
}

// Every control of the page set to (55, 55, 55), so that what a command
// writes shows.
void mark(StronaTestowa& p) {
    // The value 55 works as a marker because no operand text in the tests that call this converts
    // to 55. A control still at (55, 55, 55) was not written, and a single part that differs shows
    // one write.
    for (TUlamek* u : p.ulamki)
        if (u)
            set(*u, {55, 55, 55});
}

// Both constants carry the "box " prefix that the fake environment puts before a message in its
// log. They are compared with log entries as they stand; a test that needs the bare message cuts
// the first four characters off.
const QString kRefusal =
    QStringLiteral("box Błąd: Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może "
                   "być mniejsza od drugiej !");
const QString kNegative = QStringLiteral("box Błąd: Liczby ujemne nie są obsługiwane.");

} // namespace

// Lets the data tables below carry these types as columns. The macro specialises a Qt template, so
// it stands at global scope, outside the unnamed namespace, and ahead of the first table that uses
// the type.
Q_DECLARE_METATYPE(TDzialanie)
Q_DECLARE_METATYPE(Triples)

class TestObliczenia : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once for each row. Renaming one of a pair without the other breaks
    // the link.
    void chains_data();
    void chains();
    void orderOfOperations();
    void zeroTestStopsSilently_data();
    void zeroTestStopsSilently();
    void conversionErrorKeepsEarlierWrites();
    void refusedSubtraction();
    void negativeOperands_data();
    void negativeOperands();
    void errorsInsideTheChain_data();
    void errorsInsideTheChain();
    void statusText_data();
    void statusText();
    void standardErrorBox_data();
    void standardErrorBox();
    void completionAndOperandWrites_data();
    void completionAndOperandWrites();
};

// A row lists the texts as whole part, numerator, denominator for each operand, or numerator and
// denominator for a reduction. The nine triples are the two operands, their improper fractions,
// the two fractions made ready for the operation, the raw result, the reduced result and the mixed
// number.
void TestObliczenia::chains_data() {
    QTest::addColumn<TDzialanie>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Triples>("expected");
    using D = TDzialanie;
    // 12 8/16 becomes (12 * 16 + 8)/16 = 200/16 and 6 6/2 becomes 18/2. Over the common
    // denominator 16 they are 200/16 and 144/16, the sum is 344/16, dividing by 8 gives 43/2, and
    // that is 21 1/2.
    QTest::newRow("addition") << D::Dodawanie << QStringList{"12", "8", "16", "6", "6", "2"}
                              << Triples{{12, 8, 16},  {6, 6, 2},    {0, 200, 16},
                                         {0, 18, 2},   {0, 200, 16}, {0, 144, 16},
                                         {0, 344, 16}, {0, 43, 2},   {21, 1, 2}};
    QTest::newRow("subtraction") << D::Odejmowanie << QStringList{"12", "8", "16", "6", "6", "2"}
                                 << Triples{{12, 8, 16}, {6, 6, 2},    {0, 200, 16},
                                            {0, 18, 2},  {0, 200, 16}, {0, 144, 16},
                                            {0, 56, 16}, {0, 7, 2},    {3, 1, 2}};
    // Multiplication cancels crosswise before it multiplies: in 88/16 x 18/2, 88 and 2 share a 2,
    // and so do 18 and 16, which leaves 44/8 and 9/1. The product 396/8 reduces to 99/2, or 49
    // 1/2.
    QTest::newRow("multiplication")
        << D::Mnozenie << QStringList{"5", "8", "16", "6", "6", "2"}
        << Triples{{5, 8, 16}, {6, 6, 2},   {0, 88, 16}, {0, 18, 2}, {0, 44, 8},
                   {0, 9, 1},  {0, 396, 8}, {0, 99, 2},  {49, 1, 2}};
    // Division turns the second fraction over, 13/2 into 2/13, and does not cancel crosswise: the
    // first stays 56/8 although 8 and 2 share a factor. The product 112/104 reduces by 8 to 14/13,
    // or 1 1/13.
    QTest::newRow("division") << D::Dzielenie << QStringList{"5", "16", "8", "6", "1", "2"}
                              << Triples{{5, 16, 8},    {6, 1, 2},   {0, 56, 8},
                                         {0, 13, 2},    {0, 56, 8},  {0, 2, 13},
                                         {0, 112, 104}, {0, 14, 13}, {1, 1, 13}};
    // Reduction has two controls, the fraction as typed and the mixed result: 158/12 is 79/6,
    // which is 13 1/6.
    QTest::newRow("reduction") << D::Skracanie << QStringList{"158", "12"}
                               << Triples{{0, 158, 12}, {13, 1, 6}};
    QTest::newRow("1 1/1 + 1 1/1: common denominator 1")
        << D::Dodawanie << QStringList{"1", "1", "1", "1", "1", "1"}
        << Triples{{1, 1, 1}, {1, 1, 1}, {0, 2, 1}, {0, 2, 1}, {0, 2, 1},
                   {0, 2, 1}, {0, 4, 1}, {0, 4, 1}, {4, 0, 1}};
    // A zero result is reduced too: 0/4 becomes 0/1, so the denominator of an empty difference
    // ends as 1 and not as the common denominator.
    QTest::newRow("equal numbers subtract to 0")
        << D::Odejmowanie << QStringList{"1", "1", "2", "1", "2", "4"}
        << Triples{{1, 1, 2}, {1, 2, 4}, {0, 3, 2}, {0, 6, 4}, {0, 6, 4},
                   {0, 6, 4}, {0, 0, 4}, {0, 0, 1}, {0, 0, 1}};
    QTest::newRow("equal texts subtract to 0")
        << D::Odejmowanie << QStringList{"2", "1", "3", "2", "1", "3"}
        << Triples{{2, 1, 3}, {2, 1, 3}, {0, 7, 3}, {0, 7, 3}, {0, 7, 3},
                   {0, 7, 3}, {0, 0, 3}, {0, 0, 1}, {0, 0, 1}};
    // The zero test covers numerators and denominators, so a whole part of value 0 is accepted,
    // and "-0" does not count as a negative number.
    QTest::newRow("a whole part of -0 is 0")
        << D::Dodawanie << QStringList{"-0", "1", "2", "+0", "1", "2"}
        << Triples{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2},
                   {0, 1, 2}, {0, 2, 2}, {0, 1, 1}, {1, 0, 1}};
    QTest::newRow("1 1/2 - 1 1/3: below one")
        << D::Odejmowanie << QStringList{"1", "1", "2", "1", "1", "3"}
        << Triples{{1, 1, 2}, {1, 1, 3}, {0, 3, 2}, {0, 4, 3}, {0, 9, 6},
                   {0, 8, 6}, {0, 1, 6}, {0, 1, 6}, {0, 1, 6}};
    // Here the crosswise step cancels everything: 3/2 x 8/3 turns into 1/1 x 4/1. A whole result
    // keeps the fraction part 0/1.
    QTest::newRow("1 1/2 x 2 2/3: a whole result")
        << D::Mnozenie << QStringList{"1", "1", "2", "2", "2", "3"}
        << Triples{{1, 1, 2}, {2, 2, 3}, {0, 3, 2}, {0, 8, 3}, {0, 1, 1},
                   {0, 4, 1}, {0, 4, 1}, {0, 4, 1}, {4, 0, 1}};
    QTest::newRow("reduce 8/12") << D::Skracanie << QStringList{"8", "12"}
                                 << Triples{{0, 8, 12}, {0, 2, 3}};
    QTest::newRow("reduce 12/8") << D::Skracanie << QStringList{"12", "8"}
                                 << Triples{{0, 12, 8}, {1, 1, 2}};
    QTest::newRow("reduce 6/3") << D::Skracanie << QStringList{"6", "3"}
                                << Triples{{0, 6, 3}, {2, 0, 1}};
    QTest::newRow("reduce 12/4") << D::Skracanie << QStringList{"12", "4"}
                                 << Triples{{0, 12, 4}, {3, 0, 1}};
    // The conversion takes leading spaces, a plus sign, leading zeros and the hexadecimal prefixes
    // "$", "0x" and "x". The texts therefore stand for 1 1/2 and 0 1/2, whose sum is 2.
    QTest::newRow("pasted forms are converted")
        << D::Dodawanie << QStringList{" +1", "$1", "0x2", "00", "x1", "  2"}
        << Triples{{1, 1, 2}, {0, 1, 2}, {0, 3, 2}, {0, 1, 2}, {0, 3, 2},
                   {0, 1, 2}, {0, 4, 2}, {0, 2, 1}, {2, 0, 1}};
    // The denominators share no factor, so the common one is their product, 46337 * 46327 =
    // 2146654199, just below the 32-bit limit of 2147483647. The row with 46349 in the error table
    // is its counterpart beyond the limit.
    QTest::newRow("largest common denominator that fits")
        << D::Dodawanie << QStringList{"0", "1", "46337", "0", "1", "46327"}
        << Triples{{0, 1, 46337},          {0, 1, 46327},          {0, 1, 46337},
                   {0, 1, 46327},          {0, 46327, 2146654199}, {0, 46337, 2146654199},
                   {0, 92664, 2146654199}, {0, 92664, 2146654199}, {0, 92664, 2146654199}};
}

void TestObliczenia::chains() {
    QFETCH(TDzialanie, op);
    QFETCH(QStringList, texts);
    QFETCH(Triples, expected);
    StronaTestowa p(op, texts);
    FakeOtoczenie o;
    // Called without the guard, so an unexpected exception fails the test instead of turning into
    // a box.
    Oblicz(p.strona, o);
    QCOMPARE(all(p), expected);
    QVERIFY(p.dane->isHidden());
    QVERIFY(!p.wynik->isHidden());
    // This is the report for two equal clock readings, the same as in the "same tick" row of the
    // status table.
    QCOMPARE(o.raport, QStringLiteral("Operacja zajęła: < 1 ms."));
}

void TestObliczenia::orderOfOperations() {
    StronaTestowa p(TDzialanie::Odejmowanie, {"12", "8", "16", "6", "6", "2"});
    FakeOtoczenie o;
    Oblicz(p.strona, o);
    // The focus goes first (so the exit check runs before anything is read);
    // the zero test reads the four numerator and denominator texts; each
    // operand text is then read once, in the order of the writes; the clock
    // brackets the chain and the panel switch.
    const QStringList expected = {
        "focus",   "read L1", "read M1", "read L2", "read M2",   "read C1",    "read L1", "read M1",
        "read C2", "read L2", "read M2", "clock",   "hide dane", "show wynik", "clock",   "status"};
    QCOMPARE(o.log, expected);

    // The reduction page has one operand made of two texts, so the reads of whole parts and of a
    // second operand drop out while the rest of the sequence stays the same.
    StronaTestowa r(TDzialanie::Skracanie, {"158", "12"});
    FakeOtoczenie o2;
    Oblicz(r.strona, o2);
    const QStringList reduction = {"focus", "read L1",   "read M1",    "read L1", "read M1",
                                   "clock", "hide dane", "show wynik", "clock",   "status"};
    QCOMPARE(o2.log, reduction);
    QCOMPARE(r.u(1).Calosc(), 0); // the reduction writes no whole part into control 1
}

// Every text whose value is 0 counts as "0" does, in every numerator and
// denominator place of every page.
void TestObliczenia::zeroTestStopsSilently_data() {
    QTest::addColumn<TDzialanie>("op");
    QTest::addColumn<QStringList>("texts");
    const char* const zeros[] = {"0", "00", "000", "-0", "+0", "$0", "0x0", " 0"};
    // The loop index is cast to TDzialanie, so these names have to follow the numeric order of
    // that type.
    const char* const pages[] = {"addition", "subtraction", "multiplication", "division",
                                 "reduction"};
    for (const char* zero : zeros)
        for (int page = 0; page < 5; ++page) {
            const bool reduction = page == int(TDzialanie::Skracanie);
            // The numerator and denominator places, in turn by text and page.
            const int place = (page + int(std::strlen(zero))) % (reduction ? 2 : 4);
            QStringList texts =
                reduction ? QStringList{"4", "6"} : QStringList{"1", "1", "2", "1", "1", "3"};
            // For two operands this maps places 0, 1, 2, 3 to text indexes 1, 2, 4, 5 and so steps
            // over the whole parts at 0 and 3. For example "0x0" on page 2 gives (2 + 3) % 4 = 1,
            // index 2, the first denominator.
            texts[reduction ? place : (place / 2) * 3 + 1 + place % 2] = QLatin1String(zero);
            QTest::addRow("%s in %s", zero, pages[page]) << TDzialanie(page) << texts;
        }
}

// Stopping silently means no error, no box, no operand write, no clock reading and no status.
void TestObliczenia::zeroTestStopsSilently() {
    QFETCH(TDzialanie, op);
    QFETCH(QStringList, texts);
    StronaTestowa p(op, texts);
    const Triples before = all(p);
    FakeOtoczenie o;
    QCOMPARE(runGuarded(p, o), QString());
    QCOMPARE(all(p), before);
    QCOMPARE(o.zapisy, 0);
    QVERIFY(o.log.filter("box").isEmpty());
    QVERIFY(!o.log.contains("clock"));
    QVERIFY(!o.log.contains("status"));
    // isHidden tells whether a panel was itself hidden, whatever the state of its parent, so this
    // does not depend on the page being on screen. Both panels start out not hidden, and a
    // finished calculation would have hidden the input one.
    QVERIFY(!p.dane->isHidden() && !p.wynik->isHidden());
}

// Operand texts are converted and written one at a time, with no rollback. A bad text therefore
// leaves a control with a mix of new and old parts, here 3 and 4 with the old denominator 16.
void TestObliczenia::conversionErrorKeepsEarlierWrites() {
    StronaTestowa p(TDzialanie::Dodawanie, {"12", "8", "16", "6", "6", "2"});
    FakeOtoczenie o;
    Oblicz(p.strona, o);
    const Triples done = all(p);

    // A bad first denominator: C1 and L1 are written, M1 and the second
    // operand keep their old values, no step runs.
    p.setTexts({"3", "4", "4a", "7", "7", "7"});
    // "4a" passes the zero test, which does not report texts that fail to convert. The error comes
    // later, when the denominator's turn to be written arrives.
    FakeOtoczenie o2;
    QCOMPARE(runGuarded(p, o2), QStringLiteral("Frakcik: '4a' is not a valid integer value."));
    QCOMPARE(of(p.u(1)), (Triple{3, 4, 16}));
    QCOMPARE(of(p.u(2)), (Triple{6, 6, 2}));
    for (int k = 3; k <= 9; ++k)
        QCOMPARE(of(p.u(k)), done[k - 1]);
    QVERIFY(!o2.log.contains("clock"));
    QVERIFY(o2.raport.isEmpty());

    // An empty whole part fails; a typed 2147483648 does too.
    p.setTexts({"", "1", "2", "1", "1", "2"});
    // The empty whole part is the first text converted, so this run writes nothing. The next one
    // writes 1, 1, 2 and then fails on 2147483648, one more than the largest 32-bit value.
    QCOMPARE(runGuarded(p, o2), QStringLiteral("Frakcik: '' is not a valid integer value."));
    p.setTexts({"1", "1", "2", "2147483648", "1", "2"});
    QCOMPARE(runGuarded(p, o2),
             QStringLiteral("Frakcik: '2147483648' is not a valid integer value."));
    QCOMPARE(of(p.u(1)), (Triple{1, 1, 2}));
}

// The refusal comes after all the operand values are written but before the chain starts. Controls
// 1 and 2 then show the new numbers, while controls 3 to 9 keep the results of the earlier
// calculation.
void TestObliczenia::refusedSubtraction() {
    StronaTestowa p(TDzialanie::Odejmowanie, {"12", "8", "16", "6", "6", "2"});
    FakeOtoczenie o;
    Oblicz(p.strona, o);
    const Triples done = all(p);
    const QString status = o.raport;
    p.wynik->hide();
    p.dane->show(); // back in the input state, as after "Jeszcze raz"

    // Only a smaller first number is refused (equal ones subtract to 0, see
    // chains).
    for (const QStringList& texts :
         {QStringList{"1", "1", "3", "1", "1", "2"}, QStringList{"0", "2", "6000", "0", "1", "3"},
          QStringList{"0", "5", "6", "1", "1", "2"}}) {
        // The three pairs are 4/3 against 3/2, 1/3000 against 1/3, and 5/6 against 3/2. The first
        // has equal whole parts, so the fractions decide; in the last the whole parts already
        // differ.
        p.setTexts(texts);
        FakeOtoczenie r;
        // Starting from the earlier status lets the comparison at the end of the loop catch a
        // report that was cleared as well as one that was rewritten.
        r.raport = status;
        Oblicz(p.strona, r);
        QCOMPARE(r.log.filter("box"), QStringList{kRefusal});
        QVERIFY(!r.log.contains("clock")); // a refusal reads no clock
        QCOMPARE(of(p.u(1)).l, texts[1].toInt());
        // The second denominator is the last operand value written, so finding it new shows that
        // the writes ran to their end before the refusal.
        QCOMPARE(of(p.u(2)).m, texts[5].toInt());
        for (int k = 3; k <= 9; ++k)
            QCOMPARE(of(p.u(k)), done[k - 1]);
        QVERIFY(!p.dane->isHidden());
        QVERIFY(p.wynik->isHidden());
        QCOMPARE(r.raport, status);
    }
}

// The texts are looked at in the order they are converted: the first that
// does not convert gives the conversion error after the writes before it,
// the first of a negative value the refusal, with nothing written.
void TestObliczenia::negativeOperands_data() {
    QTest::addColumn<TDzialanie>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown"); // the box
    QTest::addColumn<int>("written");   // operand values written
    using D = TDzialanie;
    // Drops the "box " prefix, because this column holds the bare message.
    const QString negative = kNegative.mid(4);
    QTest::newRow("whole part") << D::Dodawanie << QStringList{"-3", "1", "2", "1", "1", "4"}
                                << negative << 0;
    // Five good texts come before the -4 and still nothing is written, so the signs are looked at
    // before the first write.
    QTest::newRow("last denominator")
        << D::Odejmowanie << QStringList{"5", "1", "2", "1", "1", "-4"} << negative << 0;
    // Eight hexadecimal digits fill all 32 bits, so $FFFFFFFF converts to -1 and is refused as
    // negative, not reported as a conversion error.
    QTest::newRow("hexadecimal") << D::Mnozenie << QStringList{"1", "$FFFFFFFF", "2", "1", "1", "2"}
                                 << negative << 0;
    // The lowest 32-bit value still converts, so it meets the refusal. The positive 2147483648
    // does not convert and gives the conversion error instead.
    QTest::newRow("most negative")
        << D::Dzielenie << QStringList{"1", "1", "2", "-2147483648", "1", "2"} << negative << 0;
    QTest::newRow("reduction numerator") << D::Skracanie << QStringList{"-6", "4"} << negative << 0;
    QTest::newRow("reduction denominator")
        << D::Skracanie << QStringList{"6", " -4"} << negative << 0;
    QTest::newRow("negative before a bad text")
        << D::Dodawanie << QStringList{"1", "-1", "2a", "1", "1", "2"} << negative << 0;
    // The whole part 1 converts and is written, then "1a" raises the error. The -2 behind it plays
    // no part, since the first text that cannot be used decides the outcome.
    QTest::newRow("bad text before a negative")
        << D::Dodawanie << QStringList{"1", "1a", "-2", "1", "1", "2"}
        << QStringLiteral("Frakcik: '1a' is not a valid integer value.") << 1;
}

void TestObliczenia::negativeOperands() {
    QFETCH(TDzialanie, op);
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    QFETCH(int, written);
    StronaTestowa p(op, {});
    mark(p);
    p.setTexts(texts);
    FakeOtoczenie o;
    o.raport = QStringLiteral("before");
    const QString box = runGuarded(p, o);
    QCOMPARE(o.zapisy, written);
    // The number of writes also tells the two outcomes apart in this table: a refusal writes
    // nothing and shows its box through the environment, while the conversion error has written
    // one value and reaches the guard.
    if (written == 0) {
        QCOMPARE(o.log.filter("box"), QStringList{QStringLiteral("box ") + shown});
        QCOMPARE(box, QString()); // no standard error box
        for (TUlamek* u : p.ulamki)
            if (u)
                QCOMPARE(of(*u), (Triple{55, 55, 55}));
    } else {
        QCOMPARE(box, shown);
        QCOMPARE(of(p.u(1)), (Triple{1, 55, 55}));
    }
    QVERIFY(!o.log.contains("clock"));
    QCOMPARE(o.raport, QStringLiteral("before"));
    QVERIFY(!p.dane->isHidden() && !p.wynik->isHidden()); // panels not switched
}

void TestObliczenia::errorsInsideTheChain_data() {
    QTest::addColumn<TDzialanie>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("written"); // controls 1..written hold new values
    using D = TDzialanie;
    const QString over = QStringLiteral("Frakcik: Integer overflow.");
    // 46337 * 46349 = 2147673613 is above 2147483647. The error comes while the fractions are
    // brought to a common denominator, after the improper fractions in controls 3 and 4 are
    // written.
    QTest::newRow("common denominator beyond 32 bits")
        << D::Dodawanie << QStringList{"0", "1", "46337", "0", "1", "46349"} << over << 4;
    // 46341 squared is 2147488281, the first square beyond the 32-bit limit. Over denominators of
    // 1 nothing cancels, so controls 5 and 6 are written before the product in control 7
    // overflows.
    QTest::newRow("46341 x 46341")
        << D::Mnozenie << QStringList{"0", "46341", "1", "0", "46341", "1"} << over << 6;
    // 2147483647 * 2 + 1 overflows while control 3 is worked out, so only the two operands hold
    // new values.
    QTest::newRow("improper fraction beyond 32 bits")
        << D::Dodawanie << QStringList{"2147483647", "1", "2", "1", "1", "2"} << over << 2;
}

// An overflow leaves the steps before it on the page and does not undo them, but the panels are
// not switched and the status keeps its old text.
void TestObliczenia::errorsInsideTheChain() {
    QFETCH(TDzialanie, op);
    QFETCH(QStringList, texts);
    QFETCH(QString, box);
    QFETCH(int, written);
    StronaTestowa p(op, texts);
    mark(p);
    FakeOtoczenie o;
    o.raport = QStringLiteral("before");
    QCOMPARE(runGuarded(p, o), box);
    int k = 1;
    for (TUlamek* u : p.ulamki) {
        if (!u)
            continue;
        // The equality works both ways: controls up to the limit must have changed and those after
        // it must still hold the marker. k counts existing controls, so null slots do not shift
        // the numbering.
        const bool untouched = of(*u) == Triple{55, 55, 55};
        QVERIFY2(untouched == (k > written), qPrintable(QStringLiteral("control %1").arg(k)));
        ++k;
    }
    QVERIFY(!p.dane->isHidden() && !p.wynik->isHidden()); // panels not switched
    QCOMPARE(o.raport, QStringLiteral("before"));
}

void TestObliczenia::statusText_data() {
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("same tick") << 500u << 500u << "Operacja zajęła: < 1 ms.";
    QTest::newRow("16 ms") << 1000u << 1016u << "Operacja zajęła: 16 ms.";
    // The elapsed time is an unsigned 32-bit difference, so a counter that wraps between the
    // readings still gives the right answer: 8 - 0xFFFFFFF8 is 16 modulo 2^32.
    QTest::newRow("counter wrapped") << 0xFFFFFFF8u << 8u << "Operacja zajęła: 16 ms.";
}

void TestObliczenia::statusText() {
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(QString, text);
    StronaTestowa p(TDzialanie::Mnozenie, {"5", "8", "16", "6", "6", "2"});
    FakeOtoczenie o;
    // The two readings are handed out in this order, one before the chain and one after the panel
    // switch.
    o.ticks = {first, second};
    Oblicz(p.strona, o);
    QCOMPARE(o.raport, text);
}

// A full stop is added when the last character sorts after "." by its code, whether or not it is a
// letter. "/" is the very next code and gets one; "'" and "!" come before it and do not. An empty
// message stays empty.
void TestObliczenia::standardErrorBox_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop") << "Division by zero"
                                             << "Division by zero.";
    QTest::newRow("digit sorts after the stop") << "Kod 5"
                                                << "Kod 5.";
    QTest::newRow("quote sorts before it") << "'x'"
                                           << "'x'";
    QTest::newRow("exclamation mark") << "Uwaga !"
                                      << "Uwaga !";
    QTest::newRow("already a stop") << "Koniec."
                                    << "Koniec.";
    QTest::newRow("slash sorts after it") << "a/"
                                          << "a/.";
    QTest::newRow("Polish letter") << "Błąd ś"
                                   << "Błąd ś.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestObliczenia::standardErrorBox() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    platform::MessageBoxRequest seen;
    int boxes = 0;
    const auto previous = platform::setMessageBoxHook([&](const platform::MessageBoxRequest& r) {
        seen = r;
        ++boxes;
    });
    platform::guarded([&] { throw rachunek::Error(message); });
    // The hook is put back before the comparisons because a failed QCOMPARE returns from the
    // function at once, which would leave a hook with references to dead local variables.
    platform::setMessageBoxHook(previous);
    QCOMPARE(boxes, 1);
    QCOMPARE(seen.caption, QStringLiteral("Frakcik"));
    QCOMPARE(seen.text, shown);
}

namespace {
// Checks at every announcement that the write it announces has not happened:
// the announced writes are exactly the ones that change the page.
class Zapisy : public FakeOtoczenie {
public:
    // Keeps a reference, so the page has to outlive this object and must be marked before the
    // calculation starts.
    explicit Zapisy(StronaTestowa& p) : page(p) {}
    StronaTestowa& page;
    QList<int> changedAt; // parts (whole, numerator, denominator) changed at each
    // Counts the parts that no longer hold 55 at the moment of the announcement. Before the first
    // write that is 0, before the second 1, and so on; an announcement made after its write would
    // give a number one too high.
    void ZapisOperandu() override {
        int changed = 0;
        for (TUlamek* u : page.ulamki)
            if (u)
                changed += (u->Calosc() != 55) + (u->Licznik() != 55) + (u->Mianownik() != 55);
        changedAt << changed;
        FakeOtoczenie::ZapisOperandu();
    }
};
} // namespace

void TestObliczenia::completionAndOperandWrites_data() {
    QTest::addColumn<TDzialanie>("op");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("end"); // "done", "stopped" (returned false) or "error"
    QTest::addColumn<int>("writes");  // operand values written, each announced
    using D = TDzialanie;
    QTest::newRow("addition") << D::Dodawanie << QStringList{"12", "8", "16", "6", "6", "2"}
                              << "done" << 6;
    QTest::newRow("reduction") << D::Skracanie << QStringList{"158", "12"} << "done" << 2;
    QTest::newRow("zero test") << D::Mnozenie << QStringList{"1", "0", "2", "1", "1", "2"}
                               << "stopped" << 0;
    // The subtraction is refused after its operands are written, hence six writes, while the
    // negative operand in the next row stops the command before the first.
    QTest::newRow("refused subtraction")
        << D::Odejmowanie << QStringList{"1", "1", "3", "1", "1", "2"} << "stopped" << 6;
    QTest::newRow("negative operand")
        << D::Odejmowanie << QStringList{"1", "1", "3", "1", "-1", "3"} << "stopped" << 0;
    QTest::newRow("equal numbers subtracted")
        << D::Odejmowanie << QStringList{"1", "1", "3", "1", "1", "3"} << "done" << 6;
    QTest::newRow("conversion error at the first text")
        << D::Dodawanie << QStringList{"x", "1", "2", "1", "1", "2"} << "error" << 0;
    // The third text is the first denominator: the whole part and the numerator are written and
    // announced, then the conversion fails with no announcement for the value that could not be
    // written.
    QTest::newRow("conversion error at the third text")
        << D::Dzielenie << QStringList{"1", "1", "x", "1", "1", "2"} << "error" << 2;
    QTest::newRow("overflow in the chain")
        << D::Dodawanie << QStringList{"2147483647", "1", "2", "1", "1", "2"} << "error" << 6;
}

void TestObliczenia::completionAndOperandWrites() {
    QFETCH(TDzialanie, op);
    QFETCH(QStringList, texts);
    QFETCH(QString, end);
    QFETCH(int, writes);
    StronaTestowa p(op, texts);
    mark(p);
    Zapisy o(p);
    // The guard swallows the exception, so this initial value survives only when Oblicz throws. A
    // normal return replaces it according to the result, true for a finished calculation and false
    // for a stopped one.
    QString how = QStringLiteral("error");
    // An empty hook takes the error box, whose text is not checked here, so that no real box waits
    // for an answer.
    const auto previous = platform::setMessageBoxHook([](const platform::MessageBoxRequest&) {});
    platform::guarded([&] { how = Oblicz(p.strona, o) ? "done" : "stopped"; });
    platform::setMessageBoxHook(previous);
    QCOMPARE(how, end);
    QCOMPARE(o.zapisy, writes);
    QList<int> oneByOne; // each announced before its own write, after the one before
    for (int i = 0; i < writes; ++i)
        oneByOne << i;
    // For two writes the list must be 0, 1. A write without an announcement would make a number
    // jump, and an announcement without a write would repeat one.
    QCOMPARE(o.changedAt, oneByOne);
}

FRAKCIK_TEST_MAIN(TestObliczenia)
#include "tst_obliczenia.moc"
