// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the practice checker and the exercise generator. Each
// input draws one exercise (from the generator with a seed, operation and
// level; within "Moje zadanie"'s limits; from any 32-bit operands; or from
// small ones), then a run of checks at the slots still open, each with an
// entry that is right on some path, a right one scaled, one changed by one,
// any 32-bit numbers, or one of the checker's own listed mistakes, and now
// and then "Pokaż krok". Everything is judged by wyrocznia/SedziaCwiczen.h,
// which works each step out again in 128 bits by what it means:
// - a checker is made exactly for the valid exercises whose largest path
//   fits in 32 bits (EIntOverflow otherwise, never for a generated one);
// - a right, pupil-sized entry is accepted; a right one above the bound is
//   told "za duża"; a wrong one is never accepted, so no mistake is named
//   on a right entry;
// - the slots an accepted entry fills before it are right steps, and from
//   every accepted state "Pokaż krok" works the chain to its end with right,
//   pupil-sized entries;
// - no exception leaves the checker or the generator;
// - on the fresh exercise a mistake is named at each slot exactly as the
//   rule of wyrocznia/ModelPozorow.h names it: for the listed mistakes'
//   entries, those they lead to typed ahead, the copies and the slips.

#include "CwiczeniaOsobno.h"
#include "Werdykt.h"
#include "cwiczenia/Generator.h"
#include "cwiczenia/Sprawdzanie.h"
#include "rachunek/Wyjatki.h"
#include "wyrocznia/ModelPozorow.h"
#include "wyrocznia/SedziaCwiczen.h"

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

using cwiczenia::Blad;
using cwiczenia::Dzialanie;
using cwiczenia::Sprawdzanie;
using cwiczenia::Zadanie;

