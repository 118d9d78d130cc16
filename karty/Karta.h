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

inline constexpr int kNajwiecejZadan = 40;
inline constexpr std::int32_t kNajwiekszyNumer = 9999;

struct Wybor {
    std::optional<cwiczenia::Dzialanie> dzialanie; // none: the five kinds in turn
    int poziom = 1;                                // 1 to 5
    int liczba = 20;                               // 1 to kNajwiecejZadan
    std::int32_t numer = 1;                        // 1 to kNajwiekszyNumer
    Papier papier = Papier::A4;
    bool mieszane = false; // each kind drawn anew, never twice in a row (then no dzialanie)
    bool operator==(const Wybor&) const = default;
};

// The paper the system's locale expects: Letter where it measures in the US
// way, A4 everywhere else.
Papier papierDomyslny();

// The seed of a sheet. The five choices are packed into one 64-bit word,
//   numer << 32 | liczba << 16 | poziom << 8 | kind << 4 | paper
// (kind 0 to 4 in the pages' order, 5 for all, 6 for mixed; paper 0 A4, 1
// Letter), and the
// word goes through SplitMix64's output function once. Plain unsigned
// arithmetic on fixed widths: the same on every system and in every version
// that keeps this rule; a change to it makes old sheets' numbers lie.
std::uint64_t ziarno(const Wybor& w);

// One exercise with its chain: the fractions in the order the main window
// draws them, the operands first. Two numbers: x, y, both improper, the pair
// after the common denominator (addition, subtraction), the cancelling
// (multiplication) or the divisor turned over (division), the combined
// fraction, it reduced, the whole part taken out: nine fractions. Reduction:
// the fraction, it reduced, the whole part taken out: three.
struct Pozycja {
    cwiczenia::Zadanie zadanie;
    std::vector<rachunek::Ulamek> lancuch;
};

// The exercises of a sheet, drawn in order from one generator seeded with
// ziarno(w); with no operation chosen the i-th exercise (from 0) is of kind
// i mod 5; mixed, each kind is drawn (cwiczenia/Mieszane.h) from random
// numbers of their own, seeded with ziarno(w) turned over bit by bit.
std::vector<Pozycja> karta(const Wybor& w);

// The worked chain of one exercise, as rachunek::oblicz reaches it; raises
// the error of a step that fails.
std::vector<rachunek::Ulamek> lancuch(const cwiczenia::Zadanie& z);

// The sign drawn between fractions i and i + 1 of a chain of operation d:
// the operation's sign inside a pair, "=" between pairs and steps.
QString znak(cwiczenia::Dzialanie d, int i);

// Whether fraction i of a chain of d is one of the pupil's steps (not an
// operand), and so an empty box on the pupil's page.
bool jestKrokiem(cwiczenia::Dzialanie d, int i);

// Names as the sheet and the help write them.
QString nazwaDzialania(std::optional<cwiczenia::Dzialanie> d);
// The sheet's choice of kinds: an operation's name, all of them, or mixed.
QString nazwaWyboru(const Wybor& w);

} // namespace karty
