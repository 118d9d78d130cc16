// SPDX-License-Identifier: GPL-3.0-or-later
// Generated exercises over a fixed seed, against the 128-bit model of
// ModelCwiczen.h: the right chain passes every slot, every listed mistake's
// entry differs from the right one and from every other at its slot and is
// named exactly, every number has at most four digits, and every level draws
// across its whole range.

#include "OsobnoWlasnosci.h"
#include "cwiczenia/Generator.h"
#include "wyrocznia/ModelCwiczen.h"
#include "wyrocznia/ModelPozorow.h"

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
// "Moje zadanie"'s operand pairs, each under every operation.
constexpr int kParMoich = kZadan / 5;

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

const char* const kBledy[] = {
    "right",
    "neutral",
    "CaloscDodana",
    "CaloscRazyLicznik",
    "MianownikiDodane",
    "TylkoMianownik",
    "RoznicaDodana",
    "MianownikiTez",
    "GoryIDoly",
    "NaKrzyz",
    "MianownikJakWDodawaniu",
    "PierwszyOdwrocony",
    "BezOdwracania",
    "CzynnikZostal",
    "ZaDuzoCalosci",
    "ZaDuza",
    "NieOdwrocony",
    "OsobnoCalosci",
};
const char* const kDzialania[] = {"addition", "subtraction", "multiplication", "division",
                                  "reduction"};

// Where a listed mistake's entry is not named as that mistake, and why.
using Pokrycia = std::map<std::string, int>;

// The rule of when a mistake is named, against the model, at every slot k
// with the slots before it accepted, with none and with the two improper
// fractions alone: the listed mistakes' entries, those the mistakes at the
// empty slots lead to, the copies and the ordinary slips. An empty string
// when the checker answers each as the model does.
QString regula(const Zadanie& z, Pokrycia& pokrycia) {
    const model::Pozory m(z);
    for (int k = 0; k < m.n; ++k)
        for (int p : {0, 2, k}) {
            if (p > k || (p == 2 && k == 2) || (p == 2 && m.n < 4))
                continue;
            Sprawdzanie s(z);
            for (int j = 0; j < p; ++j)
                if (s.sprawdz(j, m.krok(j).w()).blad != Blad::Brak)
                    return QStringLiteral("the chain refused at slot %1").arg(j);
            // After the pupil's first cancelling the checker takes the rest
            // of the cancelling as still needed, which may differ from the
            // model's chain for operands not in lowest terms.
            if (z.dzialanie == Dzialanie::Mnozenie && p == 3 && !(s.prawy(3) == m.krok(3).w()))
                continue;
            const std::vector<model::Pomylka> doK = m.prowadzace(p, k);
            std::vector<std::pair<model::Wpis, Blad>> proby; // the entry, the mistake it is
            for (const model::Pomylka& b : m.bledy(p, k))
                proby.push_back({b.wpis, b.blad});
            for (const model::Pomylka& b : doK)
                proby.push_back({b.wpis, b.blad});
            const model::Wpis& prawy = m.krok(k);
            if (k != m.ostatni())
                proby.push_back({{0, prawy.m, prawy.l}, Blad::Neutralny});
            for (int j = 0; j < m.n; ++j)
                proby.push_back({m.krok(j), Blad::Neutralny});
            proby.push_back({{z.x.c, z.x.l, z.x.m}, Blad::Neutralny});
            proby.push_back({{0, z.x.l, z.x.m}, Blad::Neutralny});
            proby.push_back({{z.y.c, z.y.l, z.y.m}, Blad::Neutralny});
            proby.push_back({{0, z.y.l, z.y.m}, Blad::Neutralny});
            for (const auto& [e, blad] : proby) {
                std::string dlaczego;
                std::vector<Blad> dajace;
                const Blad oczekiwany = m.werdykt(p, k, e, doK, &dlaczego, &dajace);
                const Blad jest = s.rozpoznaj(k, e.w());
                if (jest != oczekiwany)
                    return QStringLiteral("slot %1 after %2: %3 %4/%5 named %6, not %7")
                        .arg(k)
                        .arg(p)
                        .arg(qint64(e.c))
                        .arg(qint64(e.l))
                        .arg(qint64(e.m))
                        .arg(QLatin1String(kBledy[int(jest)]),
                             QLatin1String(kBledy[int(oczekiwany)]));
                // A mistake typed ahead past slots it does not change.
                const bool nieSiega = p < k && oczekiwany == Blad::Brak;
                if (blad != Blad::Neutralny && oczekiwany != blad && !nieSiega) {
                    if (dlaczego.empty() && dajace.size() > 1)
                        for (Blad x : dajace)
                            dlaczego +=
                                std::string(dlaczego.empty() ? "" : " and ") + kBledy[int(x)];
                    if (dlaczego.empty())
                        dlaczego = kBledy[int(oczekiwany)];
                    ++pokrycia[std::string(kDzialania[int(z.dzialanie)]) + ": " +
                               kBledy[int(blad)] + " at slot " + std::to_string(k) +
                               (p < k ? " typed ahead" : "") + " = " + dlaczego];
                }
            }
        }
    return {};
}

