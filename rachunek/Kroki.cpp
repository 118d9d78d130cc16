// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kroki.h"

#include "Arytmetyka.h"

namespace rachunek {

std::int32_t NWD(std::int32_t a, std::int32_t b) {
    // Every number divides 0: the greatest common divisor of 0 and M is M, so
    // a difference of 0 reduces to 0/1.
    if (a == 0 && b != 0)
        return b;
    std::int32_t x = a > 0 ? a : b;
    std::int32_t y = a > 0 ? b : a;
    for (;;) {
        const std::int32_t r = modChecked(x, y);
        if (r == 0)
            return y;
        x = y;
        y = r;
    }
}

std::int32_t NWW(std::int32_t a, std::int32_t b) {
    if (a == 0 || b == 0)
        throw EDivByZero();
    // Magnitudes in 64 bits: |-2^31| does not fit in 32.
    const std::uint64_t ua = a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{a})
                                   : static_cast<std::uint64_t>(a);
    const std::uint64_t ub = b < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{b})
                                   : static_cast<std::uint64_t>(b);
    std::uint64_t x = ua, y = ub;
    while (y != 0) {
        const std::uint64_t r = x % y;
        x = y;
        y = r;
    }
    // Both magnitudes are at most 2^31, so ua / gcd * ub stays below 2^62.
    const std::uint64_t lcm = ua / x * ub;
    return narrowChecked(static_cast<std::int64_t>(lcm));
}

Ulamek DoNiewlasciwego(const Ulamek& s) {
    return {0, addChecked(s.Licznik, mulChecked(s.Calosc, s.Mianownik)), s.Mianownik};
}

Para SprowadzDoWspolnego(const Ulamek& a, const Ulamek& b) {
    const std::int32_t m = NWW(a.Mianownik, b.Mianownik);
    const std::int32_t licznikA = mulChecked(a.Licznik, divChecked(m, a.Mianownik));
    const std::int32_t licznikB = mulChecked(b.Licznik, divChecked(m, b.Mianownik));
    return {{0, licznikA, m}, {0, licznikB, m}};
}

Ulamek DodajLiczniki(const Ulamek& a, const Ulamek& b) {
    return {0, addChecked(a.Licznik, b.Licznik), a.Mianownik};
}

Ulamek OdejmijLiczniki(const Ulamek& a, const Ulamek& b) {
    return {0, subChecked(a.Licznik, b.Licznik), a.Mianownik};
}

Ulamek Skroc(const Ulamek& s) {
    const std::int32_t g = NWD(s.Licznik, s.Mianownik);
    const std::int32_t licznik = divChecked(s.Licznik, g);
    return {0, licznik, divChecked(s.Mianownik, g)};
}

Ulamek WylaczCalosci(const Ulamek& s) {
    const std::int32_t reszta = modChecked(s.Licznik, s.Mianownik);
    return {divChecked(s.Licznik, s.Mianownik), reszta, s.Mianownik};
}

Para SkrocNaKrzyz(const Ulamek& a, const Ulamek& b) {
    const std::int32_t g1 = NWD(a.Licznik, b.Mianownik);
    const std::int32_t g2 = NWD(b.Licznik, a.Mianownik);
    const std::int32_t a2L = divChecked(a.Licznik, g1);
    const std::int32_t b2M = divChecked(b.Mianownik, g1);
    const std::int32_t b2L = divChecked(b.Licznik, g2);
    const std::int32_t a2M = divChecked(a.Mianownik, g2);
    return {{0, a2L, a2M}, {0, b2L, b2M}};
}

Ulamek PomnozUlamki(const Ulamek& a, const Ulamek& b) {
    const std::int32_t licznik = mulChecked(a.Licznik, b.Licznik);
    return {0, licznik, mulChecked(a.Mianownik, b.Mianownik)};
}

Ulamek Odwroc(const Ulamek& s) {
    return {0, s.Mianownik, s.Licznik};
}

namespace {

// A value C + L / M as floor quotient q and remainder r over a positive
// denominator d, so that value = q + r / d with 0 <= r < d. C * M + L needs up
// to 63 bits, d at most 2^31.
struct Rozklad {
    std::int64_t q;
    std::int64_t r;
    std::int64_t d;
};

Rozklad rozloz(const Ulamek& u) {
    if (u.Mianownik == 0)
        throw EDivByZero();
    std::int64_t n = std::int64_t{u.Calosc} * u.Mianownik + u.Licznik;
    std::int64_t d = u.Mianownik;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t q = n / d;
    std::int64_t r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    return {q, r, d};
}

} // namespace

bool Wiekszy(const Ulamek& a, const Ulamek& b) {
    const Rozklad x = rozloz(a);
    const Rozklad y = rozloz(b);
    if (x.q != y.q)
        return x.q > y.q;
    // Equal whole quotients: compare x.r / x.d with y.r / y.d; both products
    // are below 2^62.
    return x.r * y.d > y.r * x.d;
}

} // namespace rachunek
