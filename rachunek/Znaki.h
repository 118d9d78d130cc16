// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signs of the operations and the words a screen reader says for them:
// one table, written in the style each place needs.

#include "Dzialanie.h"

#include <QString>

namespace rachunek {

enum class Znak { Plus, Minus, Razy, Przez, Rowna };

enum class Styl {
    Formularz, // the main window's form and its copy line: "+", "-", "x", ":", "="
    Cwiczenia, // the practice window: "+", "−", "·", ":", "="
    Mowa,      // the words a screen reader says, in the program's language
};

QString tekst(Znak z, Styl s);

// The sign of the operation itself; the reduction's is "=".
Znak znakDzialania(Dzialanie d);

// The sign between fractions i and i + 1 of d's chain as the main window
// draws it (Obliczenie::ulamki): the operation's sign inside each pair, "="
// between pairs and steps; from the division's pair turned over on, it
// multiplies.
Znak znakMiedzy(Dzialanie d, int i);

} // namespace rachunek
