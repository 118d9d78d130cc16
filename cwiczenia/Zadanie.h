// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: its operation, its level and its operands, and the steps a
// pupil fills in for it. Plain numbers, no widgets: the practice window, the
// checker and the worksheets share these.

#include "rachunek/Dzialanie.h"
#include "rachunek/Metoda.h"

#include <cstdint>

namespace cwiczenia {

using Dzialanie = rachunek::Dzialanie;
using Metoda = rachunek::Metoda;
using rachunek::kDzialan;
inline constexpr int kPoziomow = 5;

// A mixed number C L/M as the pupil types it (the reduction's fraction has
// C = 0).
struct Liczba {
    std::int32_t c = 0, l = 0, m = 1;
    bool operator==(const Liczba&) const = default;
};

struct Zadanie {
    Dzialanie dzialanie = Dzialanie::Dodawanie;
    int poziom = 1; // 1 to 5; 0 for the pupil's own exercise
    Liczba x, y;    // the reduction uses x only
    // How the pupil works it: wholes and fractions apart is taken for an
    // addition or a subtraction whose fraction parts are proper (osobno()).
    Metoda metoda = Metoda::NajpierwNiewlasciwe;
    bool operator==(const Zadanie&) const = default;
};

// What a slot asks for.
enum class Krok {
    Niewlasciwy1, // the first number as an improper fraction
    Niewlasciwy2, // the second one
    Wspolny1,     // the first over the common denominator
    Wspolny2,     // the second over it
    Polaczony,    // the numerators added or subtracted
    Skrocenie1,   // the first factor cancelled (multiplication)
    Skrocenie2,   // the second factor cancelled
    Odwrocony,    // the divisor turned over
    Iloczyn,      // the product
    Najprostszy,  // the result in lowest terms
    Calosci,      // the whole part taken out
    // Wholes and fractions apart; Wspolny1, Wspolny2 and Polaczony there
    // are the fraction parts over the common denominator and their sum.
    SumaCalosci,   // the wholes added: a whole number alone
    Przeniesienie, // the whole carried out of the fractions' sum
    Pozyczka,      // the first number with a whole borrowed
    RoznicaOsobno, // the wholes and the fractions subtracted
    WynikMieszany, // the result in lowest terms as a mixed number
};

// Whether a slot of this kind has a whole part; SumaCalosci has nothing else.
constexpr bool zCaloscia(Krok k) {
    return k == Krok::Calosci || k == Krok::SumaCalosci || k == Krok::Przeniesienie ||
           k == Krok::Pozyczka || k == Krok::RoznicaOsobno || k == Krok::WynikMieszany;
}

// The slots of an operation, in order; liczbaKratek gives how many are used.
struct Kratki {
    Krok krok[7];
    int liczba;
};
Kratki kratki(Dzialanie d);

// Whether the exercise is worked with the wholes and fractions apart: its
// method says so, it is an addition or a subtraction, and its fraction parts
// are proper (a whole number alone, 0 with no fraction, has none to work).
constexpr bool osobno(const Zadanie& z) {
    const auto wlasciwy = [](const Liczba& x) { return x.l > 0 && x.l < x.m; };
    return z.metoda == Metoda::CalosciOsobno &&
           (z.dzialanie == Dzialanie::Dodawanie || z.dzialanie == Dzialanie::Odejmowanie) &&
           wlasciwy(z.x) && wlasciwy(z.y);
}

// One slot's entry: whole part (only the whole-part slot has one, 0 when
// empty), numerator and denominator. In the whole-part slot a denominator of
// 0 means that the fraction part was left empty.
struct Wpis {
    std::int32_t c = 0, l = 0, m = 0;
    bool operator==(const Wpis&) const = default;
};

} // namespace cwiczenia
