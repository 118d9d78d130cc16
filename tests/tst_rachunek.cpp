// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic core alone, with no application object and no widget: each
// step's chain run on plain values and judged step by step against the
// 128-bit model (wyrocznia/SedziaRachunku.h), for random operands of every
// operation, and the steps' rules where they are easy to get wrong. The
// whole calculation worked at once (rachunek::oblicz) must reach the same
// chain and end at the same step.

#include "rachunek/Kroki.h"
#include "rachunek/Obliczenie.h"
#include "rachunek/Wyjatki.h"
#include "wyrocznia/SedziaRachunku.h"

#include <QCoreApplication>
#include <QTest>
#include <map>
#include <random>

namespace {

using wyrocznia::Dzialanie;
using wyrocznia::Koniec;

// Mostly small numbers, some at the limits of 32 bits or of their square
// roots, some anywhere, a fifth of them negative. Draws use the generator's
// raw output, which the standard fixes.
class Liczby {
public:
    // The seed fixes the whole sequence, so a run can be repeated exactly. Adding, removing or
    // reordering draws changes every operand that follows.
    explicit Liczby(std::uint32_t seed) : m_random(seed) {}

    // The first draw picks a band and a later one the sign. The value is held in 64 bits because
    // 2147483648, and the negation of INT32_MIN, do not fit in 32.
    std::int32_t next() {
        // 46340 squared is 2147395600 and fits in 32 bits; 46341 squared is 2147488281 and does
        // not. 2147483648 becomes INT32_MIN when negated and is clamped to 2147483647 otherwise.
        static constexpr std::int64_t kNearLimits[] = {
            2147483647, 2147483646, 1073741824, 1073741823, 2147483648, 65536,
            65535,      46341,      46340,      32768,      1836311903, 1134903170};
        // The thresholds below are cumulative: 60, 20, 10, 5 and 5 percent.
        const std::uint32_t kind = draw(100);
        std::int64_t v;
        if (kind < 60)
            v = draw(13);
        else if (kind < 80)
            v = draw(1000);
        else if (kind < 90)
            v = draw(100000);
        else if (kind < 95)
            v = kNearLimits[draw(std::size(kNearLimits))];
        else
            v = std::int32_t(m_random());
        // In the last band the value may already be negative, and then this turns it positive.
        if (draw(100) < 20)
            v = -v;
        return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    }

private:
    // A plain remainder is used because the algorithm of std::uniform_int_distribution is left to
    // each library and would give other operands elsewhere. bound must not be 0.
    std::uint32_t draw(std::uint32_t bound) { return m_random() % bound; }
    std::mt19937 m_random;
};

// The order must follow the values of Op: randomChains() uses the same number as the index here
// and as the operation.
const char* const kNazwy[] = {"addition", "subtraction", "multiplication", "division", "reduction"};

// The error a call raises, by its message as the pupil reads it in the C
// locale; "" when it gives a value.
template <class F> QString blad(F&& f) {
    // Only rachunek::Error and types derived from it are turned into text; any other exception
    // leaves this function. The value that f returns is dropped, so a caller who wants it must
    // store it inside f.
    try {
        f();
    } catch (const rachunek::Error& e) {
        return e.message();
    }
    return {};
}

// The model's name of the step of kind r.
const char* nazwaKroku(rachunek::RodzajKroku r, bool redukcja) {
    using R = rachunek::RodzajKroku;
    switch (r) {
    case R::Niewlasciwy1:
        return "DoNiewlasciwego 1 to 3";
    case R::Niewlasciwy2:
        return "DoNiewlasciwego 2 to 4";
    case R::WspolnyMianownik:
        return "SprowadzDoWspolnego 3, 4 to 5, 6";
    case R::NaKrzyz:
        return "SkrocNaKrzyz 3, 4 to 5, 6";
    case R::Odwrocenie:
        return "division's copy of 3 to 5, Odwroc 4 to 6";
    case R::Suma:
        return "DodajLiczniki 5, 6 to 7";
    case R::Roznica:
        return "OdejmijLiczniki 5, 6 to 7";
    case R::Iloczyn:
        return "PomnozUlamki 5, 6 to 7";
    case R::Skrocenie:
        return redukcja ? "Skroc 1 to 2" : "Skroc 7 to 8";
    case R::Calosci:
        return redukcja ? "WylaczCalosci 2 to 2" : "WylaczCalosci 8 to 9";
    case R::SumaCalosci:
    case R::Przeniesienie:
    case R::Pozyczka:
    case R::RoznicaOsobno:
    case R::WynikMieszany:
        break; // the main window works by the improper fractions alone
    }
    return "?";
}

QString koniec(const wyrocznia::Werdykt& w) {
    return w.koniec == Koniec::Wynik
               ? QStringLiteral("completed")
               : QStringLiteral("%1 at %2")
                     .arg(QLatin1String(wyrocznia::nazwa(w.koniec)), QLatin1String(w.krok));
}

// Where rachunek::oblicz on a and b parts from the judged step-by-step chain
// w: its ending and its fractions where the page's controls hold them. Empty
// when they agree; the subtraction's comparison, which the window makes
// before the chain, is not the calculation's.
QString rozniOblicz(Dzialanie op, const wyrocznia::Trojka& a, const wyrocznia::Trojka& b,
                    const wyrocznia::Werdykt& w) {
    if (w.koniec == Koniec::Odmowa || qstrcmp(w.krok, "Wiekszy 1, 2") == 0)
        return {};
    const rachunek::Obliczenie o = rachunek::oblicz(op, wyrocznia::rdzen(a), wyrocznia::rdzen(b));
    const bool redukcja = op == Dzialanie::Skracanie;
    wyrocznia::Stan s{};
    s[0] = a;
    if (redukcja)
        s[0].c = 0;
    else
        s[1] = b;
    std::size_t numer = redukcja ? 1 : 2;
    for (const rachunek::Krok& k : o.kroki) {
        const bool para = rachunek::dajePare(k.rodzaj);
        s[numer] = wyrocznia::trojka(k.wynik);
        if (para)
            s[numer + 1] = wyrocznia::trojka(k.drugi);
        if (!redukcja)
            numer += para ? 2 : 1;
    }
    QString got = QStringLiteral("completed");
    if (o.blad) {
        const Koniec k = o.blad->blad == rachunek::Blad::DzieleniePrzezZero
                             ? Koniec::DzieleniePrzez0
                             : Koniec::Przepelnienie;
        const rachunek::RodzajKroku r = rachunek::rodzajeKrokow(op).at(std::size_t(o.blad->krok));
        got = QStringLiteral("%1 at %2")
                  .arg(QLatin1String(wyrocznia::nazwa(k)), QLatin1String(nazwaKroku(r, redukcja)));
    }
    if (got != koniec(w))
        return QStringLiteral("oblicz ends %1, the steps %2").arg(got, koniec(w));
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != w.stan[i])
            return QStringLiteral("oblicz gives %1 for control %2, the steps %3")
                .arg(wyrocznia::tekst(s[i]))
                .arg(i + 1)
                .arg(wyrocznia::tekst(w.stan[i]));
    return {};
}

} // namespace

