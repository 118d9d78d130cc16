// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mixed practice: each exercise's kind drawn anew from all five, never the
// one just worked, so that the pupil must first see which kind it is
// (interleaved practice). The practice window and the worksheets draw the
// same way from their own random numbers.

#include "Losowanie.h"
#include "Zadanie.h"

#include <optional>

namespace cwiczenia {

// The next kind after `poprzednie` (none before the first exercise).
inline Dzialanie inneDzialanie(Losowanie& los, std::optional<Dzialanie> poprzednie) {
    if (!poprzednie)
        return Dzialanie(los.zakres(0, kDzialan - 1));
    int d = los.zakres(0, kDzialan - 2);
    if (d >= int(*poprzednie))
        ++d; // the four others, each as often
    return Dzialanie(d);
}

} // namespace cwiczenia
