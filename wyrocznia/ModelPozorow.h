// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the checker may name a mistake, worked out again apart from it over
// the chain of ModelCwiczen.h: the copies and ordinary slips at each slot,
// what each mistake at an empty slot leads to at a later one with every
// step after it right, and the answer the rule gives an entry that is not
// right. The slots before `p` are the chain's, accepted; p is 0, 2 (the
// improper fractions typed) or the slot itself.
//
// The rule: a mistake is named only when it is the one thing that gives the
// entry, among the listed mistakes at the slot (those covering many entries
// by what they mean) and the mistakes typed ahead, and the entry is no copy
// (an operand as typed, its fraction part or its improper fraction, or the
// slot before) and no ordinary slip (the right entry swapped, the right
// entry of another slot). A copy is judged as the copy it is: the divisor in
// its turned-over slot is "not turned over", a fraction of the right value
// copied into the lowest-terms slot "not reduced"; every other such entry,
// and every entry that two mistakes give, is neutral.

#include "ModelCwiczen.h"
#include "SedziaCwiczen.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace model {

struct Pozory {
    explicit Pozory(const cwiczenia::Zadanie& zadanie)
        : z(zadanie), l(lancuch(zadanie)), op(zadanie.dzialanie), sedzia(zadanie) {
        a = Int128(z.x.c) * z.x.m + z.x.l;
        b = z.x.m;
        c = op == Dzialanie::Skracanie ? 1 : Int128(z.y.c) * z.y.m + z.y.l;
        d = op == Dzialanie::Skracanie ? 1 : z.y.m;
        n = int(l.kroki.size());
        const Wpis& r = l.kroki[std::size_t(n - 2)];
        this->r = r.l;
        q = r.m;
    }

    const cwiczenia::Zadanie& z;
    Lancuch l;
    Dzialanie op;
    sedzia::Cwiczenie sedzia; // what is right
    Int128 a, b, c, d, r, q;
    int n;

    bool dodawanie() const { return op == Dzialanie::Dodawanie || op == Dzialanie::Odejmowanie; }
    int ostatni() const { return n - 1; }
    const Wpis& krok(int k) const { return l.kroki[std::size_t(k)]; }

    // The listed mistakes at slot j, with p slots accepted.
    std::vector<Pomylka> bledy(int p, int j) const {
        std::vector<Pomylka> w = l.bledy[std::size_t(j)];
        if (j == l.skok && p <= 2) {
            w = l.poSkoku;
            if (op == Dzialanie::Mnozenie && p == 0 && z.x.c >= 1 && z.y.c >= 1)
                w.push_back({Blad::OsobnoCalosci,
                             {0, Int128(z.x.c) * z.y.c * b * d + Int128(z.x.l) * z.y.l, b * d}});
        }
        const auto miesci = [](Int128 v) {
            return v >= std::numeric_limits<std::int32_t>::min() &&
                   v <= std::numeric_limits<std::int32_t>::max();
        };
        w.erase(std::remove_if(w.begin(), w.end(),
                               [&](const Pomylka& m) {
                                   return !miesci(m.wpis.c) || !miesci(m.wpis.l) ||
                                          !miesci(m.wpis.m);
                               }),
                w.end());
        return w;
    }

    bool wspolny(Int128 m, int p) const {
        if (p > 2)
            return m == krok(2).m;
        return m > 0 && m % b == 0 && m % d == 0;
    }

    // Whether mistake bl gives e at slot k, by what the mistake means.
    bool daje(Blad bl, const Pomylka& wzor, int p, int k, const Wpis& e) const {
        if (k != ostatni() && (e.c != 0 || e.m <= 0 || e.l < 0))
            return false;
        const Int128 l0 = k == 2 ? a : c, m0 = k == 2 ? b : d;
        switch (bl) {
        case Blad::MianownikiDodane:
            return e.m == b + d;
        case Blad::TylkoMianownik:
            return e.m != m0 && wspolny(e.m, p) && e.l == l0;
        case Blad::RoznicaDodana:
            return e.m != m0 && wspolny(e.m, p) && e.l == l0 + e.m - m0;
        case Blad::MianownikiTez: {
            if (e.m % 2 != 0 || !wspolny(e.m / 2, p))
                return false;
            const Int128 D = e.m / 2;
            const Int128 n1 = p > 2 ? krok(2).l : a * (D / b), n2 = p > 3 ? krok(3).l : c * (D / d);
            return e.l == (op == Dzialanie::Dodawanie ? n1 + n2 : n1 - n2);
        }
        case Blad::CzynnikZostal:
            return e.l * q == e.m * r && gcd(e.l, e.m) > 1;
        case Blad::ZaDuzoCalosci:
            return e.c * q > r;
        default:
            return wzor.wpis == e;
        }
    }

