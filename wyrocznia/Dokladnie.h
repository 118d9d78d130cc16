// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact fractions in 128 bits, to judge a completed calculation's result by
// its value, and the texts the judges report with. Needs Qt Core only.
// (__int128 is GCC's and clang's; this is test code, the program itself never
// uses it.)

#include "ModelKrokow.h"
#include "rachunek/Dzialanie.h"

#include <QString>
#include <optional>

namespace wyrocznia {

// The program's operation type, by name only: the models' logic is their own.
using rachunek::Dzialanie;

// An exact fraction in lowest terms with a positive denominator. Every value
// here starts from 32-bit parts, so no product below leaves 128 bits: an
// operand's numerator needs 63 bits, a product of two 126.
struct Ulamek {
    Int128 n = 0, d = 1;
    bool operator==(const Ulamek&) const = default;
};

inline std::optional<Ulamek> ulamek(Int128 n, Int128 d) {
    if (d == 0)
        return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Int128 g = gcd(n, d);
    return Ulamek{n / g, d / g};
}

// The value C + L / M.
inline std::optional<Ulamek> wartosc(std::int32_t c, std::int32_t l, std::int32_t m) {
    return ulamek(Int128(c) * m + l, m);
}

inline std::optional<Ulamek> wynikDokladny(Dzialanie op, const Ulamek& a, const Ulamek& b) {
    switch (op) {
    case Dzialanie::Dodawanie:
        return ulamek(a.n * b.d + b.n * a.d, a.d * b.d);
    case Dzialanie::Odejmowanie:
        return ulamek(a.n * b.d - b.n * a.d, a.d * b.d);
    case Dzialanie::Mnozenie:
        return ulamek(a.n * b.n, a.d * b.d);
    case Dzialanie::Dzielenie:
        return ulamek(a.n * b.d, a.d * b.n);
    case Dzialanie::Skracanie:
        return a;
    }
    return std::nullopt;
}

inline QString tekst(Int128 v) {
    const bool negative = v < 0;
    unsigned __int128 u = negative ? 0 - static_cast<unsigned __int128>(v) : v;
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(u % 10)));
        u /= 10;
    } while (u != 0);
    return negative ? QStringLiteral("-") + digits : digits;
}

inline QString tekst(const Ulamek& u) {
    return tekst(u.n) + u'/' + tekst(u.d);
}

inline const char* nazwa(Koniec k) {
    switch (k) {
    case Koniec::Wynik:
        return "completed";
    case Koniec::Odmowa:
        return "refused";
    case Koniec::Ujemna:
        return "negative refused";
    case Koniec::TestZera:
        return "zero test";
    case Koniec::Konwersja:
        return "conversion error";
    case Koniec::DzieleniePrzez0:
        return "division by zero";
    case Koniec::Przepelnienie:
        return "overflow";
    }
    return "?";
}

inline QString tekst(const Trojka& t) {
    return QStringLiteral("(%1, %2, %3)").arg(t.c).arg(t.l).arg(t.m);
}

// Whether `last`, the last control of a completed calculation on the
// operands x and y (the reduction: x alone), holds the exact result: empty
// when it does, otherwise what is wrong. Its value C + L / M must be the exact
// result, with |L| < |M| and L / M in lowest terms (so a numerator 0 comes
// with a denominator of 1 or -1). Values are compared, not signs: NWD keeps
// its own sign rules, and 6/-4 reduces to 3/-2.
inline QString sprawdzWynik(Dzialanie op, const Trojka& x, const Trojka& y, const Trojka& last) {
    const bool redukcja = op == Dzialanie::Skracanie;
    const std::optional<Ulamek> a = redukcja ? ulamek(x.l, x.m) : wartosc(x.c, x.l, x.m);
    const std::optional<Ulamek> b = redukcja ? a : wartosc(y.c, y.l, y.m);
    const std::optional<Ulamek> exact = a && b ? wynikDokladny(op, *a, *b) : std::nullopt;
    const std::optional<Ulamek> got = wartosc(last.c, last.l, last.m);
    if (!exact || !got || *got != *exact)
        return QStringLiteral("result %1 is not the exact %2")
            .arg(tekst(last), exact ? tekst(*exact) : QStringLiteral("(undefined)"));
    if (abs(last.l) >= abs(last.m))
        return QStringLiteral("result %1: numerator not smaller than the denominator")
            .arg(tekst(last));
    if (gcd(last.l, last.m) != 1)
        return QStringLiteral("result %1: fraction not in lowest terms").arg(tekst(last));
    return {};
}

} // namespace wyrocznia
