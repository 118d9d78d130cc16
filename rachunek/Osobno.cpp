// SPDX-License-Identifier: GPL-3.0-or-later
#include "Osobno.h"

#include "Arytmetyka.h"

namespace rachunek {

std::vector<RodzajKroku> rodzajeOsobno(Dzialanie d) {
    using R = RodzajKroku;
    if (d == Dzialanie::Dodawanie)
        return {R::SumaCalosci, R::WspolnyMianownik, R::Suma, R::Przeniesienie, R::WynikMieszany};
    return {R::WspolnyMianownik, R::Pozyczka, R::RoznicaOsobno, R::WynikMieszany};
}

namespace {

Ulamek czesc(const Ulamek& u) {
    return {0, u.Licznik, u.Mianownik};
}

// The mixed number with its fraction part reduced and any whole in it taken
// out to the wholes.
Ulamek wynikMieszany(const Ulamek& m) {
    const Ulamek s = WylaczCalosci(Skroc(czesc(m)));
    return {addChecked(m.Calosc, s.Calosc), s.Licznik, s.Mianownik};
}

void kroki(Obliczenie& o, int& nr) {
    using R = RodzajKroku;
    const auto dodaj = [&](Krok k) {
        o.kroki.push_back(k);
        ++nr;
        return k;
    };
    const Ulamek& x = o.x;
    const Ulamek& y = o.y;
    if (o.dzialanie == Dzialanie::Dodawanie) {
        const Ulamek calosci =
            dodaj({R::SumaCalosci, {addChecked(x.Calosc, y.Calosc), 0, 1}}).wynik;
        const Para p = SprowadzDoWspolnego(czesc(x), czesc(y));
        dodaj({R::WspolnyMianownik, p.a, p.b});
        const Ulamek suma = dodaj({R::Suma, DodajLiczniki(p.a, p.b)}).wynik;
        Ulamek mieszany{calosci.Calosc, suma.Licznik, suma.Mianownik};
        // A whole or more in the fractions' sum is carried to the wholes.
        if (divChecked(suma.Licznik, suma.Mianownik) != 0) {
            const Ulamek w = WylaczCalosci(suma);
            mieszany = dodaj({R::Przeniesienie,
                              {addChecked(calosci.Calosc, w.Calosc), w.Licznik, w.Mianownik}})
                           .wynik;
        }
        dodaj({R::WynikMieszany, wynikMieszany(mieszany)});
        return;
    }
    const Para p = SprowadzDoWspolnego(czesc(x), czesc(y));
    dodaj({R::WspolnyMianownik, p.a, p.b});
    Ulamek pierwszy{x.Calosc, p.a.Licznik, p.a.Mianownik};
    // A smaller first fraction borrows one whole, as the denominator's parts.
    if (Wiekszy(p.b, p.a))
        pierwszy = dodaj({R::Pozyczka,
                          {subChecked(x.Calosc, 1), addChecked(p.a.Licznik, p.a.Mianownik),
                           p.a.Mianownik}})
                       .wynik;
    const Ulamek r = dodaj({R::RoznicaOsobno,
                            {subChecked(pierwszy.Calosc, y.Calosc),
                             subChecked(pierwszy.Licznik, p.b.Licznik), pierwszy.Mianownik}})
                         .wynik;
    dodaj({R::WynikMieszany, wynikMieszany(r)});
}

} // namespace

void obliczOsobno(Obliczenie& o) {
    int nr = 0;
    try {
        kroki(o, nr);
    } catch (const EDivByZero&) {
        o.blad = BladKroku{nr, Blad::DzieleniePrzezZero};
    } catch (const EIntOverflow&) {
        o.blad = BladKroku{nr, Blad::Przepelnienie};
    }
}

} // namespace rachunek
