// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Integer helpers of the exercises on the checked arithmetic: every product
// and sum that could leave 32 bits raises EIntOverflow, every division checks
// its divisor. The tests that ask "is this the right entry?" use the
// try-forms, which say "no" where the pupil's numbers would overflow.

#include "rachunek/Arytmetyka.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace cwiczenia {

using rachunek::addChecked;
using rachunek::divChecked;
using rachunek::modChecked;
using rachunek::mulChecked;
using rachunek::subChecked;

// The greatest common divisor of two numbers >= 0; nwd(0, 0) is 0.
inline std::int32_t nwd(std::int32_t a, std::int32_t b) {
    a = a < 0 ? subChecked(0, a) : a;
    b = b < 0 ? subChecked(0, b) : b;
    while (b != 0) {
        const std::int32_t r = modChecked(a, b);
        a = b;
        b = r;
    }
    return a;
}

// The least common multiple of two positive numbers: NWW(1, 1) is 1.
inline std::int32_t nww(std::int32_t a, std::int32_t b) {
    return mulChecked(divChecked(a, nwd(a, b)), b);
}

// Whether d divides n (d > 0).
inline bool dzieli(std::int32_t d, std::int32_t n) {
    return d > 0 && modChecked(n, d) == 0;
}

// Whether d divides x * y, without forming the product.
inline bool dzieliIloczyn(std::int32_t d, std::int32_t x, std::int32_t y) {
    if (d <= 0)
        return false;
    const std::int32_t g = nwd(d, x);
    return dzieli(divChecked(d, g == 0 ? 1 : g), y);
}

// p/q in lowest terms (q > 0; 0 becomes 0/1).
inline std::pair<std::int32_t, std::int32_t> najprostszy(std::int32_t p, std::int32_t q) {
    const std::int32_t g = nwd(p, q);
    return {divChecked(p, g), divChecked(q, g)};
}

// Whether p/q and r/s have the same value (q, s > 0): lowest terms are unique,
// so no cross product is needed.
inline bool rowne(std::int32_t p, std::int32_t q, std::int32_t r, std::int32_t s) {
    return najprostszy(p, q) == najprostszy(r, s);
}

inline std::optional<std::int32_t> sprobujIloczyn(std::int32_t a, std::int32_t b) {
    try {
        return mulChecked(a, b);
    } catch (const rachunek::EIntOverflow&) {
        return std::nullopt;
    }
}

inline std::optional<std::int32_t> sprobujSume(std::int32_t a, std::int32_t b) {
    try {
        return addChecked(a, b);
    } catch (const rachunek::EIntOverflow&) {
        return std::nullopt;
    }
}

} // namespace cwiczenia
