// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the arithmetic core alone (rachunek/), with no window and
// no application object, judged step by step by wyrocznia/SedziaRachunku.h
// against the 128-bit model. Input: the first byte chooses the operation (by
// its value modulo 5, in the pages' order), then the six numbers C1, L1, M1,
// C2, L2, M2, each from one byte below 0xE0 (its value minus 16, so small
// numbers and a few negatives come often), 0xE0 to 0xEF (a number at a
// limit of 32 bits or of its square root), or 0xF0 to 0xFF and four bytes
// more (any 32-bit value, low byte first). Missing numbers are 0.

#include "wyrocznia/SedziaRachunku.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int32_t kGranice[16] = {
    2147483647, -2147483647 - 1, 2147483646, -2147483647, 1073741824, 1073741823, 65536,  65535,
    46341,      46340,           -46341,     32768,       1836311903, 1134903170, -65536, -1};

struct Czytnik {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    std::uint8_t bajt() { return at < size ? data[at++] : 0; }

    std::int32_t liczba() {
        if (at >= size)
            return 0;
        const std::uint8_t b = bajt();
        if (b < 0xE0)
            return std::int32_t(b) - 16;
        if (b < 0xF0)
            return kGranice[b - 0xE0];
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(bajt()) << (8 * i);
        return std::int32_t(v);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    Czytnik in{data, size};
    const wyrocznia::Dzialanie op = wyrocznia::Dzialanie(in.bajt() % 5);
    wyrocznia::Trojka a, b;
    a.c = in.liczba();
    a.l = in.liczba();
    a.m = in.liczba();
    b.c = in.liczba();
    b.l = in.liczba();
    b.m = in.liczba();
    const wyrocznia::Werdykt w = wyrocznia::sedzia(op, a, b);
    if (!w.blad.isEmpty()) {
        std::fprintf(stderr, "fuzz_rachunek: operation %d on %s and %s: %s\n", int(op),
                     qPrintable(wyrocznia::tekst(a)), qPrintable(wyrocznia::tekst(b)),
                     qPrintable(w.blad));
        std::abort();
    }
    return 0;
}
