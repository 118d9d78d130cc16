// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlownySchowek.h"

#include "rachunek/Znaki.h"

#include <vector>

namespace {

using rachunek::Ulamek;

// Leaves out Calosc, so a caller that needs the whole part must put it in front, as mieszana does.
QString ulamek(const Ulamek& u) {
    return QString::number(u.Licznik) + u'/' + QString::number(u.Mianownik);
}

// The operands and the result show all three values, 0 included.
QString mieszana(const Ulamek& u) {
    return QString::number(u.Calosc) + u' ' + ulamek(u);
}

} // namespace

QString LiniaWyniku(const Ulamek& wynik) {
    QString linia = QString::number(wynik.Calosc);
    // Only the numerator decides: 3 0/5 gives "3" here, while the end of LiniaObliczen's chain
    // would still read "3 0/5".
    if (wynik.Licznik != 0)
        linia += u' ' + ulamek(wynik);
    return linia;
}

QString LiniaObliczen(const rachunek::Obliczenie& o) {
    // The reduction's branch takes front() and back(), so its list must not be empty.
    const std::vector<Ulamek> u = o.ulamki();
    const QString rowna = QStringLiteral(" = ");
    // The reduction's page shows its fraction and the result alone.
    if (o.dzialanie == rachunek::Dzialanie::Skracanie)
        return ulamek(u.front()) + rowna + mieszana(u.back());
    QString linia;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const bool ostatni = i + 1 == u.size();
        // In the header's nine-entry example, entries 0, 1 and 8 are mixed; 2 to 7 drop their
        // whole part.
        linia += i < 2 || ostatni ? mieszana(u[i]) : ulamek(u[i]);
        if (!ostatni)
            linia += u' ' +
                     rachunek::tekst(rachunek::znakMiedzy(o.dzialanie, int(i)),
                                     rachunek::Styl::Formularz) +
                     u' ';
    }
    return linia;
}
