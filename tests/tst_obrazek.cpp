// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's picture: where each mark stands and what it says
// (exercise and step in, the marks out), the wholes-only line beyond the
// readable limit, the part marked for each slot kind, the spoken sentence,
// and the real control's pixels at pixel ratios 1 and 2.
//
// FRAKCIK_OBRAZKI=FOLDER writes the practice window with the picture of
// each operation there (docs/obrazek-*.png).

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "Obrazek.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "PrawyWpis.h"
#include "TestMain.h"
#include "cwiczenia/Generator.h"
#include "cwiczenia/Rysunek.h"
#include "platform/Jezyk.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <cmath>
#include <map>

using namespace cwiczenia;

namespace {

constexpr double kW = 596, kH = 110, kT = 13;

Zadanie zadanie(Dzialanie d, Liczba x, Liczba y = {}) {
    return {d, 1, x, y};
}

// "1 1/4@5/4": a point's label and its exact value.
QString opis(const Punkt& p) {
    const std::int64_t n = std::int64_t(p.wartosc.c) * p.wartosc.m + p.wartosc.l;
    return etykieta(p) + u'@' + QString::number(n) + u'/' + QString::number(p.wartosc.m);
}

Zadanie zOsobno(Zadanie z) {
    z.metoda = Metoda::CalosciOsobno;
    return z;
}

// "0PC 0-2/2*": a block's bar, whose (P, D, J the whole moved, W the parts
// left, _ empty), C whole units or U parts, X crossed out, from-to, pieces,
// * marked.
QString opis(const Klocek& k) {
    const char kto[] = {'_', 'P', 'D', 'W', '?', 'J'};
    return QString::number(k.pasek) + kto[int(k.czesc)] + (k.calosc ? u'C' : u'U') +
           (k.skreslony ? QStringLiteral("X") : QString()) + u' ' + napis(k.od) + u'-' +
           napis(k.po) + u'/' + QString::number(k.kawalki) +
           (k.wyrozniony ? QStringLiteral("*") : QString());
}

// What the value n/m should give, from the line's own origin and scale.
double miejsce(const Rysunek& r, std::int64_t n, std::int64_t m) {
    return r.lewy + double(n) / double(m) * r.skala;
}

// Ticks of one row never closer than the readable limit.
void odstepy(const Rysunek& r) {
    for (int rzad = 0; rzad < 3; ++rzad) {
        std::vector<double> x;
        for (const Kreska& k : r.kreski)
            if (k.rzad == rzad || (k.calosc && rzad == 2))
                x.push_back(k.x);
        std::sort(x.begin(), x.end());
        for (std::size_t i = 1; i < x.size(); ++i)
            QVERIFY2(x[i] - x[i - 1] >= kNajmniejszyOdstep - 1e-9,
                     qPrintable(QStringLiteral("row %1: ticks at %2 and %3")
                                    .arg(rzad)
                                    .arg(x[i - 1])
                                    .arg(x[i])));
    }
    // The bars' pieces too.
    for (const Klocek& k : r.klocki)
        QVERIFY2(k.kawalki == 1 || (k.x1 - k.x0) / k.kawalki >= kNajmniejszyOdstep - 1e-9,
                 qPrintable(opis(k)));
}

double wartosc(const Liczba& v) {
    return v.c + double(v.l) / v.m;
}

} // namespace