namespace {

std::string opis(const Zadanie& z) {
    char t[160];
    std::snprintf(t, sizeof t, "operation %d level %d: %d %d/%d, %d %d/%d", int(z.dzialanie),
                  z.poziom, z.x.c, z.x.l, z.x.m, z.y.c, z.y.l, z.y.m);
    return t;
}

[[noreturn]] void blad(const Zadanie& z, const char* co, int k = -1,
                       const cwiczenia::Wpis& e = {}) {
    std::fprintf(stderr, "fuzz_cwiczenia: %s\n  %s\n  slot %d, entry %d %d/%d\n", co,
                 opis(z).c_str(), k, e.c, e.l, e.m);
    std::abort();
}

// The rule of when a mistake is named, with nothing accepted yet.
void regula(const Zadanie& z, const Sprawdzanie& s) {
    const model::Pozory m(z);
    for (int k = 0; k < m.n; ++k) {
        const std::vector<model::Pomylka> doK = m.prowadzace(0, k);
        std::vector<model::Wpis> proby;
        for (const model::Pomylka& b : m.bledy(0, k))
            proby.push_back(b.wpis);
        for (const model::Pomylka& b : doK)
            proby.push_back(b.wpis);
        for (int j = 0; j < m.n; ++j)
            proby.push_back(m.krok(j));
        proby.push_back({z.x.c, z.x.l, z.x.m});
        proby.push_back({0, z.y.l, z.y.m});
        for (const model::Wpis& e : proby) {
            const cwiczenia::Wpis w = e.w();
            if (s.rozpoznaj(k, w) != m.werdykt(0, k, e, doK))
                blad(z, "a mistake named against the rule, or not named by it", k, w);
        }
    }
}

Zadanie zadanie(FuzzedDataProvider& f) {
    Zadanie z;
    z.poziom = 0; // the pupil's own, unless generated
    const int rodzaj = f.ConsumeIntegralInRange(0, 3);
    z.dzialanie = Dzialanie(f.ConsumeIntegralInRange(0, cwiczenia::kDzialan - 1));
    if (rodzaj == 0) {
        const int poziom = f.ConsumeIntegralInRange(1, cwiczenia::kPoziomow);
        cwiczenia::Generator g(f.ConsumeIntegral<std::uint64_t>());
        return g.zadanie(z.dzialanie, poziom);
    }
    const auto liczba = [&](std::int32_t cDo, std::int32_t lDo, std::int32_t mDo) {
        cwiczenia::Liczba x;
        x.c = f.ConsumeIntegralInRange<std::int32_t>(0, cDo);
        x.l = f.ConsumeIntegralInRange<std::int32_t>(1, lDo);
        x.m = f.ConsumeIntegralInRange<std::int32_t>(1, mDo);
        return x;
    };
    if (rodzaj == 1) {
        z.x = liczba(999, 9999, 100);
        z.y = liczba(999, 9999, 100);
    } else if (rodzaj == 2) {
        z.x = {f.ConsumeIntegral<std::int32_t>(), f.ConsumeIntegral<std::int32_t>(),
               f.ConsumeIntegral<std::int32_t>()};
        z.y = {f.ConsumeIntegral<std::int32_t>(), f.ConsumeIntegral<std::int32_t>(),
               f.ConsumeIntegral<std::int32_t>()};
        if (f.ConsumeBool()) { // mostly valid ones
            z.x = {z.x.c & 0xffff, (z.x.l & 0x7fffffff) | 1, (z.x.m & 0x7fffffff) | 1};
            z.y = {z.y.c & 0xffff, (z.y.l & 0x7fffffff) | 1, (z.y.m & 0x7fffffff) | 1};
        }
    } else {
        z.x = liczba(5, 60, 60);
        z.y = liczba(5, 60, 60);
    }
    if (z.dzialanie == Dzialanie::Skracanie) {
        z.x.c = f.ConsumeBool() ? 0 : z.x.c;
        z.y = {};
    }
    return z;
}

cwiczenia::Wpis wpis(FuzzedDataProvider& f, const sedzia::Cwiczenie& m, const Sprawdzanie& s,
                     int k) {
    const std::vector<sedzia::Wpis> w = fuzz_werdykt::przyjete<sedzia::Wpis>(s);
    sedzia::Wpis e =
        m.jeden(k, w, f.ConsumeIntegral<std::uint64_t>(), f.ConsumeIntegral<std::uint64_t>());
    switch (f.ConsumeIntegralInRange(0, 5)) {
    case 0:
    case 1:
        break; // meant to be right
    case 2: {  // scaled
        const sedzia::I t = f.ConsumeIntegralInRange<std::int64_t>(2, 1 << 20);
        e = {e.c, e.l * t, e.m * t};
        break;
    }
    case 3: { // one of its numbers changed by one
        const int i = f.ConsumeIntegralInRange(0, 2);
        const sedzia::I o = f.ConsumeBool() ? 1 : -1;
        (i == 0 ? e.c : i == 1 ? e.l : e.m) += o;
        break;
    }
    case 4:
        return {f.ConsumeIntegral<std::int32_t>(), f.ConsumeIntegral<std::int32_t>(),
                f.ConsumeIntegral<std::int32_t>()};
    default: {
        const std::vector<cwiczenia::Pomylka> p = s.pomylki(k);
        if (!p.empty())
            return p[f.ConsumeIntegralInRange<std::size_t>(0, p.size() - 1)].wpis;
        break;
    }
    }
    return e.miesci() ? e.w() : cwiczenia::Wpis{0, std::numeric_limits<std::int32_t>::max(), 1};
}

void sprawdz(FuzzedDataProvider& f) {
    const Zadanie z = zadanie(f);
    const sedzia::Cwiczenie m(z);
    if (z.poziom != 0 && !(m.poprawne && m.miesciSie))
        blad(z, "a generated exercise that no checker takes");
    if (cwiczenia::lancuchSieMiesci(z) != (m.poprawne && m.miesciSie))
        blad(z, "lancuchSieMiesci and the judge differ");
    if (!m.poprawne) {
        if (!fuzz_werdykt::odmawia<std::invalid_argument>(z))
            blad(z, "a checker made for an invalid exercise");
        return;
    }
    if (!m.miesciSie) {
        if (!fuzz_werdykt::odmawia<rachunek::EIntOverflow>(z))
            blad(z, "a checker made for an exercise whose chain does not fit");
        return;
    }
    Sprawdzanie s(z);
    if (s.liczba() != m.liczba)
        blad(z, "the number of slots");
    using W = sedzia::Wpis;
    const auto zglos = [&z](const char* co, int k, const cwiczenia::Wpis& e) { blad(z, co, k, e); };
    fuzz_werdykt::pokazDoKonca<W>(m, s, zglos);
    regula(z, s);
    fuzz_werdykt::proby<W>(f, m, s, 40, zglos, [&](int k) { return wpis(f, m, s, k); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider f(data, size);
    try {
        // One input in eight: addition or subtraction worked apart.
        if (size > 0 && data[0] % 8 == 7) {
            fuzz_osobno::sprawdz(f);
        } else {
            sprawdz(f);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_cwiczenia: an exception left the checker: %s\n", e.what());
        std::abort();
    }
    return 0;
}
