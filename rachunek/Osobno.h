// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chain of an addition or a subtraction worked with the wholes and the
// fraction parts apart (Metoda::CalosciOsobno); oblicz calls it.

#include "Obliczenie.h"

namespace rachunek {

// The kinds such a chain may hold, in order.
std::vector<RodzajKroku> rodzajeOsobno(Dzialanie d);

// Works o.x op o.y into o.kroki, ending at a failing step like oblicz.
void obliczOsobno(Obliczenie& o);

} // namespace rachunek
