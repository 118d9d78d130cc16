// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checker's answer to one entry held against a judge's verdict, for
// both paths of fuzz_cwiczenia: a right, pupil-sized entry accepted and
// kept; a right one above the bound told "za duża"; a wrong one never
// accepted; every answer with its line; a refused one leaving the accepted
// slots as they were.

#include "cwiczenia/Sprawdzanie.h"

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

} // namespace fuzz_werdykt
