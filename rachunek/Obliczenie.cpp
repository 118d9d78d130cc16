// SPDX-License-Identifier: GPL-3.0-or-later
#include "Obliczenie.h"

#include "Osobno.h"
#include "Wyjatki.h"

namespace rachunek {

void BladKroku::zglos() const {
    if (blad == Blad::DzieleniePrzezZero)
        throw EDivByZero();
    throw EIntOverflow();
}

namespace {

bool osobno(Dzialanie d, Metoda metoda) {
    return metoda == Metoda::CalosciOsobno &&
           (d == Dzialanie::Dodawanie || d == Dzialanie::Odejmowanie);
}

} // namespace

std::vector<RodzajKroku> rodzajeKrokow(Dzialanie d, Metoda metoda) {
    using R = RodzajKroku;
    if (osobno(d, metoda))
        return rodzajeOsobno(d);
    switch (d) {
    case Dzialanie::Dodawanie:
        return {R::Niewlasciwy1, R::Niewlasciwy2, R::WspolnyMianownik,
                R::Suma,         R::Skrocenie,    R::Calosci};
    case Dzialanie::Odejmowanie:
        return {R::Niewlasciwy1, R::Niewlasciwy2, R::WspolnyMianownik,
                R::Roznica,      R::Skrocenie,    R::Calosci};
    case Dzialanie::Mnozenie:
        return {R::Niewlasciwy1, R::Niewlasciwy2, R::NaKrzyz, R::Iloczyn, R::Skrocenie, R::Calosci};
    case Dzialanie::Dzielenie:
        return {R::Niewlasciwy1, R::Niewlasciwy2, R::Odwrocenie,
                R::Iloczyn,      R::Skrocenie,    R::Calosci};
    case Dzialanie::Skracanie:
        break;
    }
    return {R::Skrocenie, R::Calosci};
}

namespace {

// One step on the fractions reached before it (`ostatni` the last one, `para`
// the last pair).
Krok krok(RodzajKroku r, const Ulamek& x, const Ulamek& y, const Ulamek& ostatni, const Para& para,
          const Para& niewlasciwe) {
    using R = RodzajKroku;
    switch (r) {
    case R::Niewlasciwy1:
        return {r, DoNiewlasciwego(x)};
    case R::Niewlasciwy2:
        return {r, DoNiewlasciwego(y)};
    case R::WspolnyMianownik: {
        const Para p = SprowadzDoWspolnego(niewlasciwe.a, niewlasciwe.b);
        return {r, p.a, p.b};
    }
    case R::NaKrzyz: {
        const Para p = SkrocNaKrzyz(niewlasciwe.a, niewlasciwe.b);
        return {r, p.a, p.b};
    }
    case R::Odwrocenie:
        // Division multiplies by the reciprocal: the dividend as it stands.
        return {r, {0, niewlasciwe.a.Licznik, niewlasciwe.a.Mianownik}, Odwroc(niewlasciwe.b)};
    case R::Suma:
        return {r, DodajLiczniki(para.a, para.b)};
    case R::Roznica:
        return {r, OdejmijLiczniki(para.a, para.b)};
    case R::Iloczyn:
        return {r, PomnozUlamki(para.a, para.b)};
    case R::Skrocenie:
        return {r, Skroc(ostatni)};
    case R::Calosci:
        return {r, WylaczCalosci(ostatni)};
    case R::SumaCalosci:
    case R::Przeniesienie:
    case R::Pozyczka:
    case R::RoznicaOsobno:
    case R::WynikMieszany:
        break; // worked apart (Osobno.cpp)
    }
    return {r, {}};
}

} // namespace

Obliczenie oblicz(Dzialanie d, const Ulamek& x, const Ulamek& y, Metoda metoda) {
    Obliczenie o;
    o.dzialanie = d;
    o.metoda = osobno(d, metoda) ? metoda : Metoda::NajpierwNiewlasciwe;
    o.x = x;
    o.y = y;
    if (osobno(d, metoda)) {
        obliczOsobno(o);
        return o;
    }
    const std::vector<RodzajKroku> rodzaje = rodzajeKrokow(d, metoda);
    o.kroki.reserve(rodzaje.size());
    Ulamek ostatni = x;
    Para para, niewlasciwe;
    for (const RodzajKroku r : rodzaje) {
        try {
            o.kroki.push_back(krok(r, x, y, ostatni, para, niewlasciwe));
        } catch (const EDivByZero&) {
            o.blad = BladKroku{int(o.kroki.size()), Blad::DzieleniePrzezZero};
            return o;
        } catch (const EIntOverflow&) {
            o.blad = BladKroku{int(o.kroki.size()), Blad::Przepelnienie};
            return o;
        }
        const Krok& k = o.kroki.back();
        if (r == RodzajKroku::Niewlasciwy1)
            niewlasciwe.a = k.wynik;
        else if (r == RodzajKroku::Niewlasciwy2)
            niewlasciwe.b = k.wynik;
        if (dajePare(r))
            para = {k.wynik, k.drugi};
        ostatni = k.wynik;
    }
    return o;
}

std::vector<Ulamek> Obliczenie::ulamki() const {
    std::vector<Ulamek> u{x};
    if (dzialanie != Dzialanie::Skracanie)
        u.push_back(y);
    for (const Krok& k : kroki) {
        u.push_back(k.wynik);
        if (dajePare(k.rodzaj))
            u.push_back(k.drugi);
    }
    return u;
}

} // namespace rachunek
