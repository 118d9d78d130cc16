// SPDX-License-Identifier: GPL-3.0-or-later
#include "Karta.h"

#include "cwiczenia/Generator.h"
#include "cwiczenia/Mieszane.h"
#include "rachunek/Znaki.h"

#include <QCoreApplication>
#include <QLocale>

namespace karty {

using cwiczenia::Dzialanie;
using rachunek::Ulamek;

namespace {

// On paper the signs are those the pupils learn: "·", "−", ":".
QString tekst(rachunek::Znak z) {
    return rachunek::tekst(z, rachunek::Styl::Cwiczenia);
}

// An exercise already drawn at the same place in an earlier version is
// drawn again, so many times at most: a level has far more exercises than
// that, and a bound keeps the drawing finite whatever the tables hold.
constexpr int kPowtorzen = 64;

} // namespace

// Only the US system selects Letter. Qt reports British imperial units as a separate value, so a
// UK locale gets A4.
Papier papierDomyslny() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Papier::Letter
                                                                              : Papier::A4;
}

bool jednoDzialanie(const Wybor& w) {
    return w.dzialanie.has_value() && !w.mieszane;
}

std::uint64_t ziarno(const Wybor& w, int wersja) {
    const std::uint64_t rodzaj = w.mieszane ? 6u : w.dzialanie ? std::uint64_t(*w.dzialanie) : 5u;
    const std::uint64_t papier = w.papier == Papier::Letter ? 1u : 0u;
    // A review is only ever made of one operation; asked for with all, it
    // changes nothing, the numbers neither.
    const std::uint64_t powtorka = w.powtorka && jednoDzialanie(w) ? 1u : 0u;
    std::uint64_t z = std::uint64_t(std::uint32_t(w.numer)) << 32 |
                      std::uint64_t(std::uint16_t(w.liczba)) << 16 |
                      std::uint64_t(std::uint8_t(w.poziom)) << 8 | rodzaj << 4 | powtorka << 3 |
                      (std::uint64_t(wersja) & 3u) << 1 | papier;
    // SplitMix64's output function (its increment added first).
    z += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

bool jestPowtorka(const Wybor& w, int i) {
    return w.powtorka && jednoDzialanie(w) && i >= w.liczba - liczbaPowtorek(w.liczba);
}

Dzialanie dzialanieZadania(const Wybor& w, int i) {
    if (w.mieszane) {
        // Drawn from random numbers of their own, seeded by version A's seed
        // turned over bit by bit: the same kinds in every version.
        cwiczenia::Losowanie los(~ziarno(w, 0));
        std::optional<Dzialanie> d;
        for (int k = 0; k <= i; ++k)
            d = cwiczenia::inneDzialanie(los, d);
        return *d;
    }
    if (!w.dzialanie)
        return Dzialanie(i % cwiczenia::kDzialan);
    if (!jestPowtorka(w, i))
        return *w.dzialanie;
    // The other four kinds in the pages' order, from the first review
    // exercise on.
    const int k = i - (w.liczba - liczbaPowtorek(w.liczba));
    const int inny = k % (cwiczenia::kDzialan - 1);
    return Dzialanie(inny < int(*w.dzialanie) ? inny : inny + 1);
}

int poziomZadania(const Wybor& w, int i) {
    return jestPowtorka(w, i) ? std::max(1, w.poziom - 1) : w.poziom;
}

rachunek::Obliczenie obliczenie(const cwiczenia::Zadanie& z, rachunek::Metoda m) {
    rachunek::Obliczenie o =
        rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m}, m);
    if (o.blad)
        o.blad->zglos();
    return o;
}

std::vector<Ulamek> lancuch(const cwiczenia::Zadanie& z, rachunek::Metoda m) {
    return obliczenie(z, m).ulamki();
}