    bool kopia(int k, const Wpis& e) const {
        const bool dwie = op != Dzialanie::Skracanie;
        std::vector<Wpis> kopie{{z.x.c, z.x.l, z.x.m}, {0, z.x.l, z.x.m}, {0, a, b}};
        if (dwie)
            kopie.insert(kopie.end(), {{z.y.c, z.y.l, z.y.m}, {0, z.y.l, z.y.m}, {0, c, d}});
        if (k > 0)
            kopie.push_back(krok(k - 1));
        return std::find(kopie.begin(), kopie.end(), e) != kopie.end();
    }

    // What the entry is besides a mistake: "", "a copy", "swapped" or "the
    // right entry of slot j".
    std::string pozor(int k, const Wpis& e) const {
        if (kopia(k, e))
            return "a copy";
        if (k != ostatni() && e == Wpis{0, krok(k).m, krok(k).l})
            return "the right entry swapped";
        for (int j = 0; j < n; ++j)
            if (j != k && e == krok(j))
                return "the right entry of slot " + std::to_string(j);
        return {};
    }

    // Slot i worked by its step from the entries before it.
    std::optional<Wpis> krokZ(int i, const std::vector<Wpis>& u) const {
        for (int j = 0; j < i; ++j)
            if (u[std::size_t(j)].m <= 0 && j != ostatni())
                return std::nullopt;
        const auto w = [&u](int j) { return u[std::size_t(j)]; };
        if (i == ostatni())
            return Wpis{w(i - 1).l / w(i - 1).m, w(i - 1).l % w(i - 1).m, w(i - 1).m};
        if (i == ostatni() - 1) {
            const Wpis f = i == 0 ? Wpis{0, a, b} : w(i - 1);
            return najprostszy(f.l, f.m);
        }
        if (i == 0)
            return Wpis{0, a, b};
        if (i == 1)
            return Wpis{0, c, d};
        switch (op) {
        case Dzialanie::Dodawanie:
        case Dzialanie::Odejmowanie:
            if (i == 2) {
                const Int128 L = w(0).m * w(1).m / gcd(w(0).m, w(1).m);
                return Wpis{0, w(0).l * L / w(0).m, L};
            }
            if (i == 3) {
                if (w(2).m % w(1).m != 0)
                    return std::nullopt;
                return Wpis{0, w(1).l * (w(2).m / w(1).m), w(2).m};
            }
            if (w(2).m != w(3).m || (op == Dzialanie::Odejmowanie && w(2).l < w(3).l))
                return std::nullopt;
            return Wpis{0, op == Dzialanie::Dodawanie ? w(2).l + w(3).l : w(2).l - w(3).l, w(2).m};
        case Dzialanie::Mnozenie: {
            if (i == 4)
                return Wpis{0, w(2).l * w(3).l, w(2).m * w(3).m};
            const Int128 g1 = gcd(w(0).l, w(1).m), g2 = gcd(w(1).l, w(0).m);
            if (g1 == 0 || g2 == 0)
                return std::nullopt;
            return i == 2 ? Wpis{0, w(0).l / g1, w(0).m / g2} : Wpis{0, w(1).l / g2, w(1).m / g1};
        }
        case Dzialanie::Dzielenie:
            if (i == 2)
                return w(1).l > 0 ? std::optional<Wpis>(Wpis{0, w(1).m, w(1).l}) : std::nullopt;
            return Wpis{0, w(0).l * w(2).l, w(0).m * w(2).m};
        case Dzialanie::Skracanie:
            break;
        }
        return std::nullopt;
    }

