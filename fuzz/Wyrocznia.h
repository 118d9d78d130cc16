#pragma once
// What a calculation must give, worked out apart from the program: operand
// texts read by the standard library's plain 64-bit number reading, results
// as exact fractions in 128-bit integers. The fuzz targets and the property
// test both judge the program by it. (__int128 is GCC's and clang's; this is
// test code, the program itself never uses it.)

#include "GlownyObliczenia.h"
#include "Ulamkowy.h"
#include "platform/Wyjatki.h"
#include "tests/StronaTestowa.h"

#include <QString>
#include <QStringList>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wyrocznia {

// The value an operand text must convert to, or nothing where the conversion
// must refuse it: leading spaces, then a "$", "x", "X", "0x" or "0X" and
// hexadecimal digits worth at most 32 bits, or an optional sign and decimal
// digits within the signed 32-bit range; nothing after the digits.
inline std::optional<std::int32_t> czytaj(const QString& text) {
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt; // no digit, sign, space or prefix lies outside ASCII
        ascii += char(c.unicode());
    }
    const std::size_t start = ascii.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string_view rest(ascii);
    rest.remove_prefix(start);

    // All of digits, and at least one, read into 64 bits.
    const auto whole = [](std::string_view digits, int base, std::uint64_t& value) {
        if (digits.empty())
            return false;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
        return error == std::errc() && stop == end;
    };
    std::uint64_t value = 0;
    std::size_t hexPrefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        hexPrefix = 2;
    else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hexPrefix = 1;
    if (hexPrefix) {
        if (!whole(rest.substr(hexPrefix), 16, value) || value > 0xFFFFFFFFu)
            return std::nullopt;
        return std::int32_t(std::uint32_t(value));
    }
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!whole(rest, 10, value) || value > limit)
        return std::nullopt;
    return std::int32_t(negative ? -std::int64_t(value) : std::int64_t(value));
}

// The conversion's message for a refused text: a text of more than 100 code
// points shows as its first 100 and an ellipsis.
inline QString komunikatKonwersji(const QString& text) {
    const QList<uint> points = text.toUcs4();
    const QString shown =
        points.size() > 100
            ? QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), 100) +
                  QChar(u'\u2026')
            : text;
    return QStringLiteral("'%1' is not a valid integer value").arg(shown);
}

using Int128 = __int128;

inline Int128 abs(Int128 v) {
    return v < 0 ? -v : v;
}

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

