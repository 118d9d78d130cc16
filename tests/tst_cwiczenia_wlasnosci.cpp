// SPDX-License-Identifier: GPL-3.0-or-later
// Generated exercises over a fixed seed, against the 128-bit model of
// ModelCwiczen.h: the right chain passes every slot, every listed mistake's
// entry differs from the right one and from every other at its slot and is
// named exactly, every number has at most four digits, and every level draws
// across its whole range.

#include "OsobnoWlasnosci.h"
#include "cwiczenia/Generator.h"
#include "wyrocznia/ModelCwiczen.h"

#include <QTest>
#include <algorithm>
#include <map>

using namespace cwiczenia;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kZadan = 10000; // a tenth under the sanitizers
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kZadan = 10000;
#else
constexpr int kZadan = 100000;
#endif
#else
constexpr int kZadan = 100000;
#endif

// The smallest and largest value each drawn quantity took at one level.
struct Zasieg {
    std::map<QString, std::pair<std::int32_t, std::int32_t>> w;
    void dodaj(const QString& nazwa, std::int32_t v) {
        auto [it, nowy] = w.try_emplace(nazwa, v, v);
        if (!nowy) {
            it->second.first = std::min(it->second.first, v);
            it->second.second = std::max(it->second.second, v);
        }
    }
    bool obejmuje(const QString& nazwa, std::int32_t od, std::int32_t doKonca) const {
        const auto it = w.find(nazwa);
        if (it == w.end() || it->second.first != od || it->second.second != doKonca)
            qWarning("%s drawn from %d to %d, not %d to %d", qPrintable(nazwa),
                     it == w.end() ? 0 : it->second.first, it == w.end() ? 0 : it->second.second,
                     od, doKonca);
        return it != w.end() && it->second.first == od && it->second.second == doKonca;
    }
};

QString opis(const Zadanie& z) {
    return QStringLiteral("%1 %2/%3 , %4 %5/%6 (operation %7, level %8)")
        .arg(z.x.c)
        .arg(z.x.l)
        .arg(z.x.m)
        .arg(z.y.c)
        .arg(z.y.l)
        .arg(z.y.m)
        .arg(int(z.dzialanie))
        .arg(z.poziom);
}

bool czterocyfrowy(const model::Wpis& w) {
    return w.c >= 0 && w.c <= 9999 && w.l >= 0 && w.l <= 9999 && w.m >= 0 && w.m <= 9999;
}

} // namespace

