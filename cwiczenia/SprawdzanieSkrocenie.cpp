// SPDX-License-Identifier: GPL-3.0-or-later
// An operand reduced first: the improper fraction typed in lower terms
// (1/2 for 2/4, 5/2 for 2 2/4) is a right step, and every later slot goes on
// from the fraction the pupil typed, as if it had been given so (then 6 is
// a common denominator of 1/6 + 2/4). Worked apart, the fraction part is
// reduced on its way to the common denominator: 3/6 for the first part of
// 1 2/4 + 2 1/6.

#include "Dokladne.h"
#include "Osobno.h"
#include "Sprawdzanie.h"

namespace cwiczenia {

using dokladnie::dzieli;
using dokladnie::nwd;
using dokladnie::Szeroka;
using dokladnie::waski;

bool Sprawdzanie::skroconyOperand(int k, const Wpis& e) const {
    if (przyjeta(k))
        return false;
    // Worked apart, a fraction part is reduced on the way to the common
    // denominator: the path says where (its denominators stay as given).
    if (m_osobno)
        return m_osobno->skrocony(k, e, {m_wpisy, m_przyjete});
    const Krok kr = krok(k);
    if (kr != Krok::Niewlasciwy1 && kr != Krok::Niewlasciwy2)
        return false;
    const Szeroka l = kr == Krok::Niewlasciwy1 ? a : c, m = kr == Krok::Niewlasciwy1 ? b : d;
    return e.c == 0 && e.l > 0 && e.m > 0 && e.m < m && dzieli(e.m, m) && e.l * m == l * e.m;
}

void Sprawdzanie::poSkroceniu(int k, const Wpis& e) {
    if (m_osobno)
        return;
    if (krok(k) == Krok::Niewlasciwy1) {
        a = e.l;
        b = e.m;
    } else {
        c = e.l;
        d = e.m;
    }
    // The least common denominator and the quotient before reducing, which
    // the right entries read, from the fractions as they now stand.
    m_lcm = waski(Szeroka(b) / nwd(b, d) * d);
    if (m_zadanie.dzialanie == Dzialanie::Dzielenie) {
        m_P = waski(Szeroka(a) * d);
        m_Q = waski(Szeroka(b) * c);
    }
}

} // namespace cwiczenia
