// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Addition and subtraction worked with the wholes and the fraction parts
// apart, computed again in 128 bits from the operands and what each slot
// means, apart from the checker and the core: the slots an exercise has, the
// right entry of each on the least common denominator, the mistakes listed
// at each and what line each of them must get by the rule of naming (a
// mistake only where its entry is no right one, no other listed mistake's
// and no plain copy: an operand, the slot before, another slot's right entry
// or the right entry upside down), and a judge of any entry after any
// accepted slots.
//
// Slots, addition: the wholes added; the first fraction part over the common
// denominator; the second; the two added; the carry, when that sum is a
// whole or more; the result in lowest terms as a mixed number. Subtraction:
// the two fraction parts over the common denominator; the borrow, when the
// first is the smaller; the wholes and the fractions subtracted; the result.

#include "ModelCwiczen.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace osobno {

using cwiczenia::Krok;
using I = model::Int128;
using model::gcd;
using model::Pomylka;
using model::Wpis;

inline constexpr I kUczen = 9999;

inline bool dzieli(I d, I n) {
    return d > 0 && n % d == 0;
}

// What the checker must answer to a listed mistake's entry.
struct Oczekiwana {
    Pomylka p;
    cwiczenia::Blad linia; // the mistake itself, or Neutralny where the rule forbids naming it
};

class Model {
public:
    explicit Model(const cwiczenia::Zadanie& z)
        : suma(z.dzialanie == cwiczenia::Dzialanie::Dodawanie) {
        xc = z.x.c;
        xl = z.x.l;
        xm = z.x.m;
        yc = z.y.c;
        yl = z.y.l;
        ym = z.y.m;
        L = xm / gcd(xm, ym) * ym;
        // A pupil may reduce a fraction part first: every common multiple of
        // the parts' lowest denominators is a common denominator then.
        xq = xm / gcd(xl, xm);
        yq = ym / gcd(yl, ym);
        Lr = xq / gcd(xq, yq) * yq;
        dMax = std::max(xm * ym, kUczen) / L * L;
        // The exact result, X op Y, over xm * ym.
        const I P = suma ? (xc * xm + xl) * ym + (yc * ym + yl) * xm
                         : (xc * xm + xl) * ym - (yc * ym + yl) * xm;
        const I Q = xm * ym, g = gcd(P, Q);
        r = P / g;
        q = Q / g;
        W = r / q;
        n1 = xl * (L / xm);
        n2 = yl * (L / ym);
        const auto dodaj = [this](Krok k, Wpis e) {
            kratki.push_back(k);
            kroki.push_back(e);
        };
        if (suma) {
            dodaj(Krok::SumaCalosci, {xc + yc, 0, 0});
            dodaj(Krok::Wspolny1, {0, n1, L});
            dodaj(Krok::Wspolny2, {0, n2, L});
            dodaj(Krok::Polaczony, {0, n1 + n2, L});
            przeniesienie = n1 + n2 >= L;
            if (przeniesienie) // a whole alone where nothing is left of the fractions
                dodaj(Krok::Przeniesienie, {xc + yc + 1, n1 + n2 - L, n1 + n2 == L ? 0 : L});
        } else {
            dodaj(Krok::Wspolny1, {0, n1, L});
            dodaj(Krok::Wspolny2, {0, n2, L});
            pozyczka = n1 < n2;
            if (pozyczka)
                dodaj(Krok::Pozyczka, {xc - 1, n1 + L, L});
            const I n = pozyczka ? n1 + L - n2 : n1 - n2;
            dodaj(Krok::RoznicaOsobno, {W, n, n == 0 ? 0 : L});
        }
        dodaj(Krok::WynikMieszany, {W, r % q, r % q == 0 ? 0 : q});
        granica = std::max({kUczen, 2 * dMax, xc + yc + 1});
    }

    int liczba() const { return int(kratki.size()); }
    int gdzie(Krok k) const {
        const auto it = std::find(kratki.begin(), kratki.end(), k);
        return it == kratki.end() ? -1 : int(it - kratki.begin());
    }

