// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An independent judge of the practice checker's steps, in 128 bits and
// apart from its code: from the exercise's operands and the entries accepted
// so far, whether an entry is a right step by what each step means (the same
// value in the form the slot asks for, a common denominator that both
// denominators divide, cancellings that keep the product's value), and
// whether its numbers are pupil-sized by the rule the checker states: at most
// 9999, or the largest number the slot takes on any valid path where that is
// more, and a common denominator at most the largest common multiple of the
// two denominators not above 9999 or their product, whichever is larger.
// An exercise is one the checker takes when its operands are valid and every
// such largest number fits in 32 bits.

#include "ModelKrokow.h"
#include "cwiczenia/Zadanie.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace sedzia {

using I = wyrocznia::Int128;
using cwiczenia::Dzialanie;
using wyrocznia::gcd;

inline constexpr I kUczen = 9999;

inline bool dzieli(I d, I n) {
    return d > 0 && n % d == 0;
}

struct Wpis {
    I c = 0, l = 0, m = 0;
    bool operator==(const Wpis&) const = default;
    static Wpis z(const cwiczenia::Wpis& w) { return {w.c, w.l, w.m}; }
    bool miesci() const {
        const auto w = [](I v) {
            return v >= std::numeric_limits<std::int32_t>::min() &&
                   v <= std::numeric_limits<std::int32_t>::max();
        };
        return w(c) && w(l) && w(m);
    }
    cwiczenia::Wpis w() const { return {std::int32_t(c), std::int32_t(l), std::int32_t(m)}; }
};

class Cwiczenie {
public:
    explicit Cwiczenie(const cwiczenia::Zadanie& z) : op(z.dzialanie) {
        const auto zla = [](const cwiczenia::Liczba& x) { return x.c < 0 || x.l <= 0 || x.m <= 0; };
        dwie = op != Dzialanie::Skracanie;
        poprawne = !zla(z.x) && !(dwie && zla(z.y)) && !(!dwie && z.x.c != 0);
        if (!poprawne)
            return;
        a = I(z.x.c) * z.x.m + z.x.l;
        b = z.x.m;
        c = dwie ? I(z.y.c) * z.y.m + z.y.l : 1;
        d = dwie ? z.y.m : 1;
        // The exact value of the result.
        I P = a, Q = b;
        switch (op) {
        case Dzialanie::Dodawanie:
            P = a * d + c * b;
            Q = b * d;
            break;
        case Dzialanie::Odejmowanie:
            P = a * d - c * b;
            Q = b * d;
            break;
        case Dzialanie::Mnozenie:
            P = a * c;
            Q = b * d;
            break;
        case Dzialanie::Dzielenie:
            P = a * d;
            Q = b * c;
            break;
        case Dzialanie::Skracanie:
            break;
        }
        if (P < 0) {
            poprawne = false;
            return;
        }
        const I g = gcd(P, Q);
        r = P / g;
        q = Q / g;
        liczba = op == Dzialanie::Skracanie ? 2 : op == Dzialanie::Dzielenie ? 6 : 7;
        // The largest numbers of each slot.
        std::vector<I> duze;
        if (dwie) {
            duze.push_back(std::max(a, b));
            duze.push_back(std::max(c, d));
        }
        if (op == Dzialanie::Dodawanie || op == Dzialanie::Odejmowanie) {
            const I L = b * d / gcd(b, d);
            dMax = std::max(b * d, kUczen) / L * L;
            const I n1 = a * (dMax / b), n2 = c * (dMax / d);
            duze.push_back(std::max(n1, dMax));
            duze.push_back(std::max(n2, dMax));
            duze.push_back(std::max(op == Dzialanie::Dodawanie ? n1 + n2 : n1 - n2, dMax));
        } else if (op == Dzialanie::Mnozenie) {
            duze.push_back(std::max(a, b));
            duze.push_back(std::max(c, d));
            duze.push_back(std::max(a * c, b * d));
        } else if (op == Dzialanie::Dzielenie) {
            duze.push_back(std::max(c, d));
            duze.push_back(std::max(a * d, b * c));
        }
        duze.push_back(std::max(r, q));
        duze.push_back(std::max(r / q, q));
        miesciSie = true;
        for (int k = 0; k < liczba; ++k) {
            granica[k] = std::max(duze[std::size_t(k)], kUczen);
            miesciSie =
                miesciSie && duze[std::size_t(k)] <= std::numeric_limits<std::int32_t>::max();
        }
        miesciSie = miesciSie && dMax <= std::numeric_limits<std::int32_t>::max();
    }

