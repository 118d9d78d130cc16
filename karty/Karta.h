// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet as numbers: the teacher's choices, the seed they fix, the
// exercises drawn from it and each one's worked chain. No widgets: the PDF
// writer draws what this gives, and the tests compare the PDF against it.

#include "cwiczenia/Zadanie.h"
#include "rachunek/Obliczenie.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace karty {

enum class Papier { A4, Letter };

// What the pupil's pages ask for: a box for every step, or one box for each
// exercise's answer (a test). The key shows every step either way.
enum class Rodzaj { Kroki, Odpowiedzi };

inline constexpr int kNajwiecejZadan = 40;
inline constexpr std::int32_t kNajwiekszyNumer = 9999;
inline constexpr int kNajwiecejWersji = 4; // A to D

struct Wybor {
    std::optional<cwiczenia::Dzialanie> dzialanie; // none: the five kinds in turn
    int poziom = 1;                                // 1 to 5
    int liczba = 20;                               // 1 to kNajwiecejZadan
    std::int32_t numer = 1;                        // 1 to kNajwiekszyNumer
    Papier papier = Papier::A4;
    Rodzaj rodzaj = Rodzaj::Kroki; // how the pupil's pages are drawn, not what is on them
    int wersje = 1;                // 1 to kNajwiecejWersji, in one PDF
    bool powtorka = false;         // review at the end; only with one operation
    // How the chains are worked; like the kind of sheet it changes how the
    // exercises are drawn, never which they are.
    rachunek::Metoda metoda = rachunek::Metoda::NajpierwNiewlasciwe;
    bool mieszane = false; // each kind drawn anew, never twice in a row (then no dzialanie)
    bool operator==(const Wybor&) const = default;
};

// The paper the system's locale expects: Letter where it measures in the US
// way, A4 everywhere else.
Papier papierDomyslny();

// Whether the sheet is of one operation alone, the only kind a review can be
// added to.
bool jednoDzialanie(const Wybor& w);

// The seed of one version (0 for A) of a sheet. The choices that decide the
// exercises are packed into one 64-bit word,
//   numer << 32 | liczba << 16 | poziom << 8 | kind << 4 | review << 3
//   | version << 1 | paper
// (kind 0 to 4 in the pages' order, 5 for all, 6 for mixed; review 0 or 1;
// version 0 to 3;
// paper 0 A4, 1 Letter), and the word goes through SplitMix64's output
// function once. Version A without review is the word of a sheet made before
// versions existed. Plain unsigned arithmetic on fixed widths: the same on
// every system and in every version that keeps this rule; a change to it
// makes old sheets' numbers lie.
std::uint64_t ziarno(const Wybor& w, int wersja = 0);

// How many of a sheet's n exercises are review: the last ⌈n/4⌉.
constexpr int liczbaPowtorek(int n) {
    return (n + 3) / 4;
}

// One exercise with its worked calculation and the fractions of its chain in
// the order the main window draws them, the operands first. Two numbers by
// the improper fractions: x, y, both improper, the pair after the common
// denominator (addition, subtraction), the cancelling (multiplication) or the
// divisor turned over (division), the combined fraction, it reduced, the
// whole part taken out: nine fractions. Reduction: the fraction, it reduced,
// the whole part taken out: three.
struct Pozycja {
    cwiczenia::Zadanie zadanie;
    rachunek::Obliczenie obliczenie;
    std::vector<rachunek::Ulamek> lancuch;
    bool powtorka = false; // one of the review's exercises
};

// The operation and level of exercise i (from 0) of a sheet: with no
// operation chosen the kinds take turns (i mod 5); a review exercise is of
// the four other kinds in turn, a level lower (never below 1). The same in
// every version.
cwiczenia::Dzialanie dzialanieZadania(const Wybor& w, int i);
int poziomZadania(const Wybor& w, int i);
bool jestPowtorka(const Wybor& w, int i);

// The exercises of one version of a sheet (0 for A), drawn in order from one
// generator seeded with ziarno(w, wersja). Version A is drawn as it stands;
// in a later one an exercise that equals the same place's in an earlier
// version is drawn again, so that no two versions share one.
std::vector<Pozycja> karta(const Wybor& w, int wersja = 0);

// Every version of the sheet, A first: w.wersje of them.
std::vector<std::vector<Pozycja>> wersje(const Wybor& w);

// The worked calculation of one exercise, as rachunek::oblicz reaches it by
// the method; raises the error of a step that fails.
rachunek::Obliczenie obliczenie(const cwiczenia::Zadanie& z,
                                rachunek::Metoda m = rachunek::Metoda::NajpierwNiewlasciwe);

// Its chain of fractions (Obliczenie::ulamki).
std::vector<rachunek::Ulamek> lancuch(const cwiczenia::Zadanie& z,
                                      rachunek::Metoda m = rachunek::Metoda::NajpierwNiewlasciwe);

// The method a sheet's exercise is worked by: the sheet's wholes and
// fractions apart only where the practice window would work it so (an
// addition or a subtraction of numbers with wholes and proper fraction
// parts); every other exercise by the improper fractions.
rachunek::Metoda metodaZadania(const Wybor& w, cwiczenia::Zadanie z);

// The sign written before step i of a chain (0: after the operands): "="
// by the improper fractions; worked apart, "+" after the wholes' sum, "="
// before the result in lowest terms, and "→" where a step goes on with
// what the one before gave.
QString znakPrzed(const rachunek::Obliczenie& o, std::size_t i);

// The sign written between two fractions of one step (a pair): the
// operation's own, or "·" where the step multiplies (the cancelling, the
// divisor turned over); on paper as in the practice window.
QString znakWParze(cwiczenia::Dzialanie d, rachunek::RodzajKroku r);

// The operation's sign between the operands, and "=" between steps.
QString znakDzialania(cwiczenia::Dzialanie d);
QString znakRowna();

// The version's letter: A for 0.
QString literaWersji(int wersja);

// Names as the sheet and the help write them.
QString nazwaDzialania(std::optional<cwiczenia::Dzialanie> d);
// The sheet's choice of kinds: an operation's name, all of them, or mixed.
QString nazwaWyboru(const Wybor& w);

} // namespace karty
