// SPDX-License-Identifier: GPL-3.0-or-later
#include "Znaki.h"

#include <QCoreApplication>

namespace rachunek {

namespace {

struct Wiersz {
    const char* formularz;
    const char* cwiczenia;
    const char* slowo; // translated in the context "Dostepnosc"
};

// In the order of Znak.
constexpr Wiersz kZnaki[] = {
    {"+", "+", QT_TRANSLATE_NOOP("Dostepnosc", "plus")},
    {"-", "−", QT_TRANSLATE_NOOP("Dostepnosc", "minus")},
    {"x", "·", QT_TRANSLATE_NOOP("Dostepnosc", "razy")},
    {":", ":", QT_TRANSLATE_NOOP("Dostepnosc", "podzielić przez")},
    {"=", "=", QT_TRANSLATE_NOOP("Dostepnosc", "równa się")},
};

} // namespace

QString tekst(Znak z, Styl s) {
    const Wiersz& w = kZnaki[int(z)];
    switch (s) {
    case Styl::Formularz:
        return QString::fromUtf8(w.formularz);
    case Styl::Cwiczenia:
        return QString::fromUtf8(w.cwiczenia);
    case Styl::Mowa:
        return QCoreApplication::translate("Dostepnosc", w.slowo);
    }
    return {};
}

Znak znakDzialania(Dzialanie d) {
    switch (d) {
    case Dzialanie::Dodawanie:
        return Znak::Plus;
    case Dzialanie::Odejmowanie:
        return Znak::Minus;
    case Dzialanie::Mnozenie:
        return Znak::Razy;
    case Dzialanie::Dzielenie:
        return Znak::Przez;
    case Dzialanie::Skracanie:
        break;
    }
    return Znak::Rowna;
}

Znak znakMiedzy(Dzialanie d, int i) {
    // Fractions 0 and 1 are the operands, 2 and 3 the improper fractions,
    // 4 and 5 the pair after the operation's own step; then one fraction each.
    if (d == Dzialanie::Skracanie || i % 2 == 1 || i >= 6)
        return Znak::Rowna;
    if (d == Dzialanie::Dzielenie && i == 4)
        return Znak::Razy;
    return znakDzialania(d);
}

} // namespace rachunek
