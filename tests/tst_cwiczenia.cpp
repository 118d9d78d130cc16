// SPDX-License-Identifier: GPL-3.0-or-later
// The step checker on chosen exercises: each listed mistake named on its
// exact entry, ordinary slips answered with the neutral line, every valid
// path passing, jumping ahead, "Pokaż krok" and its line of why, and the
// summary line.

#include "cwiczenia/Generator.h"
#include "cwiczenia/Sprawdzanie.h"
#include "rachunek/Wyjatki.h"

#include <QRegularExpression>
#include <QTest>

using namespace cwiczenia;

namespace {

// "2 1/3", "1/3", "4" (a whole number in the whole-part slot) or "2 0/" (a
// whole part with the fraction part left empty).
Wpis wpis(const QString& t) {
    // The whole part must be followed by a space or the end of the text. In "1/3" the first group
    // takes the 1, meets "/" and gives it back, so the 1 becomes the numerator. The denominator
    // may have no digits, which is what lets "2 0/" match.
    static const QRegularExpression re(QStringLiteral("^(?:(\\d+)(?: |$))?(?:(\\d+)/(\\d*))?$"));
    const auto m = re.match(t);
    // A mistyped row aborts the run here. Otherwise it would turn into zeros, which is an entry
    // the checker would judge like another.
    if (!m.hasMatch())
        qFatal("bad entry in a test table: %s", qPrintable(t));
    // A group that took no part gives a null string, and toInt makes 0 of it: "1/3" is {0, 1, 3},
    // "4" is {4, 0, 0} and "2 0/" is {2, 0, 0}. A number past the int range also gives 0 without a
    // word, so 2147483647 is the largest a row can use.
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

// Exercises are written in the same notation as entries, so "2 1/3" becomes whole 2, numerator 1,
// denominator 3, unreduced and unchecked.
Liczba liczba(const QString& t) {
    const Wpis w = wpis(t);
    return {w.c, w.l, w.m};
}

// The operation comes as an int because the test tables store it so. The level is 0 until a test
// sets its own, as poziomy does. An empty y stands for the missing second number of a reduction.
Zadanie zadanie(int d, const QString& x, const QString& y) {
    Zadanie z;
    z.dzialanie = Dzialanie(d);
    z.poziom = 0;
    z.x = liczba(x);
    z.y = y.isEmpty() ? Liczba{} : liczba(y);
    return z;
}

// Tells the operations that go through a common denominator from the others; lancuch picks its
// largest path by it.
bool dodawanie(int d) {
    return Dzialanie(d) == Dzialanie::Dodawanie || Dzialanie(d) == Dzialanie::Odejmowanie;
}

// Ints and not enum values, so that they stream straight into the int column "dzialanie" without a
// metatype for the enum.
constexpr int D = int(Dzialanie::Dodawanie), O = int(Dzialanie::Odejmowanie),
              M = int(Dzialanie::Mnozenie), Z = int(Dzialanie::Dzielenie),
              S = int(Dzialanie::Skracanie);

} // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot of the same name with
// _data where there is one. The tests make their own checkers and share no state, so their order
// does not matter.
class TestCwiczenia : public QObject {
    Q_OBJECT

private slots:
    // Exercise, the slots accepted before (as the chain works them), the
    // slot, the entry, and what the checker must call it.
    void rozpoznanie_data() {
        // Slots count from 0. Addition, subtraction and multiplication have seven: two improper
        // fractions, two over the common denominator or cancelled, the result, the result reduced,
        // and the whole part drawn out. Division has six, with the turned-over divisor alone in
        // slot 2 and the product in 3. Reduction has two: reduced, then the whole part.
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("przyjete");
        QTest::addColumn<int>("kratka");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("blad");
        // A row with kratka above przyjete is an entry typed ahead over empty slots; with the two
        // equal, it is the next slot in turn.
        const auto w = [](const char* nazwa, int d, const char* x, const char* y, int przyjete,
                          int kratka, const char* e, Blad b) {
            // The values must go in in the order of the addColumn calls above, and the verdict as
            // an int, like its column.
            QTest::newRow(nazwa) << d << QString::fromUtf8(x) << QString::fromUtf8(y) << przyjete
                                 << kratka << QString::fromUtf8(e) << int(b);
        };
        // The table of mistakes.
        w("whole added to the numerator", D, "2 1/3", "1 1/4", 0, 0, "3/3", Blad::CaloscDodana);
        // 2 1/3 read as 2·1 + 3 = 5 over 3, where 2·3 + 1 = 7 is right.
        w("whole times the numerator", D, "2 1/3", "1 1/4", 0, 0, "5/3", Blad::CaloscRazyLicznik);
        w("second: whole added", M, "1/2", "3 2/5", 1, 1, "5/5", Blad::CaloscDodana);
        // 3 + 4 = 7 in the denominator is enough for this verdict; the next row has another
        // numerator with it.
        w("denominators added", D, "1/3", "1/4", 2, 2, "1/7", Blad::MianownikiDodane);
        w("denominators added, any numerator", D, "1/3", "1/4", 2, 2, "5/7",
          Blad::MianownikiDodane);
        w("only the denominator changed", D, "1/3", "1/4", 2, 2, "1/12", Blad::TylkoMianownik);
        // From 3 to 12 is 9 more, and 9 is added to the numerator too: 1 + 9 = 10. The second
        // number below goes from 4 to 12, so 1 + 8 = 9.
        w("difference added", D, "1/3", "1/4", 2, 2, "10/12", Blad::RoznicaDodana);
        w("second: only the denominator", O, "2/3", "1/4", 3, 3, "1/12", Blad::TylkoMianownik);
        w("second: difference added", O, "1/3", "1/4", 3, 3, "9/12", Blad::RoznicaDodana);
        w("only the denominator, larger D", D, "1/3", "1/4", 2, 2, "1/24", Blad::TylkoMianownik);
        // The fractions are already 4/12 and 3/12: the sum 7 is right, but 12 + 12 = 24 is put
        // under it.
        w("denominators added too", D, "1/3", "1/4", 4, 4, "7/24", Blad::MianownikiTez);
        w("denominators added too, subtraction", O, "1/3", "1/4", 4, 4, "1/24",
          Blad::MianownikiTez);
        // Slots 2 and 3 are still empty, so 1 + 1 over 3 + 4 can be named. The same 2/7 after a
        // common denominator has been accepted gets the neutral line further down.
        w("tops and bottoms added", D, "1/3", "1/4", 2, 4, "2/7", Blad::GoryIDoly);
        // 2·5 = 10 over 3·4 = 12, where 2·4 over 3·5 is right.
        w("multiplied crosswise", M, "2/3", "4/5", 2, 4, "10/12", Blad::NaKrzyz);
        w("denominator kept", M, "2/7", "3/7", 2, 4, "6/7", Blad::MianownikJakWDodawaniu);
        // The checker's own cancelling leaves 1/3 and 1/2, so crosswise means 1·2 over 3·1. The
        // mistake is looked for in the cancelled numbers, not in 4/9 and 3/8.
        w("crosswise after cancelling", M, "4/9", "3/8", 4, 4, "2/3", Blad::NaKrzyz);
        w("the first turned over", Z, "2/3", "4/5", 2, 2, "3/2", Blad::PierwszyOdwrocony);
        w("not turned over", Z, "2/3", "4/5", 3, 3, "8/15", Blad::BezOdwracania);
        // The sum is 4/8; 2/4 has the right value but can still be divided by 2.
        w("a common factor left", D, "1/8", "3/8", 5, 5, "2/4", Blad::CzynnikZostal);
        w("not reduced at all", S, "12/16", "", 0, 0, "12/16", Blad::CzynnikZostal);
        w("too many wholes", D, "3/4", "3/4", 6, 6, "2 0/", Blad::ZaDuzoCalosci);
        // 14/4 is 7/2, so 3 1/2; the rest 1/2 is right and the whole part is one too many.
        w("too many wholes, a part kept", S, "14/4", "", 1, 1, "4 1/2", Blad::ZaDuzoCalosci);
        // Ordinary slips: the neutral line, never a false diagnosis.
        w("improper, a slip", D, "2 1/3", "1 1/4", 0, 0, "8/3", Blad::Neutralny);
        w("improper, other denominator", D, "2 1/3", "1 1/4", 0, 0, "7/4", Blad::Neutralny);
        // 3/3 would be the added whole of the first number, 2 + 1 over 3. Slot 1 holds 1 1/4, and
        // mistakes are matched against the slot's own number.
        w("another number's mistake", D, "2 1/3", "1 1/4", 1, 1, "3/3", Blad::Neutralny);
        w("not a common multiple", D, "1/3", "1/4", 2, 2, "4/11", Blad::Neutralny);
        w("over D, a slip", D, "1/3", "1/4", 2, 2, "5/12", Blad::Neutralny);
        // 6/24 equals 1/4, but the first fraction was accepted over 12, and both must stand over
        // the same denominator.
        w("second not over the chosen D", D, "1/3", "1/4", 3, 3, "6/24", Blad::Neutralny);
        w("combined, a slip", D, "1/3", "1/4", 4, 4, "8/12", Blad::Neutralny);
        w("tops and bottoms, D already chosen", D, "1/3", "1/4", 4, 4, "2/7", Blad::Neutralny);
        // 2/3 · 3/4 does equal 1/2, but slot 2 holds what is left of 2/3 alone, so the value of
        // the whole product does not make it right.
        w("an equal product is no cancelling", M, "2/3", "3/4", 2, 2, "1/2", Blad::Neutralny);
        // Turning 9 into 1 takes a factor 9, and 9 shares just 3 with the other numerator.
        w("cancelled by a factor not shared", M, "4/9", "3/8", 2, 2, "4/1", Blad::Neutralny);
        w("product, a slip", M, "2/3", "4/5", 2, 4, "8/16", Blad::Neutralny);
        w("turned over, a slip", Z, "2/3", "4/5", 2, 2, "5/5", Blad::Neutralny);
        w("reduced, wrong value", D, "1/8", "3/8", 5, 5, "1/3", Blad::Neutralny);
        // 6/4 has the right value, but the whole has not been drawn out of it.
        w("too few wholes", D, "3/4", "3/4", 6, 6, "0 6/4", Blad::Neutralny);
        w("whole part, a wrong rest", D, "3/4", "3/4", 6, 6, "1 2/2", Blad::Neutralny);
        w("zero denominator", D, "1/3", "1/4", 0, 0, "1/0", Blad::Neutralny);
        // No false diagnosis: a copy is judged as the copy it is, and an
        // entry that an ordinary slip explains gets the neutral line.
        w("the divisor copied, not turned over", Z, "2/3", "4/5", 2, 2, "4/5", Blad::NieOdwrocony);
        // 1 1/2 is 3/2, which turned over is 2/3, the same as the divisor. Both mistakes fit the
        // entry, and the copied divisor must win.
        w("the divisor copied equals the first turned over", Z, "1 1/2", "2/3", 2, 2, "2/3",
          Blad::NieOdwrocony);
        // The added whole gives 1 + 1 = 2 over 2, one less than the right 3/2. Being that close
        // must not turn the named mistake into a neutral line.
        w("off by one is no slip", Z, "1 1/2", "2/3", 0, 0, "2/2", Blad::CaloscDodana);
        // 1/12 is also the right difference, 4/12 − 3/12, so it may be an answer put in the wrong
        // slot and the mistake is not named.
        w("only the denominator, the difference's slot", O, "1/3", "1/4", 3, 3, "1/12",
          Blad::Neutralny);
        // Cancelling leaves 1/1 and 1/2. Crosswise gives 2/1, but so does the right 1/2 written
        // upside down, so neither is claimed.
        w("crosswise to 1/1: numerator and denominator swapped", M, "2/3", "3/4", 4, 4, "2/1",
          Blad::Neutralny);
        w("not reduced: the product copied", M, "2/3", "3/4", 5, 5, "6/12", Blad::CzynnikZostal);
        // Answers typed ahead: what a mistake at an empty slot leads to.
        w("tops and bottoms added, as the answer", D, "1/3", "1/4", 0, 6, "0 2/7", Blad::GoryIDoly);
        w("tops and bottoms added, reduced", D, "1/3", "1/4", 0, 5, "2/7", Blad::GoryIDoly);
        // 2·1 = 2 and 1/2 · 1/3 = 1/6, put together as 2 1/6; the right answer is 5/2 · 4/3 = 3
        // 1/3. The next row is the same mistake as an improper fraction, 13/6.
        w("wholes and fractions apart", M, "2 1/2", "1 1/3", 0, 6, "2 1/6", Blad::OsobnoCalosci);
        w("wholes and fractions apart, the product", M, "2 1/2", "1 1/3", 0, 4, "13/6",
          Blad::OsobnoCalosci);
        // With 5/2 and 4/3 already accepted, the wholes are no longer apart, so the same answer is
        // not put down to that mistake.
        w("wholes apart, after the improper fractions", M, "2 1/2", "1 1/3", 2, 6, "2 1/6",
          Blad::Neutralny);
        // The mistake is carried through to the end: 2 1/3 read as 3/3, plus 1/4, gives 1 1/4.
        w("whole added, as the answer", D, "2 1/3", "1/4", 0, 6, "1 1/4", Blad::CaloscDodana);
        w("not turned over, the product typed ahead", Z, "2/3", "4/5", 0, 3, "8/15",
          Blad::BezOdwracania);
        w("not turned over, the answer", Z, "2/3", "4/5", 0, 5, "0 8/15", Blad::BezOdwracania);
        w("a lead that is right", D, "1/2", "1/2", 0, 6, "1 0/", Blad::Brak);
        // Valid paths.
        w("any common multiple", D, "1/4", "1/6", 2, 2, "6/24", Blad::Brak);
        w("the product of the denominators", D, "1/4", "1/6", 2, 2, "6/24", Blad::Brak);
        w("no cancelling", M, "4/9", "3/8", 2, 2, "4/9", Blad::Brak);
        w("cancelled within", M, "2/4", "3/5", 2, 2, "1/2", Blad::Brak);
        w("cancelled across", M, "4/9", "3/8", 2, 2, "1/3", Blad::Brak);
        // 4 is divided by 2 against the 8, though 4 would go; a cancelling need not be the largest
        // one.
        w("cancelled partly", M, "4/9", "3/8", 2, 2, "2/9", Blad::Brak);
        w("only the denominator cancelled", M, "4/9", "3/8", 2, 2, "4/3", Blad::Brak);
        w("product straight from the improper", M, "4/9", "3/8", 2, 4, "12/72", Blad::Brak);
        w("product cancelled as formed", M, "4/9", "3/8", 2, 4, "1/6", Blad::Brak);
        // 8:2 over 9:3 gives 4/3 without using the turned-over divisor; the two rows below reach
        // the same value by 8·3 over 9·2.
        w("division straight across", Z, "8/9", "2/3", 3, 3, "4/3", Blad::Brak);
        w("division, cancelled while multiplying", Z, "8/9", "2/3", 3, 3, "12/9", Blad::Brak);
        w("division, as turned over", Z, "8/9", "2/3", 3, 3, "24/18", Blad::Brak);
        w("a whole result, part left empty", D, "1/2", "1/2", 6, 6, "1 0/", Blad::Brak);
        w("a whole result, over its denominator", D, "1/2", "1/2", 6, 6, "1 0/1", Blad::Brak);
        w("a difference of zero", O, "1/3", "1/3", 4, 4, "0/3", Blad::Brak);
        w("zero in lowest terms", O, "1/3", "1/3", 5, 5, "0/1", Blad::Brak);
        w("zero has no whole part", O, "1/3", "1/3", 6, 6, "0 0/", Blad::Brak);
        w("the least common multiple of 1 and 1", D, "2 3/1", "1 1/1", 2, 2, "5/1", Blad::Brak);
        // Pupil-sized numbers: the largest common multiple of 3 and 4 up to
        // 9999 is 9996; a right entry above the bound is never taken, and
        // every entry is judged exactly, however large.
        w("the largest common denominator", D, "1/3", "1/4", 2, 2, "3332/9996", Blad::Brak);
        // 4000/12000 is exactly 1/3 over a multiple of 12, so its size is the sole reason to
        // refuse it.
        w("a common denominator above it", D, "1/3", "1/4", 2, 2, "4000/12000", Blad::ZaDuza);
        w("right, but far too large", D, "1 1/2", "1 1/2", 2, 2, "2100000000/1400000000",
          Blad::ZaDuza);
        w("far too large after the first", D, "1 1/2", "1 1/2", 2, 3, "2100000000/1400000000",
          Blad::ZaDuza);
        // The sum is 6/5 and this entry is below 1, so the size verdict comes before any judgement
        // of the value. The product in the next row is wrong as well and gets the same answer.
        w("a sum past 32 bits", D, "2/5", "4/5", 2, 4, "1778269296/2116419585", Blad::ZaDuza);
        w("a product past 32 bits", M, "46340/3", "46341/5", 4, 4, "2147483647/15", Blad::ZaDuza);
        w("a large slip within the bound", D, "1/3", "1/4", 0, 0, "9999/3", Blad::Neutralny);
        // A huge whole part is not answered as too large: the mistake in it is named as for a
        // small one.
        w("too many wholes, however many", D, "3/4", "3/4", 6, 6, "2147483647 1/2",
          Blad::ZaDuzoCalosci);
    }