// Lets a Trojka be a test data column. It has to stand at global scope, ahead of the addColumn and
// QFETCH calls that use the type.
Q_DECLARE_METATYPE(wyrocznia::Trojka)

class TestRachunek : public QObject {
    Q_OBJECT
private slots:
    void noApplication();
    void randomChains();
    void steps_data();
    void steps();
    void decidedChains_data();
    void decidedChains();
};

// The point of the core: none of it needs, or makes, an application object.
void TestRachunek::noApplication() {
    // Checked before and after the call: first that the test's own main made no application
    // object, then that raising and translating an error made none.
    QVERIFY(!QCoreApplication::instance());
    QCOMPARE(blad([] { rachunek::Skroc({0, 1, 0}); }), QStringLiteral("Division by zero"));
    QVERIFY(!QCoreApplication::instance());
}

void TestRachunek::randomChains() {
    constexpr int kChains = 200000;
    Liczby liczby(20240611);
    std::array<std::map<Koniec, int>, 5> endings;
    QStringList faults;
    for (int n = 0; n < kChains; ++n) {
        const Dzialanie op = Dzialanie(n % 5);
        wyrocznia::Trojka a, b;
        // Whole parts are small more often: a large one overflows nearly every
        // calculation at its first step.
        a.c = n % 3 ? liczby.next() % 20 : liczby.next();
        a.l = liczby.next();
        a.m = liczby.next();
        b.c = n % 3 ? liczby.next() % 20 : liczby.next();
        b.l = liczby.next();
        b.m = liczby.next();
        const wyrocznia::Werdykt w = wyrocznia::sedzia(op, a, b);
        ++endings[n % 5][w.koniec];
        const QString blad = w.blad.isEmpty() ? rozniOblicz(op, a, b, w) : w.blad;
        if (!blad.isEmpty() && faults.size() < 10)
            faults << QStringLiteral("#%1 %2 of %3 and %4: %5")
                          .arg(n)
                          .arg(QLatin1String(kNazwy[n % 5]), wyrocznia::tekst(a),
                               wyrocznia::tekst(b), blad);
    }
    for (int op = 0; op < 5; ++op) {
        QStringList counts;
        for (const auto& [koniec, times] : endings[op])
            counts
                << QStringLiteral("%1 %2").arg(QLatin1String(wyrocznia::nazwa(koniec))).arg(times);
        qInfo("%s: %s", kNazwy[op], qPrintable(counts.join(QStringLiteral("; "))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // Every ending must be reached, and a good share must complete.
    for (int op = 0; op < 5; ++op) {
        QVERIFY2(endings[op][Koniec::Wynik] * 10 >= kChains / 5, kNazwy[op]);
        QVERIFY2(endings[op][Koniec::DzieleniePrzez0] > 0, kNazwy[op]);
        QVERIFY2(endings[op][Koniec::Przepelnienie] > 0, kNazwy[op]);
    }
    QVERIFY(endings[int(Dzialanie::Odejmowanie)][Koniec::Odmowa] > 0);
}

// Single steps on plain values, worked by hand: what each gives, or the error
// it raises.
void TestRachunek::steps_data() {
    // Each row carries its call as a closure, so the step runs, and may raise, in steps() and not
    // while the table is built.
    QTest::addColumn<std::function<QString()>>("krok");
    QTest::addColumn<QString>("wynik");
    using namespace rachunek;
    // All three fields are shown, so a whole part that a step should have cleared is seen as well.
    const auto t = [](const Ulamek& u) {
        return QStringLiteral("%1 %2/%3").arg(u.Calosc).arg(u.Licznik).arg(u.Mianownik);
    };
    const auto n = [](std::int32_t v) { return QString::number(v); };
    using F = std::function<QString()>;
    QTest::newRow("NWD(12, 8)") << F([=] { return n(NWD(12, 8)); }) << "4";
    // The sign is not normalised: the divisor comes out negative here, and reducing by such a
    // divisor flips both signs.
    QTest::newRow("NWD(4, -6)") << F([=] { return n(NWD(4, -6)); }) << "-2";
    QTest::newRow("NWD(-3, 0)") << F([=] { return n(NWD(-3, 0)); }) << "-3";
    QTest::newRow("NWD(0, 4)") << F([=] { return n(NWD(0, 4)); }) << "4";
    QTest::newRow("NWD(0, 0)") << F([=] { return n(NWD(0, 0)); }) << "Division by zero";
    // The quotient would be 2147483648, one past the largest int32. C++ leaves both / and %
    // undefined for this pair, so it has to be caught before dividing.
    QTest::newRow("NWD(MIN, -1)") << F([=] { return n(NWD(INT32_MIN, -1)); }) << "Integer overflow";
    QTest::newRow("NWW(4, 6)") << F([=] { return n(NWW(4, 6)); }) << "12";
    QTest::newRow("NWW(-4, 6)") << F([=] { return n(NWW(-4, 6)); }) << "12";
    QTest::newRow("NWW(1, 1)") << F([=] { return n(NWW(1, 1)); }) << "1";
    QTest::newRow("NWW(2, 2)") << F([=] { return n(NWW(2, 2)); }) << "2";
    QTest::newRow("NWW(0, 3)") << F([=] { return n(NWW(0, 3)); }) << "Division by zero";
    // The two are coprime, so the multiple is their product, 4295032832.
    QTest::newRow("NWW(65536, 65537)")
        << F([=] { return n(NWW(65536, 65537)); }) << "Integer overflow";
    // 12 * 16 + 8 = 200, and the whole part becomes 0.
    QTest::newRow("improper 12 8/16") << F([=] {
        return t(DoNiewlasciwego({12, 8, 16}));
    }) << "0 200/16";
    QTest::newRow("common 200/16, 12/2") << F([=] {
        const Para p = SprowadzDoWspolnego({0, 200, 16}, {0, 12, 2});
        return t(p.a) + u',' + t(p.b);
    }) << "0 200/16,0 96/16";
    // 5 and 7 vanish from the result, so mixed numbers must go through DoNiewlasciwego first.
    QTest::newRow("whole parts are not read") << F([=] {
        const Para p = SprowadzDoWspolnego({5, 1, 2}, {7, 1, 3});
        return t(p.a) + u',' + t(p.b);
    }) << "0 3/6,0 2/6";
    QTest::newRow("add 200/16, 96/16") << F([=] {
        return t(DodajLiczniki({0, 200, 16}, {0, 96, 16}));
    }) << "0 296/16";
    // 2147483647 - (-1) is 2147483648, one too many.
    QTest::newRow("subtract 2^31") << F([=] {
        return t(OdejmijLiczniki({0, INT32_MAX, 2}, {0, -1, 2}));
    }) << "Integer overflow";
    QTest::newRow("reduce 296/16") << F([=] { return t(Skroc({3, 296, 16})); }) << "0 37/2";
    QTest::newRow("reduce 0/4") << F([=] { return t(Skroc({0, 0, 4})); }) << "0 0/1";
    QTest::newRow("reduce 6/-4") << F([=] { return t(Skroc({0, 6, -4})); }) << "0 3/-2";
    // 37 = 18 * 2 + 1. The 9 is overwritten, not added to.
    QTest::newRow("whole part of 37/2, the old one replaced") << F([=] {
        return t(WylaczCalosci({9, 37, 2}));
    }) << "18 1/2";
    // Division truncates toward zero, so the whole part is -1 and not -2, and the remainder keeps
    // the minus.
    QTest::newRow("whole part of -3/2") << F([=] {
        return t(WylaczCalosci({0, -3, 2}));
    }) << "-1 -1/2";
    // 4 and 8 are divided by 4, 3 and 9 by 3: each numerator goes with the other fraction's
    // denominator.
    QTest::newRow("cross-cancel 4/9 by 3/8") << F([=] {
        const Para p = SkrocNaKrzyz({0, 4, 9}, {0, 3, 8});
        return t(p.a) + u',' + t(p.b);
    }) << "0 1/3,0 1/2";
    QTest::newRow("multiply 65536 by 32768") << F([=] {
        return t(PomnozUlamki({0, 65536, 1}, {0, 32768, 1}));
    }) << "Integer overflow";
    QTest::newRow("turn over 3/4") << F([=] { return t(Odwroc({2, 3, 4})); }) << "0 4/3";
    QTest::newRow("1 1/2 > 1 2/4") << F([=] { return n(Wiekszy({1, 1, 2}, {1, 2, 4})); }) << "0";
    QTest::newRow("1 1/2 > 1 1/3") << F([=] { return n(Wiekszy({1, 1, 2}, {1, 1, 3})); }) << "1";
    // The cross products, M * (M - 2) and (M - 1) * (M - 1) with M = INT32_MAX, differ by just 1.
    // A double could not tell them apart, so the comparison needs exact 64-bit products.
    QTest::newRow("just above, near 2^62") << F([=] {
        return n(Wiekszy({0, INT32_MAX, INT32_MAX - 1}, {0, INT32_MAX - 1, INT32_MAX - 2}));
    }) << "0";
    QTest::newRow("zero denominator compared") << F([=] {
        return n(Wiekszy({1, 1, 0}, {1, 1, 2}));
    }) << "Division by zero";
}

void TestRachunek::steps() {
    QFETCH(std::function<QString()>, krok);
    QFETCH(QString, wynik);
    QString got;
    // got is assigned only if the step returns; otherwise the message takes its place in the
    // comparison.
    const QString error = blad([&] { got = krok(); });
    QCOMPARE(error.isEmpty() ? got : error, wynik);
}

// Whole chains on the core where the judge's rules are easy to get wrong,
// many of them on negative values, which the window refuses but the steps
// take. The results compare values, not signs: NWD keeps its own sign rules,
// so 6/-4 reduces to 3/-2 and a numerator 0 may stand over -1.
void TestRachunek::decidedChains_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<wyrocznia::Trojka>("a");
    QTest::addColumn<wyrocznia::Trojka>("b");
    QTest::addColumn<QString>("koniec");
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("stan"); // the core's control `numer` afterwards
    using T = wyrocznia::Trojka;
    const int add = int(Dzialanie::Dodawanie), sub = int(Dzialanie::Odejmowanie),
              mul = int(Dzialanie::Mnozenie), div = int(Dzialanie::Dzielenie),
              red = int(Dzialanie::Skracanie);
    constexpr std::int32_t kMin = INT32_MIN;
    // -1073741825 * 2 is checked before 2 is added back.
    QTest::newRow("C*M before L") << add << T{-1073741825, 2, 2} << T{0, 1, 2}
                                  << "overflow at DoNiewlasciwego 1 to 3" << 3 << "(0, 0, 0)";
    QTest::newRow("-2^31-1 improper") << add << T{-1, kMin, 1} << T{0, 1, 2}
                                      << "overflow at DoNiewlasciwego 1 to 3" << 3 << "(0, 0, 0)";
    QTest::newRow("NWW(1, 1) is 1")
        << add << T{3, 1, 1} << T{4, 1, 1} << "completed" << 7 << "(0, 9, 1)";
    QTest::newRow("NWW of a zero")
        << add << T{1, 1, 0} << T{0, 1, 2} << "division by zero at SprowadzDoWspolnego 3, 4 to 5, 6"
        << 3 << "(0, 1, 0)";
    QTest::newRow("difference 2^31")
        << sub << T{0, INT32_MAX, 2} << T{0, -1, 2} << "overflow at OdejmijLiczniki 5, 6 to 7" << 6
        << "(0, -1, 2)";
    QTest::newRow("equal numbers subtract to 0")
        << sub << T{1, 1, 2} << T{1, 2, 4} << "completed" << 9 << "(0, 0, 1)";
    QTest::newRow("a smaller first number")
        << sub << T{1, 1, 3} << T{1, 1, 2} << "refused at the comparison" << 3 << "(0, 0, 0)";
    QTest::newRow("comparison of a zero denominator")
        << sub << T{1, 1, 0} << T{0, 1, 2} << "division by zero at Wiekszy 1, 2" << 3
        << "(0, 0, 0)";
    QTest::newRow("NWD(MIN, -1) cross")
        << mul << T{0, kMin, 1} << T{0, 1, -1} << "overflow at SkrocNaKrzyz 3, 4 to 5, 6" << 5
        << "(0, 0, 0)";
    QTest::newRow("product -2^31")
        << mul << T{0, -65536, 1} << T{0, 32768, 1} << "completed" << 9 << "(-2147483648, 0, 1)";
    QTest::newRow("NWD(MIN, -1) reducing")
        << div << T{0, kMin, 1} << T{0, -1, 1} << "overflow at Skroc 7 to 8" << 7
        << "(0, -2147483648, -1)";
    QTest::newRow("NWD(-3, 0) is -3")
        << red << T{0, -3, 0} << T{} << "division by zero at WylaczCalosci 2 to 2" << 2
        << "(0, 1, 0)";
    QTest::newRow("MIN reduced") << red << T{0, kMin, 1} << T{} << "completed" << 2
                                 << "(-2147483648, 0, 1)";
    QTest::newRow("0/5 reduced") << red << T{0, 0, 5} << T{} << "completed" << 2 << "(0, 0, 1)";
    QTest::newRow("6/-4") << red << T{0, 6, -4} << T{} << "completed" << 2 << "(-1, 1, -2)";
    QTest::newRow("-6/4") << red << T{0, -6, 4} << T{} << "completed" << 2 << "(-1, 1, -2)";
    QTest::newRow("-6/-4") << red << T{0, -6, -4} << T{} << "completed" << 2 << "(1, 1, 2)";
    QTest::newRow("12/4") << red << T{0, 12, 4} << T{} << "completed" << 2 << "(3, 0, 1)";
    QTest::newRow("-3/3") << red << T{0, -3, 3} << T{} << "completed" << 2 << "(-1, 0, -1)";
}

void TestRachunek::decidedChains() {
    QFETCH(int, op);
    QFETCH(wyrocznia::Trojka, a);
    QFETCH(wyrocznia::Trojka, b);
    QFETCH(QString, koniec);
    QFETCH(int, numer);
    QFETCH(QString, stan);
    const wyrocznia::Werdykt w = wyrocznia::sedzia(Dzialanie(op), a, b);
    QCOMPARE(w.blad, QString());
    QCOMPARE(::koniec(w), koniec);
    QCOMPARE(wyrocznia::tekst(w.stan[std::size_t(numer - 1)]), stan);
    QCOMPARE(rozniOblicz(Dzialanie(op), a, b, w), QString());
}

// A main without an application object; QTEST_MAIN would create one and make noApplication() fail.
QTEST_APPLESS_MAIN(TestRachunek)
#include "tst_rachunek.moc"