    // The mistakes at slot k with every slot before it right, on L.
    std::vector<Pomylka> bledy(int k) const {
        using B = cwiczenia::Blad;
        std::vector<Pomylka> p;
        switch (kratki[std::size_t(k)]) {
        case Krok::Wspolny1:
        case Krok::Wspolny2: {
            const bool pierwszy = kratki[std::size_t(k)] == Krok::Wspolny1;
            const I l = pierwszy ? xl : yl, m = pierwszy ? xm : ym;
            if (xm != ym)
                p.push_back({B::MianownikiDodane, {0, l, xm + ym}});
            if (L != m) {
                p.push_back({B::TylkoMianownik, {0, l, L}});
                p.push_back({B::RoznicaDodana, {0, l + L - m, L}});
            }
            break;
        }
        case Krok::Polaczony:
            p.push_back({B::MianownikiTez, {0, n1 + n2, 2 * L}});
            break;
        case Krok::Przeniesienie:
            p.push_back({B::PrzeniesienieZgubione, {xc + yc, n1 + n2 - L, L}});
            p.push_back({B::NieDokonczone, {xc + yc, n1 + n2, L}});
            break;
        case Krok::Pozyczka:
            p.push_back({B::PozyczkaBezUlamka, {xc - 1, n1, L}});
            p.push_back({B::PozyczkaJedynka, {xc - 1, n1 + 1, L}});
            p.push_back({B::PozyczkaDziesiec, {xc - 1, n1 + 10, L}});
            break;
        case Krok::WynikMieszany:
            if (r % q != 0)
                p.push_back({B::CzynnikZostal, {W, 2 * (r % q), 2 * q}});
            break;
        default:
            break;
        }
        return p;
    }

    // The difference typed with the borrow's slot still empty: the smaller
    // fraction taken from the larger.
    std::optional<Pomylka> bezPozyczki() const {
        if (!pozyczka)
            return std::nullopt;
        return Pomylka{cwiczenia::Blad::MniejszyOdWiekszego, {xc - yc, n2 - n1, L}};
    }