    // The mistakes at the empty slots from p to k - 1 that are named there,
    // each with the entry it leads to at k.
    std::vector<Pomylka> prowadzace(int p, int k) const {
        std::vector<Pomylka> w;
        const auto miesci = [](const Wpis& e) {
            const auto m = [](Int128 v) {
                return v >= std::numeric_limits<std::int32_t>::min() &&
                       v <= std::numeric_limits<std::int32_t>::max();
            };
            return m(e.c) && m(e.l) && m(e.m);
        };
        for (int j = p; j < k; ++j)
            for (const Pomylka& m : bledy(p, j)) {
                if (werdykt(p, j, m.wpis, {}) != m.blad)
                    continue;
                std::vector<Wpis> u(l.kroki.begin(), l.kroki.begin() + j);
                u.push_back(m.wpis);
                bool dalej = true;
                for (int i = j + 1; i <= k && dalej; ++i) {
                    const std::optional<Wpis> nast = krokZ(i, u);
                    dalej = nast && miesci(*nast);
                    if (dalej)
                        u.push_back(*nast);
                }
                if (dalej)
                    w.push_back(
                        {m.blad == Blad::NieOdwrocony ? Blad::BezOdwracania : m.blad, u.back()});
            }
        return w;
    }

    // The answer to e at slot k: Brak, ZaDuza, Neutralny for the neutral
    // line, or the mistake named; doK are the mistakes typed ahead into k.
    // The slip an entry is (pozor()) goes to *dlaczego, the mistakes that
    // give it to *dajace.
    Blad werdykt(int p, int k, const Wpis& e, const std::vector<Pomylka>& doK,
                 std::string* dlaczego = nullptr, std::vector<Blad>* dajace = nullptr) const {
        std::vector<sedzia::Wpis> przed;
        for (int j = 0; j < p; ++j)
            przed.push_back({krok(j).c, krok(j).l, krok(j).m});
        const sedzia::Wpis se{e.c, e.l, e.m};
        const bool maly = sedzia.wGranicy(k, se);
        if (sedzia.prawy(k, przed, se))
            return maly ? Blad::Brak : Blad::ZaDuza;
        const Blad b = naStopniu(p, k, e, doK, dlaczego, dajace);
        return b == Blad::Neutralny && !maly ? Blad::ZaDuza : b;
    }

    Blad naStopniu(int p, int k, const Wpis& e, const std::vector<Pomylka>& doK,
                   std::string* dlaczego, std::vector<Blad>* wynik) const {
        const std::vector<Pomylka> tu = bledy(p, k);
        const std::string slip = pozor(k, e);
        if (!slip.empty()) {
            if (dlaczego)
                *dlaczego = slip;
            if (slip == "a copy") {
                const bool odwrocony = op == Dzialanie::Dzielenie && k == 2;
                if (odwrocony && c != d && e == Wpis{0, c, d})
                    return Blad::NieOdwrocony;
                if (k == ostatni() - 1 && e.c == 0 && e.m > 0 && e.l * q == e.m * r &&
                    gcd(e.l, e.m) > 1)
                    return Blad::CzynnikZostal;
            }
            return Blad::Neutralny;
        }
        std::vector<Blad> dajace;
        for (const Pomylka& m : tu)
            if (daje(m.blad, m, p, k, e))
                dajace.push_back(m.blad);
        for (const Pomylka& m : doK) {
            const bool calosc = k == ostatni() && m.wpis.l == 0 && e.c == m.wpis.c && e.l == 0 &&
                                (e.m == 0 || e.m == m.wpis.m);
            if (calosc || m.wpis == e)
                dajace.push_back(m.blad);
        }
        std::sort(dajace.begin(), dajace.end());
        dajace.erase(std::unique(dajace.begin(), dajace.end()), dajace.end());
        if (wynik)
            *wynik = dajace;
        return dajace.size() == 1 ? dajace.front() : Blad::Neutralny;
    }
};

} // namespace model
