// SPDX-License-Identifier: GPL-3.0-or-later
// About 100,000 random calculations from a fixed seed, all five operations,
// each judged by wyrocznia/Wyrocznia.h, which works every step out again apart
// from the program: the ending (the zero test, the conversion error and its
// message, the refusal of a negative operand, the subtraction's refusal,
// "Integer overflow" at the step where it belongs, or completion; never
// "Division by zero"), what every
// fraction control holds afterwards (a failing step writes nothing, and the
// pages keep their values from one calculation to the next, as on the
// window), and for a completed calculation a result equal to the exact
// fraction, reduced, with a numerator smaller than its denominator.

#include "TestMain.h"
#include "wyrocznia/StronaTestowa.h"
#include "wyrocznia/Wyrocznia.h"

#include <array>
#include <map>
#include <random>
#include <string_view>

namespace {

// Operand texts of the kinds a pasting pupil produces: mostly small numbers,
// some near the limits of 32 bits or of their square roots, zeros written as
// "00", signs and a few negative numbers, every hexadecimal prefix, leading
// spaces, and now and then a text the conversion refuses. Draws use the generator's raw output,
// which the standard fixes, not its distributions, which it leaves to the library.
class Teksty {
public:
    explicit Teksty(std::uint32_t seed) : m_random(seed) {}

    // Whole parts are small more often: a large one overflows nearly every
    // calculation at its first step.
    QString next(bool wholePart) { return text(value(wholePart)); }

private:
    std::uint32_t draw(std::uint32_t bound) { return m_random() % bound; }

    std::int64_t value(bool wholePart) {
        static constexpr std::int64_t kNearLimits[] = {
            2147483647, 2147483646, 1073741824, 1073741823, 2147483648, 65536,     65535,
            46341,      46340,      46339,      32768,      1836311903, 1134903170};
        const std::uint32_t kind = wholePart ? std::min(draw(100), draw(100)) : draw(100);
        std::int64_t v;
        if (kind < 55)
            v = draw(13);
        else if (kind < 75)
            v = draw(1000);
        else if (kind < 88)
            v = draw(100000);
        else if (kind < 94)
            v = kNearLimits[draw(std::size(kNearLimits))];
        else
            v = std::int32_t(m_random());
        return draw(100) < 4 ? -v : v;
    }

    QString text(std::int64_t v) {
        const std::uint32_t form = draw(100);
        if (v == 0 && form < 25)
            return QStringLiteral("0"); // the zero test's text
        if (v == 0 && form < 50)
            return draw(2) ? QStringLiteral("00") : QStringLiteral("000");
        if (form < 62)
            return QString::number(v);
        if (form < 67)
            return v >= 0 ? QStringLiteral("+") + QString::number(v) : QString::number(v);
        if (form < 72)
            return QString(qsizetype(1 + draw(3)), u' ') + QString::number(v);
        if (form < 86) {
            static const char* const kPrefixes[] = {"$", "x", "X", "0x", "0X"};
            const QString digits = QString::number(std::uint32_t(v), 16);
            return QLatin1String(kPrefixes[draw(5)]) + QString(qsizetype(draw(3)), u'0') +
                   (draw(2) ? digits.toUpper() : digits);
        }
        if (form < 98)
            return QString::number(v);
        static const char* const kRefused[] = {"", " ", "12a", "1 2", "--1", "-$10", "1.5", "$"};
        return QLatin1String(kRefused[draw(std::size(kRefused))]);
    }

    std::mt19937 m_random;
};

const char* const kNazwy[] = {"addition", "subtraction", "multiplication", "division", "reduction"};

} // namespace

class TestWlasnosci : public QObject {
    Q_OBJECT
private slots:
    void randomCalculations();
    void decidedEndings_data();
    void decidedEndings();
};

