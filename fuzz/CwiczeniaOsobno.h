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

[[noreturn]] inline void blad(const Zadanie& z, const char* co, int k = -1,
                              const cwiczenia::Wpis& e = {}) {
    std::fprintf(stderr,
                 "fuzz_cwiczenia (apart): %s\n  operation %d: %d %d/%d, %d %d/%d\n  slot %d, entry "
                 "%d %d/%d\n",
                 co, int(z.dzialanie), z.x.c, z.x.l, z.x.m, z.y.c, z.y.l, z.y.m, k, e.c, e.l, e.m);
    std::abort();
}

inline std::vector<osobno::Wpis> przyjete(const Sprawdzanie& s) {
    std::vector<osobno::Wpis> w;
    for (int j = 0; j < s.przyjete(); ++j)
        w.push_back({s.wpis(j).c, s.wpis(j).l, s.wpis(j).m});
    return w;
}

inline void sprawdzPrzyjete(const Zadanie& z, const osobno::Model& m, const Sprawdzanie& s,
                            int od) {
    const std::vector<osobno::Wpis> w = przyjete(s);
    for (int j = od; j < s.przyjete(); ++j) {
        const std::vector<osobno::Wpis> przed(w.begin(), w.begin() + j);
        if (!m.prawy(j, przed, w[std::size_t(j)]) || !m.wGranicy(j, w[std::size_t(j)]))
            blad(z, "an accepted or filled slot is not a right, pupil-sized step", j, s.wpis(j));
    }
}

inline void pokazDoKonca(const Zadanie& z, const osobno::Model& m, Sprawdzanie s) {
    const int od = s.przyjete();
    for (int j = od; j < s.liczba(); ++j)
        if (s.pokaz(j).isEmpty())
            blad(z, "a shown step without its line", j);
    if (!s.gotowe())
        blad(z, "shown to the end, yet not done");
    sprawdzPrzyjete(z, m, s, od);
}

inline void sprawdz(FuzzedDataProvider& f) {
    Zadanie z;
    z.metoda = cwiczenia::Metoda::CalosciOsobno;
    z.dzialanie =
        f.ConsumeBool() ? cwiczenia::Dzialanie::Dodawanie : cwiczenia::Dzialanie::Odejmowanie;
    const auto liczba = [&](std::int32_t cDo, std::int32_t mDo) {
        const std::int32_t m = f.ConsumeIntegralInRange<std::int32_t>(2, mDo);
        return cwiczenia::Liczba{f.ConsumeIntegralInRange<std::int32_t>(0, cDo),
                                 f.ConsumeIntegralInRange<std::int32_t>(1, m - 1), m};
    };
    switch (f.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        cwiczenia::Generator g(f.ConsumeIntegral<std::uint64_t>());
        z = g.zadanie(z.dzialanie, f.ConsumeIntegralInRange(4, 5));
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
    const bool ujemna = z.dzialanie == cwiczenia::Dzialanie::Odejmowanie && m.r < 0;
    if (ujemna) {
        try {
            Sprawdzanie s(z);
        } catch (const std::invalid_argument&) {
            return;
        }
        blad(z, "a checker made for a negative difference");
    }
    if (cwiczenia::lancuchSieMiesci(z) != m.miesciSie())
        blad(z, "lancuchSieMiesci and the model differ");
    if (!m.miesciSie()) {
        try {
            Sprawdzanie s(z);
        } catch (const rachunek::EIntOverflow&) {
            return;
        }
        blad(z, "a checker made for an exercise whose numbers do not fit");
    }
    Sprawdzanie s(z);
    if (s.liczba() != m.liczba())
        blad(z, "the number of slots");
    pokazDoKonca(z, m, s);
    for (int krok = 0; krok < 30 && f.remaining_bytes() > 0 && !s.gotowe(); ++krok) {
        const int k = f.ConsumeIntegralInRange(s.przyjete(), s.liczba() - 1);
        if (f.ConsumeIntegralInRange(0, 7) == 0) {
            // "Pokaż krok", or Return on the empty slot: what either takes
            // is right.
            if (f.ConsumeBool() && s.potwierdzalna(k))
                s.potwierdz(k);
            else
                s.pokaz(k);
            sprawdzPrzyjete(z, m, s, 0);
            continue;
        }
        osobno::Wpis e = m.jeden(k, przyjete(s), f.ConsumeIntegral<std::uint64_t>());
        switch (f.ConsumeIntegralInRange(0, 4)) {
        case 0:
        case 1:
            break;
        case 2: { // one number changed by one
            const int i = f.ConsumeIntegralInRange(0, 2);
            (i == 0 ? e.c : i == 1 ? e.l : e.m) += f.ConsumeBool() ? 1 : -1;
            break;
        }
        case 3:
            e = {f.ConsumeIntegral<std::int32_t>(), f.ConsumeIntegral<std::int32_t>(),
                 f.ConsumeIntegral<std::int32_t>()};
            break;
        default: {
            const std::vector<cwiczenia::Pomylka> p = s.pomylki(k);
            if (!p.empty()) {
                const cwiczenia::Wpis w =
                    p[f.ConsumeIntegralInRange<std::size_t>(0, p.size() - 1)].wpis;
                e = {w.c, w.l, w.m};
            }
            break;
        }
        }
        const auto w32 = [](osobno::I v) {
            return v >= std::numeric_limits<std::int32_t>::min() &&
                   v <= std::numeric_limits<std::int32_t>::max();
        };
        if (!w32(e.c) || !w32(e.l) || !w32(e.m))
            e = {0, std::numeric_limits<std::int32_t>::max(), 1};
        const cwiczenia::Wpis e32 = e.w();
        const bool prawy = m.prawy(k, przyjete(s), e);
        const bool maly = m.wGranicy(k, e);
        const int przed = s.przyjete();
        if (const char* co = fuzz_werdykt::sprawdzWpis(s, k, e32, prawy, maly))
            blad(z, co, k, e32);
        if (s.przyjete() == przed)
            continue; // refused
        sprawdzPrzyjete(z, m, s, przed);
        pokazDoKonca(z, m, s);
    }
}

} // namespace fuzz_osobno
