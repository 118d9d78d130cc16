// SPDX-License-Identifier: GPL-3.0-or-later
#include "Generator.h"

#include "Liczby.h"
#include "Sprawdzanie.h"

#include <stdexcept>

namespace cwiczenia {

namespace {

using R = Relacja;

// Addition and subtraction: equal denominators; one a multiple of the other;
// unrelated denominators up to 12; mixed numbers; mixed numbers with larger
// denominators whose result needs reducing. The least common denominator is
// at most 24, 24, 36, 60 and 100.
constexpr Poziom kDodawanie[kPoziomow] = {
    {2, 12, R::Rowne, 0, 0, 0, false, false, 24, 0},
    {2, 6, R::Wielokrotnosc, 4, 0, 0, false, false, 24, 0},
    {2, 12, R::Obce, 0, 0, 0, false, false, 36, 0},
    {2, 10, R::Dowolne, 0, 2, 5, false, false, 60, 0},
    {4, 30, R::Dowolne, 0, 1, 5, true, false, 100, 0},
};

// Subtraction: the same, but 1/2 - 1/2 is the only exercise over 2 with
// equal denominators, and its difference is zero; and halves with their
// multiples are left out, as every such exercise has a mistake whose entry
// a pupil could also reach by copying (3/4 - 1/2: 1/2 with the difference
// added is 3/4).
constexpr Poziom kOdejmowanie[kPoziomow] = {
    {3, 12, R::Rowne, 0, 0, 0, false, false, 24, 0},
    {3, 6, R::Wielokrotnosc, 4, 0, 0, false, false, 24, 0},
    {2, 12, R::Obce, 0, 0, 0, false, false, 36, 0},
    {2, 10, R::Dowolne, 0, 2, 5, false, false, 60, 0},
    {4, 30, R::Dowolne, 0, 1, 5, true, false, 100, 0},
};

// Multiplication: small fractions; something to cancel across (from 3: a
// half cancelled across leaves 1/1, whose crosswise product is the right
// one); mixed numbers; mixed numbers with cancelling; larger denominators
// with something to cancel across (with the operands in lowest terms that is
// what makes a product need reducing). The product in lowest terms has
// numbers up to 144, at the last level up to 999.
constexpr Poziom kMnozenie[kPoziomow] = {
    {2, 9, R::Dowolne, 0, 0, 0, false, false, 0, 144},
    {3, 12, R::Dowolne, 0, 0, 0, false, true, 0, 144},
    {2, 12, R::Dowolne, 0, 2, 3, false, false, 0, 144},
    {2, 12, R::Dowolne, 0, 2, 5, false, true, 0, 144},
    {10, 30, R::Dowolne, 0, 0, 0, false, true, 0, 999},
};

// Division: small fractions; equal denominators (from 3: 1/2 : 1/2 turns
// the first fraction over rightly); mixed numbers; larger mixed numbers;
// larger denominators with a quotient that needs reducing. The quotient's
// caps are the product's.
constexpr Poziom kDzielenie[kPoziomow] = {
    {2, 9, R::Dowolne, 0, 0, 0, false, false, 0, 144},
    {3, 12, R::Rowne, 0, 0, 0, false, false, 0, 144},
    {2, 12, R::Dowolne, 0, 2, 3, false, false, 0, 144},
    {2, 12, R::Dowolne, 0, 2, 5, false, false, 0, 144},
    {10, 30, R::Dowolne, 0, 0, 0, true, false, 0, 999},
};

// Reduction: by 2; by 2 to 5; improper fractions; larger factors; large
// numbers.
constexpr PoziomSkracania kSkracanie[kPoziomow] = {
    {2, 10, 2, 2, false},  {2, 10, 2, 5, false},   {2, 12, 2, 9, true},
    {2, 20, 6, 25, false}, {10, 99, 10, 99, true},
};

constexpr std::int32_t kCztery = 9999; // the largest number of four digits

bool czterocyfrowa(const Wpis& w) {
    return w.c >= 0 && w.c <= kCztery && w.l >= 0 && w.l <= kCztery && w.m >= 0 && w.m <= kCztery;
}

// Whether, with the first `przyjete` slots worked as the chain works them,
// the mistakes at slot k are told apart from each other and from the right
// entry.
bool rozroznialne(const Zadanie& z, int przyjete, int k) {
    Sprawdzanie s(z);
    s.wypelnij(przyjete);
    const std::vector<Pomylka> pomylki = s.pomylki(k);
    for (const Pomylka& p : pomylki) {
        if (s.rozpoznaj(k, p.wpis) != p.blad)
            return false;
    }
    return s.rozpoznaj(k, s.prawy(k)) == Blad::Brak;
}

} // namespace

const Poziom& poziom(Dzialanie d, int nr) {
    if (nr < 1 || nr > kPoziomow)
        throw std::out_of_range("level");
    switch (d) {
    case Dzialanie::Dodawanie:
        return kDodawanie[nr - 1];
    case Dzialanie::Odejmowanie:
        return kOdejmowanie[nr - 1];
    case Dzialanie::Mnozenie:
        return kMnozenie[nr - 1];
    case Dzialanie::Dzielenie:
        return kDzielenie[nr - 1];
    case Dzialanie::Skracanie:
        break;
    }
    throw std::out_of_range("the reduction has levels of its own");
}

const PoziomSkracania& poziomSkracania(int nr) {
    if (nr < 1 || nr > kPoziomow)
        throw std::out_of_range("level");
    return kSkracanie[nr - 1];
}

Zadanie Generator::losuj(Dzialanie d, int nr) {
    Zadanie z;
    z.dzialanie = d;
    z.poziom = nr;
    if (d == Dzialanie::Skracanie) {
        const PoziomSkracania& p = poziomSkracania(nr);
        const std::int32_t q = m_los.zakres(p.qOd, p.qDo);
        const std::int32_t f = m_los.zakres(p.fOd, p.fDo);
        const std::int32_t l = p.niewlasciwy ? m_los.zakres(q + 1, 3 * q) : m_los.zakres(1, q - 1);
        z.x = {0, mulChecked(l, f), mulChecked(q, f)};
        return z;
    }
    const Poziom& p = poziom(d, nr);
    std::int32_t m1 = m_los.zakres(p.mOd, p.mDo), m2 = m1;
    switch (p.relacja) {
    case R::Rowne:
        break;
    case R::Wielokrotnosc:
        m2 = mulChecked(m1, m_los.zakres(2, p.kDo));
        if (m_los.rzut())
            std::swap(m1, m2);
        break;
    case R::Obce:
    case R::Dowolne:
        m2 = m_los.zakres(p.mOd, p.mDo);
        break;
    }
    z.x = {m_los.zakres(p.cOd, p.cDo), m_los.zakres(1, m1 - 1), m1};
    z.y = {m_los.zakres(p.cOd, p.cDo), m_los.zakres(1, m2 - 1), m2};
    return z;
}

bool Generator::nadajeSie(const Zadanie& z) {
    const Dzialanie d = z.dzialanie;
    try {
        Sprawdzanie s(z);
        if (d == Dzialanie::Skracanie) {
            // p/q in lowest terms, times the factor.
            const PoziomSkracania& p = poziomSkracania(z.poziom);
            const std::int32_t f = nwd(z.x.l, z.x.m);
            const std::int32_t q = divChecked(z.x.m, f), l = divChecked(z.x.l, f);
            if (f < p.fOd || f > p.fDo || q < p.qOd || q > p.qDo || (l > q) != p.niewlasciwy)
                return false;
        } else {
            const Poziom& p = poziom(d, z.poziom);
            if (p.relacja == R::Obce && (dzieli(z.y.m, z.x.m) || dzieli(z.x.m, z.y.m)))
                return false;
            if (nwd(z.x.l, z.x.m) != 1 || nwd(z.y.l, z.y.m) != 1)
                return false; // 2 2/4 looks wrong in front of a class
            if (p.wspolnyDo != 0 &&
                divChecked(z.x.m, nwd(z.x.m, z.y.m)) * std::int64_t(z.y.m) > p.wspolnyDo)
                return false;
            if (p.iloczynDo != 0) {
                const Wpis w = s.prawy(s.liczba() - 2);
                if (w.l > p.iloczynDo || w.m > p.iloczynDo)
                    return false;
            }
            if (p.naKrzyz && nwd(s.prawy(0).l, z.y.m) == 1 && nwd(s.prawy(1).l, z.x.m) == 1)
                return false;
        }
        if (!czterocyfrowa({z.x.c, z.x.l, z.x.m}) || !czterocyfrowa({z.y.c, z.y.l, z.y.m}))
            return false;
        // The chain as "Pokaż krok" works it, slot by slot.
        const int najprostszy = s.liczba() - 2;
        for (int k = 0; k < s.liczba(); ++k) {
            if (k == najprostszy && d != Dzialanie::Skracanie && poziom(d, z.poziom).skracanie) {
                const Wpis przed = s.wpis(k - 1);
                if (nwd(przed.l, przed.m) == 1)
                    return false; // this level's result must need reducing
            }
            if (!czterocyfrowa(s.prawy(k)))
                return false;
            s.wypelnij(k + 1);
        }
        if (d == Dzialanie::Odejmowanie && s.wpis(s.liczba() - 2).l == 0)
            return false; // a difference of zero
        for (int k = 0; k < s.liczba(); ++k)
            for (int przyjete = 0; przyjete <= k; ++przyjete)
                if (!rozroznialne(z, przyjete, k))
                    return false;
    } catch (const std::exception&) {
        return false; // a chain that does not fit, or a negative difference
    }
    return true;
}

Zadanie Generator::zadanie(Dzialanie d, int nr) {
    // Each table row admits many exercises; a row that gave none in this
    // many draws would be a fault of the table.
    for (int proba = 0; proba < 100000; ++proba) {
        Zadanie z = losuj(d, nr);
        if (d == Dzialanie::Odejmowanie) {
            // The larger number first: a pupil's subtraction never goes below 0.
            const std::int32_t lewa =
                mulChecked(addChecked(mulChecked(z.x.c, z.x.m), z.x.l), z.y.m);
            const std::int32_t prawa =
                mulChecked(addChecked(mulChecked(z.y.c, z.y.m), z.y.l), z.x.m);
            if (lewa < prawa)
                std::swap(z.x, z.y);
        }
        if (nadajeSie(z))
            return z;
    }
    throw std::logic_error("a level that draws no exercise");
}

} // namespace cwiczenia