    void rozpoznanie() {
        QFETCH(int, dzialanie);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, przyjete);
        QFETCH(int, kratka);
        QFETCH(QString, entry);
        QFETCH(int, blad);
        Sprawdzanie s(zadanie(dzialanie, x, y));
        // Fills the first slots on the checker's own path, which takes the least common
        // denominator and cancels fully; the rows' numbers for later slots count on that.
        s.wypelnij(przyjete);
        const Odpowiedz o = s.sprawdz(kratka, wpis(entry));
        QCOMPARE(int(o.blad), blad);
        // A right entry is held to the opening word alone, because a note may follow it, as for
        // 6/24 where 12 would do. Other verdicts must give their exact text, which depends on the
        // step and the operation.
        if (o.blad == Blad::Brak)
            QVERIFY(o.tekst.startsWith(QStringLiteral("Dobrze!")));
        else
            QCOMPARE(o.tekst, tekstBledu(o.blad, s.krok(kratka), Dzialanie(dzialanie)));
        // A right entry typed ahead accepts the slots before it too: from 2 accepted, a right slot
        // 4 makes 5. A refused entry leaves the count as it was.
        QCOMPARE(s.przyjete(), blad == int(Blad::Brak) ? kratka + 1 : przyjete);
    }

    // Whole alternative chains, slot by slot, each step right.
    void sciezki_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("kroki");
        QTest::newRow("over 24, not 12")
            << D << "1/4"
            << "1/6" << QStringList{"1/4", "1/6", "6/24", "4/24", "10/24", "5/12", "0 5/12"};
        // 1 1/4 is 5/4 = 60/48 and 1/6 = 8/48, so the later slots must follow 48 and not the least
        // denominator 12.
        QTest::newRow("subtraction over 48")
            << O << "1 1/4"
            << "1/6" << QStringList{"5/4", "1/6", "60/48", "8/48", "52/48", "13/12", "1 1/12"};
        QTest::newRow("no cancelling")
            << M << "4/9"
            << "3/8" << QStringList{"4/9", "3/8", "4/9", "3/8", "12/72", "1/6", "0 1/6"};
        // The 9 and the 3 are divided by 3 while 4 and 8 stay, so the product is 4/24 and is
        // reduced afterwards.
        QTest::newRow("cancelled the other way")
            << M << "4/9"
            << "3/8" << QStringList{"4/9", "3/8", "4/3", "1/8", "4/24", "1/6", "0 1/6"};
        QTest::newRow("the main window's cancelling")
            << M << "1 1/2"
            << "2 2/3" << QStringList{"3/2", "8/3", "1/1", "4/1", "4/1", "4/1", "4 0/"};
        QTest::newRow("division straight across")
            << Z << "8/9"
            << "2/3" << QStringList{"8/9", "2/3", "3/2", "4/3", "4/3", "1 1/3"};
        QTest::newRow("reduction") << S << "158/12"
                                   << "" << QStringList{"79/6", "13 1/6"};
    }

    void sciezki() {
        QFETCH(int, dzialanie);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, kroki);
        Sprawdzanie s(zadanie(dzialanie, x, y));
        // A row must list the whole chain. A failed QCOMPARE returns at once, so the loop below
        // cannot index past the end of a short list.
        QCOMPARE(kroki.size(), s.liczba());
        for (int k = 0; k < s.liczba(); ++k)
            QVERIFY2(s.sprawdz(k, wpis(kroki[k])).blad == Blad::Brak, qPrintable(kroki[k]));
        QVERIFY(s.gotowe());
        // Each slot took one entry, so the first-try count must equal the length of the chain.
        QCOMPARE(s.pierwszymRazem(), s.liczba());
    }

    // A common denominator other than the least is right, with a note.
    void najmniejszyWspolny() {
        Sprawdzanie s(zadanie(D, "1/4", "1/6"));
        s.wypelnij(2);
        QCOMPARE(s.sprawdz(2, {0, 6, 24}).tekst,
                 QStringLiteral("Dobrze! Najmniejszy wspólny mianownik to 12."));
        // 2/12 is 1/6, right in value; the refusal leaves slot 3 open for 4/24 below. The note
        // about the least denominator came with the first fraction and is not repeated.
        QCOMPARE(s.sprawdz(3, {0, 2, 12}).blad, Blad::Neutralny); // 24 was chosen
        QCOMPARE(s.sprawdz(3, {0, 4, 24}).tekst, QStringLiteral("Dobrze!"));
    }

    // A right entry typed into a later slot fills the ones before it, on
    // the path that entry chose.
    void skok() {
        // 48 is read off the entry: 1/4 = 12/48 and 1/6 = 8/48 make 20/48, so slots 2 and 3 are
        // filled over 48 and not over 12.
        Sprawdzanie s(zadanie(D, "1/4", "1/6"));
        QCOMPARE(s.sprawdz(4, {0, 20, 48}).blad, Blad::Brak);
        QCOMPARE(s.przyjete(), 5);
        QCOMPARE(s.wpis(2), (Wpis{0, 12, 48}));
        QCOMPARE(s.wpis(3), (Wpis{0, 8, 48}));

        // 3/4 shows that the 8 was halved, so the 4 in 4/9 must have been halved too, giving 2/9.
        // The product is then 2·3 over 9·4.
        Sprawdzanie m(zadanie(M, "4/9", "3/8"));
        QCOMPARE(m.sprawdz(3, {0, 3, 4}).blad, Blad::Brak); // 8 cancelled by 2 against 4
        QCOMPARE(m.wpis(2), (Wpis{0, 2, 9}));
        QCOMPARE(m.sprawdz(4, {0, 6, 36}).blad, Blad::Brak);

        Sprawdzanie p(zadanie(M, "4/9", "3/8"));
        QCOMPARE(p.sprawdz(4, {0, 2, 12}).blad, Blad::Brak);
        // The checker has to find a cancelling whose product is 2/12. The checks below leave just
        // 2/3 and 1/4: 2 does not divide 3, so it belongs to the first numerator, and 12 splits
        // into a divisor of 9 and one of 8 as 3·4.
        const Wpis a = p.wpis(2), b = p.wpis(3);
        QCOMPARE(a.l * b.l, 2);
        QCOMPARE(a.m * b.m, 12);
        // The products checked before are not zero, so none of these divisors is.
        QVERIFY(4 % a.l == 0 && 9 % a.m == 0 && 3 % b.l == 0 && 8 % b.m == 0);

        // The final answer alone, typed into the last slot, completes the chain.
        Sprawdzanie w(zadanie(D, "1/3", "1/4"));
        QCOMPARE(w.sprawdz(6, {0, 7, 12}).blad, Blad::Brak);
        QVERIFY(w.gotowe());
        QCOMPARE(w.wpis(5), (Wpis{0, 7, 12}));
    }

    // "Pokaż krok": the right entry and one line of why.
    void pokaz_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("kratka");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("why");
        // The lines of why are compared character by character, including the "·" and the "−",
        // which is not a hyphen.
        QTest::newRow("improper") << D << "2 1/3"
                                  << "1/4" << 0 << "7/3" << QStringLiteral("2·3 + 1 = 7, więc 7/3");
        QTest::newRow("no whole part")
            << D << "1/3"
            << "1/4" << 1 << "1/4" << QStringLiteral("Nie ma całości, więc 1/4 zostaje.");
        QTest::newRow("common denominator")
            << D << "1/3"
            << "1/4" << 2 << "4/12" << QStringLiteral("12 : 3 = 4, więc 1·4 / 3·4");
        QTest::newRow("combined") << O << "1/3"
                                  << "1/4" << 4 << "1/12"
                                  << QStringLiteral("4 − 3 = 1, mianownik 12 zostaje.");
        QTest::newRow("cancelled")
            << M << "4/9"
            << "3/8" << 2 << "1/3" << QStringLiteral("4 : 4 = 1 i 9 : 3 = 3");
        QTest::newRow("nothing to cancel") << M << "2/7"
                                           << "3/5" << 2 << "2/7"
                                           << QStringLiteral("Tu nic się nie skraca, więc 2/7 "
                                                             "zostaje.");
        QTest::newRow("turned over")
            << Z << "2/3"
            << "4/5" << 2 << "5/4" << QStringLiteral("Dzielnik 4/5 odwrócony to 5/4.");
        // The division chain has no cancelling slots, so the step shown is the full product 10/12,
        // and reducing it is left to the next slot.
        QTest::newRow("product") << Z << "2/3"
                                 << "4/5" << 3 << "10/12" << QStringLiteral("2·5 = 10 i 3·4 = 12");
        QTest::newRow("reduced") << S << "12/16"
                                 << "" << 0 << "3/4"
                                 << QStringLiteral("12 i 16 dzielą się przez 4, więc 3/4");
        QTest::newRow("whole part")
            << S << "43/2"
            << "" << 1 << "21 1/2" << QStringLiteral("43 : 2 = 21 reszty 1");
    }

    void pokaz() {
        QFETCH(int, dzialanie);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, kratka);
        QFETCH(QString, entry);
        QFETCH(QString, why);
        Sprawdzanie s(zadanie(dzialanie, x, y));
        s.wypelnij(kratka);
        // 99/98 fits none of the listed mistakes in any row. It leaves the slot open, so the step
        // is shown after a failed try, as for a pupil who is stuck.
        QCOMPARE(s.sprawdz(kratka, {0, 99, 98}).blad, Blad::Neutralny);
        QCOMPARE(s.pokaz(kratka), why);
        QCOMPARE(s.wpis(kratka), wpis(entry));
        QCOMPARE(s.przyjete(), kratka + 1);
        // The slots filled by wypelnij do not count as shown, just the one asked for.
        QCOMPARE(s.pokazane(), 1);
    }

    // Of seven slots, three are worked beforehand, so four count as steps. Slots 3 and 6 are right
    // at the first try, slot 4 at the second, and slot 5 is shown.
    void podsumowanie() {
        Sprawdzanie s(zadanie(D, "1/3", "1/4"));
        s.wypelnij(3); // the faded part: worked before the pupil begins
        QCOMPARE(s.sprawdz(3, {0, 3, 12}).blad, Blad::Brak);
        QCOMPARE(s.sprawdz(4, {0, 8, 12}).blad, Blad::Neutralny);
        QCOMPARE(s.sprawdz(4, {0, 7, 12}).blad, Blad::Brak);
        s.pokaz(5);
        QCOMPARE(s.sprawdz(6, {0, 7, 12}).blad, Blad::Brak);
        // The namespace is needed: inside this slot the bare name would find the slot itself and
        // not the function.
        QCOMPARE(cwiczenia::podsumowanie(s),
                 QStringLiteral("Kroki: 4, za pierwszym razem: 2, podpowiedzi: 0, pokazane: 1."));
    }

    // A checker is made only where the whole chain fits in 32 bits on every
    // valid path's largest numbers; where it is made, the largest path can
    // be worked to its end: a multiplication with nothing cancelled, a sum
    // over the largest common denominator.
    void lancuch_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("miesci");
        // 63994/78 times 69268/78: the numerators alone multiply to more than 4.4 thousand
        // million, past 2147483647.
        QTest::newRow("a product of the limits") << M << "750 5494/78"
                                                 << "817 5542/78" << false;
        QTest::newRow("999 1/100 squared") << M << "999 1/100"
                                           << "999 1/100" << false;
        // 463 40/100 is 46340/100, and 46340² = 2147395600 is within 2147483647. The next row's
        // 46341² = 2147488281 is not.
        QTest::newRow("the largest square that fits") << M << "463 40/100"
                                                      << "463 40/100" << true;
        QTest::newRow("one more") << M << "463 41/100"
                                  << "463 41/100" << false;
        QTest::newRow("the largest sum of the limits") << D << "999 9999/100"
                                                       << "999 9999/100" << true;
        // The common denominator 46340·46341 = 2147441940 would still fit, but the first numerator
        // over it, 92679·46341, would not.
        QTest::newRow("a difference over large denominators") << O << "1 46339/46340"
                                                              << "1/46341" << false;
        QTest::newRow("a quotient of the limits") << Z << "999 9999/100"
                                                  << "1/100" << true;
        // Turning over 1/46341 gives 46341², just past the limit.
        QTest::newRow("a quotient past 32 bits") << Z << "46341/1"
                                                 << "1/46341" << false;
        QTest::newRow("the largest reduction") << S << "2147483646/2147483647"
                                               << "" << true;
    }
    void lancuch() {
        QFETCH(int, dzialanie);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, miesci);
        const Zadanie z = zadanie(dzialanie, x, y);
        QCOMPARE(lancuchSieMiesci(z), miesci);
        if (!miesci) {
            // The braces matter: Sprawdzanie(z) standing as a statement would declare a new
            // variable named z instead of making a checker from this exercise.
            QVERIFY_THROWS_EXCEPTION(rachunek::EIntOverflow, Sprawdzanie{z});
            return;
        }
        Sprawdzanie s(z);
        // For a reduction these two slots are the whole chain; for the others they are the two
        // numbers as improper fractions, or for division the same before the turning over.
        s.wypelnij(2);
        const auto& k = s.wpis(0);
        const auto& l = s.wpis(1);
        if (Dzialanie(dzialanie) == Dzialanie::Mnozenie) {
            // The improper fractions are entered again as they are, with nothing cancelled, so the
            // product has the largest numbers this exercise can give.
            QCOMPARE(s.sprawdz(2, k).blad, Blad::Brak);
            QCOMPARE(s.sprawdz(3, l).blad, Blad::Brak);
        } else if (dodawanie(dzialanie)) {
            // This D is the common denominator and hides the constant for addition. It is a
            // multiple of k.m, so the division below is exact and the entry keeps the value of the
            // first number.
            const std::int32_t D = s.mianownikDo();
            QCOMPARE(s.sprawdz(2, {0, k.l * (D / k.m), D}).blad, Blad::Brak);
        }
        // The remaining steps are worked by the checker itself on the path just chosen; an
        // overflow in any of them would show up here.
        for (int j = s.przyjete(); j < s.liczba(); ++j)
            QVERIFY(!s.pokaz(j).isEmpty());
        QVERIFY(s.gotowe());
    }

    // The levels' caps: exercises the levels drew before them, refused now,
    // beside ones just within them.
    void poziomy_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<int>("poziom");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("bierze");
        // 26 and 29 share no factor, so the least common denominator is 26·29 = 754.
        QTest::newRow("level 5, common denominator 754") << D << 5 << "2 1/26"
                                                         << "1 2/29" << false;
        QTest::newRow("level 5, common denominator 570") << D << 5 << "1 1/30"
                                                         << "2 1/19" << false;
        QTest::newRow("level 5, within 100") << D << 5 << "2 1/10"
                                             << "1 3/20" << true;
        QTest::newRow("level 3, common denominator 132") << D << 3 << "1/11"
                                                         << "1/12" << false;
        // 5·7 = 35, one under the cap; the row above has 11·12 = 132.
        QTest::newRow("level 3, within 36") << D << 3 << "1/5"
                                            << "1/7" << true;
        // 47/12 · 17/7 = 799/84 before any reducing; the accepted row below gives 5/2 · 10/3 =
        // 50/6.
        QTest::newRow("multiplication level 3, 799/84") << M << 3 << "3 11/12"
                                                        << "2 3/7" << false;
        QTest::newRow("multiplication level 3, within 144") << M << 3 << "2 1/2"
                                                            << "3 1/3" << true;
        // 2 2/4 and the 2 1/2 of the next row are equal in value, so the form of the number
        // decides, not its size.
        QTest::newRow("unreduced 2 2/4") << D << 4 << "2 2/4"
                                         << "1 1/5" << false;
        QTest::newRow("reduced 2 1/2") << D << 4 << "2 1/2"
                                       << "1 1/5" << true;
        QTest::newRow("unreduced 4 4/8") << M << 4 << "4 4/8"
                                         << "2 1/3" << false;
        QTest::newRow("reduced 4 1/2") << M << 4 << "4 1/2"
                                       << "2 1/3" << true;
    }
    void poziomy() {
        QFETCH(int, dzialanie);
        QFETCH(int, poziom);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, bierze);
        Zadanie z = zadanie(dzialanie, x, y);
        // zadanie sets level 0, so the row's level must be put in before the generator is asked.
        z.poziom = poziom;
        QCOMPARE(Generator::nadajeSie(z), bierze);
    }

    // What the window refuses before a checker is made.
    void odmowy() {
        // 1/4 − 1/3 would be below zero, and the next exercise has a zero numerator; both are
        // refused as unfit exercises and not as overflows.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Sprawdzanie(zadanie(O, "1/4", "1/3")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Sprawdzanie(zadanie(D, "0/4", "1/3")));
        // The improper form already overflows: 99999·99999 + 1 is nearly ten thousand million,
        // before anything is multiplied.
        QVERIFY_THROWS_EXCEPTION(rachunek::EIntOverflow,
                                 Sprawdzanie(zadanie(M, "99999 1/99999", "99999 1/99998")));
    }
};

// No application object is made, so a test added here cannot use widgets or an event loop.
QTEST_APPLESS_MAIN(TestCwiczenia)
#include "tst_cwiczenia.moc"
