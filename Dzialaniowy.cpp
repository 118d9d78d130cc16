#include "Dzialaniowy.h"

#include "Ulamkowy.h"
#include "platform/Arytmetyka.h"

using platform::addChecked;
using platform::divChecked;
using platform::modChecked;
using platform::mulChecked;
using platform::subChecked;

std::int32_t NWD(std::int32_t a, std::int32_t b) {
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
        throw platform::EDivByZero();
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
    if (lcm == 1)
        return 2;
    return platform::narrowChecked(static_cast<std::int64_t>(lcm));
}

void DoNiewlasciwego(TUlamek& S, TUlamek& T) {
    const std::int32_t licznik = addChecked(S.Licznik(), mulChecked(S.Calosc(), S.Mianownik()));
    const std::int32_t mianownik = S.Mianownik();
    T.SetLicznik(licznik);
    T.SetMianownik(mianownik);
    T.SetCalosc(0);
}

void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const std::int32_t m = NWW(A.Mianownik(), B.Mianownik());
    const std::int32_t licznikA = mulChecked(A.Licznik(), divChecked(m, A.Mianownik()));
    const std::int32_t licznikB = mulChecked(B.Licznik(), divChecked(m, B.Mianownik()));
    A2.SetLicznik(licznikA);
    B2.SetLicznik(licznikB);
    A2.SetMianownik(m);
    B2.SetMianownik(m);
}

void DodajLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    const std::int32_t licznik = addChecked(A.Licznik(), B.Licznik());
    T.SetLicznik(licznik);
    T.SetMianownik(A.Mianownik());
}

void OdejmijLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    const std::int32_t licznik = subChecked(A.Licznik(), B.Licznik());
    T.SetLicznik(licznik);
    T.SetMianownik(A.Mianownik());
}

void Skroc(TUlamek& S, TUlamek& T) {
    const std::int32_t licznik = S.Licznik();
    const std::int32_t mianownik = S.Mianownik();
    const std::int32_t g = NWD(licznik, mianownik);
    const std::int32_t nowyLicznik = divChecked(licznik, g);
    const std::int32_t nowyMianownik = divChecked(mianownik, g);
    T.SetLicznik(nowyLicznik);
    T.SetMianownik(nowyMianownik);
}

void WylaczCalosci(TUlamek& S, TUlamek& T) {
    const std::int32_t licznik = S.Licznik();
    const std::int32_t mianownik = S.Mianownik();
    const std::int32_t reszta = modChecked(licznik, mianownik);
    const std::int32_t calosc = divChecked(licznik, mianownik);
    T.SetLicznik(reszta);
    T.SetCalosc(calosc);
    // Read again after the writes: when S is T, only its numerator and whole
    // part have changed, so the denominator stays.
    T.SetMianownik(S.Mianownik());
}

void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const std::int32_t aL = A.Licznik(), aM = A.Mianownik();
    const std::int32_t bL = B.Licznik(), bM = B.Mianownik();
    const std::int32_t g1 = NWD(aL, bM);
    const std::int32_t g2 = NWD(bL, aM);
    const std::int32_t a2L = divChecked(aL, g1);
    const std::int32_t b2M = divChecked(bM, g1);
    const std::int32_t b2L = divChecked(bL, g2);
    const std::int32_t a2M = divChecked(aM, g2);
    A2.SetLicznik(a2L);
    B2.SetMianownik(b2M);
    B2.SetLicznik(b2L);
    A2.SetMianownik(a2M);
}

void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T) {
    // Both products are checked before the first write, so a step that
    // overflows leaves T as it was.
    const std::int32_t licznik = mulChecked(A.Licznik(), B.Licznik());
    const std::int32_t mianownik = mulChecked(A.Mianownik(), B.Mianownik());
    T.SetLicznik(licznik);
    T.SetMianownik(mianownik);
}

void Odwroc(TUlamek& S, TUlamek& T) {
    T.SetLicznik(S.Mianownik());
    T.SetMianownik(S.Licznik());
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

Rozklad rozloz(const TUlamek& u) {
    if (u.Mianownik() == 0)
        throw platform::EDivByZero();
    std::int64_t n = std::int64_t{u.Calosc()} * u.Mianownik() + u.Licznik();
    std::int64_t d = u.Mianownik();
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

bool Wiekszy(const TUlamek& A, const TUlamek& B) {
    const Rozklad a = rozloz(A);
    const Rozklad b = rozloz(B);
    if (a.q != b.q)
        return a.q > b.q;
    // Equal whole quotients: compare a.r / a.d with b.r / b.d; both products
    // are below 2^62.
    return a.r * b.d > b.r * a.d;
}
