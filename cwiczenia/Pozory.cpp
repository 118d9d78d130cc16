// SPDX-License-Identifier: GPL-3.0-or-later
// When a wrong entry is named as a mistake. A pupil is never told of a
// mistake he did not make, so a mistake is named only when
//  - it applies to the exercise and to the slot as things stand,
//  - the entry is exactly what it gives there,
//  - the entry is not right on any valid path,
//  - and nothing else gives the same entry: no other listed mistake, and no
//    simpler action. The simpler actions are a copy (an operand, as typed or
//    as an improper fraction, or the slot before, taken over unchanged) and
//    the ordinary slips (the right entry with its numerator and denominator
//    swapped, the right entry of another slot). A copy is judged as the copy
//    it is: the divisor copied into its turned-over slot was not turned
//    over, a fraction copied into the lowest-terms slot was not reduced.
//    Every other such entry gets the slot's neutral line. An entry off by
//    one from the right one is no such slip: that is how most mistakes look.
// A mistake at an earlier slot still empty is named at a later one when the
// later entry is what it leads to with every step after it right (an
// answer typed ahead), by the same rule.

#include "Dokladne.h"
#include "Sprawdzanie.h"

#include <algorithm>
#include <optional>

namespace cwiczenia {

using dokladnie::miesci;
using dokladnie::nwd;
using dokladnie::Szeroka;
using dokladnie::waski;

namespace {

struct Ulamek {
    Szeroka c = 0, l = 0, m = 0;
};

Ulamek z(const Wpis& w) {
    return {w.c, w.l, w.m};
}

// The mistakes whose line tells of a copy left unchanged.
bool kopiaBledu(Blad b) {
    return b == Blad::NieOdwrocony || b == Blad::CzynnikZostal;
}

// A mistake typed ahead, as the later slot names it: the divisor not turned
// over is, at the product, the product taken without turning over.
Blad pozniej(Blad b) {
    return b == Blad::NieOdwrocony ? Blad::BezOdwracania : b;
}

} // namespace

bool Sprawdzanie::kopia(int k, const Wpis& e) const {
    const bool dwie = m_zadanie.dzialanie != Dzialanie::Skracanie;
    const Liczba& x = m_zadanie.x;
    const Liczba& y = m_zadanie.y;
    const Wpis kopie[] = {
        {x.c, x.l, x.m},
        {0, x.l, x.m},
        {0, a, b},
        dwie ? Wpis{y.c, y.l, y.m} : Wpis{x.c, x.l, x.m},
        dwie ? Wpis{0, y.l, y.m} : Wpis{0, a, b},
        dwie ? Wpis{0, c, d} : Wpis{0, a, b},
    };
    if (std::find(std::begin(kopie), std::end(kopie), e) != std::end(kopie))
        return true;
    return k > 0 && e == kontekst(k - 1);
}

bool Sprawdzanie::pozor(int k, const Wpis& e) const {
    if (kopia(k, e))
        return true;
    const Wpis p = prawy(k);
    if (krok(k) != Krok::Calosci && e == Wpis{0, p.m, p.l})
        return true;
    for (int j = 0; j < liczba(); ++j)
        if (j != k && e == kontekst(j))
            return true;
    return false;
}

Blad Sprawdzanie::wsrod(int k, const Wpis& e, const std::vector<Pomylka>& prowadzace) const {
    if (poprawny(k, e))
        return wGranicy(k, e) ? Blad::Brak : Blad::ZaDuza;
    const Blad nic = wGranicy(k, e) ? Blad::Neutralny : Blad::ZaDuza;
    const std::vector<Pomylka> tu = pomylki(k);
    // Worked apart, the path's own mistakes leave its copies out already.
    if (!m_osobno && pozor(k, e)) {
        if (kopia(k, e))
            for (const Pomylka& p : tu)
                if (kopiaBledu(p.blad) && pasuje(p.blad, k, e))
                    return p.blad;
        return nic;
    }
    std::vector<Blad> dajace;
    for (const Pomylka& p : tu)
        if (pasuje(p.blad, k, e))
            dajace.push_back(p.blad);
    for (const Pomylka& p : prowadzace) {
        // A whole result's fraction part may be left empty.
        const bool calosc = krok(k) == Krok::Calosci && p.wpis.l == 0 && e.c == p.wpis.c &&
                            e.l == 0 && (e.m == 0 || e.m == p.wpis.m);
        if (calosc || p.wpis == e)
            dajace.push_back(pozniej(p.blad));
    }
    std::sort(dajace.begin(), dajace.end());
    dajace.erase(std::unique(dajace.begin(), dajace.end()), dajace.end());
    return dajace.size() == 1 ? dajace.front() : nic;
}

Blad Sprawdzanie::bezposrednio(int k, const Wpis& e) const {
    return wsrod(k, e, {});
}

std::vector<Pomylka> Sprawdzanie::prowadzace(int k) const {
    std::vector<Pomylka> w;
    const Dzialanie op = m_zadanie.dzialanie;
    // Slot i worked from the entries before it by what the step does.
    const auto nastepny = [&](int i, const Ulamek* u) -> std::optional<Ulamek> {
        for (int j = 0; j < i; ++j)
            if (u[j].m <= 0 && krok(j) != Krok::Calosci)
                return std::nullopt;
        switch (krok(i)) {
        case Krok::Niewlasciwy1:
            return Ulamek{0, a, b};
        case Krok::Niewlasciwy2:
            return Ulamek{0, c, d};
        case Krok::Wspolny1: {
            const Szeroka L = u[0].m / nwd(u[0].m, u[1].m) * u[1].m;
            return Ulamek{0, u[0].l * (L / u[0].m), L};
        }
        case Krok::Wspolny2:
            if (u[2].m % u[1].m != 0)
                return std::nullopt;
            return Ulamek{0, u[1].l * (u[2].m / u[1].m), u[2].m};
        case Krok::Polaczony: {
            const Szeroka l = op == Dzialanie::Odejmowanie ? u[2].l - u[3].l : u[2].l + u[3].l;
            if (u[2].m != u[3].m || l < 0)
                return std::nullopt;
            return Ulamek{0, l, u[2].m};
        }
        case Krok::Skrocenie1:
        case Krok::Skrocenie2: {
            const Szeroka g1 = nwd(u[0].l, u[1].m), g2 = nwd(u[1].l, u[0].m);
            if (g1 == 0 || g2 == 0)
                return std::nullopt;
            if (krok(i) == Krok::Skrocenie1)
                return Ulamek{0, u[0].l / g1, u[0].m / g2};
            return Ulamek{0, u[1].l / g2, u[1].m / g1};
        }
        case Krok::Odwrocony:
            if (u[1].l <= 0)
                return std::nullopt;
            return Ulamek{0, u[1].m, u[1].l};
        case Krok::Iloczyn: {
            const Ulamek& p = op == Dzialanie::Dzielenie ? u[0] : u[2];
            const Ulamek& q = op == Dzialanie::Dzielenie ? u[2] : u[3];
            return Ulamek{0, p.l * q.l, p.m * q.m};
        }
        case Krok::Najprostszy: {
            const Ulamek p = i == 0 ? Ulamek{0, a, b} : u[i - 1];
            const Szeroka g = nwd(p.l, p.m);
            return Ulamek{0, p.l / g, p.m / g};
        }
        case Krok::Calosci:
            return Ulamek{u[i - 1].l / u[i - 1].m, u[i - 1].l % u[i - 1].m, u[i - 1].m};
        case Krok::SumaCalosci:
        case Krok::Przeniesienie:
        case Krok::Pozyczka:
        case Krok::RoznicaOsobno:
        case Krok::WynikMieszany:
            break; // worked apart: that path names its own mistakes (Osobno)
        }
        return std::nullopt;
    };
    for (int j = m_przyjete; j < k; ++j) {
        for (const Pomylka& p : pomylki(j)) {
            if (bezposrednio(j, p.wpis) != p.blad)
                continue; // not named at its own slot either
            Ulamek u[7];
            for (int i = 0; i < j; ++i)
                u[i] = z(kontekst(i));
            u[j] = z(p.wpis);
            bool dalej = true;
            for (int i = j + 1; i <= k && dalej; ++i) {
                const std::optional<Ulamek> n = nastepny(i, u);
                dalej = n.has_value() && miesci(n->c) && miesci(n->l) && miesci(n->m);
                if (dalej)
                    u[i] = *n;
            }
            if (dalej)
                w.push_back({p.blad, {waski(u[k].c), waski(u[k].l), waski(u[k].m)}});
        }
    }
    return w;
}

} // namespace cwiczenia