    // The slots before k hold w (the accepted entries, a run from the first).
    // The two improper fractions have one right entry each, so after them
    // the slots that count are those from the third on.
    static int przyjetych(int k, const std::vector<Wpis>& w) {
        return std::max(int(w.size()), std::min(k, 2));
    }

    bool prawy(int k, const std::vector<Wpis>& w, const Wpis& e) const {
        const int p = przyjetych(k, w);
        const int ostatni = liczba - 1;
        // An improper fraction may be typed reduced, and the later steps go
        // on from the fraction typed: the operands are those taken.
        const bool dwa = dwie && op != Dzialanie::Skracanie;
        const I a = dwa && !w.empty() ? w[0].l : this->a, b = dwa && !w.empty() ? w[0].m : this->b;
        const I c = dwa && w.size() > 1 ? w[1].l : this->c, d = dwa && w.size() > 1 ? w[1].m : this->d;
        if (k == ostatni) { // the whole part taken out
            if (e.c != r / q)
                return false;
            return r % q == 0 ? e.l == 0 && (e.m == 0 || e.m == q) : e.l == r % q && e.m == q;
        }
        if (e.c != 0 || e.l < 0 || e.m <= 0)
            return false;
        if (k == ostatni - 1) // lowest terms
            return e.l == r && e.m == q;
        if (k == 0)
            return e.l > 0 && dzieli(e.m, b) && e.l * b == a * e.m;
        if (k == 1)
            return e.l > 0 && dzieli(e.m, d) && e.l * d == c * e.m;
        switch (op) {
        case Dzialanie::Dodawanie:
        case Dzialanie::Odejmowanie: {
            if (!dzieli(b, e.m) || !dzieli(d, e.m) || (p > 2 && e.m != w[2].m))
                return false;
            if (k == 2)
                return e.l * b == a * e.m;
            if (k == 3)
                return e.l * d == c * e.m;
            const I P = op == Dzialanie::Dodawanie ? a * d + c * b : a * d - c * b;
            return e.l * b * d == P * e.m;
        }
        case Dzialanie::Mnozenie: {
            if (k == 2 || (k == 3 && p == 2)) {
                // A cancelling of one fraction that some cancelling of the
                // other completes: the rest, in lowest terms, must be made of
                // divisors of the other's numbers.
                const bool pierwszy = k == 2;
                const I l0 = pierwszy ? a : c, m0 = pierwszy ? b : d;
                const I l1 = pierwszy ? c : a, m1 = pierwszy ? d : b;
                if (e.l <= 0 || !dzieli(e.l, l0) || !dzieli(e.m, m0))
                    return false;
                const I X = a * c * e.m, Y = b * d * e.l, g = gcd(X, Y);
                return dzieli(X / g, l1) && dzieli(Y / g, m1);
            }
            if (k == 3) {
                const Wpis& f = w[2];
                return e.l > 0 && dzieli(e.l, c) && dzieli(e.m, d) &&
                       f.l * e.l * b * d == a * c * f.m * e.m;
            }
            // The product.
            if (p >= 4)
                return e.l == w[2].l * w[3].l && e.m == w[2].m * w[3].m;
            if (e.l <= 0 || e.l * b * d != a * c * e.m)
                return false;
            if (p == 3)
                return dzieli(w[2].l, e.l) && dzieli(w[2].m, e.m) && dzieli(e.l / w[2].l, c) &&
                       dzieli(e.m / w[2].m, d);
            return dzieli(e.l, a * c) && dzieli(e.m, b * d);
        }
        case Dzialanie::Dzielenie:
            if (k == 2)
                return e.l == d && e.m == c;
            return e.l > 0 && dzieli(e.l, a * d) && dzieli(e.m, b * c) &&
                   e.l * b * c == a * d * e.m;
        case Dzialanie::Skracanie:
            break;
        }
        return false;
    }

