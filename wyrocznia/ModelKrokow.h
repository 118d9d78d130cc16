// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation's steps worked out again on plain numbers, apart from the
// program: what every fraction control must hold after a calculation and how
// it must end. Each intermediate value is computed in 128 bits and then held
// to the program's rules: every product, sum and difference a step forms must
// fit in 32 bits ("Integer overflow"), every quotient and remainder checks its
// divisor first ("Division by zero") and must fit as well (the most negative
// value by -1), and a step forms all its values before it writes the first,
// so a step that fails leaves its targets as they were. Within a step the
// values are formed in the program's order, which decides the ending where
// two errors could meet.

#include <array>
#include <cstdint>

namespace wyrocznia {

using Int128 = __int128;

inline constexpr Int128 kNajmniejsza = -Int128(2147483647) - 1;
inline constexpr Int128 kNajwieksza = 2147483647;

inline Int128 abs(Int128 v) {
    return v < 0 ? -v : v;
}

// The greatest common divisor of the magnitudes; 0 only for two zeros.
inline Int128 gcd(Int128 a, Int128 b) {
    a = abs(a);
    b = abs(b);
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// How a calculation ended.
enum class Koniec {
    Wynik,           // it completed: the result panel and the status text
    Odmowa,          // the subtraction's refusal box
    Ujemna,          // an operand text of a negative value: its refusal box
    TestZera,        // a numerator or denominator text of value 0: nothing at all
    Konwersja,       // the conversion error
    DzieleniePrzez0, // the division error
    Przepelnienie,   // the overflow error
};

// One fraction control's whole part, numerator and denominator.
struct Trojka {
    std::int32_t c = 0, l = 0, m = 0;
    bool operator==(const Trojka&) const = default;
};

// Fraction controls 1 to 9 of a page (index 0 is control 1); the reduction
// page has controls 1 and 2 only, the others stay as zeros.
using Stan = std::array<Trojka, 9>;

// Thrown by the model where the program must raise its division or overflow
// error; `krok` names the step.
struct Przerwanie {
    Koniec koniec;
    const char* krok;
};

class Model {
public:
    explicit Model(Stan& stan) : s(stan) {}

    // The step the model is in, for the message of a step that fails.
    const char* krok = "";

    std::int32_t miesci(Int128 v) const {
        if (v < kNajmniejsza || v > kNajwieksza)
            throw Przerwanie{Koniec::Przepelnienie, krok};
        return std::int32_t(v);
    }
    std::int32_t suma(Int128 a, Int128 b) const { return miesci(a + b); }
    std::int32_t roznica(Int128 a, Int128 b) const { return miesci(a - b); }
    std::int32_t iloczyn(Int128 a, Int128 b) const { return miesci(a * b); }
    // Truncated toward zero, as C++ divides.
    std::int32_t iloraz(Int128 a, Int128 b) const {
        if (b == 0)
            throw Przerwanie{Koniec::DzieleniePrzez0, krok};
        return miesci(a / b);
    }
    // With the dividend's sign; one machine division gives the quotient and
    // the remainder, so a quotient that does not fit refuses the remainder too.
    std::int32_t reszta(Int128 a, Int128 b) const {
        iloraz(a, b);
        return std::int32_t(a % b);
    }

    // Euclid's loop exactly as the program runs it, started from (a, b) when
    // a > 0 and from (b, a) otherwise: NWD(-3, 0) is -3, NWD(4, -6) is -2;
    // every number divides 0, so NWD(0, b) is b unless b is 0 too.
    std::int32_t nwd(std::int32_t a, std::int32_t b) const {
        if (a == 0 && b != 0)
            return b;
        Int128 x = a > 0 ? a : b;
        Int128 y = a > 0 ? b : a;
        for (;;) {
            const Int128 r = reszta(x, y);
            if (r == 0)
                return std::int32_t(y);
            x = y;
            y = r;
        }
    }

    // The smallest integer from 1 upward that both arguments divide.
    std::int32_t nww(std::int32_t a, std::int32_t b) const {
        if (a == 0 || b == 0)
            throw Przerwanie{Koniec::DzieleniePrzez0, krok};
        return miesci(abs(a) / gcd(a, b) * abs(b));
    }

    // The steps, on controls numbered as on the page.
    void doNiewlasciwego(int z, int t) {
        krok = t == 3 ? "DoNiewlasciwego 1 to 3" : "DoNiewlasciwego 2 to 4";
        const Trojka S = u(z);
        const std::int32_t l = suma(S.l, iloczyn(S.c, S.m));
        u(t) = {0, l, S.m};
    }
    void sprowadzDoWspolnego() {
        krok = "SprowadzDoWspolnego 3, 4 to 5, 6";
        const Trojka A = u(3), B = u(4);
        const std::int32_t m = nww(A.m, B.m);
        const std::int32_t la = iloczyn(A.l, iloraz(m, A.m));
        const std::int32_t lb = iloczyn(B.l, iloraz(m, B.m));
        u(5).l = la;
        u(5).m = m;
        u(6).l = lb;
        u(6).m = m;
    }
    void licznikiRazem(bool odejmij) {
        krok = odejmij ? "OdejmijLiczniki 5, 6 to 7" : "DodajLiczniki 5, 6 to 7";
        const std::int32_t l = odejmij ? roznica(u(5).l, u(6).l) : suma(u(5).l, u(6).l);
        u(7).l = l;
        u(7).m = u(5).m;
    }
    void skrocNaKrzyz() {
        krok = "SkrocNaKrzyz 3, 4 to 5, 6";
        const Trojka A = u(3), B = u(4);
        const std::int32_t g1 = nwd(A.l, B.m);
        const std::int32_t g2 = nwd(B.l, A.m);
        const std::int32_t a2l = iloraz(A.l, g1), b2m = iloraz(B.m, g1);
        const std::int32_t b2l = iloraz(B.l, g2), a2m = iloraz(A.m, g2);
        u(5).l = a2l;
        u(5).m = a2m;
        u(6).l = b2l;
        u(6).m = b2m;
    }
    void kopiujIOdwroc() {
        krok = "division's copy of 3 to 5, Odwroc 4 to 6";
        u(5).l = u(3).l;
        u(5).m = u(3).m;
        u(6).l = u(4).m;
        u(6).m = u(4).l;
    }
    void pomnozUlamki() {
        krok = "PomnozUlamki 5, 6 to 7";
        const std::int32_t l = iloczyn(u(5).l, u(6).l);
        const std::int32_t m = iloczyn(u(5).m, u(6).m);
        u(7).l = l;
        u(7).m = m;
    }
    void skroc(int z, int t) {
        krok = t == 8 ? "Skroc 7 to 8" : "Skroc 1 to 2";
        const Trojka S = u(z);
        const std::int32_t g = nwd(S.l, S.m);
        const std::int32_t l = iloraz(S.l, g), m = iloraz(S.m, g);
        u(t).l = l;
        u(t).m = m;
    }
    void wylaczCalosci(int z, int t) {
        krok = t == 9 ? "WylaczCalosci 8 to 9" : "WylaczCalosci 2 to 2";
        const Trojka S = u(z);
        const std::int32_t r = reszta(S.l, S.m), c = iloraz(S.l, S.m);
        u(t) = {c, r, S.m};
    }

    // Whether control x's value C + L / M is greater than control y's,
    // exactly; a zero denominator (x's looked at first) is the division error.
    bool wiekszy(int x = 1, int y = 2) {
        krok = "Wiekszy 1, 2";
        const auto wartosc = [this](const Trojka& t) {
            if (t.m == 0)
                throw Przerwanie{Koniec::DzieleniePrzez0, krok};
            const Int128 n = Int128(t.c) * t.m + t.l;
            return t.m < 0 ? std::array<Int128, 2>{-n, -Int128(t.m)}
                           : std::array<Int128, 2>{n, Int128(t.m)};
        };
        const auto a = wartosc(u(x)), b = wartosc(u(y));
        return a[0] * b[1] > b[0] * a[1];
    }

    Trojka& u(int numer) { return s[std::size_t(numer - 1)]; }

private:
    Stan& s;
};

} // namespace wyrocznia
