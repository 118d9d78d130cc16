// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole calculation as a value: the operation, its operands, the method and
// the chain of steps it reaches, each step tagged with its kind. Where a step
// fails the chain ends before it, and the value says which step failed and
// with which error. The main window writes the chain into its controls, the
// copy line, the spoken sentence and the worksheet's answer key are written
// from it, and the practice window's checker takes its right chain from it.

#include "Dzialanie.h"
#include "Kroki.h"
#include "Metoda.h"

#include <optional>
#include <vector>

namespace rachunek {

// What a step does; the step routines of the same names form it.
enum class RodzajKroku {
    Niewlasciwy1,     // DoNiewlasciwego of the first number
    Niewlasciwy2,     // DoNiewlasciwego of the second number
    WspolnyMianownik, // SprowadzDoWspolnego: a pair
    NaKrzyz,          // SkrocNaKrzyz: a pair
    Odwrocenie,       // the dividend copied, the divisor by Odwroc: a pair
    Suma,             // DodajLiczniki
    Roznica,          // OdejmijLiczniki
    Iloczyn,          // PomnozUlamki
    Skrocenie,        // Skroc
    Calosci,          // WylaczCalosci
    // Wholes and fractions apart (Metoda::CalosciOsobno); WspolnyMianownik,
    // Suma and Roznica there work on the fraction parts alone.
    SumaCalosci,   // the wholes added: a whole number, C 0/1
    Przeniesienie, // the wholes with the wholes of the fractions' sum carried
    Pozyczka,      // the first number with wholes borrowed into its fraction
    RoznicaOsobno, // the wholes and the fraction parts subtracted
    WynikMieszany, // the mixed number with its fraction in lowest terms
};

// Whether a step of this kind gives two fractions.
constexpr bool dajePare(RodzajKroku r) {
    return r == RodzajKroku::WspolnyMianownik || r == RodzajKroku::NaKrzyz ||
           r == RodzajKroku::Odwrocenie;
}

struct Krok {
    RodzajKroku rodzaj;
    Ulamek wynik;   // the step's fraction; of a pair, the first
    Ulamek drugi{}; // of a pair, the second
    bool operator==(const Krok&) const = default;
};

// The errors a step raises.
enum class Blad { DzieleniePrzezZero, Przepelnienie };

struct BladKroku {
    int krok; // index in the chain of the step that failed
    Blad blad;
    bool operator==(const BladKroku&) const = default;
    // Raises the error as the step raised it (EDivByZero, EIntOverflow).
    [[noreturn]] void zglos() const;
};

struct Obliczenie {
    Dzialanie dzialanie = Dzialanie::Dodawanie;
    Metoda metoda = Metoda::NajpierwNiewlasciwe;
    Ulamek x, y;             // the operands as given; the reduction uses x
    std::vector<Krok> kroki; // the steps reached, in order
    std::optional<BladKroku> blad;

    // Every fraction of the chain in the order the main window draws them:
    // the operands (the reduction: x alone), then each step's fractions.
    std::vector<Ulamek> ulamki() const;
};

// Works the calculation: x op y (the reduction: x, whose whole part it does
// not read). Raises nothing: a failing step ends the chain and is named.
Obliczenie oblicz(Dzialanie d, const Ulamek& x, const Ulamek& y,
                  Metoda metoda = Metoda::NajpierwNiewlasciwe);

// The kinds of the steps of d's chain by the method, in order. Worked apart,
// the carry is in the chain only when the fractions' sum is a whole or more,
// and the borrow only when the first fraction part is the smaller: these
// are every kind the chain may hold.
std::vector<RodzajKroku> rodzajeKrokow(Dzialanie d, Metoda metoda = Metoda::NajpierwNiewlasciwe);

} // namespace rachunek
