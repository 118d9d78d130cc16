// SPDX-License-Identifier: GPL-3.0-or-later
#include "RysunekOsobno.h"

#include <algorithm>
#include <numeric>

namespace cwiczenia {

namespace {

using Szeroka = std::int64_t;

// A stretch of a bar in 1/M of a whole (M: the parts' common multiple),
// cut into cells of `komorka`.
struct Odcinek {
    Szeroka od, po, komorka;
    Czesc czesc;
    bool calosc;
    bool skreslony = false;
};
using Pasek = std::vector<Odcinek>;

// The entry of the slot for step k once it is accepted.
const Wpis* przyjety(const Sprawdzanie& s, Krok k) {
    for (int i = 0; i < s.przyjete(); ++i)
        if (s.krok(i) == k)
            return &s.wpis(i);
    return nullptr;
}

bool jest(const Sprawdzanie& s, Krok k) {
    for (int i = 0; i < s.liczba(); ++i)
        if (s.krok(i) == k)
            return true;
    return false;
}

// A fraction part as the pupil has last written it over the common
// denominator, else the operand's own.
std::pair<Szeroka, Szeroka> ulamek(const Sprawdzanie& s, Krok k, const Liczba& x) {
    if (const Wpis* w = przyjety(s, k); w && w->m > 0)
        return {w->l, w->m};
    return {x.l, x.m};
}

// Bar a with the stretch from od to po taken away: the pieces it covers cut
// off and crossed out.
void skresl(Pasek& a, Szeroka od, Szeroka po) {
    Pasek nowy;
    for (const Odcinek& o : a) {
        const Szeroka p = std::max(o.od, od), k = std::min(o.po, po);
        if (p >= k || o.czesc == Czesc::Brak) {
            nowy.push_back(o);
            continue;
        }
        for (const auto& [x, y, skr] :
             {std::tuple{o.od, p, false}, std::tuple{p, k, true}, std::tuple{k, o.po, false}}) {
            if (x >= y)
                continue;
            Odcinek c = o;
            c.od = x;
            c.po = y;
            c.skreslony = o.skreslony || skr;
            // A cut between cells keeps them; any other leaves it whole.
            if ((x - o.od) % o.komorka != 0 || (y - o.od) % o.komorka != 0)
                c.komorka = y - x;
            nowy.push_back(c);
        }
    }
    a = std::move(nowy);
}

bool wyrozniony(Dzialanie d, Krok krok, const Odcinek& o, int pasek) {
    // The fractions' sum: both numbers' parts.
    if (krok == Krok::Polaczony)
        return !o.calosc && (o.czesc == Czesc::Pierwsza || o.czesc == Czesc::Druga);
    switch (czescKratki(d, krok)) {
    case Czesc::Calosci:
        return o.calosc && (o.czesc == Czesc::Pierwsza || o.czesc == Czesc::Druga);
    case Czesc::Pierwsza:
        return !o.calosc && o.czesc == Czesc::Pierwsza && !o.skreslony;
    case Czesc::Druga:
        return !o.calosc && (o.czesc == Czesc::Druga || o.skreslony);
    case Czesc::Przejscie:
        return o.czesc == Czesc::Przejscie;
    case Czesc::Wynik:
        return pasek == 0 && o.czesc != Czesc::Brak && !o.skreslony;
    case Czesc::Brak:
        break;
    }
    return false;
}

Liczba wartosc(Szeroka n, Szeroka M) {
    const Szeroka g = std::gcd(n % M, M);
    return {std::int32_t(n / M), std::int32_t(n % M / g), std::int32_t(M / g)};
}

} // namespace

void paskiOsobno(const Sprawdzanie& s, Rysunek& r, std::optional<Krok> fokus) {
    const Zadanie& z = s.zadanie();
    const bool dodaj = z.dzialanie == Dzialanie::Dodawanie;
    const auto [n1, m1] = ulamek(s, Krok::Wspolny1, z.x);
    const auto [n2, m2] = ulamek(s, Krok::Wspolny2, z.y);
    // Every part in 1/M of a whole; M is at most the largest common
    // denominator times an operand's own, well within 64 bits.
    const Szeroka M = std::lcm(m1, m2), U = M, a = n1 * (M / m1), b = n2 * (M / m2);
    const Szeroka xc = z.x.c, yc = z.y.c;
    const Krok krokPrzejscia = dodaj ? Krok::Przeniesienie : Krok::Pozyczka;
    const bool mozliwe = jest(s, krokPrzejscia);
    const Wpis* przejscie = przyjety(s, krokPrzejscia);

    Pasek przed, po;
    Szeroka od = 0, doCalosci = 0; // the whole moved
    if (dodaj) {
        const Szeroka W = xc + yc, koniec = W * U + a + b;
        przed = {{0, xc * U, U, Czesc::Pierwsza, true},
                 {xc * U, W * U, U, Czesc::Druga, true},
                 {W * U, W * U + a, M / m1, Czesc::Pierwsza, false},
                 {W * U + a, koniec, M / m2, Czesc::Druga, false},
                 {koniec, (koniec + U - 1) / U * U, m1 == m2 ? M / m1 : 0, Czesc::Brak, false}};
        od = W * U;
        doCalosci = (W + 1) * U;
        if (przejscie) {
            // The parts that make a whole joined into one more full unit;
            // the rest cut as the pupil wrote it.
            const Szeroka q = przejscie->m > 0 ? przejscie->m : m1;
            const Szeroka komorka = M % q == 0 ? M / q : 0;
            po = {przed[0],
                  przed[1],
                  {W * U, (W + 1) * U, U, Czesc::Przejscie, true},
                  {(W + 1) * U, koniec, komorka, Czesc::Wynik, false},
                  {koniec, (koniec + U - 1) / U * U, komorka, Czesc::Brak, false}};
        }
    } else {
        const Szeroka X = xc * U + a;
        przed = {{0, xc * U, U, Czesc::Pierwsza, true},
                 {xc * U, X, M / m1, Czesc::Pierwsza, false},
                 {X, (xc + 1) * U, M / m1, Czesc::Brak, false}};
        od = (xc - 1) * U;
        doCalosci = xc * U;
        if (przejscie) {
            // One whole of the first number left its wholes, cut into parts.
            const Szeroka q = przejscie->m;
            po = {{0, (xc - 1) * U, U, Czesc::Pierwsza, true},
                  {(xc - 1) * U, xc * U, M % q == 0 ? M / q : 0, Czesc::Przejscie, false},
                  przed[1],
                  przed[2]};
        }
        // The second number taken away, its wholes from the first's wholes
        // and its parts from the first's parts, once both parts are over the
        // common denominator and the first has enough.
        if (przyjety(s, Krok::Wspolny2) && (!mozliwe || przejscie)) {
            Pasek& teraz = przejscie ? po : przed;
            const Szeroka w = przejscie ? xc - 1 : xc;
            skresl(teraz, (w - yc) * U, w * U);
            skresl(teraz, X - b, X);
        }
    }

    const bool dwa = przejscie != nullptr;
    r.paskow = dwa ? 2 : 1;
    // Two bars and the gap between them under the labels above the line.
    r.wysokoscPaska = std::clamp((r.yOsi - 2.6 * r.wiersz) / 3, 0.6 * r.wiersz, 1.2 * r.wiersz);
    const auto x = [&r, M](Szeroka n) { return r.lewy + double(n) / double(M) * r.skala; };
    for (const auto& [pasek, odcinki] : {std::pair<int, const Pasek*>{dwa ? 1 : 0, &przed},
                                         std::pair<int, const Pasek*>{0, dwa ? &po : nullptr}}) {
        if (!odcinki)
            continue;
        for (const Odcinek& o : *odcinki) {
            if (o.po <= o.od)
                continue;
            Klocek k{wartosc(o.od, M), wartosc(o.po, M), x(o.od),     x(o.po), 1, pasek,
                     o.czesc,          o.calosc,         o.skreslony, false};
            if (o.komorka > 0 && (o.po - o.od) % o.komorka == 0)
                k.kawalki = std::int32_t((o.po - o.od) / o.komorka);
            if (k.kawalki > 1 && (k.x1 - k.x0) / k.kawalki < kNajmniejszyOdstep) {
                k.kawalki = 1;
                r.tylkoCalosci = true;
            }
            k.wyrozniony = fokus && wyrozniony(z.dzialanie, *fokus, o, pasek);
            r.klocki.push_back(k);
        }
    }
    // The whole moved: outlined once made, or while its slot is in hand.
    const bool wRece = fokus && czescKratki(z.dzialanie, *fokus) == Czesc::Przejscie;
    if (mozliwe && (dwa || wRece))
        r.przejscie =
            Przejscie{x(od),  x(doCalosci),
                      !dodaj, przejscie && przejscie->m > 0 ? przejscie->m : std::int32_t(m1),
                      dwa,    wRece};
}

} // namespace cwiczenia