class TestObrazek : public QObject {
    Q_OBJECT

private slots:
    // Exercise and accepted slots in, the marked points out: each label,
    // each at its exact value times the scale, the wholes of the line, and
    // whether the parts are too fine to draw.
    void points_data() {
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("przyjete");
        QTest::addColumn<QStringList>("punkty");
        QTest::addColumn<int>("calych");
        QTest::addColumn<bool>("tylkoCalosci");
        const Dzialanie dod = Dzialanie::Dodawanie, odj = Dzialanie::Odejmowanie,
                        mno = Dzialanie::Mnozenie, dzi = Dzialanie::Dzielenie,
                        skr = Dzialanie::Skracanie;
        // Addition: the line to the next whole above the sum; the second
        // number below, the result once the pupil has it, in the pupil's form.
        QTest::newRow("3/4 + 1/2, nothing yet") << zadanie(dod, {0, 3, 4}, {0, 1, 2}) << 0
                                                << QStringList{"3/4@3/4", "1/2@1/2"} << 2 << false;
        QTest::newRow("3/4 + 1/2, over the common denominator")
            << zadanie(dod, {0, 3, 4}, {0, 1, 2}) << 4 << QStringList{"3/4@3/4", "2/4@1/2"} << 2
            << false;
        QTest::newRow("3/4 + 1/2, the sum")
            << zadanie(dod, {0, 3, 4}, {0, 1, 2}) << 5
            << QStringList{"3/4@3/4", "2/4@1/2", "5/4@5/4"} << 2 << false;
        QTest::newRow("3/4 + 1/2, done")
            << zadanie(dod, {0, 3, 4}, {0, 1, 2}) << 7
            << QStringList{"3/4@3/4", "2/4@1/2", "1 1/4@5/4"} << 2 << false;
        QTest::newRow("1 2/3 + 1/3: a whole sum ends the line at it")
            << zadanie(dod, {1, 2, 3}, {0, 1, 3}) << 7 << QStringList{"5/3@5/3", "1/3@1/3", "2@2/1"}
            << 2 << false;
        QTest::newRow("improper operands: the pupil's improper fraction")
            << zadanie(dod, {12, 8, 16}, {6, 6, 2}) << 1
            << QStringList{"200/16@200/16", "6 6/2@18/2"} << 22 << true;
        QTest::newRow("largest own exercise: wholes and points only")
            << zadanie(dod, {999, 9999, 100}, {999, 9999, 100}) << 0
            << QStringList{"999 9999/100@109899/100", "999 9999/100@109899/100"} << 2198 << true;
        QTest::newRow("fine parts: wholes and points only")
            << zadanie(dod, {2, 1, 97}, {2, 1, 89}) << 0
            << QStringList{"2 1/97@195/97", "2 1/89@179/89"} << 5 << true;
        // Worked apart: each fraction part over the common denominator on
        // its number's wholes, the sum of the parts alone no point, the
        // borrow a new form of the first number, then the result.
        QTest::newRow("apart: 2 3/4 + 1 1/2, parts over 4")
            << zOsobno(zadanie(dod, {2, 3, 4}, {1, 1, 2})) << 3
            << QStringList{"2 3/4@11/4", "1 2/4@3/2"} << 5 << false;
        QTest::newRow("apart: 2 3/4 + 1 1/2, the parts added")
            << zOsobno(zadanie(dod, {2, 3, 4}, {1, 1, 2})) << 4
            << QStringList{"2 3/4@11/4", "1 2/4@3/2"} << 5 << false;
        QTest::newRow("apart: 2 3/4 + 1 1/2, done")
            << zOsobno(zadanie(dod, {2, 3, 4}, {1, 1, 2})) << 6
            << QStringList{"2 3/4@11/4", "1 2/4@3/2", "4 1/4@17/4"} << 5 << false;
        QTest::newRow("apart: 2 3/4 + 1 1/2, carried")
            << zOsobno(zadanie(dod, {2, 3, 4}, {1, 1, 2})) << 5
            << QStringList{"2 3/4@11/4", "1 2/4@3/2", "4 1/4@17/4"} << 5 << false;
        QTest::newRow("apart: 1 1/4 - 3/4, borrowed the only whole")
            << zOsobno(zadanie(odj, {1, 1, 4}, {0, 3, 4})) << 3 << QStringList{"5/4@5/4", "3/4@3/4"}
            << 2 << false;
        QTest::newRow("apart: 3 1/4 - 1 3/4, borrowed")
            << zOsobno(zadanie(odj, {3, 1, 4}, {1, 3, 4})) << 3
            << QStringList{"2 5/4@13/4", "1 3/4@7/4"} << 4 << false;
        QTest::newRow("apart: 3 1/4 - 1 3/4, done")
            << zOsobno(zadanie(odj, {3, 1, 4}, {1, 3, 4})) << 5
            << QStringList{"2 5/4@13/4", "1 3/4@7/4", "1 1/2@3/2"} << 4 << false;
        // Subtraction: the line to the first number's next whole.
        QTest::newRow("2 1/3 - 3/4")
            << zadanie(odj, {2, 1, 3}, {0, 3, 4}) << 7
            << QStringList{"28/12@7/3", "9/12@3/4", "1 7/12@19/12"} << 3 << false;
        QTest::newRow("2/2 - 1/2: the exact whole at the line's end")
            << zadanie(odj, {0, 2, 2}, {0, 1, 2}) << 0 << QStringList{"2/2@2/2", "1/2@1/2"} << 1
            << false;
        // Division: the dividend, the divisor, the jumps, the count.
        QTest::newRow("1 1/2 : 1/4, done")
            << zadanie(dzi, {1, 1, 2}, {0, 1, 4}) << 6
            << QStringList{"3/2@3/2", "1/4@1/4", "6 razy po 1/4@3/2"} << 2 << false;
        QTest::newRow("1/2 : 3/4: the divisor longer than the dividend")
            << zadanie(dzi, {0, 1, 2}, {0, 3, 4}) << 0 << QStringList{"1/2@1/2", "3/4@3/4"} << 1
            << false;
        // Multiplication beyond the area picture: the product on a line.
        QTest::newRow("4 1/2 x 1/2: a line")
            << zadanie(mno, {4, 1, 2}, {0, 1, 2}) << 7
            << QStringList{"9/2@9/2", "1/2@1/2", "2 1/4@9/4"} << 5 << false;
        // Reduction: the point with its fine and coarse parts.
        QTest::newRow("6/8") << zadanie(skr, {0, 6, 8}) << 0 << QStringList{"6/8@6/8"} << 1
                             << false;
        QTest::newRow("6/8 reduced")
            << zadanie(skr, {0, 6, 8}) << 1 << QStringList{"6/8@6/8", "3/4@3/4"} << 1 << false;
        QTest::newRow("12/8 done")
            << zadanie(skr, {0, 12, 8}) << 2 << QStringList{"12/8@12/8", "1 1/2@3/2"} << 2 << false;
    }
    void points() {
        QFETCH(Zadanie, z);
        QFETCH(int, przyjete);
        QFETCH(QStringList, punkty);
        QFETCH(int, calych);
        QFETCH(bool, tylkoCalosci);
        Sprawdzanie s(z);
        s.wypelnij(przyjete);
        const Rysunek r = rysunek(s, -1, kW, kH, kT);
        QCOMPARE(r.rodzaj, Rysunek::Rodzaj::Os);
        QStringList jest;
        for (const Punkt& p : r.punkty) {
            jest << opis(p);
            const std::int64_t n = std::int64_t(p.wartosc.c) * p.wartosc.m + p.wartosc.l;
            QVERIFY(std::abs(p.x - miejsce(r, n, p.wartosc.m)) < 1e-6);
            QVERIFY(p.x >= r.lewy - 1e-6 && p.x <= r.lewy + r.calych * r.skala + 1e-6);
        }
        QCOMPARE(jest, punkty);
        QCOMPARE(r.calych, calych);
        QCOMPARE(r.tylkoCalosci, tylkoCalosci);
        QVERIFY(std::abs(r.lewy + r.calych * r.skala - (kW - r.lewy)) < 1e-6);
        odstepy(r);
        if (!tylkoCalosci)
            for (const Kreska& k : r.kreski) {
                // Every tick at a whole or an exact part of one.
                const double v = (k.x - r.lewy) / r.skala;
                const std::int32_t m = k.calosc ? 1 : (k.rzad == 1 ? z.y.m : z.x.m);
                if (k.rzad != 2 || k.calosc)
                    QVERIFY2(std::abs(v * m - std::round(v * m)) < 1e-6 ||
                                 z.dzialanie == Dzialanie::Skracanie,
                             qPrintable(QString::number(v)));
            }
    }

