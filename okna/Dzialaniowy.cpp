// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dzialaniowy.h"

#include "Ulamkowy.h"

namespace {

// A fraction's numerator and denominator, in that order.
void zapiszUlamek(TUlamek& T, const rachunek::Ulamek& u) {
    T.SetLicznik(u.Licznik);
    T.SetMianownik(u.Mianownik);
}

} // namespace

rachunek::Ulamek Wartosc(const TUlamek& u) {
    return {u.Calosc(), u.Licznik(), u.Mianownik()};
}

void DoNiewlasciwego(TUlamek& S, TUlamek& T) {
    const rachunek::Ulamek wynik = rachunek::DoNiewlasciwego(Wartosc(S));
    zapiszUlamek(T, wynik);
    T.SetCalosc(wynik.Calosc);
}

void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para wynik = rachunek::SprowadzDoWspolnego(Wartosc(A), Wartosc(B));
    A2.SetLicznik(wynik.a.Licznik);
    B2.SetLicznik(wynik.b.Licznik);
    A2.SetMianownik(wynik.a.Mianownik);
    B2.SetMianownik(wynik.b.Mianownik);
}

void DodajLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    zapiszUlamek(T, rachunek::DodajLiczniki(Wartosc(A), Wartosc(B)));
}

void OdejmijLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    zapiszUlamek(T, rachunek::OdejmijLiczniki(Wartosc(A), Wartosc(B)));
}

void Skroc(TUlamek& S, TUlamek& T) {
    zapiszUlamek(T, rachunek::Skroc(Wartosc(S)));
}

void WylaczCalosci(TUlamek& S, TUlamek& T) {
    const rachunek::Ulamek wynik = rachunek::WylaczCalosci(Wartosc(S));
    T.SetLicznik(wynik.Licznik);
    T.SetCalosc(wynik.Calosc);
    T.SetMianownik(wynik.Mianownik);
}

void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para wynik = rachunek::SkrocNaKrzyz(Wartosc(A), Wartosc(B));
    A2.SetLicznik(wynik.a.Licznik);
    B2.SetMianownik(wynik.b.Mianownik);
    B2.SetLicznik(wynik.b.Licznik);
    A2.SetMianownik(wynik.a.Mianownik);
}

void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T) {
    zapiszUlamek(T, rachunek::PomnozUlamki(Wartosc(A), Wartosc(B)));
}

void Odwroc(TUlamek& S, TUlamek& T) {
    zapiszUlamek(T, rachunek::Odwroc(Wartosc(S)));
}

bool Wiekszy(const TUlamek& A, const TUlamek& B) {
    return rachunek::Wiekszy(Wartosc(A), Wartosc(B));
}
