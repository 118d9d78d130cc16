// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps a pupil performs on paper, on plain numbers. Each step takes the
// values it reads and gives the values it forms, or raises "Division by zero"
// (a zero divisor) or "Integer overflow" (a value outside 32 bits) and gives
// nothing. Every value is formed before a step gives any, and where two errors
// could meet, the one met first in the order written below is raised.
//
// The steps that work on a fraction alone (all but DoNiewlasciwego,
// WylaczCalosci and Wiekszy) read no whole part and give a whole part of 0.

#include <cstdint>

namespace rachunek {

// One mixed number: the whole part, the numerator and the denominator, as a
// fraction control on the page holds them.
struct Ulamek {
    std::int32_t Calosc = 0;
    std::int32_t Licznik = 0;
    std::int32_t Mianownik = 0;
    bool operator==(const Ulamek&) const = default;
};

// Two results of one step, in the order of its arguments.
struct Para {
    Ulamek a;
    Ulamek b;
    bool operator==(const Para&) const = default;
};

// Greatest common divisor by Euclid's truncated remainders, started from
// (a, b) when a > 0 and from (b, a) otherwise; NWD(0, b) is b. For negative
// arguments the result can be negative: NWD(4, -6) is -2, NWD(-3, 0) is -3,
// NWD(0, -4) is -4; NWD(0, 0) raises the division error.
std::int32_t NWD(std::int32_t a, std::int32_t b);

// The least common multiple of |a| and |b|: NWW(1, 1) is 1. A zero argument
// raises the division error, a multiple above 2^31 - 1 the overflow error.
std::int32_t NWW(std::int32_t a, std::int32_t b);

// S as an improper fraction: 0 (S.L + S.C * S.M) / S.M.
Ulamek DoNiewlasciwego(const Ulamek& s);

// A and B over the common denominator m = NWW(A.M, B.M): A.L * (m / A.M) / m
// and B.L * (m / B.M) / m.
Para SprowadzDoWspolnego(const Ulamek& a, const Ulamek& b);

// (A.L + B.L) / A.M; both share a denominator already.
Ulamek DodajLiczniki(const Ulamek& a, const Ulamek& b);

// (A.L - B.L) / A.M.
Ulamek OdejmijLiczniki(const Ulamek& a, const Ulamek& b);

// S with numerator and denominator divided by NWD(S.L, S.M).
Ulamek Skroc(const Ulamek& s);

// S.L / S.M split into its whole part and the rest: (S.L / S.M) (S.L % S.M) /
// S.M, truncated. S's own whole part is replaced, not added to.
Ulamek WylaczCalosci(const Ulamek& s);

// A and B with A's numerator cancelled against B's denominator by
// g1 = NWD(A.L, B.M) and B's numerator against A's denominator by
// g2 = NWD(B.L, A.M): (A.L / g1) / (A.M / g2) and (B.L / g2) / (B.M / g1),
// formed as g1, g2, A.L / g1, B.M / g1, B.L / g2, A.M / g2.
Para SkrocNaKrzyz(const Ulamek& a, const Ulamek& b);

// (A.L * B.L) / (A.M * B.M), the numerator formed first.
Ulamek PomnozUlamki(const Ulamek& a, const Ulamek& b);

// S.M / S.L.
Ulamek Odwroc(const Ulamek& s);

// Whether the value of A is strictly greater than that of B, exactly for
// every value the three numbers can hold. A zero denominator raises the
// division error.
bool Wiekszy(const Ulamek& a, const Ulamek& b);

} // namespace rachunek
