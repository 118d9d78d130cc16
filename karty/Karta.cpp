// SPDX-License-Identifier: GPL-3.0-or-later
#include "Karta.h"

#include "cwiczenia/Generator.h"

#include <QCoreApplication>
#include <QLocale>

namespace karty {

using cwiczenia::Dzialanie;
using rachunek::Ulamek;

// Only the US system selects Letter. Qt reports British imperial units as a separate value, so a
// UK locale gets A4.
Papier papierDomyslny() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Papier::Letter
                                                                              : Papier::A4;
}

// The seed depends on the choice alone, so equal choices give equal seeds. Changing the packing or
// the mixing changes the seed of an existing choice.
std::uint64_t ziarno(const Wybor& w) {
    // 5 is one past the last operation's value, so a mixed sheet never shares its code with a
    // single-operation one.
    const std::uint64_t rodzaj = w.dzialanie ? std::uint64_t(*w.dzialanie) : 5u;
    const std::uint64_t papier = w.papier == Papier::Letter ? 1u : 0u;
    // Each field is narrowed to an unsigned width first, so a negative number cannot spread its
    // sign bits over its neighbours. Number 1, 10 exercises, level 2, addition on A4 pack to
    // 0x1000A0200.
    std::uint64_t z = std::uint64_t(std::uint32_t(w.numer)) << 32 |
                      std::uint64_t(std::uint16_t(w.liczba)) << 16 |
                      std::uint64_t(std::uint8_t(w.poziom)) << 8 | rodzaj << 4 | papier;
    // SplitMix64's output function (its increment added first).
    z += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// The order of the entries is a contract with znak and jestKrokiem, which work from the index
// alone: 0 and 1 operands, 2 and 3 improper fractions, 4 and 5 the prepared pair, 6 the combined
// fraction, 7 reduced, 8 with its whole part out. 1 1/2 + 2/3 runs 3/2, 2/3, 9/6, 4/6, 13/6, 13/6,
// 2 1/6 after its operands. A reduction has three entries only.
std::vector<Ulamek> lancuch(const cwiczenia::Zadanie& z) {
    const Ulamek x{z.x.c, z.x.l, z.x.m};
    const Ulamek y{z.y.c, z.y.l, z.y.m};
    if (z.dzialanie == Dzialanie::Skracanie) {
        const Ulamek skrocony = rachunek::Skroc(x);
        return {x, skrocony, rachunek::WylaczCalosci(skrocony)};
    }
    const Ulamek a = rachunek::DoNiewlasciwego(x);
    const Ulamek b = rachunek::DoNiewlasciwego(y);
    rachunek::Para para;
    Ulamek polaczony;
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
        para = rachunek::SprowadzDoWspolnego(a, b);
        polaczony = rachunek::DodajLiczniki(para.a, para.b);
        break;
    case Dzialanie::Odejmowanie:
        para = rachunek::SprowadzDoWspolnego(a, b);
        polaczony = rachunek::OdejmijLiczniki(para.a, para.b);
        break;
    case Dzialanie::Mnozenie:
        para = rachunek::SkrocNaKrzyz(a, b);
        polaczony = rachunek::PomnozUlamki(para.a, para.b);
        break;
    case Dzialanie::Dzielenie:
        // The dividend as it stands, times the divisor turned over.
        para = {Ulamek{0, a.Licznik, a.Mianownik}, rachunek::Odwroc(b)};
        polaczony = rachunek::PomnozUlamki(para.a, para.b);
        break;
    // Already returned above; the case only completes the switch.
    case Dzialanie::Skracanie:
        break;
    }
    const Ulamek skrocony = rachunek::Skroc(polaczony);
    return {x, y, a, b, para.a, para.b, polaczony, skrocony, rachunek::WylaczCalosci(skrocony)};
}

std::vector<Pozycja> karta(const Wybor& w) {
    cwiczenia::Generator generator(ziarno(w));
    std::vector<Pozycja> pozycje;
    pozycje.reserve(std::size_t(w.liczba));
    for (int i = 0; i < w.liczba; ++i) {
        // A mixed sheet takes the operations in turn by enum value, so seven exercises end with a
        // second addition and subtraction.
        const Dzialanie d = w.dzialanie ? *w.dzialanie : Dzialanie(i % cwiczenia::kDzialan);
        const cwiczenia::Zadanie z = generator.zadanie(d, w.poziom);
        pozycje.push_back({z, lancuch(z)});
    }
    return pozycje;
}

// The sign that follows entry i of the chain. Entries 0 to 5 form three pairs: an even index
// stands between the two fractions of a pair, an odd one closes it with "=".
QString znak(Dzialanie d, int i) {
    const QString rowna = QStringLiteral("=");
    if (d == Dzialanie::Skracanie || i % 2 == 1 || i >= 6)
        return rowna;
    switch (d) {
    case Dzialanie::Dodawanie:
        return QStringLiteral("+");
    case Dzialanie::Odejmowanie:
        return QStringLiteral("-");
    case Dzialanie::Mnozenie:
        return QStringLiteral("x");
    case Dzialanie::Dzielenie:
        // From the pair turned over on, a division multiplies.
        return i < 4 ? QStringLiteral(":") : QStringLiteral("x");
    case Dzialanie::Skracanie:
        break;
    }
    return rowna;
}

// The operands as given are not steps: two entries, or one for a reduction.
bool jestKrokiem(Dzialanie d, int i) {
    return i >= (d == Dzialanie::Skracanie ? 1 : 2);
}

QString nazwaDzialania(std::optional<Dzialanie> d) {
    if (!d)
        return QCoreApplication::translate("KartaPracy", "Wszystkie działania");
    // The main window's page names.
    switch (*d) {
    case Dzialanie::Dodawanie:
        return QCoreApplication::translate("TGlowna", "Dodawanie");
    case Dzialanie::Odejmowanie:
        return QCoreApplication::translate("TGlowna", "Odejmowanie");
    case Dzialanie::Mnozenie:
        return QCoreApplication::translate("TGlowna", "Mnożenie");
    case Dzialanie::Dzielenie:
        return QCoreApplication::translate("TGlowna", "Dzielenie");
    case Dzialanie::Skracanie:
        return QCoreApplication::translate("TGlowna", "Skracanie");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace karty
