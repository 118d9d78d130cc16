// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise's worked chain and its mistakes' entries, computed again in
// 128 bits straight from the operands and the table of mistakes, apart from
// the checker: what every slot's right entry is, and which entry each listed
// mistake gives there.

#include "cwiczenia/Sprawdzanie.h"

#include <vector>

namespace model {

using Int128 = __int128;
using cwiczenia::Blad;
using cwiczenia::Dzialanie;

// Euclid's algorithm on absolute values, so the result is never negative and dividing by it keeps
// the signs. gcd(0, m) is |m|, but gcd(0, 0) is 0, which a caller must not divide by.
inline Int128 gcd(Int128 a, Int128 b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Equality compares the fields, not the value: 1/2 and 2/4 are different entries.
struct Wpis {
    Int128 c = 0, l = 0, m = 0;
    bool operator==(const Wpis&) const = default;
    // Narrows without a range check, so a part outside 32 bits does not survive it.
    cwiczenia::Wpis w() const { return {std::int32_t(c), std::int32_t(l), std::int32_t(m)}; }
};

struct Pomylka {
    Blad blad;
    Wpis wpis;
};

// kroki and bledy share their index, so every branch that adds a slot must push to both, even an
// empty list.
struct Lancuch {
    std::vector<Wpis> kroki;                 // the right entry of every slot
    std::vector<std::vector<Pomylka>> bledy; // the mistakes at each slot, earlier slots right
    std::vector<Pomylka> poSkoku;            // the combined or product slot typed after the
                                             // improper fractions alone
    int skok = -1;                           // that slot
};

// Zero comes out as 0/1 when m is positive, and 6/-4 as 3/-2.
inline Wpis najprostszy(Int128 l, Int128 m) {
    const Int128 g = gcd(l, m);
    return {0, l / g, m / g};
}

// The improper fractions take slots 0 and 1, except in a reduction, which uses x alone; the
// operation's own slots follow, then the simplest form and the mixed number. A divisor of value
// zero must not come here, since r.l / r.m would then divide by zero.
inline Lancuch lancuch(const cwiczenia::Zadanie& z) {
    Lancuch w;
    const auto& x = z.x;
    const auto& y = z.y;
    const Int128 a = Int128(x.c) * x.m + x.l, b = x.m;
    const Int128 c = Int128(y.c) * y.m + y.l, d = y.m;
    auto& k = w.kroki;
    auto& e = w.bledy;
    // For 2 1/3 the right numerator is 7, and the mistakes give 3 and 5. With a whole part of 1
    // the second mistake gives the right numerator, so it is left out.
    const auto niewlasciwy = [](const cwiczenia::Liczba& u, Int128 l) {
        std::vector<Pomylka> p;
        // Only where the mistake's entry is not the right one.
        if (u.c >= 1 && Int128(u.c) + u.l != l)
            p.push_back({Blad::CaloscDodana, {0, Int128(u.c) + u.l, u.m}});
        if (u.c >= 1 && Int128(u.c) * u.l + u.m != l)
            p.push_back({Blad::CaloscRazyLicznik, {0, Int128(u.c) * u.l + u.m, u.m}});
        return p;
    };
    if (z.dzialanie != Dzialanie::Skracanie) {
        k.push_back({0, a, b});
        e.push_back(niewlasciwy(x, a));
        k.push_back({0, c, d});
        e.push_back(niewlasciwy(y, c));
    }
    Wpis przedSkroceniem;
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie: {
        const bool suma = z.dzialanie == Dzialanie::Dodawanie;
        // The least common denominator: 4 and 6 give 4 / 2 * 6 = 12.
        const Int128 D = b / gcd(b, d) * d;
        const Int128 n1 = a * (D / b), n2 = c * (D / d);
        for (const auto& [l, m] : {std::pair{a, b}, std::pair{c, d}}) {
            std::vector<Pomylka> p;
            if (b != d)
                p.push_back({Blad::MianownikiDodane, {0, l, b + d}});
            // A fraction already over D needs no expanding, and both entries would equal the right
            // one. For 1/4 over 12 they are 1/12 and 9/12, against 3/12.
            if (D != m) {
                p.push_back({Blad::TylkoMianownik, {0, l, D}});
                p.push_back({Blad::RoznicaDodana, {0, l + D - m, D}});
            }
            k.push_back({0, l * (D / m), D});
            e.push_back(p);
        }
        const Int128 n = suma ? n1 + n2 : n1 - n2;
        k.push_back({0, n, D});
        e.push_back({{Blad::MianownikiTez, {0, n, 2 * D}}});
        w.skok = 4;
        w.poSkoku = e.back();
        // With equal denominators this entry would repeat MianownikiTez.
        if (suma && b != d)
            w.poSkoku.push_back({Blad::GoryIDoly, {0, a + c, b + d}});
        przedSkroceniem = k.back();
        break;
    }
    case Dzialanie::Mnozenie: {
        // Cancels crosswise before multiplying: 4/9 times 3/8 becomes 1/3 and 1/2, product 1/6.
        const Int128 g1 = gcd(a, d), g2 = gcd(c, b);
        const Wpis p{0, a / g1, b / g2}, q{0, c / g2, d / g1};
        k.push_back(p);
        e.push_back({});
        k.push_back(q);
        e.push_back({});
        k.push_back({0, p.l * q.l, p.m * q.m});
        const auto iloczyn = [](const Wpis& u, const Wpis& v) {
            std::vector<Pomylka> r{{Blad::NaKrzyz, {0, u.l * v.m, u.m * v.l}}};
            if (u.m == v.m)
                r.push_back({Blad::MianownikJakWDodawaniu, {0, u.l * v.l, u.m}});
            return r;
        };
        e.push_back(iloczyn(p, q));
        w.skok = 4;
        // Built from the uncancelled fractions, because the same mistake gives another entry
        // there: NaKrzyz is 32/27 for 4/9 and 3/8, but 2/3 after cancelling.
        w.poSkoku = iloczyn({0, a, b}, {0, c, d});
        przedSkroceniem = k.back();
        break;
    }
    case Dzialanie::Dzielenie:
        k.push_back({0, d, c});
        e.push_back({{Blad::PierwszyOdwrocony, {0, b, a}}});
        // When c equals d the reciprocal is the same fraction, so leaving it unturned is no
        // mistake.
        if (c != d)
            e.back().push_back({Blad::NieOdwrocony, {0, c, d}});
        k.push_back({0, a * d, b * c});
        e.push_back({{Blad::BezOdwracania, {0, a * c, b * d}}});
        przedSkroceniem = k.back();
        break;
    case Dzialanie::Skracanie:
        przedSkroceniem = {0, a, b};
        break;
    }
    const Wpis r = najprostszy(przedSkroceniem.l, przedSkroceniem.m);
    k.push_back(r);
    e.push_back({{Blad::CzynnikZostal, {0, 2 * r.l, 2 * r.m}}});
    // Division truncates toward zero and the remainder takes the numerator's sign: 7/3 gives 2 and
    // 1/3, -7/3 gives -2 and -1/3.
    const Wpis calosci{r.l / r.m, r.l % r.m, r.m};
    k.push_back(calosci);
    e.push_back({{Blad::ZaDuzoCalosci, {calosci.c + 1, calosci.l, r.m}}});
    return w;
}

} // namespace model