void TestWlasnosci::randomCalculations() {
    constexpr int kCalculations = 100000;
    Teksty teksty(20240611);
    std::array<std::unique_ptr<StronaTestowa>, 5> pages;
    for (int i = 0; i < 5; ++i)
        pages[i] = std::make_unique<StronaTestowa>(TDzialanie(i), QStringList{});

    using K = wyrocznia::Koniec;
    // How often each operation ended each way, and at which step.
    std::array<std::map<K, std::map<std::string_view, int>>, 5> endings;
    QStringList faults;
    for (int n = 0; n < kCalculations; ++n) {
        const int op = n % 5;
        const TDzialanie dzialanie = TDzialanie(op);
        QStringList texts;
        for (int i = 0; i < (dzialanie == TDzialanie::Skracanie ? 2 : 6); ++i)
            texts << teksty.next(dzialanie != TDzialanie::Skracanie && i % 3 == 0);
        const wyrocznia::Przebieg p = wyrocznia::oblicz(*pages[op], texts);
        const wyrocznia::Oczekiwanie e = wyrocznia::przewiduj(dzialanie, texts, p.przed);
        ++endings[op][e.koniec][e.krok];
        const QString fault = wyrocznia::sprawdz(dzialanie, e, p, *pages[op]);
        if (!fault.isEmpty() && faults.size() < 10)
            faults << QStringLiteral("#%1 %2 of \"%3\": %4")
                          .arg(n)
                          .arg(QLatin1String(kNazwy[op]), texts.join(QStringLiteral("\", \"")),
                               fault);
    }

    const auto count = [&](int op, K k) {
        int n = 0;
        for (const auto& [step, times] : endings[op][k])
            n += times;
        return n;
    };
    for (int op = 0; op < 5; ++op) {
        QStringList counts;
        for (const auto& [koniec, steps] : endings[op]) {
            QStringList where;
            if (steps.size() > 1)
                for (const auto& [step, times] : steps)
                    where << QStringLiteral("%1 %2")
                                 .arg(QLatin1String(step.data(), qsizetype(step.size())))
                                 .arg(times);
            counts << QStringLiteral("%1 %2%3")
                          .arg(QLatin1String(wyrocznia::nazwa(koniec)))
                          .arg(count(op, koniec))
                          .arg(where.isEmpty() ? QString()
                                               : QStringLiteral(" (%1)").arg(where.join(u", ")));
        }
        qInfo("%s: %s", kNazwy[op], qPrintable(counts.join(QStringLiteral("; "))));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // The texts must reach every way a calculation can end, and a good share
    // of each operation must complete, or the properties above say little.
    for (int op = 0; op < 5; ++op) {
        QVERIFY2(count(op, K::Wynik) * 10 >= kCalculations / 5, kNazwy[op]); // a tenth at least
        for (const K k : {K::TestZera, K::Konwersja, K::Ujemna})
            QVERIFY2(count(op, k) > 0, kNazwy[op]);
        // Reducing a fraction of positive numbers cannot overflow.
        if (op != int(TDzialanie::Skracanie))
            QVERIFY2(count(op, K::Przepelnienie) > 0, kNazwy[op]);
        // Zeros stop at the zero test and negative numbers are refused, so
        // no calculation of the window divides by zero.
        QVERIFY2(count(op, K::DzieleniePrzez0) == 0, kNazwy[op]);
    }
    QVERIFY(count(int(TDzialanie::Odejmowanie), K::Odmowa) > 0);
}

// The rules the judge holds the program to, worked by hand where they are
// easy to get wrong: the page first holds a completed calculation (12 8/16
// and 6 6/2, or 158/12), so a step that fails must leave the old values.
void TestWlasnosci::decidedEndings_data() {
    QTest::addColumn<int>("dzialanie");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("koniec");
    QTest::addColumn<int>("numer");
    QTest::addColumn<QString>("stan"); // control `numer` afterwards
    const int add = int(TDzialanie::Dodawanie), sub = int(TDzialanie::Odejmowanie),
              mul = int(TDzialanie::Mnozenie), div = int(TDzialanie::Dzielenie),
              red = int(TDzialanie::Skracanie);
    QTest::newRow("2^31 improper") << add << QStringList{"1", "2147483647", "1", "0", "1", "2"}
                                   << "overflow at DoNiewlasciwego 1 to 3" << 3 << "(0, 200, 16)";
    QTest::newRow("NWW(1, 1) is 1")
        << add << QStringList{"1", "1", "1", "1", "1", "1"} << "completed" << 5 << "(0, 2, 1)";
    QTest::newRow("NWW above 2^31-1")
        << add << QStringList{"0", "1", "65536", "0", "1", "65537"}
        << "overflow at SprowadzDoWspolnego 3, 4 to 5, 6" << 5 << "(0, 200, 16)";
    QTest::newRow("00 is zero") << add << QStringList{"1", "1", "00", "0", "1", "2"}
                                << "zero test at the zero test" << 1 << "(12, 8, 16)";
    QTest::newRow("sum 2^31") << add << QStringList{"0", "2147483647", "2", "0", "1", "2"}
                              << "overflow at DodajLiczniki 5, 6 to 7" << 7 << "(0, 344, 16)";
    QTest::newRow("equal numbers subtract to 0")
        << sub << QStringList{"1", "1", "2", "1", "2", "4"} << "completed" << 9 << "(0, 0, 1)";
    QTest::newRow("a smaller first number refused")
        << sub << QStringList{"1", "1", "3", "1", "1", "2"} << "refused at the comparison" << 1
        << "(1, 1, 3)";
    QTest::newRow("a negative operand refused, nothing written")
        << sub << QStringList{"0", "2147483647", "2", "0", "-1", "2"}
        << "negative refused at the negative operand" << 1 << "(12, 8, 16)";
    QTest::newRow("hexadecimal above 2^31-1 is negative")
        << mul << QStringList{"0", "$80000000", "1", "0", "1", "1"}
        << "negative refused at the negative operand" << 1 << "(5, 8, 16)";
    QTest::newRow("a bad text before a negative one")
        << mul << QStringList{"2", "x", "1", "-1", "1", "1"} << "conversion error at the conversion"
        << 1 << "(2, 8, 16)";
    QTest::newRow("product 2^31") << mul << QStringList{"0", "65536", "1", "0", "32768", "1"}
                                  << "overflow at PomnozUlamki 5, 6 to 7" << 7 << "(0, 396, 8)";
    QTest::newRow("2^31-1 throughout") << mul << QStringList{"0", "2147483647", "1", "0", "1", "1"}
                                       << "completed" << 9 << "(2147483647, 0, 1)";
    QTest::newRow("quotient 2^31") << div << QStringList{"0", "65536", "1", "0", "1", "32768"}
                                   << "overflow at PomnozUlamki 5, 6 to 7" << 7 << "(0, 176, 288)";
    QTest::newRow("reducing 2^31-1")
        << red << QStringList{"2147483647", "1"} << "completed" << 2 << "(2147483647, 0, 1)";
}

void TestWlasnosci::decidedEndings() {
    QFETCH(int, dzialanie);
    QFETCH(QStringList, texts);
    QFETCH(QString, koniec);
    QFETCH(int, numer);
    QFETCH(QString, stan);
    const TDzialanie op = TDzialanie(dzialanie);
    StronaTestowa page(op, {});
    const QStringList before = op == TDzialanie::Skracanie ? QStringList{"158", "12"}
                               : op == TDzialanie::Mnozenie || op == TDzialanie::Dzielenie
                                   ? QStringList{"5", "8", "16", "6", "6", "2"}
                                   : QStringList{"12", "8", "16", "6", "6", "2"};
    QCOMPARE(wyrocznia::oblicz(page, before).koniec, wyrocznia::Koniec::Wynik);

    const wyrocznia::Przebieg p = wyrocznia::oblicz(page, texts);
    const wyrocznia::Oczekiwanie e = wyrocznia::przewiduj(op, texts, p.przed);
    QCOMPARE(e.koniec == wyrocznia::Koniec::Wynik
                 ? QStringLiteral("completed")
                 : QStringLiteral("%1 at %2")
                       .arg(QLatin1String(wyrocznia::nazwa(e.koniec)), QLatin1String(e.krok)),
             koniec);
    QCOMPARE(wyrocznia::tekst(e.stan[std::size_t(numer - 1)]), stan);
    QCOMPARE(wyrocznia::sprawdz(op, e, p, page), QString());
}

FRAKCIK_TEST_MAIN(TestWlasnosci)
#include "tst_wlasnosci.moc"
