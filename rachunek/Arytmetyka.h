// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked 32-bit arithmetic. Every fraction value is a signed 32-bit integer;
// a result that does not fit raises EIntOverflow instead of wrapping, and a
// zero divisor raises EDivByZero. Everything is computed in 64 bits, which
// holds any sum, difference or product of two 32-bit values, so no operation
// here can itself overflow (and nothing relies on a compiler builtin).

#include "Wyjatki.h"

#include <cstdint>
#include <limits>

namespace rachunek {

inline std::int32_t narrowChecked(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw EIntOverflow();
    return static_cast<std::int32_t>(value);
}

inline std::int32_t addChecked(std::int32_t a, std::int32_t b) {
    return narrowChecked(std::int64_t{a} + b);
}

inline std::int32_t subChecked(std::int32_t a, std::int32_t b) {
    return narrowChecked(std::int64_t{a} - b);
}

inline std::int32_t mulChecked(std::int32_t a, std::int32_t b) {
    return narrowChecked(std::int64_t{a} * b);
}

// Quotient truncated toward zero. The one overflowing case, the most negative
// value by -1, would trap on x86 in 32 bits; in 64 bits it gives 2^31, which
// narrowChecked refuses.
inline std::int32_t divChecked(std::int32_t a, std::int32_t b) {
    if (b == 0)
        throw EDivByZero();
    return narrowChecked(std::int64_t{a} / b);
}

// Remainder with the sign of the dividend. The most negative value by -1 is
// refused like its quotient: both come from the same machine division.
inline std::int32_t modChecked(std::int32_t a, std::int32_t b) {
    if (b == 0)
        throw EDivByZero();
    if (b == -1 && a == std::numeric_limits<std::int32_t>::min())
        throw EIntOverflow();
    return static_cast<std::int32_t>(std::int64_t{a} % b);
}

} // namespace rachunek
