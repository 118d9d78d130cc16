// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both paths of fuzz_cwiczenia hold the checker to, each against its
// own judge (wyrocznia/SedziaCwiczen.h, wyrocznia/ModelOsobno.h): a right,
// pupil-sized entry accepted and kept; a right one above the bound told
// "za duża"; a wrong one never accepted; every answer with its line; a
// refused one leaving the accepted slots as they were; every slot taken,
// filled or shown a right, pupil-sized step after the ones before.
//
// A judge J has prawy(j, the entries before, e) and wGranicy(j, e) on its
// own 128-bit entries W; `blad(co, k, e)` reports a fault and does not
// return.

#include "cwiczenia/Sprawdzanie.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

namespace fuzz_werdykt {

// Checks e at slot k; what is wrong with the answer, or nullptr.
inline const char* sprawdzWpis(cwiczenia::Sprawdzanie& s, int k, const cwiczenia::Wpis& e,
                               bool prawy, bool maly) {
    using cwiczenia::Blad;
    const int przed = s.przyjete();
    const cwiczenia::Odpowiedz o = s.sprawdz(k, e);
    if (prawy && maly && o.blad != Blad::Brak)
        return "a right entry refused";
    if (prawy && !maly && o.blad != Blad::ZaDuza)
        return "a right entry above the bound not told so";
    if (!prawy && o.blad == Blad::Brak)
        return "a wrong entry accepted";
    if (o.tekst.isEmpty())
        return "an answer without its line";
    if (o.blad != Blad::Brak)
        return s.przyjete() != przed ? "a refused entry changed the accepted slots" : nullptr;
    if (s.przyjete() != k + 1 || !(s.wpis(k) == e))
        return "an accepted entry not kept";
    return nullptr;
}

// Whether making a checker for z raises E.
template <class E> bool odmawia(const cwiczenia::Zadanie& z) {
    try {
        const cwiczenia::Sprawdzanie s(z);
    } catch (const E&) {
        return true;
    }
    return false;
}

template <class W> W zWpisu(const cwiczenia::Wpis& e) {
    return {e.c, e.l, e.m};
}

template <class W> std::vector<W> przyjete(const cwiczenia::Sprawdzanie& s) {
    std::vector<W> w;
    for (int j = 0; j < s.przyjete(); ++j)
        w.push_back(zWpisu<W>(s.wpis(j)));
    return w;
}

// The accepted slots from `od` on are right steps after the ones before.
template <class W, class J, class Blad>
void sprawdzPrzyjete(const J& m, const cwiczenia::Sprawdzanie& s, int od, Blad blad) {
    const std::vector<W> w = przyjete<W>(s);
    for (int j = od; j < s.przyjete(); ++j) {
        const std::vector<W> przed(w.begin(), w.begin() + j);
        if (!m.prawy(j, przed, w[std::size_t(j)]) || !m.wGranicy(j, w[std::size_t(j)]))
            blad("an accepted or filled slot is not a right, pupil-sized step", j, s.wpis(j));
    }
}

// "Pokaż krok" from this state to the end, on a copy.
template <class W, class J, class Blad>
void pokazDoKonca(const J& m, cwiczenia::Sprawdzanie s, Blad blad) {
    const int od = s.przyjete();
    for (int j = od; j < s.liczba(); ++j)
        if (s.pokaz(j).isEmpty())
            blad("a shown step without its line", j, cwiczenia::Wpis{});
    if (!s.gotowe())
        blad("shown to the end, yet not done", -1, cwiczenia::Wpis{});
    sprawdzPrzyjete<W>(m, s, od, blad);
}

// Up to `ile` tries at the slots still open, while the input lasts: now and
// then "Pokaż krok" or Return on the empty slot, else the entry `wpis(k)`
// gives, each judged as above.
template <class W, class J, class Blad, class Wpisz>
void proby(FuzzedDataProvider& f, const J& m, cwiczenia::Sprawdzanie& s, int ile, Blad blad,
           Wpisz wpis) {
    for (int krok = 0; krok < ile && f.remaining_bytes() > 0 && !s.gotowe(); ++krok) {
        const int k = f.ConsumeIntegralInRange(s.przyjete(), s.liczba() - 1);
        if (f.ConsumeIntegralInRange(0, 7) == 0) {
            // "Pokaż krok", or Return on the empty slot: what either takes
            // is right.
            if (f.ConsumeBool() && s.potwierdzalna(k))
                s.potwierdz(k);
            else
                s.pokaz(k);
            sprawdzPrzyjete<W>(m, s, 0, blad);
            continue;
        }
        const cwiczenia::Wpis e = wpis(k);
        const W se = zWpisu<W>(e);
        const bool prawy = m.prawy(k, przyjete<W>(s), se);
        const bool maly = m.wGranicy(k, se);
        const int przed = s.przyjete();
        if (const char* co = sprawdzWpis(s, k, e, prawy, maly))
            blad(co, k, e);
        if (s.przyjete() == przed)
            continue; // refused
        sprawdzPrzyjete<W>(m, s, przed, blad);
        pokazDoKonca<W>(m, s, blad);
    }
}

} // namespace fuzz_werdykt
