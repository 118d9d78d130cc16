// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The millisecond tick counter and the random generator.

#include <cstdint>

namespace platform {

// Milliseconds from a monotonic clock, as an unsigned 32-bit count that wraps;
// differences of two readings are taken in unsigned 32-bit arithmetic.
std::uint32_t tickCount();

// Seeds the random generator from the clock.
void randomize();

// A uniform integer from 0 to bound - 1; bound must be positive.
int random(int bound);

} // namespace platform
