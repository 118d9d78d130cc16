// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question about size asked before an exercise's first empty slot: where
// the result of an addition or a subtraction lies (below 1, from 1 to 2,
// above 2), and whether the result of a multiplication or a division is
// smaller than the first number (the "multiplying makes bigger" mistake).
// The reduction has none. Plain numbers and texts, no widgets.

#include "Zadanie.h"

#include <QString>
#include <optional>

namespace cwiczenia {

struct Szacunek {
    QString pytanie;  // with its answers and their keys
    int odpowiedzi;   // 2 or 3: answered with keys 1 to this
    int dobra;        // the right key, 1 to odpowiedzi
    QString dlaczego; // one line of why, read from the picture
};

// The question for z, or none (the reduction).
std::optional<Szacunek> szacunek(const Zadanie& z);

// The line after the pupil's answer (1 to s.odpowiedzi): right or not, and why.
QString ocenaSzacunku(const Szacunek& s, int odpowiedz);

// Whether an exercise of this level gets the question: every one of the
// first two levels, the first of each other level; not the pupil's own (0),
// whose numbers the pupil has chosen and typed already.
bool pytacOSzacunek(int poziom, bool pierwszeNaPoziomie);

} // namespace cwiczenia