namespace {

std::vector<Pozycja> rysujWersje(const Wybor& w, int wersja,
                                 const std::vector<std::vector<Pozycja>>& wczesniejsze) {
    cwiczenia::Generator generator(ziarno(w, wersja));
    std::vector<Pozycja> pozycje;
    pozycje.reserve(std::size_t(w.liczba));
    for (int i = 0; i < w.liczba; ++i) {
        const Dzialanie d = dzialanieZadania(w, i);
        const int poziom = poziomZadania(w, i);
        cwiczenia::Zadanie z = generator.zadanie(d, poziom);
        const auto juzBylo = [&](const cwiczenia::Zadanie& zadanie) {
            for (const auto& inna : wczesniejsze)
                if (inna[std::size_t(i)].zadanie == zadanie)
                    return true;
            return false;
        };
        for (int proba = 0; proba < kPowtorzen && juzBylo(z); ++proba)
            z = generator.zadanie(d, poziom);
        rachunek::Obliczenie o = obliczenie(z, metodaZadania(w, z));
        std::vector<Ulamek> u = o.ulamki();
        pozycje.push_back({z, std::move(o), std::move(u), jestPowtorka(w, i)});
    }
    return pozycje;
}

} // namespace

std::vector<std::vector<Pozycja>> wersje(const Wybor& w) {
    std::vector<std::vector<Pozycja>> wynik;
    const int n = std::clamp(w.wersje, 1, kNajwiecejWersji);
    for (int v = 0; v < n; ++v)
        wynik.push_back(rysujWersje(w, v, wynik));
    return wynik;
}

std::vector<Pozycja> karta(const Wybor& w, int wersja) {
    Wybor wszystkie = w;
    wszystkie.wersje = std::clamp(wersja, 0, kNajwiecejWersji - 1) + 1;
    return wersje(wszystkie).back();
}

QString znakWParze(Dzialanie d, rachunek::RodzajKroku r) {
    if (r == rachunek::RodzajKroku::NaKrzyz || r == rachunek::RodzajKroku::Odwrocenie)
        return tekst(rachunek::Znak::Razy);
    return tekst(rachunek::znakDzialania(d));
}

rachunek::Metoda metodaZadania(const Wybor& w, cwiczenia::Zadanie z) {
    z.metoda = w.metoda;
    // Fractions without wholes (the levels below 4) are added as they are
    // under either method: the practice window offers the choice only where
    // the numbers have wholes.
    const bool calosci = z.x.c != 0 || z.y.c != 0;
    return cwiczenia::osobno(z) && calosci ? rachunek::Metoda::CalosciOsobno
                                           : rachunek::Metoda::NajpierwNiewlasciwe;
}

QString znakPrzed(const rachunek::Obliczenie& o, std::size_t i) {
    using R = rachunek::RodzajKroku;
    if (i == 0 || o.metoda != rachunek::Metoda::CalosciOsobno || i > o.kroki.size())
        return znakRowna();
    // As the practice window writes the path apart: the wholes plus the
    // fraction parts, an arrow where a step goes on with what the one before
    // gave, "=" before the same number in lowest terms.
    switch (o.kroki[i - 1].rodzaj) {
    case R::SumaCalosci:
        return tekst(rachunek::Znak::Plus);
    case R::Przeniesienie:
    case R::RoznicaOsobno:
        return znakRowna();
    default:
        return QStringLiteral("→");
    }
}

QString znakDzialania(Dzialanie d) {
    return tekst(rachunek::znakDzialania(d));
}

QString znakRowna() {
    return tekst(rachunek::Znak::Rowna);
}

QString literaWersji(int wersja) {
    return QString(QChar(u'A' + wersja));
}

QString nazwaDzialania(std::optional<Dzialanie> d) {
    if (!d)
        return QCoreApplication::translate("KartaPracy", "Wszystkie działania");
    // The main window's page names.
    switch (*d) {
    case Dzialanie::Dodawanie:
        return QCoreApplication::translate("TGlowna", "Dodawanie");
    case Dzialanie::Odejmowanie:
        return QCoreApplication::translate("TGlowna", "Odejmowanie");
    case Dzialanie::Mnozenie:
        return QCoreApplication::translate("TGlowna", "Mnożenie");
    case Dzialanie::Dzielenie:
        return QCoreApplication::translate("TGlowna", "Dzielenie");
    case Dzialanie::Skracanie:
        return QCoreApplication::translate("TGlowna", "Skracanie");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString nazwaWyboru(const Wybor& w) {
    if (w.mieszane)
        return QCoreApplication::translate("KartaPracy", "Mieszane");
    return nazwaDzialania(w.dzialanie);
}

} // namespace karty