void wypisz(const Pokrycia& p) {
    for (const auto& [co, ile] : p)
        qInfo("overlap: %s (%d times)", co.c_str(), ile);
}

bool czterocyfrowy(const model::Wpis& w) {
    return w.c >= 0 && w.c <= 9999 && w.l >= 0 && w.l <= 9999 && w.m >= 0 && w.m <= 9999;
}

// The levels for pupils of 10 to 12: the least common denominator at most
// 24, 24, 36, 60 and 100; a product or quotient in lowest terms (as the
// best cancelling leaves it) with numbers up to 144, at level 5 up to 999;
// the operands' fraction parts in lowest terms but for the reduction's;
// addition and subtraction on mixed numbers at levels 4 and 5, their
// result needing reducing at 5.
bool wGranicachPoziomu(const Zadanie& z, const model::Lancuch& m) {
    const int nr = z.poziom;
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie: {
        constexpr int kWspolny[] = {24, 24, 36, 60, 100};
        if (m.kroki[2].m > kWspolny[nr - 1])
            return false;
        if (nr >= 4 && (z.x.c < 1 || z.y.c < 1))
            return false;
        if (nr == 5 && model::gcd(m.kroki[4].l, m.kroki[4].m) == 1)
            return false;
        break;
    }
    case Dzialanie::Mnozenie:
    case Dzialanie::Dzielenie: {
        const model::Wpis& w = m.kroki[m.kroki.size() - 2];
        const int cap = nr == 5 ? 999 : 144;
        if (w.l > cap || w.m > cap)
            return false;
        break;
    }
    case Dzialanie::Skracanie:
        return true;
    }
    return model::gcd(z.x.l, z.x.m) == 1 && model::gcd(z.y.l, z.y.m) == 1;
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
        Pokrycia pokrycia;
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
            QVERIFY2(wGranicachPoziomu(z, m), qPrintable(opis(z)));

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
            // The rule at every state asks the checker many times over: on
            // every tenth exercise, which is still each level thousands of
            // times.
            if (i % 10 == 0) {
                const QString rozne = regula(z, pokrycia);
                QVERIFY2(rozne.isEmpty(), qPrintable(rozne + u' ' + opis(z)));
            }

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
        wypisz(pokrycia);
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

    // The pupil's own exercises over "Moje zadanie"'s whole range (wholes to
    // 999, numerators 1 to 9999, denominators 1 to 100), from one seed, each
    // pair under every operation: the rule of when a mistake is named.
    void mojeZadanie() {
        Losowanie los(20270102u);
        Pokrycia pokrycia;
        int sprawdzone = 0;
        for (int i = 0; i < kParMoich; ++i) {
            Zadanie z;
            z.poziom = 0;
            const auto liczba = [&los] {
                return Liczba{los.zakres(0, 999), los.zakres(1, 9999), los.zakres(1, 100)};
            };
            z.x = liczba();
            z.y = liczba();
            for (int d = 0; d < kDzialan; ++d) {
                z.dzialanie = Dzialanie(d);
                Zadanie w = z;
                if (w.dzialanie == Dzialanie::Skracanie) {
                    w.x.c = 0;
                    w.y = {};
                }
                if (w.dzialanie == Dzialanie::Odejmowanie &&
                    qint64(w.x.c * w.x.m + w.x.l) * w.y.m < qint64(w.y.c * w.y.m + w.y.l) * w.x.m)
                    std::swap(w.x, w.y);
                if (!lancuchSieMiesci(w))
                    continue;
                ++sprawdzone;
                const QString r = regula(w, pokrycia);
                QVERIFY2(r.isEmpty(), qPrintable(r + u' ' + opis(w)));
            }
        }
        wypisz(pokrycia);
        QVERIFY(sprawdzone > kParMoich * 3);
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
        // as this version of the generator draws them (a change of the
        // levels changes them on purpose).
        Generator c(1);
        QStringList zadania;
        for (int i = 0; i < kDzialan; ++i)
            zadania << opis(c.zadanie(Dzialanie(i), 1 + i));
        QCOMPARE(zadania.join(u'\n'), QStringLiteral("0 10/11 , 0 1/11 (operation 0, level 1)\n"
                                                     "0 7/10 , 0 1/5 (operation 1, level 2)\n"
                                                     "2 7/8 , 2 2/3 (operation 2, level 3)\n"
                                                     "3 1/9 , 2 7/9 (operation 3, level 4)\n"
                                                     "0 5040/1715 , 0 0/1 (operation 4, level 5)"));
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
