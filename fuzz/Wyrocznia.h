#pragma once
// What a calculation must give, worked out apart from the program: operand
// texts read by the standard library's plain 64-bit number reading, every
// step redone on plain numbers in 128 bits (ModelKrokow.h), and the result
// compared with the exact fraction. The fuzz targets and the property test
// both judge the program by it. (__int128 is GCC's and clang's; this is test
// code, the program itself never uses it.)

#include "GlownyObliczenia.h"
#include "ModelKrokow.h"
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

inline QString tekst(const Trojka& t) {
    return QStringLiteral("(%1, %2, %3)").arg(t.c).arg(t.l).arg(t.m);
}

// What the page's fraction controls hold now.
inline Stan migawka(const StronaTestowa& page) {
    Stan s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        if (const TUlamek* u = page.ulamki[i])
            s[i] = {u->Calosc(), u->Licznik(), u->Mianownik()};
    return s;
}

struct Przebieg {
    Koniec koniec;
    QString komunikat; // the error's message or the box
    Stan przed;        // the fraction controls before the calculation
};

// Runs the page's command on the texts (C1, L1, M1, C2, L2, M2, or L1 and M1
// for the reduction). Any exception but the program's three errors goes on
// to the caller, where it is a fault.
inline Przebieg oblicz(StronaTestowa& page, const QStringList& texts) {
    page.setTexts(texts);
    const Stan przed = migawka(page);
    FakeOtoczenie o;
    try {
        Oblicz(page.strona, o);
    } catch (const platform::EConvertError& e) {
        return {Koniec::Konwersja, e.message(), przed};
    } catch (const platform::EDivByZero& e) {
        return {Koniec::DzieleniePrzez0, e.message(), przed};
    } catch (const platform::EIntOverflow& e) {
        return {Koniec::Przepelnienie, e.message(), przed};
    }
    if (o.log.contains(QStringLiteral("status")))
        return {Koniec::Wynik, {}, przed};
    for (const QString& line : o.log)
        if (line.startsWith(QStringLiteral("box ")))
            return {Koniec::Odmowa, line, przed};
    return {Koniec::TestZera, {}, przed};
}

// How a calculation must end and what its controls must then hold.
struct Oczekiwanie {
    Koniec koniec;
    Stan stan;
    QString komunikat; // the conversion error's message
    const char* krok;  // the step that fails, or what ends the calculation
};

// The command worked out on the controls' former values `s`:
//  - a numerator or denominator text "0" stops it at the zero test, with no
//    change;
//  - the texts are converted and written one by one in the order C1, L1, M1,
//    C2, L2, M2 (the reduction: L1, M1 of control 1), and the first text the
//    conversion refuses ends it, the writes before it kept;
//  - a subtraction compares the operands first and is refused unless the
//    first is greater;
//  - then the operation's steps run in turn, and the first that fails ends it.
inline Oczekiwanie przewiduj(TDzialanie op, const QStringList& texts, Stan s) {
    const bool redukcja = op == TDzialanie::Skracanie;
    // Each text's control and part: 0 whole part, 1 numerator, 2 denominator.
    const auto part = [&](int i) { return redukcja ? i + 1 : i % 3; };
    for (int i = 0; i < texts.size(); ++i)
        if (part(i) != 0 && texts[i] == QStringLiteral("0"))
            return {Koniec::TestZera, s, {}, "the zero test"};
    Model model(s);
    for (int i = 0; i < texts.size(); ++i) {
        const std::optional<std::int32_t> v = czytaj(texts[i]);
        if (!v)
            return {Koniec::Konwersja, s, komunikatKonwersji(texts[i]), "the conversion"};
        Trojka& t = model.u(redukcja ? 1 : 1 + i / 3);
        (part(i) == 0 ? t.c : part(i) == 1 ? t.l : t.m) = *v;
    }
    try {
        if (op == TDzialanie::Odejmowanie && !model.wiekszy())
            return {Koniec::Odmowa, s, {}, "the comparison"};
        if (redukcja) {
            model.skroc(1, 2);
            model.wylaczCalosci(2, 2);
            return {Koniec::Wynik, s, {}, "completion"};
        }
        model.doNiewlasciwego(1, 3);
        model.doNiewlasciwego(2, 4);
        switch (op) {
        case TDzialanie::Dodawanie:
        case TDzialanie::Odejmowanie:
            model.sprowadzDoWspolnego();
            model.licznikiRazem(op == TDzialanie::Odejmowanie);
            break;
        case TDzialanie::Mnozenie:
            model.skrocNaKrzyz();
            model.pomnozUlamki();
            break;
        case TDzialanie::Dzielenie:
            model.kopiujIOdwroc();
            model.pomnozUlamki();
            break;
        case TDzialanie::Skracanie:
            break;
        }
        model.skroc(7, 8);
        model.wylaczCalosci(8, 9);
    } catch (const Przerwanie& p) {
        return {p.koniec, s, {}, p.krok};
    }
    return {Koniec::Wynik, s, {}, "completion"};
}

// Checks one calculation against what it must give, `e` from przewiduj;
// empty when it holds, otherwise what went wrong. It must end as `e` says
// (the conversion error with its message), every fraction control of the
// page must hold what `e` worked out, and a completed calculation must
// besides end in a last control whose value C + L / M is the exact result,
// with |L| < |M| and L / M in lowest terms (so a numerator 0 comes with a
// denominator of 1 or -1). That last check compares values, not signs: NWD
// keeps its own sign rules, and 6/-4 reduces to 3/-2.
inline QString sprawdz(TDzialanie op, const Oczekiwanie& e, const Przebieg& p,
                       const StronaTestowa& page) {
    if (p.koniec != e.koniec)
        return QStringLiteral("ended as %1, must end as %2 at %3 (%4)")
            .arg(QLatin1String(nazwa(p.koniec)), QLatin1String(nazwa(e.koniec)),
                 QLatin1String(e.krok), p.komunikat.left(300));
    if (e.koniec == Koniec::Konwersja && p.komunikat != e.komunikat)
        return QStringLiteral("conversion message \"%1\"").arg(p.komunikat.left(300));
    const Stan po = migawka(page);
    QStringList wrong;
    for (std::size_t i = 0; i < po.size(); ++i)
        if (po[i] != e.stan[i])
            wrong << QStringLiteral("control %1 holds %2, must hold %3 (was %4)")
                         .arg(i + 1)
                         .arg(tekst(po[i]), tekst(e.stan[i]), tekst(p.przed[i]));
    if (!wrong.isEmpty())
        return QStringLiteral("%1 at %2: %3")
            .arg(QLatin1String(nazwa(e.koniec)), QLatin1String(e.krok),
                 wrong.join(QStringLiteral("; ")));
    if (e.koniec != Koniec::Wynik)
        return {};

    const bool redukcja = op == TDzialanie::Skracanie;
    const Trojka &x = e.stan[0], &y = e.stan[1];
    const std::optional<Ulamek> a = redukcja ? ulamek(x.l, x.m) : wartosc(x.c, x.l, x.m);
    const std::optional<Ulamek> b = redukcja ? a : wartosc(y.c, y.l, y.m);
    const std::optional<Ulamek> exact = a && b ? wynikDokladny(op, *a, *b) : std::nullopt;
    const Trojka& last = po[redukcja ? 1 : 8];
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

inline QString sprawdz(TDzialanie op, const QStringList& texts, const Przebieg& p,
                       const StronaTestowa& page) {
    return sprawdz(op, przewiduj(op, texts, p.przed), p, page);
}

} // namespace wyrocznia
