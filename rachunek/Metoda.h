// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a calculation is worked. One type for the core, the practice window's
// exercises and the independent models of the tests; it carries no logic.

namespace rachunek {

enum class Metoda {
    // Both numbers as improper fractions first, then the operation on them,
    // then the result reduced and its whole part taken out.
    NajpierwNiewlasciwe,
    // Addition and subtraction as schools teach mixed numbers: the wholes
    // and the fraction parts apart, carrying a whole out of the fractions'
    // sum or borrowing one for the first fraction. The other operations are
    // worked by the improper fractions all the same.
    CalosciOsobno,
};

} // namespace rachunek
