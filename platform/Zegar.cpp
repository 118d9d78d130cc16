// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zegar.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
std::mt19937& generator() {
    // Default-constructed, so it starts from the same fixed seed in each run until randomize() is
    // called.
    static std::mt19937 instance;
    return instance;
}
} // namespace

std::uint32_t tickCount() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, wrapping after about 49.7 days; a reading of 5 minus one of
    // 4294967290 still gives 11.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(now)));
}

int random(int bound) {
    // Both ends are inclusive.
    std::uniform_int_distribution<int> draw(0, bound - 1);
    return draw(generator());
}

} // namespace platform