    bool wGranicy(int k, const Wpis& e) const {
        const I g = granica[k];
        const auto w = [g](I v) { return -g <= v && v <= g; };
        if (!w(e.c) || !w(e.l) || !w(e.m))
            return false;
        const bool wspolny =
            (op == Dzialanie::Dodawanie || op == Dzialanie::Odejmowanie) && k >= 2 && k <= 4;
        return !wspolny || e.m <= dMax;
    }

    // An entry for slot k after w on the path the numbers t1 and t2 choose
    // (a common denominator's multiple, sometimes past the bound; partial
    // cancellings): meant to be right, and judged by prawy() all the same.
    Wpis jeden(int k, const std::vector<Wpis>& w, std::uint64_t t1, std::uint64_t t2) const {
        const int ostatni = liczba - 1;
        if (k == ostatni)
            return {r / q, r % q, q};
        if (k == ostatni - 1)
            return {0, r, q};
        // An improper fraction now and then reduced as it is formed.
        if (k == 0 || k == 1) {
            const I l = k == 0 ? a : c, m = k == 0 ? b : d;
            const I g = t1 % 3 == 0 ? gcd(l, m) : 1;
            return {0, l / g, m / g};
        }
        const int p = przyjetych(k, w);
        switch (op) {
        case Dzialanie::Dodawanie:
        case Dzialanie::Odejmowanie: {
            const I L = b * d / gcd(b, d);
            I D = p > 2 ? w[2].m : L * I(1 + t1 % std::uint64_t(dMax / L));
            if (p <= 2 && t2 % 4 == 0) // sometimes past the bound
                D = L * I(1 + t1 % 100000);
            if (k == 2)
                return {0, a * D / b, D};
            if (k == 3)
                return {0, c * D / d, D};
            const I P = op == Dzialanie::Dodawanie ? a * d + c * b : a * d - c * b;
            return {0, P * D / (b * d), D};
        }
        case Dzialanie::Mnozenie: {
            // Cancel a by a divisor of gcd(a, d) or of gcd(a, b), and so on.
            const auto czesc = [](I n, std::uint64_t t) {
                return t == 0 ? I(1) : gcd(n, I(t % 1000 + 1));
            };
            const Wpis canon1{0, a / gcd(a, d), b / gcd(c, b)};
            const Wpis canon2{0, c / gcd(c, b), d / gcd(a, d)};
            if (k == 2) {
                const I g1 = czesc(gcd(a, d), t1), g2 = czesc(gcd(c, b), t2);
                return {0, a / g1, b / g2};
            }
            if (k == 3) {
                if (p == 2) {
                    const I g1 = czesc(gcd(c, b), t1), g2 = czesc(gcd(a, d), t2);
                    return {0, c / g1, d / g2};
                }
                // What the first cancelling left to take from the second.
                const I ra = a / w[2].l, cb = b / w[2].m, g = gcd(ra, cb);
                const I x = c / (cb / g), y = d / (ra / g);
                const I h = czesc(gcd(x, y), t1);
                return {0, x / h, y / h};
            }
            if (p >= 4)
                return {0, w[2].l * w[3].l, w[2].m * w[3].m};
            const Wpis f = p == 3 ? w[2] : canon1;
            const Wpis s = p == 3 ? jeden(3, w, t1, t2) : canon2;
            if (t2 % 3 == 0 && p == 2)
                return {0, a * c, b * d};
            return {0, f.l * s.l, f.m * s.m};
        }
        case Dzialanie::Dzielenie:
            if (k == 2)
                return {0, d, c};
            if (t1 % 2 == 0)
                return {0, a * d, b * c};
            return {0, r, q};
        case Dzialanie::Skracanie:
            break;
        }
        return {};
    }

    Dzialanie op;
    bool dwie = true;
    bool poprawne = false;  // a checker can be asked for it
    bool miesciSie = false; // and its largest numbers fit
    int liczba = 0;
    I a = 0, b = 1, c = 0, d = 1;
    I r = 0, q = 1;
    I dMax = 0;
    I granica[7] = {};
};

} // namespace sedzia