class TestCwiczeniaWlasnosci : public QObject {
    Q_OBJECT

private slots:
    void wlasnosci_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::newRow("addition") << int(Dzialanie::Dodawanie);
        QTest::newRow("subtraction") << int(Dzialanie::Odejmowanie);
        QTest::newRow("multiplication") << int(Dzialanie::Mnozenie);
        QTest::newRow("division") << int(Dzialanie::Dzielenie);
        QTest::newRow("reduction") << int(Dzialanie::Skracanie);
    }

    void wlasnosci() {
        QFETCH(int, dzialanie);
        const auto d = Dzialanie(dzialanie);
        Generator g(20261224u + unsigned(dzialanie));
        Zasieg zasieg[kPoziomow];
        for (int i = 0; i < kZadan; ++i) {
            const int poziom = 1 + i % kPoziomow;
            const Zadanie z = g.zadanie(d, poziom);
            QCOMPARE(z.poziom, poziom);
            const model::Lancuch m = model::lancuch(z);
            Sprawdzanie s(z);
            QCOMPARE(int(m.kroki.size()), s.liczba());
            if (d == Dzialanie::Odejmowanie)
                QVERIFY2(m.kroki[4].l > 0, qPrintable(opis(z)));
            for (const model::Wpis& w : m.kroki)
                QVERIFY2(czterocyfrowy(w), qPrintable(opis(z)));
            for (const Liczba& x : {z.x, z.y})
                QVERIFY2(czterocyfrowy({x.c, x.l, x.m}), qPrintable(opis(z)));

            for (int k = 0; k < s.liczba(); ++k) {
                // Every listed mistake, with the earlier slots right.
                const auto& bledy = m.bledy[k];
                for (std::size_t i1 = 0; i1 < bledy.size(); ++i1) {
                    QVERIFY2(bledy[i1].wpis != m.kroki[k], qPrintable(opis(z)));
                    for (std::size_t i2 = i1 + 1; i2 < bledy.size(); ++i2)
                        QVERIFY2(bledy[i1].wpis != bledy[i2].wpis, qPrintable(opis(z)));
                    if (s.rozpoznaj(k, bledy[i1].wpis.w()) != bledy[i1].blad)
                        QFAIL(qPrintable(QStringLiteral("slot %1, mistake %2 named %3: %4")
                                             .arg(k)
                                             .arg(int(bledy[i1].blad))
                                             .arg(int(s.rozpoznaj(k, bledy[i1].wpis.w())))
                                             .arg(opis(z))));
                }
                const Odpowiedz o = s.sprawdz(k, m.kroki[k].w());
                QVERIFY2(o.blad == Blad::Brak,
                         qPrintable(QStringLiteral("slot %1: %2").arg(k).arg(opis(z))));
            }
            QVERIFY(s.gotowe());

            // The combined fraction or the product typed after the improper
            // fractions alone.
            if (m.skok >= 0) {
                Sprawdzanie t(z);
                t.sprawdz(0, m.kroki[0].w());
                t.sprawdz(1, m.kroki[1].w());
                for (const model::Pomylka& p : m.poSkoku) {
                    QVERIFY2(p.wpis != m.kroki[m.skok], qPrintable(opis(z)));
                    QVERIFY2(t.rozpoznaj(m.skok, p.wpis.w()) == p.blad, qPrintable(opis(z)));
                }
            }

            // "Pokaż krok" at every slot ends in the model's result.
            Sprawdzanie p(z);
            for (int k = 0; k < p.liczba(); ++k)
                QVERIFY(!p.pokaz(k).isEmpty());
            QCOMPARE(p.wpis(p.liczba() - 1), m.kroki.back().w());
            QCOMPARE(p.pokazane(), p.liczba());

            Zasieg& r = zasieg[poziom - 1];
            if (d == Dzialanie::Skracanie) {
                const std::int32_t f = std::int32_t(model::gcd(z.x.l, z.x.m));
                r.dodaj("q", z.x.m / f);
                r.dodaj("f", f);
            } else {
                const std::int32_t mniejszy = std::min(z.x.m, z.y.m);
                r.dodaj("m1", z.x.m);
                r.dodaj("m2", z.y.m);
                r.dodaj("mniejszy", mniejszy);
                r.dodaj("krotnosc", std::max(z.x.m, z.y.m) / mniejszy);
                r.dodaj("c1", z.x.c);
                r.dodaj("c2", z.y.c);
                // Numerators from 1 to M - 1, in either number.
                r.dodaj("l", std::min(z.x.l, z.y.l));
                r.dodaj("m-l", std::min(z.x.m - z.x.l, z.y.m - z.y.l));
            }
        }
        for (int poziom = 1; poziom <= kPoziomow; ++poziom) {
            const Zasieg& r = zasieg[poziom - 1];
            const QByteArray nr = QByteArray::number(poziom);
            if (d == Dzialanie::Skracanie) {
                const PoziomSkracania& p = poziomSkracania(poziom);
                QVERIFY2(r.obejmuje("q", p.qOd, p.qDo), nr);
                QVERIFY2(r.obejmuje("f", p.fOd, p.fDo), nr);
                continue;
            }
            const Poziom& p = cwiczenia::poziom(d, poziom);
            if (p.relacja == Relacja::Wielokrotnosc) {
                QVERIFY2(r.obejmuje("mniejszy", p.mOd, p.mDo), nr);
                QVERIFY2(r.obejmuje("krotnosc", 2, p.kDo), nr);
            } else {
                QVERIFY2(r.obejmuje("m1", p.mOd, p.mDo), nr);
                QVERIFY2(r.obejmuje("m2", p.mOd, p.mDo), nr);
            }
            QVERIFY2(r.obejmuje("c1", p.cOd, p.cDo), nr);
            QVERIFY2(r.obejmuje("c2", p.cOd, p.cDo), nr);
            QVERIFY2(r.w.at("l").first == 1, nr);
            QVERIFY2(r.w.at("m-l").first == 1, nr);
        }
    }

    // The mixed-number levels of addition and subtraction worked with the
    // wholes and the fractions apart, against their own model.
    void osobnoPoziomy_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::newRow("addition") << int(Dzialanie::Dodawanie);
        QTest::newRow("subtraction") << int(Dzialanie::Odejmowanie);
    }
    void osobnoPoziomy() {
        QFETCH(int, dzialanie);
        Generator g(20270102u + unsigned(dzialanie));
        for (int i = 0; i < kZadan / 5; ++i) {
            Zadanie z = g.zadanie(Dzialanie(dzialanie), 4 + i % 2);
            z.metoda = Metoda::CalosciOsobno;
            const QString roznica = osobno::sprawdzZadanie(z);
            QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
        }
    }
    // "Moje zadanie" worked apart across its limits (wholes to 999,
    // denominators to 100, proper fraction parts): pairs from a fixed seed.
    void osobnoMoje() {
        Losowanie l(20270103u);
        const auto liczba = [&l] {
            const std::int32_t m = l.zakres(2, 100);
            return Liczba{l.zakres(0, 999), l.zakres(1, m - 1), m};
        };
        for (int i = 0; i < kZadan / 5; ++i) {
            Zadanie z;
            z.dzialanie = i % 2 ? Dzialanie::Odejmowanie : Dzialanie::Dodawanie;
            z.poziom = 0;
            z.metoda = Metoda::CalosciOsobno;
            z.x = liczba();
            z.y = liczba();
            if (z.dzialanie == Dzialanie::Odejmowanie &&
                std::pair(z.x.c, std::int64_t(z.x.l) * z.y.m) <
                    std::pair(z.y.c, std::int64_t(z.y.l) * z.x.m))
                std::swap(z.x, z.y);
            const QString roznica = osobno::sprawdzZadanie(z);
            QVERIFY2(roznica.isEmpty(), qPrintable(roznica));
        }
    }

    // One seed, one sequence: the same exercises on every system and in
    // later versions (the worksheets are printed again from their number).
    void ziarno() {
        Losowanie l(0);
        // SplitMix64's published outputs for the seed 0.
        QCOMPARE(l.nastepna(), 0xE220A8397B1DCDAFull);
        QCOMPARE(l.nastepna(), 0x6E789E6AA1B965F4ull);
        QCOMPARE(l.nastepna(), 0x06C45D188009454Full);

        Generator a(7), b(7);
        for (int i = 0; i < 50; ++i) {
            const auto d = Dzialanie(i % kDzialan);
            QCOMPARE(a.zadanie(d, 1 + i % kPoziomow), b.zadanie(d, 1 + i % kPoziomow));
        }
        // Seed 1's first exercises, one of each operation at its own level,
        // as this generator has drawn them from the start.
        Generator c(1);
        QStringList zadania;
        for (int i = 0; i < kDzialan; ++i)
            zadania << opis(c.zadanie(Dzialanie(i), 1 + i));
        QCOMPARE(zadania.join(u'\n'), QStringLiteral("0 10/11 , 0 1/11 (operation 0, level 1)\n"
                                                     "0 1/2 , 0 1/4 (operation 1, level 2)\n"
                                                     "2 2/3 , 3 2/3 (operation 2, level 3)\n"
                                                     "4 6/12 , 3 3/4 (operation 3, level 4)\n"
                                                     "0 4543/4307 , 0 0/1 (operation 4, level 5)"));
    }

    void zakresLosowania() {
        // Each value of a small range about equally often.
        Losowanie l(42);
        int ile[3] = {};
        for (int i = 0; i < 30000; ++i)
            ++ile[l.zakres(-1, 1) + 1];
        for (int v : ile)
            QVERIFY(v > 9500 && v < 10500);
        QCOMPARE(l.zakres(5, 5), 5);
        // The full 32-bit range does not overflow the reduction.
        const std::int32_t v = l.zakres(INT32_MIN, INT32_MAX);
        Q_UNUSED(v);
    }
};

QTEST_APPLESS_MAIN(TestCwiczeniaWlasnosci)
#include "tst_cwiczenia_wlasnosci.moc"
