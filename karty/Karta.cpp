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

Papier papierDomyslny() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Papier::Letter
                                                                              : Papier::A4;
}

std::uint64_t ziarno(const Wybor& w) {
    const std::uint64_t rodzaj = w.mieszane ? 6u : w.dzialanie ? std::uint64_t(*w.dzialanie) : 5u;
    const std::uint64_t papier = w.papier == Papier::Letter ? 1u : 0u;
    std::uint64_t z = std::uint64_t(std::uint32_t(w.numer)) << 32 |
                      std::uint64_t(std::uint16_t(w.liczba)) << 16 |
                      std::uint64_t(std::uint8_t(w.poziom)) << 8 | rodzaj << 4 | papier;
    // SplitMix64's output function (its increment added first).
    z += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::vector<Ulamek> lancuch(const cwiczenia::Zadanie& z) {
    const rachunek::Obliczenie o =
        rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m});
    if (o.blad)
        o.blad->zglos();
    return o.ulamki();
}

std::vector<Pozycja> karta(const Wybor& w) {
    cwiczenia::Generator generator(ziarno(w));
    cwiczenia::Losowanie rodzaje(~ziarno(w));
    std::vector<Pozycja> pozycje;
    pozycje.reserve(std::size_t(w.liczba));
    for (int i = 0; i < w.liczba; ++i) {
        Dzialanie d = w.dzialanie ? *w.dzialanie : Dzialanie(i % cwiczenia::kDzialan);
        if (w.mieszane)
            d = cwiczenia::inneDzialanie(
                rodzaje,
                pozycje.empty() ? std::nullopt : std::optional(pozycje.back().zadanie.dzialanie));
        const cwiczenia::Zadanie z = generator.zadanie(d, w.poziom);
        pozycje.push_back({z, lancuch(z)});
    }
    return pozycje;
}

QString znak(Dzialanie d, int i) {
    return rachunek::tekst(rachunek::znakMiedzy(d, i), rachunek::Styl::Formularz);
}

bool jestKrokiem(Dzialanie d, int i) {
    return i >= (d == Dzialanie::Skracanie ? 1 : 2);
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
    return {};
}

QString nazwaWyboru(const Wybor& w) {
    if (w.mieszane)
        return QCoreApplication::translate("KartaPracy", "Mieszane");
    return nazwaDzialania(w.dzialanie);
}

} // namespace karty