    // The jumps: addition from the first number by the second, division the
    // divisor's whole jumps from 0 and the part of one that is left.
    void jumps() {
        Sprawdzanie dz(zadanie(Dzialanie::Dzielenie, {1, 1, 2}, {0, 2, 5}));
        const Rysunek r = rysunek(dz, -1, kW, kH, kT);
        QCOMPARE(r.skoki.size(), std::size_t(4)); // 3/2 = 3 x 2/5 + 3/10
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY(std::abs(r.skoki[i].od - miejsce(r, 2 * i, 5)) < 1e-6);
            QVERIFY(std::abs(r.skoki[i].doX - miejsce(r, 2 * (i + 1), 5)) < 1e-6);
        }
        QVERIFY(std::abs(r.skoki[3].doX - miejsce(r, 3, 2)) < 1e-6);
        Sprawdzanie od(zadanie(Dzialanie::Odejmowanie, {2, 1, 3}, {0, 3, 4}));
        const Rysunek o = rysunek(od, -1, kW, kH, kT);
        QCOMPARE(o.skoki.size(), std::size_t(1));
        QVERIFY(std::abs(o.skoki[0].od - miejsce(o, 7, 3)) < 1e-6);
        QVERIFY(std::abs(o.skoki[0].doX - miejsce(o, 19, 12)) < 1e-6);
    }

    // Worked apart: the bars of whole units and parts, each block at its
    // exact value times the scale, the part the slot in hand stands for
    // marked, the whole carried or borrowed outlined (from-to, made, marked).
    void bars_data() {
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("przyjete");
        QTest::addColumn<QStringList>("klocki");
        QTest::addColumn<QString>("przejscie");
        const Zadanie dod = zOsobno(zadanie(Dzialanie::Dodawanie, {2, 3, 4}, {1, 1, 2}));
        const Zadanie odj = zOsobno(zadanie(Dzialanie::Odejmowanie, {3, 1, 4}, {1, 3, 4}));
        // Before the common denominator each part is cut into its own.
        QTest::newRow("2 3/4 + 1 1/2, the wholes in hand")
            << dod << 0
            << QStringList{"0PC 0-2/2*", "0DC 2-3/1*", "0PU 3-3 3/4/3", "0DU 3 3/4-4 1/4/1",
                           "0_U 4 1/4-5/1"}
            << QString();
        QTest::newRow("2 3/4 + 1 1/2, the parts' sum in hand")
            << dod << 3
            << QStringList{"0PC 0-2/2", "0DC 2-3/1", "0PU 3-3 3/4/3*", "0DU 3 3/4-4 1/4/2*",
                           "0_U 4 1/4-5/3"}
            << QString();
        // The parts that make a whole outlined while the carry is in hand.
        QTest::newRow("2 3/4 + 1 1/2, the carry in hand")
            << dod << 4
            << QStringList{"0PC 0-2/2", "0DC 2-3/1", "0PU 3-3 3/4/3", "0DU 3 3/4-4 1/4/2",
                           "0_U 4 1/4-5/3"}
            << "3-4 carry 4";
        // Carried: before it above, after it on the line, the whole joined.
        QTest::newRow("2 3/4 + 1 1/2, carried, the result in hand")
            << dod << 5
            << QStringList{"1PC 0-2/2",      "1DC 2-3/1",    "1PU 3-3 3/4/3", "1DU 3 3/4-4 1/4/2",
                           "1_U 4 1/4-5/3",  "0PC 0-2/2*",   "0DC 2-3/1*",    "0JC 3-4/1*",
                           "0WU 4-4 1/4/1*", "0_U 4 1/4-5/3"}
            << "3-4 carry 4 made";
        QTest::newRow("1 1/3 + 2/3: the parts make a whole exactly")
            << zOsobno(zadanie(Dzialanie::Dodawanie, {1, 1, 3}, {0, 2, 3})) << 5
            << QStringList{"1PC 0-1/1", "1PU 1-1 1/3/1", "1DU 1 1/3-2/2", "0PC 0-1/1*",
                           "0JC 1-2/1*"}
            << "1-2 carry 3 made";
        QTest::newRow("3 1/4 - 1 3/4, the first part in hand")
            << odj << 0 << QStringList{"0PC 0-3/3", "0PU 3-3 1/4/1*", "0_U 3 1/4-4/3"} << QString();
        // Too few parts to take from: nothing taken away before the borrow.
        QTest::newRow("3 1/4 - 1 3/4, the borrow in hand")
            << odj << 2 << QStringList{"0PC 0-3/3", "0PU 3-3 1/4/1", "0_U 3 1/4-4/3"}
            << "2-3 borrow 4";
        // Borrowed: a whole left the wholes cut into quarters; the second
        // number's whole and parts crossed out; what is left is the result.
        QTest::newRow("3 1/4 - 1 3/4, borrowed, the difference in hand")
            << odj << 3 << QStringList{"1PC 0-3/3",      "1PU 3-3 1/4/1",  "1_U 3 1/4-4/3",
                                       "0PC 0-1/1*",     "0PCX 1-2/1",     "0JU 2-2 1/2/2*",
                                       "0JUX 2 1/2-3/2", "0PUX 3-3 1/4/1", "0_U 3 1/4-4/3"}
            << "2-3 borrow 4 made";
        QTest::newRow("3 3/4 - 1 1/4: no borrow, taken away at once")
            << zOsobno(zadanie(Dzialanie::Odejmowanie, {3, 3, 4}, {1, 1, 4})) << 2
            << QStringList{"0PC 0-2/2*", "0PCX 2-3/1", "0PU 3-3 1/2/2*", "0PUX 3 1/2-3 3/4/1",
                           "0_U 3 3/4-4/1"}
            << QString();
        // The pupil's own common denominator cuts the parts.
        QTest::newRow("2 1/2 + 1 1/3 over 12")
            << zOsobno(zadanie(Dzialanie::Dodawanie, {2, 1, 2}, {1, 1, 3})) << -12
            << QStringList{"0PC 0-2/2", "0DC 2-3/1", "0PU 3-3 1/2/6*", "0DU 3 1/2-3 5/6/4*",
                           "0_U 3 5/6-4/2"}
            << QString();
        // Parts finer than 4 px: the bars' parts uncut.
        QTest::newRow("2 1/97 + 2 1/89: too fine")
            << zOsobno(zadanie(Dzialanie::Dodawanie, {2, 1, 97}, {2, 1, 89})) << 3
            << QStringList{"0PC 0-2/2", "0DC 2-4/2", "0PU 4-4 1/97/1*", "0DU 4 1/97-4 186/8633/1*",
                           "0_U 4 186/8633-5/1"}
            << QString();
    }
    void bars() {
        QFETCH(Zadanie, z);
        QFETCH(int, przyjete);
        QFETCH(QStringList, klocki);
        QFETCH(QString, przejscie);
        Sprawdzanie s(z);
        if (przyjete < 0) {
            // Its wholes, then both parts over -przyjete.
            const std::int32_t D = -przyjete;
            s.wypelnij(1);
            for (int k = 1; k <= 2; ++k) {
                const Liczba& v = k == 1 ? z.x : z.y;
                QCOMPARE(s.sprawdz(k, {0, v.l * (D / v.m), D}).blad, Blad::Brak);
            }
            przyjete = s.przyjete();
            QCOMPARE(przyjete, 3);
        } else
            s.wypelnij(przyjete);
        const Rysunek r = rysunek(s, przyjete < s.liczba() ? przyjete : -1, kW, kH, kT);
        QStringList jest;
        for (const Klocek& k : r.klocki) {
            jest << opis(k);
            QVERIFY(std::abs(k.x0 - (r.lewy + wartosc(k.od) * r.skala)) < 1e-6);
            QVERIFY(std::abs(k.x1 - (r.lewy + wartosc(k.po) * r.skala)) < 1e-6);
            QVERIFY(k.pasek < r.paskow);
        }
        QCOMPARE(jest, klocki);
        QString j;
        if (r.przejscie) {
            const auto v = [&r](double x) { return std::lround((x - r.lewy) / r.skala); };
            j = QStringLiteral("%1-%2 %3 %4")
                    .arg(v(r.przejscie->x0))
                    .arg(v(r.przejscie->x1))
                    .arg(r.przejscie->pozyczka ? "borrow" : "carry")
                    .arg(r.przejscie->m) +
                (r.przejscie->zrobione ? " made" : "");
            QVERIFY(std::abs(r.przejscie->x1 - r.przejscie->x0 - r.skala) < 1e-6);
        }
        QCOMPARE(j, przejscie);
        QCOMPARE(r.paskow, r.przejscie && r.przejscie->zrobione ? 2 : 1);
        QVERIFY(r.skoki.empty());
        odstepy(r);
    }

    // Multiplication: the area picture up to 3 wholes each way with cells of
    // 4 px or more, the strips reaching each factor's value times the side.
    void area_data() {
        QTest::addColumn<Liczba>("x");
        QTest::addColumn<Liczba>("y");
        QTest::addColumn<bool>("pole");
        QTest::addColumn<int>("kolumn");
        QTest::addColumn<int>("wierszy");
        QTest::newRow("3/4 x 2/3") << Liczba{0, 3, 4} << Liczba{0, 2, 3} << true << 1 << 1;
        QTest::newRow("2 1/2 x 1 1/3") << Liczba{2, 1, 2} << Liczba{1, 1, 3} << true << 3 << 2;
        QTest::newRow("3 x 3, whole") << Liczba{2, 2, 2} << Liczba{2, 3, 3} << true << 3 << 3;
        QTest::newRow("3 1/2: beyond 3 wholes")
            << Liczba{3, 1, 2} << Liczba{0, 1, 2} << false << 0 << 0;
        QTest::newRow("cells under 4 px") << Liczba{0, 1, 40} << Liczba{0, 1, 3} << false << 0 << 0;
    }
    void area() {
        QFETCH(Liczba, x);
        QFETCH(Liczba, y);
        QFETCH(bool, pole);
        QFETCH(int, kolumn);
        QFETCH(int, wierszy);
        Sprawdzanie s(zadanie(Dzialanie::Mnozenie, x, y));
        const Rysunek r = rysunek(s, -1, kW, kH, kT);
        QCOMPARE(r.rodzaj, pole ? Rysunek::Rodzaj::Pole : Rysunek::Rodzaj::Os);
        if (!pole) {
            odstepy(r);
            return;
        }
        QCOMPARE(r.kolumn, kolumn);
        QCOMPARE(r.wierszy, wierszy);
        QCOMPARE(r.b, x.m);
        QCOMPARE(r.d, y.m);
        const double vx = x.c + double(x.l) / x.m, vy = y.c + double(y.l) / y.m;
        QVERIFY(std::abs(r.szerokoscPierwszej - vx * r.bok) < 1e-6);
        QVERIFY(std::abs(r.wysokoscDrugiej - vy * r.bok) < 1e-6);
        QVERIFY(r.bok / r.b >= kNajmniejszyOdstep && r.bok / r.d >= kNajmniejszyOdstep);
        QVERIFY(r.lewy + r.kolumn * r.bok <= kW && r.gora + r.wierszy * r.bok <= kH);
    }

    // Each slot kind marks its own part and nothing else.
    void linking_data() {
        QTest::addColumn<Zadanie>("z");
        for (int d = 0; d < kDzialan; ++d)
            QTest::addRow("%d", d) << (Dzialanie(d) == Dzialanie::Skracanie
                                           ? zadanie(Dzialanie(d), {0, 6, 8})
                                           : zadanie(Dzialanie(d), {0, 3, 4}, {0, 2, 3}));
        // Worked apart: the wholes, the carry and the borrow mark their
        // bars' blocks.
        QTest::newRow("apart, carried")
            << zOsobno(zadanie(Dzialanie::Dodawanie, {2, 3, 4}, {1, 1, 2}));
        QTest::newRow("apart, borrowed")
            << zOsobno(zadanie(Dzialanie::Odejmowanie, {3, 1, 4}, {1, 3, 4}));
        QTest::newRow("apart, no borrow")
            << zOsobno(zadanie(Dzialanie::Odejmowanie, {3, 3, 4}, {1, 1, 4}));
    }
    void linking() {
        QFETCH(Zadanie, z);
        const Dzialanie d = z.dzialanie;
        Sprawdzanie s(z);
        for (int k = 0; k < s.liczba(); ++k) {
            const Czesc c = czescKratki(d, s.krok(k));
            QVERIFY(c != Czesc::Brak);
            const Rysunek r = rysunek(s, k, kW, kH, kT);
            int wyroznione = 0;
            for (const Punkt& p : r.punkty) {
                QCOMPARE(p.wyrozniony, p.czesc == c);
                wyroznione += p.wyrozniony;
            }
            for (const Skok& j : r.skoki)
                wyroznione += j.wyrozniony;
            for (const Kreska& t : r.kreski) {
                QVERIFY(!t.wyrozniona || t.czesc == c || t.rzad == 2);
                wyroznione += t.wyrozniona;
            }
            if (r.rodzaj == Rysunek::Rodzaj::Pole)
                wyroznione += r.wyroznionaCzesc == c;
            for (const Klocek& b : r.klocki) {
                if (!b.wyrozniony)
                    continue;
                ++wyroznione;
                QVERIFY2(c == Czesc::Calosci     ? b.calosc
                         : c == Czesc::Przejscie ? b.czesc == Czesc::Przejscie
                         : c == Czesc::Pierwsza  ? b.czesc == Czesc::Pierwsza
                                                 : !b.skreslony,
                         qPrintable(opis(b)));
            }
            if (r.przejscie) {
                QCOMPARE(r.przejscie->wyrozniony, c == Czesc::Przejscie);
                wyroznione += r.przejscie->wyrozniony;
            }
            QVERIFY2(wyroznione > 0 || (c == Czesc::Wynik && r.rodzaj == Rysunek::Rodzaj::Os &&
                                        d == Dzialanie::Skracanie),
                     qPrintable(QStringLiteral("slot %1 marks nothing").arg(k)));
            s.wypelnij(k + 1);
        }
    }

    // Every generated exercise at every level, and the pupil's own at the
    // limits of "Moje zadanie" (whole parts to 999, numerators to 9999,
    // denominators to 100) where the checker takes them, has its picture at
    // every step, on a readable line or area.
    void generated() {
        Generator g(2027);
        std::vector<Zadanie> zadania;
        for (int d = 0; d < kDzialan; ++d)
            for (int p = 1; p <= kPoziomow; ++p)
                for (int i = 0; i < 40; ++i)
                    zadania.push_back(g.zadanie(Dzialanie(d), p));
        const Liczba krance[] = {
            {999, 9999, 100}, {0, 1, 100}, {999, 1, 1}, {0, 9999, 1}, {1, 1, 97}};
        for (int d = 0; d < kDzialan; ++d)
            for (const Liczba& x : krance)
                for (const Liczba& y : krance) {
                    const Zadanie z{Dzialanie(d), 0, d == 4 ? Liczba{0, x.l, x.m} : x, y};
                    if (lancuchSieMiesci(z))
                        zadania.push_back(z);
                }
        // Worked apart, generated and at the limits with proper parts.
        const Liczba wlasciwe[] = {{999, 99, 100}, {0, 1, 100}, {1, 1, 97}, {998, 96, 97}};
        for (const Dzialanie d : {Dzialanie::Dodawanie, Dzialanie::Odejmowanie}) {
            for (int p = 4; p <= kPoziomow; ++p)
                for (int i = 0; i < 40; ++i)
                    zadania.push_back(zOsobno(g.zadanie(d, p)));
            for (const Liczba& x : wlasciwe)
                for (const Liczba& y : wlasciwe) {
                    const Zadanie z = zOsobno({d, 0, x, y});
                    if (lancuchSieMiesci(z))
                        zadania.push_back(z);
                }
        }
        int paski = 0;
        for (const Zadanie& z : zadania) {
            Sprawdzanie s(z);
            for (int k = 0; k <= s.liczba(); ++k) {
                const Rysunek r = rysunek(s, k < s.liczba() ? k : -1, kW, kH, kT);
                QVERIFY(r.rodzaj != Rysunek::Rodzaj::Brak);
                QCOMPARE(r.paskow > 0, osobno(z));
                paski += r.paskow;
                odstepy(r);
                // Worked apart, the last bar ends at the first number
                // (subtraction) or the sum (addition); the blocks inside
                // the line.
                double koniec = -1;
                for (const Klocek& b : r.klocki) {
                    QVERIFY(b.x0 >= r.lewy - 1e-6 && b.x1 <= r.lewy + r.calych * r.skala + 1e-6);
                    if (b.pasek == 0 && b.czesc != Czesc::Brak)
                        koniec = std::max(koniec, b.x1);
                }
                // Worked apart, every slot in hand marks its part.
                if (r.paskow > 0 && k < s.liczba()) {
                    bool wyr = r.przejscie && r.przejscie->wyrozniony;
                    for (const Klocek& b : r.klocki)
                        wyr |= b.wyrozniony;
                    for (const Punkt& p : r.punkty)
                        wyr |= p.wyrozniony;
                    for (const Kreska& t : r.kreski)
                        wyr |= t.wyrozniona;
                    QVERIFY2(wyr, qPrintable(napis(z.x) + u' ' + napis(z.y) + u' ' +
                                             QString::number(k)));
                }
                if (r.paskow > 0) {
                    const double v =
                        wartosc(z.x) + (z.dzialanie == Dzialanie::Dodawanie ? wartosc(z.y) : 0);
                    QVERIFY(std::abs(koniec - (r.lewy + v * r.skala)) < 1e-6 * r.skala);
                }
                if (k < s.liczba())
                    s.wypelnij(k + 1);
            }
        }
        QVERIFY(paski > 0);
    }

    // The picture as one sentence, in the source language.
    void sentence_data() {
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("przyjete");
        QTest::addColumn<QString>("zdanie");
        QTest::newRow("addition, done")
            << zadanie(Dzialanie::Dodawanie, {0, 3, 4}, {0, 1, 2}) << 7
            << "Na osi: 3/4 leży między 0 a 1, bliżej 1; 2/4 leży w połowie między 0 a 1; "
               "wynik 1 1/4 leży między 1 a 2, bliżej 1.";
        QTest::newRow("subtraction to a whole")
            << zadanie(Dzialanie::Odejmowanie, {1, 1, 2}, {0, 1, 2}) << 7
            << "Na osi: 3/2 leży w połowie między 1 a 2; 1/2 leży w połowie między 0 a 1; "
               "wynik 1 leży na 1.";
        QTest::newRow("division")
            << zadanie(Dzialanie::Dzielenie, {1, 1, 2}, {0, 1, 4}) << 6
            << "Na osi: 3/2 leży w połowie między 1 a 2; 1/4 leży między 0 a 1, bliżej 0; "
               "wynik: 6 razy po 1/4.";
        // Worked apart, the carry and the borrow in words once made.
        const Zadanie dod = zOsobno(zadanie(Dzialanie::Dodawanie, {2, 3, 4}, {1, 1, 2}));
        const Zadanie odj = zOsobno(zadanie(Dzialanie::Odejmowanie, {3, 1, 4}, {1, 3, 4}));
        QTest::newRow("apart, the carry in hand")
            << dod << 4
            << "Na osi: 2 3/4 leży między 2 a 3, bliżej 3; 1 2/4 leży w połowie między 1 a 2.";
        QTest::newRow("apart, carried")
            << dod << 5
            << "Na osi: 2 3/4 leży między 2 a 3, bliżej 3; 1 2/4 leży w połowie między 1 a 2; "
               "wynik 4 1/4 leży między 4 a 5, bliżej 4. 4/4 to jedna całość: przechodzi do "
               "całości.";
        QTest::newRow("apart, borrowed")
            << odj << 3
            << "Na osi: 2 5/4 leży między 3 a 4, bliżej 3; 1 3/4 leży między 1 a 2, bliżej 2. "
               "Jedna całość przechodzi do ułamka jako 4/4.";
        QTest::newRow("multiplication")
            << zadanie(Dzialanie::Mnozenie, {0, 3, 4}, {0, 2, 3}) << 7
            << "Na polu: pasy 3/4 i 2/3 zachodzą na siebie na 6 z 12 kratek jednej całości. "
               "Wynik: 1/2.";
    }
    void sentence() {
        QFETCH(Zadanie, z);
        QFETCH(int, przyjete);
        QFETCH(QString, zdanie);
        Sprawdzanie s(z);
        s.wypelnij(przyjete);
        QCOMPARE(zdanieRysunku(rysunek(s, -1, kW, kH, kT)), zdanie);
    }

    // The sentence in the other languages.
    void sentenceLanguages_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("przyjete");
        QTest::addColumn<QString>("zdanie");
        const Zadanie dod = zadanie(Dzialanie::Dodawanie, {0, 3, 4}, {0, 1, 2});
        QTest::newRow("en") << "en" << dod << 7
                            << "On the line: 3/4 is between 0 and 1, closer to 1; 2/4 is halfway "
                               "between 0 and 1; the result 1 1/4 is between 1 and 2, closer to 1.";
        QTest::newRow("uk") << "uk" << dod << 7
                            << "На прямій: 3/4 лежить між 0 і 1, ближче до 1; 2/4 лежить "
                               "посередині між 0 і 1; результат 1 1/4 лежить між 1 і 2, ближче "
                               "до 1.";
        const Zadanie nad = zOsobno(zadanie(Dzialanie::Dodawanie, {1, 2, 3}, {0, 2, 3}));
        const Zadanie pod = zOsobno(zadanie(Dzialanie::Odejmowanie, {2, 1, 3}, {0, 2, 3}));
        QTest::newRow("en, carried")
            << "en" << nad << 5
            << "On the line: 1 2/3 is between 1 and 2, closer to 2; 2/3 is between 0 and 1, "
               "closer to 1; the result 2 1/3 is between 2 and 3, closer to 2. 3/3 is one whole: "
               "it moves to the wholes.";
        QTest::newRow("uk, borrowed")
            << "uk" << pod << 3
            << "На прямій: 1 4/3 лежить між 2 і 3, ближче до 2; 2/3 лежить між 0 і 1, ближче "
               "до 1. Одна ціла переходить у дріб як 3/3.";
    }
    void sentenceLanguages() {
        QFETCH(QString, jezyk);
        QFETCH(Zadanie, z);
        QFETCH(int, przyjete);
        QFETCH(QString, zdanie);
        platform::useLanguage(jezyk);
        Sprawdzanie s(z);
        s.wypelnij(przyjete);
        const QString jest = zdanieRysunku(rysunek(s, -1, kW, kH, kT));
        platform::useLanguage({});
        QCOMPARE(jest, zdanie);
    }

    // In the window, a screen reader hears the picture with the check's
    // line, in one announcement, each time the picture changes, and not
    // when it stays as it was.
    void heardWithTheLine() {
        OknoTestowe t;
        dolaczCwiczenia(t.w);
        QTest::keyClick(&t.w, Qt::Key_F2);
        TCwiczenia* o = t.w.findChild<TCwiczenia*>();
        QVERIFY(o);
        QApplication::setActiveWindow(o);
        bezSzacunku(o);
        // 3/4 + 1/2 and 2/3 + 1/2 in turn: the last slot of each takes the
        // whole part out of the sum.
        int n = 0;
        o->ustawZrodlo([&n](Dzialanie d, int p) {
            const bool pierwsze = n++ % 2 == 0;
            return Zadanie{d, p, pierwsze ? Liczba{0, 3, 4} : Liczba{0, 2, 3}, {0, 1, 2}};
        });
        o->ustawDzialanie(Dzialanie::Dodawanie);
        o->ustawPoziom(1);
        Ogloszenia heard;
        o->NoweClick();
        const QString poczatek = zdanieRysunku(o->obrazek()->plan());
        // Heard with its fractions in words, as every announcement is.
        QVERIFY(heard.take().value(0).endsWith(u' ' + ::dostepnosc::Mowiony(poczatek)));
        // A wrong entry: the picture stays, the line alone.
        TKratka* k = o->kratki().back();
        k->calosc()->setText(QStringLiteral("55"));
        o->SprawdzClick();
        QCOMPARE(heard.take(), QStringList{::dostepnosc::Mowiony(o->komunikat()->text())});
        // The right one: the result's whole part on the picture.
        wpiszPrawy(o, o->sprawdzanie()->przyjete());
        const QString koniec = zdanieRysunku(o->obrazek()->plan());
        QVERIFY(koniec != poczatek);
        QCOMPARE(heard.take(),
                 QStringList{::dostepnosc::Mowiony(o->komunikat()->text() + u' ' + koniec + u' ' +
                                                   o->raport()->text())});
    }

    // The real control: each marked point's dot, in the marking colour while
    // its slot is in hand, centred within 1 logical px of value x scale; the
    // area's overlap ending at the first factor's value. At pixel ratio 1
    // and 2.
    void pixels_data() {
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("fokus");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 2.0}) {
            const QByteArray r = dpr == 1 ? "ratio 1" : "ratio 2";
            QTest::addRow("%s: 3/4 + 1/2, first", r.data())
                << zadanie(Dzialanie::Dodawanie, {0, 3, 4}, {0, 1, 2}) << 0 << dpr;
            QTest::addRow("%s: 3/4 + 1/2, second", r.data())
                << zadanie(Dzialanie::Dodawanie, {0, 3, 4}, {0, 1, 2}) << 1 << dpr;
            QTest::addRow("%s: 5 2/7 - 3 1/3, first", r.data())
                << zadanie(Dzialanie::Odejmowanie, {5, 2, 7}, {3, 1, 3}) << 0 << dpr;
            QTest::addRow("%s: 7/9 : 1/6, first", r.data())
                << zadanie(Dzialanie::Dzielenie, {0, 7, 9}, {0, 1, 6}) << 0 << dpr;
            QTest::addRow("%s: 5/6 reduced", r.data())
                << zadanie(Dzialanie::Skracanie, {0, 10, 12}) << 1 << dpr;
            QTest::addRow("%s: 2 1/2 x 2/3", r.data())
                << zadanie(Dzialanie::Mnozenie, {2, 1, 2}, {0, 2, 3}) << 0 << dpr;
            QTest::addRow("%s: 3/5 x 1 1/4", r.data())
                << zadanie(Dzialanie::Mnozenie, {0, 3, 5}, {1, 1, 4}) << 0 << dpr;
            // Worked apart: the wholes, the parts that make the carried
            // whole, the whole to borrow, what is left after taking away.
            QTest::addRow("%s: apart 2 3/4 + 1 1/2, wholes", r.data())
                << zOsobno(zadanie(Dzialanie::Dodawanie, {2, 3, 4}, {1, 1, 2})) << 0 << dpr;
            QTest::addRow("%s: apart 2 3/4 + 1 1/2, carry", r.data())
                << zOsobno(zadanie(Dzialanie::Dodawanie, {2, 3, 4}, {1, 1, 2})) << 4 << dpr;
            QTest::addRow("%s: apart 5 2/7 - 3 1/3, borrow", r.data())
                << zOsobno(zadanie(Dzialanie::Odejmowanie, {5, 2, 7}, {3, 1, 3})) << 2 << dpr;
            QTest::addRow("%s: apart 5 2/7 - 3 1/3, difference", r.data())
                << zOsobno(zadanie(Dzialanie::Odejmowanie, {5, 2, 7}, {3, 1, 3})) << 3 << dpr;
        }
    }
    void pixels() {
        QFETCH(Zadanie, z);
        QFETCH(int, fokus);
        QFETCH(qreal, dpr);
        Sprawdzanie s(z);
        s.wypelnij(fokus);
        TObrazek o;
        o.resize(int(kW), int(kH));
        o.ustaw(&s, fokus);
        QImage obraz(o.size() * dpr, QImage::Format_RGB32);
        obraz.setDevicePixelRatio(dpr);
        obraz.fill(Qt::white);
        o.render(&obraz);
        const Rysunek& r = o.plan();
        const auto niebieski = [&](int x, int y) {
            const QColor c = obraz.pixelColor(x, y);
            return c.blue() > 150 && c.red() < 80;
        };
        if (r.rodzaj == Rysunek::Rodzaj::Pole) {
            // The first factor's strips outlined: the outline's right edge
            // is at the factor's value.
            int prawy = -1;
            for (int y = int((r.gora + 3) * dpr); y < int((r.gora + r.wierszy * r.bok) * dpr); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if (niebieski(x, y))
                        prawy = std::max(prawy, x);
            QVERIFY(prawy >= 0);
            const double koniec = r.lewy + r.szerokoscPierwszej;
            QVERIFY2(std::abs((prawy + 1) / dpr - koniec) <= 1,
                     qPrintable(QStringLiteral("%1 for %2").arg((prawy + 1) / dpr).arg(koniec)));
            return;
        }
        // Worked apart, a marked block or whole moved outlined from its
        // start to its end, within its bar.
        double od0 = 1e9, do0 = -1e9;
        for (const Klocek& k : r.klocki)
            if (k.wyrozniony) {
                od0 = std::min(od0, k.x0);
                do0 = std::max(do0, k.x1);
            }
        if (r.przejscie && r.przejscie->wyrozniony) {
            od0 = std::min(od0, r.przejscie->x0);
            do0 = std::max(do0, r.przejscie->x1);
        }
        if (do0 > od0) {
            int lewy = obraz.width(), prawy = -1;
            // Above the marked points' dots.
            for (int y = int(std::ceil(r.yPaska(0) * dpr));
                 y < int((r.yPaska(0) + r.wysokoscPaska - 0.35 * r.wiersz) * dpr); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if (niebieski(x, y)) {
                        lewy = std::min(lewy, x);
                        prawy = std::max(prawy, x);
                    }
            QVERIFY2(std::abs(lewy / dpr - od0) <= 1 && std::abs((prawy + 1) / dpr - do0) <= 1,
                     qPrintable(QStringLiteral("%1-%2 for %3-%4")
                                    .arg(lewy / dpr)
                                    .arg((prawy + 1) / dpr)
                                    .arg(od0)
                                    .arg(do0)));
        }
        const Punkt* p = nullptr;
        for (const Punkt& q : r.punkty)
            if (q.wyrozniony)
                p = &q;
        if (do0 > od0 && !p)
            return;
        QVERIFY(p);
        // Just below the line, where only the dot is in the marking colour.
        const int y = int(std::round((r.yOsi + 0.12 * r.wiersz) * dpr));
        int od = -1, doX = -1;
        for (int x = int((p->x - r.wiersz) * dpr); x <= int((p->x + r.wiersz) * dpr); ++x)
            if (niebieski(x, y)) {
                if (od < 0)
                    od = x;
                doX = x;
            }
        QVERIFY(od >= 0);
        const double srodek = (od + doX + 1) / 2.0 / dpr;
        QVERIFY2(std::abs(srodek - p->x) <= 1,
                 qPrintable(QStringLiteral("dot at %1 for %2").arg(srodek).arg(p->x)));
    }

    // In the window: the slot in hand outlined, its part of the picture
    // marked, following the focus and the accepted entries.
    void windowFollowsTheSlot() {
        OknoTestowe t;
        dolaczCwiczenia(t.w);
        QTest::keyClick(&t.w, Qt::Key_F2);
        TCwiczenia* o = t.w.findChild<TCwiczenia*>();
        QVERIFY(o);
        QApplication::setActiveWindow(o);
        QVERIFY(QTest::qWaitForWindowExposed(o));
        bezSzacunku(o);
        QWidget* ramka = o->findChild<QWidget*>(QStringLiteral("RamkaKratki"));
        QVERIFY(ramka);
        // Each operation, then worked apart a carry and a borrow from their
        // first slot.
        for (int d = 0; d < kDzialan + 2; ++d) {
            if (d < kDzialan)
                o->ustawDzialanie(Dzialanie(d));
            else {
                // The pupil's own exercise: no slot filled before.
                const bool dodaj = d == kDzialan;
                o->ustawDzialanie(dodaj ? Dzialanie::Dodawanie : Dzialanie::Odejmowanie);
                o->ustawPoziom(4);
                o->ustawMetode(Metoda::CalosciOsobno);
                const QStringList liczby = dodaj ? QStringList{"2", "3", "4", "1", "1", "2"}
                                                 : QStringList{"3", "1", "4", "1", "3", "4"};
                // Taken from the main window's page in hand.
                t.click(dodaj ? "PDodaj" : "POdejmij");
                QCOMPARE(t.w.PokazaneDzialanie(), std::optional(o->dzialanie()));
                for (int e = 0; e < 6; ++e)
                    t.w.Strona(o->dzialanie()).edycje[e]->setText(liczby[e]);
                o->MojeClick();
                QCOMPARE(o->sprawdzanie()->przyjete(), 0);
                QCOMPARE(o->sprawdzanie()->krok(dodaj ? 4 : 2),
                         dodaj ? Krok::Przeniesienie : Krok::Pozyczka);
            }
            const Sprawdzanie* s = o->sprawdzanie();
            for (int k = s->przyjete(); k < s->liczba(); ++k) {
                QTRY_VERIFY(o->kratki().at(k)->maFokus());
                QTRY_COMPARE(ramka->geometry(), o->kratki().at(k)->geometry());
                QVERIFY(ramka->isVisible());
                const Czesc c = czescKratki(s->zadanie().dzialanie, s->krok(k));
                const Rysunek& r = o->obrazek()->plan();
                bool znaleziony = r.wyroznionaCzesc == c;
                for (const Klocek& b : r.klocki)
                    znaleziony |= b.wyrozniony;
                znaleziony |= r.przejscie && r.przejscie->wyrozniony;
                for (const Punkt& p : r.punkty)
                    znaleziony |= p.wyrozniony && p.czesc == c;
                for (const Kreska& kr : r.kreski)
                    znaleziony |= kr.wyrozniona;
                for (const Skok& j : r.skoki)
                    znaleziony |= j.wyrozniony;
                QVERIFY2(znaleziony, qPrintable(QStringLiteral("op %1 slot %2").arg(d).arg(k)));
                wpiszPrawy(o, k);
            }
            QVERIFY(s->gotowe());
            QTRY_VERIFY(!ramka->isVisible());
        }
        if (const QByteArray folder = qgetenv("FRAKCIK_OBRAZKI"); !folder.isEmpty())
            zapiszObrazki(o, QString::fromLocal8Bit(folder));
    }

private:
    // The practice window of each operation with its picture, the second
    // slot in hand.
    void zapiszObrazki(TCwiczenia* o, const QString& folder) {
        static const char* const nazwy[] = {"dodawanie", "odejmowanie", "mnozenie", "dzielenie",
                                            "skracanie"};
        for (int d = 0; d < kDzialan; ++d) {
            o->ustawDzialanie(Dzialanie(d));
            o->ustawPoziom(2);
            QTRY_VERIFY(o->obrazek()->plan().rodzaj != Rysunek::Rodzaj::Brak);
            QVERIFY(o->grab().save(folder + QStringLiteral("/obrazek-%1.png").arg(nazwy[d])));
        }
        // Worked apart, 3 1/4 - 1 3/4 borrowed, the difference in hand.
        o->ustawZrodlo([](Dzialanie d, int p) { return Zadanie{d, p, {3, 1, 4}, {1, 3, 4}}; });
        o->ustawDzialanie(Dzialanie::Odejmowanie);
        o->ustawPoziom(4);
        o->ustawMetode(Metoda::CalosciOsobno);
        QCOMPARE(o->sprawdzanie()->krok(2), Krok::Pozyczka);
        for (int k = o->sprawdzanie()->przyjete(); k < 3; ++k)
            wpiszPrawy(o, k);
        QTRY_VERIFY(o->obrazek()->plan().paskow == 2);
        QVERIFY(o->grab().save(folder + QStringLiteral("/obrazek-osobno.png")));
    }
};

FRAKCIK_TEST_MAIN(TestObrazek)
#include "tst_obrazek.moc"
