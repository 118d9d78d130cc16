// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bars of a sum or a difference worked with the wholes and the
// fractions apart (Klocek and Przejscie in Rysunek.h), for rysunek().

#include "Rysunek.h"

namespace cwiczenia {

// Adds to r, whose line is laid out, the bars of s as things stand, with
// the part marked that the slot in hand stands for (fokus: its step; none:
// std::nullopt).
void paskiOsobno(const Sprawdzanie& s, Rysunek& r, std::optional<Krok> fokus);

} // namespace cwiczenia
