// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlownySchowek.h"

#include "GlownyObliczenia.h"
#include "Ulamkowy.h"

namespace {

QString ulamek(const TUlamek& u) {
    return QString::number(u.Licznik()) + u'/' + QString::number(u.Mianownik());
}

// Fractions 1, 2 and the result show all three values, 0 included.
QString mieszana(const TUlamek& u) {
    return QString::number(u.Calosc()) + u' ' + ulamek(u);
}

} // namespace

QString LiniaWyniku(const TUlamek& wynik) {
    QString line = QString::number(wynik.Calosc());
    if (wynik.Licznik() != 0)
        line += u' ' + ulamek(wynik);
    return line;
}

QString LiniaObliczen(const TStronaDzialania& s) {
    const auto u = [&](int numer) -> const TUlamek& { return *s.ulamki[numer - 1]; };
    if (s.dzialanie == TDzialanie::Skracanie)
        return ulamek(u(1)) + QStringLiteral(" = ") + mieszana(u(2));

    QString op;
    switch (s.dzialanie) {
    case TDzialanie::Dodawanie:
        op = QStringLiteral(" + ");
        break;
    case TDzialanie::Odejmowanie:
        op = QStringLiteral(" - ");
        break;
    case TDzialanie::Mnozenie:
    case TDzialanie::Skracanie:
        op = QStringLiteral(" x ");
        break;
    case TDzialanie::Dzielenie:
        op = QStringLiteral(" : ");
        break;
    }
    // From fraction 5 on, a division multiplies by the reciprocal.
    const QString op3 = s.dzialanie == TDzialanie::Dzielenie ? QStringLiteral(" x ") : op;
    const QString eq = QStringLiteral(" = ");
    return mieszana(u(1)) + op + mieszana(u(2)) + eq + ulamek(u(3)) + op + ulamek(u(4)) + eq +
           ulamek(u(5)) + op3 + ulamek(u(6)) + eq + ulamek(u(7)) + eq + ulamek(u(8)) + eq +
           mieszana(u(9));
}
