// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a calculation on an operation page must give, worked out apart from
// the program: operand texts read as Czytanie.h reads them, every step
// redone on plain numbers in 128 bits (ModelKrokow.h), and the result
// compared with the exact fraction (Dokladnie.h). The fuzz target
// fuzz_obliczenia and the property test both judge the program's command by
// it.

#include "Czytanie.h"
#include "Dokladnie.h"
#include "ModelKrokow.h"
#include "StronaTestowa.h"
#include "rachunek/Wyjatki.h"

#include <QStringList>

namespace wyrocznia {

// The box of a negative operand, in the C locale the tests run in.
inline const QString kOdmowaUjemnych =
    QStringLiteral("box Błąd: Liczby ujemne nie są obsługiwane.");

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
    } catch (const rachunek::EConvertError& e) {
        return {Koniec::Konwersja, e.message(), przed};
    } catch (const rachunek::EDivByZero& e) {
        return {Koniec::DzieleniePrzez0, e.message(), przed};
    } catch (const rachunek::EIntOverflow& e) {
        return {Koniec::Przepelnienie, e.message(), przed};
    }
    if (o.log.contains(QStringLiteral("status")))
        return {Koniec::Wynik, {}, przed};
    for (const QString& line : o.log)
        if (line.startsWith(QStringLiteral("box ")))
            return {line == kOdmowaUjemnych ? Koniec::Ujemna : Koniec::Odmowa, line, przed};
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
//  - a numerator or denominator text of value 0 ("0", "00", "-0", "$0")
//    stops it at the zero test, with no change;
//  - the texts are converted in the order C1, L1, M1, C2, L2, M2 (the
//    reduction: L1, M1 of control 1); the first text of a negative value
//    refuses the calculation with no change, and the first text the
//    conversion refuses ends it, the values before it written;
//  - a subtraction compares the operands first and is refused when the
//    first is smaller;
//  - then the operation's steps run in turn, and the first that fails ends it.
inline Oczekiwanie przewiduj(TDzialanie op, const QStringList& texts, Stan s) {
    const bool redukcja = op == TDzialanie::Skracanie;
    // Each text's control and part: 0 whole part, 1 numerator, 2 denominator.
    const auto part = [&](int i) { return redukcja ? i + 1 : i % 3; };
    for (int i = 0; i < texts.size(); ++i)
        if (part(i) != 0 && czytaj(texts[i]) == 0)
            return {Koniec::TestZera, s, {}, "the zero test"};
    for (const QString& text : texts) {
        const std::optional<std::int32_t> v = czytaj(text);
        if (!v)
            break;
        if (*v < 0)
            return {Koniec::Ujemna, s, {}, "the negative operand"};
    }
    Model model(s);
    for (int i = 0; i < texts.size(); ++i) {
        const std::optional<std::int32_t> v = czytaj(texts[i]);
        if (!v)
            return {Koniec::Konwersja, s, komunikatKonwersji(texts[i]), "the conversion"};
        Trojka& t = model.u(redukcja ? 1 : 1 + i / 3);
        (part(i) == 0 ? t.c : part(i) == 1 ? t.l : t.m) = *v;
    }
    try {
        if (op == TDzialanie::Odejmowanie && model.wiekszy(2, 1))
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

    return sprawdzWynik(op, e.stan[0], e.stan[1], po[op == TDzialanie::Skracanie ? 1 : 8]);
}

inline QString sprawdz(TDzialanie op, const QStringList& texts, const Przebieg& p,
                       const StronaTestowa& page) {
    return sprawdz(op, przewiduj(op, texts, p.przed), p, page);
}

} // namespace wyrocznia