    // The line each of bledy(k) must get, with the slots before right: a
    // right entry is taken; a mistake named where the rule lets it, else the
    // neutral line (or "too large" past the bound).
    std::vector<Oczekiwana> oczekiwane(int k) const {
        using B = cwiczenia::Blad;
        const std::vector<Pomylka> p = bledy(k);
        const std::vector<Wpis> przed(kroki.begin(), kroki.begin() + k);
        std::vector<Oczekiwana> w;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (prawy(k, przed, p[i].wpis)) {
                w.push_back({p[i], wGranicy(k, p[i].wpis) ? B::Brak : B::ZaDuza});
                continue;
            }
            bool nazwac = true;
            for (std::size_t j = 0; j < p.size(); ++j)
                nazwac = nazwac && (i == j || !(p[i].wpis == p[j].wpis));
            // The part's numerator kept, or the change of denominator added
            // to it, over a common denominator of the parts reduced first:
            // those mistakes give it on that path.
            if (p[i].blad != B::TylkoMianownik && p[i].blad != B::RoznicaDodana)
                nazwac = nazwac && !naInnym(k, p[i].wpis);
            // Not finished is no mistake: its line stands, copy or not; and
            // a fraction left unreduced is the copy's own mistake.
            if (p[i].blad != B::NieDokonczone && p[i].blad != B::CzynnikZostal)
                nazwac = nazwac && !kopia(k, p[i].wpis, k > 0 ? kroki[std::size_t(k - 1)] : Wpis{});
            w.push_back({p[i], nazwac                   ? p[i].blad
                               : wGranicy(k, p[i].wpis) ? B::Neutralny
                                                        : B::ZaDuza});
        }
        return w;
    }

    // Whether e is the numerator kept, or the change of denominator added
    // to it, at the first fraction part's slot, where the common
    // denominator is still free: over any one that the part's own
    // denominator divides (and is not), a reduced part's included.
    bool naInnym(int k, const Wpis& e) const {
        if (kratki[std::size_t(k)] != Krok::Wspolny1)
            return false;
        if (e.c != 0 || e.m == xm || !dzieli(xm, e.m) || !dzieli(Lr, e.m))
            return false;
        return e.l == xl || e.l == xl + e.m - xm;
    }

    // Whether e is a plain copy at slot k: an operand (or its fraction part),
    // the entry before it, another slot's right entry, the right entry upside
    // down.
    bool kopia(int k, const Wpis& e, const Wpis& przed) const {
        const Wpis kandydaci[] = {{xc, xl, xm}, {0, xl, xm}, {yc, yl, ym}, {0, yl, ym}, przed};
        for (const Wpis& c : kandydaci)
            if (e == c)
                return true;
        for (int j = 0; j < liczba(); ++j)
            if (j != k && e == kroki[std::size_t(j)])
                return true;
        const Wpis& t = kroki[std::size_t(k)];
        return t.m != 0 && e == Wpis{t.c, t.m, t.l};
    }

    // Whether e is right at slot k after the accepted slots w (a run from
    // the first), by what the slot means.
    bool prawy(int k, const std::vector<Wpis>& w, const Wpis& e) const {
        const int w1 = gdzie(Krok::Wspolny1);
        const std::optional<I> ustalony =
            int(w.size()) > w1 ? std::optional<I>(w[std::size_t(w1)].m) : std::nullopt;
        const auto wspolny = [&](I m) {
            return ustalony ? m == *ustalony : dzieli(Lr, m);
        };
        // A fraction of value u/v over a common denominator, or nothing when
        // the value is 0.
        const auto ulamek = [&](I l, I m, I u, I v) {
            if (u == 0)
                return l == 0 && (m == 0 || wspolny(m));
            return m > 0 && wspolny(m) && l * v == u * m;
        };
        switch (kratki[std::size_t(k)]) {
        case Krok::SumaCalosci:
            return e == Wpis{xc + yc, 0, 0};
        case Krok::Wspolny1:
            return e.c == 0 && e.m > 0 && wspolny(e.m) && e.l * xm == xl * e.m;
        case Krok::Wspolny2:
            return e.c == 0 && e.m > 0 && wspolny(e.m) && e.l * ym == yl * e.m;
        case Krok::Polaczony:
            return e.c == 0 && e.m > 0 && wspolny(e.m) &&
                   e.l * xm * ym == (xl * ym + yl * xm) * e.m;
        case Krok::Przeniesienie: {
            const I u = xl * ym + yl * xm - xm * ym, v = xm * ym; // the sum less one whole
            return e.c == xc + yc + 1 && ulamek(e.l, e.m, u, v);
        }
        case Krok::Pozyczka:
            return e.c == xc - 1 && e.m > 0 && wspolny(e.m) && e.l * xm == (xl + xm) * e.m;
        case Krok::RoznicaOsobno: {
            const I u = (pozyczka ? xl + xm : xl) * ym - yl * xm, v = xm * ym;
            return e.c == W && ulamek(e.l, e.m, u, v);
        }
        case Krok::WynikMieszany:
            if (e.c != W)
                return false;
            return r % q == 0 ? e.l == 0 && (e.m == 0 || e.m == 1) : e.l == r % q && e.m == q;
        default:
            break;
        }
        return false;
    }

    // A right entry for slot k after w on the common denominator t chooses
    // (a multiple of the least, now and then past the bound, now and then
    // one of the parts reduced first), or the one the accepted first
    // fraction fixed.
    Wpis jeden(int k, const std::vector<Wpis>& w, std::uint64_t t) const {
        const int w1 = gdzie(Krok::Wspolny1);
        I D = L * I(1 + t % std::uint64_t(dMax / L));
        if (t % 5 == 0)
            D = L * I(1 + t % 100000);
        if (t % 5 == 1)
            D = Lr * I(1 + t / 5 % std::uint64_t(dMax / Lr));
        if (int(w.size()) > w1)
            D = w[std::size_t(w1)].m;
        const I a = xl * D / xm, b = yl * D / ym;
        const auto mieszany = [D](I c, I l) { return Wpis{c, l, l == 0 ? 0 : D}; };
        switch (kratki[std::size_t(k)]) {
        case Krok::SumaCalosci:
            return {xc + yc, 0, 0};
        case Krok::Wspolny1:
            return {0, a, D};
        case Krok::Wspolny2:
            return {0, b, D};
        case Krok::Polaczony:
            return {0, a + b, D};
        case Krok::Przeniesienie:
            return mieszany(xc + yc + 1, a + b - D);
        case Krok::Pozyczka:
            return {xc - 1, a + D, D};
        case Krok::RoznicaOsobno:
            return mieszany(W, (pozyczka ? a + D : a) - b);
        default:
            break;
        }
        return kroki.back();
    }

    // Whether e's numbers are pupil-sized: each at most the largest the
    // path can hold, and a common denominator at most dMax.
    bool wGranicy(int k, const Wpis& e) const {
        const auto w = [this](I v) { return -granica <= v && v <= granica; };
        if (!w(e.c) || !w(e.l) || !w(e.m))
            return false;
        return kratki[std::size_t(k)] == Krok::WynikMieszany || e.m <= dMax;
    }

    // Whether a checker is made for it (the fraction parts are proper and
    // the difference is not negative, as osobno() and the checker take).
    bool miesciSie() const {
        return granica <= std::numeric_limits<std::int32_t>::max() &&
               xc + yc + 1 <= std::numeric_limits<std::int32_t>::max();
    }

    bool suma;
    I xc, xl, xm, yc, yl, ym;
    I L, dMax, r, q, W, n1, n2;
    I xq, yq, Lr; // the parts' denominators in lowest terms, their least common multiple
    I granica = 0;
    bool przeniesienie = false, pozyczka = false;
    std::vector<Krok> kratki;
    std::vector<Wpis> kroki;
};

} // namespace osobno
