// SPDX-License-Identifier: GPL-3.0-or-later
#include "Szacunek.h"

#include "Rysunek.h"
#include "Teksty.h"
#include "rachunek/Obliczenie.h"

namespace cwiczenia {

namespace {

using Szeroka = std::int64_t;

// x compared with the whole n, exactly: -1, 0 or 1.
int porownaj(const Liczba& x, Szeroka n) {
    // Both sides are scaled by the denominator, so nothing is divided or rounded: 1 3/4 against 2
    // becomes 7 against 8 and gives -1. The sign holds only for a positive x.m. The cast comes
    // before the product, as two 32-bit factors can need 63 bits.
    const Szeroka licznik = Szeroka(x.c) * x.m + x.l, naCalosc = n * x.m;
    return licznik < naCalosc ? -1 : licznik > naCalosc ? 1 : 0;
}

// A denominator of 0 becomes 1, because porownaj multiplies by it: 3 0/0 would compare 0 with 0
// and pass as equal to any whole, while 3 0/1 compares 3 with it.
Liczba liczba(const rachunek::Ulamek& u) {
    return {u.Calosc, u.Licznik, u.Mianownik == 0 ? 1 : u.Mianownik};
}

} // namespace

std::optional<Szacunek> szacunek(const Zadanie& z) {
    if (z.dzialanie == Dzialanie::Skracanie)
        return std::nullopt;
    const rachunek::Obliczenie o =
        rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m});
    // A calculation that failed or left no steps gets no question, like the reduction. The test
    // has to come before back(), which needs a non-empty list.
    if (o.blad || o.kroki.empty())
        return std::nullopt;
    const Liczba w = liczba(o.kroki.back().wynik);
    Szacunek s;
    if (z.dzialanie == Dzialanie::Dodawanie || z.dzialanie == Dzialanie::Odejmowanie) {
        s.pytanie = t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Najpierw oszacuj. Wynik jest: 1 — mniejszy od 1, 2 — od 1 do 2, "
                         "3 — większy od 2."));
        s.odpowiedzi = 3;
        const char* gdzie = nullptr;
        // Both bounds belong to answer 2: a result of exactly 1 compares as 0 here and falls
        // through, and exactly 2 passes the `<= 0` below.
        if (porownaj(w, 1) < 0) {
            s.dobra = 1;
            gdzie = QT_TRANSLATE_NOOP("Cwiczenia", "Na osi wynik %1 leży przed 1.");
        } else if (porownaj(w, 2) <= 0) {
            s.dobra = 2;
            gdzie = QT_TRANSLATE_NOOP("Cwiczenia", "Na osi wynik %1 leży od 1 do 2.");
        } else {
            s.dobra = 3;
            gdzie = QT_TRANSLATE_NOOP("Cwiczenia", "Na osi wynik %1 leży za 2.");
        }
        s.dlaczego = t(gdzie).arg(napis(w));
        return s;
    }
    s.pytanie = t(QT_TRANSLATE_NOOP(
        "Cwiczenia", "Najpierw oszacuj. Czy wynik jest mniejszy od pierwszej liczby? 1 — tak, "
                     "2 — nie."));
    s.odpowiedzi = 2;
    // Multiplying by less than 1 takes a part of the first number; dividing
    // by more than 1 fits the divisor in fewer times than the number is.
    const int y = porownaj(z.y, 1);
    const bool mnozenie = z.dzialanie == Dzialanie::Mnozenie;
    // A second number equal to 1 gives y = 0 and so "not smaller" for both operations, as the
    // result then equals the first number. For 3/4 : 1 1/2, y is 1 and the result 1/2 is indeed
    // smaller.
    const bool mniejszy = mnozenie ? y < 0 : y > 0;
    s.dobra = mniejszy ? 1 : 2;
    const char* dlaczego =
        mnozenie
            ? (mniejszy
                   ? QT_TRANSLATE_NOOP(
                         "Cwiczenia",
                         "Razy %1, mniej niż 1: bierzemy tylko część, więc wynik %2 jest mniejszy.")
                   : QT_TRANSLATE_NOOP("Cwiczenia", "Razy %1, co najmniej 1: bierzemy całość lub "
                                                    "więcej, więc wynik %2 nie jest mniejszy."))
            : (mniejszy ? QT_TRANSLATE_NOOP("Cwiczenia", "Przez %1, więcej niż 1: zmieści się "
                                                         "mniej razy, więc wynik %2 jest mniejszy.")
                        : QT_TRANSLATE_NOOP("Cwiczenia",
                                            "Przez %1, najwyżej 1: zmieści się tyle razy lub "
                                            "więcej, więc wynik %2 nie jest mniejszy."));
    // Each of the four texts has both places: %1 takes the second number, %2 the result.
    s.dlaczego = t(dlaczego).arg(napis(z.y), napis(w));
    return s;
}

// The explanation follows a wrong answer as well as a right one; only the opening words depend on
// the key.
QString ocenaSzacunku(const Szacunek& s, int odpowiedz) {
    const QString ocena = odpowiedz == s.dobra
                              ? t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze oszacowane!"))
                              : t(QT_TRANSLATE_NOOP("Cwiczenia", "Nie tym razem."));
    return ocena + u' ' + s.dlaczego;
}

bool pytacOSzacunek(int poziom, bool pierwszeNaPoziomie) {
    // The first test stands apart so that level 0 is turned down even when pierwszeNaPoziomie is
    // true.
    return poziom >= 1 && (poziom <= 2 || pierwszeNaPoziomie);
}

} // namespace cwiczenia