inline std::optional<Ulamek> wynikDokladny(TDzialanie op, const Ulamek& a, const Ulamek& b) {
    switch (op) {
    case TDzialanie::Dodawanie:
        return ulamek(a.n * b.d + b.n * a.d, a.d * b.d);
    case TDzialanie::Odejmowanie:
        return ulamek(a.n * b.d - b.n * a.d, a.d * b.d);
    case TDzialanie::Mnozenie:
        return ulamek(a.n * b.n, a.d * b.d);
    case TDzialanie::Dzielenie:
        return ulamek(a.n * b.d, a.d * b.n);
    case TDzialanie::Skracanie:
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

// How a calculation ended.
enum class Koniec {
    Wynik,           // it completed: the result panel and the status text
    Odmowa,          // the subtraction's refusal box
    TestZera,        // a "0" text: nothing at all
    Konwersja,       // the conversion error
    DzieleniePrzez0, // the division error
    Przepelnienie,   // the overflow error
};

inline const char* nazwa(Koniec k) {
    switch (k) {
    case Koniec::Wynik:
        return "completed";
    case Koniec::Odmowa:
        return "refused";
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

struct Przebieg {
    Koniec koniec;
    QString komunikat; // the error's message or the box
};

// Runs the page's command on the texts (C1, L1, M1, C2, L2, M2, or L1 and M1
// for the reduction). Any exception but the program's three errors goes on
// to the caller, where it is a fault.
inline Przebieg oblicz(StronaTestowa& page, const QStringList& texts) {
    page.setTexts(texts);
    FakeOtoczenie o;
    try {
        Oblicz(page.strona, o);
    } catch (const platform::EConvertError& e) {
        return {Koniec::Konwersja, e.message()};
    } catch (const platform::EDivByZero& e) {
        return {Koniec::DzieleniePrzez0, e.message()};
    } catch (const platform::EIntOverflow& e) {
        return {Koniec::Przepelnienie, e.message()};
    }
    if (o.log.contains(QStringLiteral("status")))
        return {Koniec::Wynik, {}};
    for (const QString& line : o.log)
        if (line.startsWith(QStringLiteral("box ")))
            return {Koniec::Odmowa, line};
    return {Koniec::TestZera, {}};
}

// Checks one calculation against what it must give; empty when it holds,
// otherwise what went wrong.
//  - A numerator or denominator text "0" stops it at the zero test.
//  - Otherwise a text the conversion must refuse ends it with the conversion
//    error and its message, and one it must accept never does.
//  - A subtraction of valid operands with no zero denominator is refused
//    exactly when the first is not greater.
//  - A completed calculation ends in a last control whose value C + L / M is
//    the exact result, with |L| < |M| and L / M in lowest terms (so a
//    numerator 0 comes with a denominator of 1 or -1). Signs are not
//    compared: NWD keeps its own sign rules, and 6/-4 reduces to 3/-2.
inline QString sprawdz(TDzialanie op, const QStringList& texts, const Przebieg& p,
                       StronaTestowa& page) {
    const bool redukcja = op == TDzialanie::Skracanie;
    // Index of each text's part: 0 whole part, 1 numerator, 2 denominator.
    const auto part = [&](int i) { return redukcja ? i + 1 : i % 3; };
    for (int i = 0; i < texts.size(); ++i) {
        if (part(i) != 0 && texts[i] == QStringLiteral("0"))
            return p.koniec == Koniec::TestZera
                       ? QString()
                       : QStringLiteral("a \"0\" text passed the zero test: %1")
                             .arg(QLatin1String(nazwa(p.koniec)));
    }
    if (p.koniec == Koniec::TestZera)
        return QStringLiteral("stopped at the zero test with no \"0\" text");

    std::int32_t v[6] = {};
    for (int i = 0; i < texts.size(); ++i) {
        const auto value = czytaj(texts[i]);
        if (!value) {
            if (p.koniec != Koniec::Konwersja)
                return QStringLiteral("text %1 must be refused, but: %2")
                    .arg(i)
                    .arg(QLatin1String(nazwa(p.koniec)));
            // The first refused text is the one in the message.
            if (p.komunikat != komunikatKonwersji(texts[i]))
                return QStringLiteral("conversion message \"%1\"").arg(p.komunikat.left(300));
            return {};
        }
        v[i] = *value;
    }
    if (p.koniec == Koniec::Konwersja)
        return QStringLiteral("conversion error for valid texts: %1").arg(p.komunikat.left(300));

    const std::optional<Ulamek> a = redukcja ? wartosc(0, v[0], v[1]) : wartosc(v[0], v[1], v[2]);
    const std::optional<Ulamek> b = redukcja ? a : wartosc(v[3], v[4], v[5]);
    if (op == TDzialanie::Odejmowanie && a && b) {
        const bool greater = a->n * b->d > b->n * a->d;
        if ((p.koniec == Koniec::Odmowa) == greater)
            return QStringLiteral("%1 - %2: %3")
                .arg(tekst(*a), tekst(*b), QLatin1String(nazwa(p.koniec)));
    } else if (p.koniec == Koniec::Odmowa) {
        return QStringLiteral("refused outside a subtraction of valid operands");
    }
    if (p.koniec != Koniec::Wynik)
        return {};

    const std::optional<Ulamek> exact = a && b ? wynikDokladny(op, *a, *b) : std::nullopt;
    const TUlamek& last = page.u(redukcja ? 2 : 9);
    const std::int32_t c = last.Calosc(), l = last.Licznik(), m = last.Mianownik();
    const QString shown = QStringLiteral("(%1, %2, %3)").arg(c).arg(l).arg(m);
    if (!exact)
        return QStringLiteral("completed with %1 where the exact result is undefined").arg(shown);
    const std::optional<Ulamek> got = wartosc(c, l, m);
    if (!got || *got != *exact)
        return QStringLiteral("result %1, exact %2").arg(shown, tekst(*exact));
    if (abs(l) >= abs(m))
        return QStringLiteral("result %1: numerator not smaller than the denominator").arg(shown);
    if (gcd(l, m) != 1)
        return QStringLiteral("result %1: fraction not in lowest terms").arg(shown);
    return {};
}

} // namespace wyrocznia
