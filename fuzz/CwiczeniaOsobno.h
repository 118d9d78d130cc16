// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// fuzz_cwiczenia's part for addition and subtraction worked with the wholes
// and the fractions apart, judged by wyrocznia/ModelOsobno.h: a checker is
// made exactly for the exercises that fit; a right, pupil-sized entry is
// accepted and one above the bound told so; a wrong one is never accepted;
// the slots an accepted entry fills are right steps; and "Pokaż krok" works
// any accepted state to its end with right entries.

#include "Werdykt.h"
#include "cwiczenia/Generator.h"
#include "cwiczenia/Sprawdzanie.h"
#include "rachunek/Wyjatki.h"
#include "wyrocznia/ModelOsobno.h"

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <stdexcept>

namespace fuzz_osobno {

using cwiczenia::Blad;
using cwiczenia::Sprawdzanie;
using cwiczenia::Zadanie;

// Reports a fault and aborts, which the fuzzer records as a crash, so callers need no return after
// it. Slot -1 with the empty entry marks a fault of the exercise as a whole.
[[noreturn]] inline void blad(const Zadanie& z, const char* co, int k = -1,
                              const cwiczenia::Wpis& e = {}) {
    std::fprintf(stderr,
                 "fuzz_cwiczenia (apart): %s\n  operation %d: %d %d/%d, %d %d/%d\n  slot %d, entry "
                 "%d %d/%d\n",
                 co, int(z.dzialanie), z.x.c, z.x.l, z.x.m, z.y.c, z.y.l, z.y.m, k, e.c, e.l, e.m);
    std::abort();
}

// One run on the fuzzer's input: an exercise is built, the cases a checker must refuse are settled
// first, and only then is a checker made, shown to its end and tried with entries.
inline void sprawdz(FuzzedDataProvider& f) {
    Zadanie z;
    z.metoda = cwiczenia::Metoda::CalosciOsobno;
    z.dzialanie =
        f.ConsumeBool() ? cwiczenia::Dzialanie::Dodawanie : cwiczenia::Dzialanie::Odejmowanie;
    // The denominator is drawn first because it bounds the numerator. With m at least 2 and the
    // numerator from 1 to m - 1, the fraction part is always proper, which osobno() asks for. The
    // braces fix the order in which the input is consumed.
    const auto liczba = [&](std::int32_t cDo, std::int32_t mDo) {
        const std::int32_t m = f.ConsumeIntegralInRange<std::int32_t>(2, mDo);
        return cwiczenia::Liczba{f.ConsumeIntegralInRange<std::int32_t>(0, cDo),
                                 f.ConsumeIntegralInRange<std::int32_t>(1, m - 1), m};
    };
    switch (f.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        cwiczenia::Generator g(f.ConsumeIntegral<std::uint64_t>());
        z = g.zadanie(z.dzialanie, f.ConsumeIntegralInRange(4, 5));
        // The assignment above replaced the whole exercise, its method included, so the method is
        // set again.
        z.metoda = cwiczenia::Metoda::CalosciOsobno;
        break;
    }
    case 1: // "Moje zadanie"'s limits
        z.x = liczba(999, 100);
        z.y = liczba(999, 100);
        break;
    default: // any wholes, denominators to 2^31 - 1
        z.x = liczba(std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::max());
        z.y = liczba(std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int32_t>::max());
        break;
    }
    if (!cwiczenia::osobno(z))
        blad(z, "an exercise with proper fraction parts not worked apart");
    const osobno::Model m(z);
    // A difference of exactly 0 is not negative and goes on to the checks below.
    const bool ujemna = z.dzialanie == cwiczenia::Dzialanie::Odejmowanie && m.r < 0;
    if (ujemna) {
        if (!fuzz_werdykt::odmawia<std::invalid_argument>(z))
            blad(z, "a checker made for a negative difference");
        return;
    }
    if (cwiczenia::lancuchSieMiesci(z) != m.miesciSie())
        blad(z, "lancuchSieMiesci and the model differ");
    // Numbers that do not fit must be refused with the overflow error, and the run ends there, as
    // there is no checker to try.
    if (!m.miesciSie()) {
        if (!fuzz_werdykt::odmawia<rachunek::EIntOverflow>(z))
            blad(z, "a checker made for an exercise whose numbers do not fit");
        return;
    }
    Sprawdzanie s(z);
    if (s.liczba() != m.liczba())
        blad(z, "the number of slots");
    using W = osobno::Wpis;
    const auto zglos = [&z](const char* co, int k, const cwiczenia::Wpis& e) { blad(z, co, k, e); };
    // The checker is passed by value, so showing every step works on a copy and s still has its
    // slots open for the tries below.
    fuzz_werdykt::pokazDoKonca<W>(m, s, zglos);
    // Makes the entry to try at slot k, starting from the model's own for the slots accepted so
    // far. Two choices in five keep it as it is. The others may turn out right or wrong: proby
    // asks the model about whatever comes back, so nothing here has to know.
    const auto wpis = [&](int k) {
        W e = m.jeden(k, fuzz_werdykt::przyjete<W>(s), f.ConsumeIntegral<std::uint64_t>());
        switch (f.ConsumeIntegralInRange(0, 4)) {
        case 0:
        case 1:
            break;
        // The change is made in the model's wider type, so a step past the 32-bit limit does not
        // overflow here and is caught by the range test below.
        case 2: { // one number changed by one
            const int i = f.ConsumeIntegralInRange(0, 2);
            (i == 0 ? e.c : i == 1 ? e.l : e.m) += f.ConsumeBool() ? 1 : -1;
            break;
        }
        case 3:
            e = {f.ConsumeIntegral<std::int32_t>(), f.ConsumeIntegral<std::int32_t>(),
                 f.ConsumeIntegral<std::int32_t>()};
            break;
        // One of the mistakes the checker itself lists for this slot; when it lists none, the
        // model's entry stays.
        default: {
            const std::vector<cwiczenia::Pomylka> p = s.pomylki(k);
            if (!p.empty())
                e = fuzz_werdykt::zWpisu<W>(
                    p[f.ConsumeIntegralInRange<std::size_t>(0, p.size() - 1)].wpis);
            break;
        }
        }
        const auto w32 = [](osobno::I v) {
            return v >= std::numeric_limits<std::int32_t>::min() &&
                   v <= std::numeric_limits<std::int32_t>::max();
        };
        // The checker's entry has 32-bit parts, so one that does not fit is replaced as a whole by
        // the largest numerator over 1 rather than cut short.
        if (!w32(e.c) || !w32(e.l) || !w32(e.m))
            e = {0, std::numeric_limits<std::int32_t>::max(), 1};
        return e.w();
    };
    // Up to 30 tries share s, and wpis holds it by reference, so each new entry is built on the
    // slots accepted by then.
    fuzz_werdykt::proby<W>(f, m, s, 30, zglos, wpis);
}

} // namespace fuzz_osobno
