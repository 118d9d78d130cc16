// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step checker's exact arithmetic. A pupil's entry may hold any 32-bit
// numbers, and judging it multiplies them by the exercise's numbers or by
// each other's quotients: every such value is below 2^64 in size, and 128
// bits hold it, its sums and its products with a 32-bit number exactly, so
// no judgement can overflow. Only what the checker gives out (a right entry,
// a mistake's entry) is narrowed back to 32 bits, and those are kept to what
// fits.

#include "rachunek/Wyjatki.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace cwiczenia::dokladnie {

using Szeroka = __int128;

// The greatest common divisor of the sizes; nwd(0, 0) is 0.
inline Szeroka nwd(Szeroka a, Szeroka b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Szeroka r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Whether d divides n (d > 0).
inline bool dzieli(Szeroka d, Szeroka n) {
    return d > 0 && n % d == 0;
}

// p/q in lowest terms (q > 0; 0 becomes 0/1).
inline std::pair<Szeroka, Szeroka> najprostszy(Szeroka p, Szeroka q) {
    const Szeroka g = nwd(p, q);
    return {p / g, q / g};
}

// Whether p/q and r/s have the same value (q, s > 0): lowest terms are
// unique, so no cross product is needed.
inline bool rowne(Szeroka p, Szeroka q, Szeroka r, Szeroka s) {
    return najprostszy(p, q) == najprostszy(r, s);
}

inline bool miesci(Szeroka v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// v in 32 bits; EIntOverflow where it does not fit.
inline std::int32_t waski(Szeroka v) {
    if (!miesci(v))
        throw rachunek::EIntOverflow();
    return static_cast<std::int32_t>(v);
}

} // namespace cwiczenia::dokladnie
