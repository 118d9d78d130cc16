// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises' own random numbers: SplitMix64 (Steele, Lea and Flood,
// "Fast splittable pseudorandom number generators", 2014) and a range
// reduction by rejection. Both are plain integer arithmetic on fixed-width
// unsigned types, so one seed gives the same numbers with every compiler and
// on every system, now and in later versions: a worksheet printed again from
// its number must show the same exercises.

#include <cstdint>

namespace cwiczenia {

class Losowanie {
public:
    explicit Losowanie(std::uint64_t ziarno) : m_stan(ziarno) {}

    // The next 64 bits of SplitMix64.
    std::uint64_t nastepna() {
        std::uint64_t z = (m_stan += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A number from od to doKonca, both included, each equally likely. Of
    // the 2^64 outcomes the lowest 2^64 mod n are drawn again, so the rest
    // fall on every remainder mod n equally often.
    std::int32_t zakres(std::int32_t od, std::int32_t doKonca) {
        if (doKonca <= od)
            return od;
        const std::uint64_t n = std::uint64_t(std::int64_t{doKonca} - od) + 1;
        const std::uint64_t odrzucane = (0 - n) % n; // 2^64 mod n
        std::uint64_t x = nastepna();
        while (x < odrzucane)
            x = nastepna();
        return std::int32_t(std::int64_t{od} + std::int64_t(x % n));
    }

    // True or false, each half the time.
    bool rzut() { return (nastepna() >> 63) != 0; }

private:
    std::uint64_t m_stan;
};

} // namespace cwiczenia
