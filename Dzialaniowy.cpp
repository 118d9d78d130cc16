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

// Takes a copy of all three parts, so a step computes from values fixed before its first write and
// its source and target may be the same control.
rachunek::Ulamek Wartosc(const TUlamek& u) {
    return {u.Calosc(), u.Licznik(), u.Mianownik()};
}

// Writes only the parts a kind of step changes; where the whole part isn't set, T keeps the one it
// had. WspolnyMianownik, NaKrzyz and Odwrocenie dereference T2, so they need it non-null; the
// other kinds ignore it.
void ZapiszKrok(const rachunek::Krok& k, TUlamek& T, TUlamek* T2) {
    using R = rachunek::RodzajKroku;
    const rachunek::Ulamek& a = k.wynik;
    const rachunek::Ulamek& b = k.drugi;
    switch (k.rodzaj) {
    case R::Niewlasciwy1:
    case R::Niewlasciwy2:
        zapiszUlamek(T, a);
        T.SetCalosc(a.Calosc);
        break;
    case R::WspolnyMianownik:
        T.SetLicznik(a.Licznik);
        T2->SetLicznik(b.Licznik);
        T.SetMianownik(a.Mianownik);
        T2->SetMianownik(b.Mianownik);
        break;
    case R::NaKrzyz:
        T.SetLicznik(a.Licznik);
        T2->SetMianownik(b.Mianownik);
        T2->SetLicznik(b.Licznik);
        T.SetMianownik(a.Mianownik);
        break;
    case R::Odwrocenie:
        zapiszUlamek(T, a);
        zapiszUlamek(*T2, b);
        break;
    case R::Suma:
    case R::Roznica:
    case R::Iloczyn:
    case R::Skrocenie:
        zapiszUlamek(T, a);
        break;
    // The whole part is replaced along with the fraction: 7/3 leaves 2 and 1/3.
    case R::Calosci:
        T.SetLicznik(a.Licznik);
        T.SetCalosc(a.Calosc);
        T.SetMianownik(a.Mianownik);
        break;
    }
}

// Serves either operand, since Niewlasciwy1 and Niewlasciwy2 are written alike.
void DoNiewlasciwego(TUlamek& S, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Niewlasciwy1, rachunek::DoNiewlasciwego(Wartosc(S))}, T);
}

// Both results exist before either control is written: 1/4 and 1/6 become 3/12 and 2/12.
void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para p = rachunek::SprowadzDoWspolnego(Wartosc(A), Wartosc(B));
    ZapiszKrok({rachunek::RodzajKroku::WspolnyMianownik, p.a, p.b}, A2, &B2);
}

void DodajLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Suma, rachunek::DodajLiczniki(Wartosc(A), Wartosc(B))}, T);
}

void OdejmijLiczniki(TUlamek& A, TUlamek& B, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Roznica, rachunek::OdejmijLiczniki(Wartosc(A), Wartosc(B))},
               T);
}

void Skroc(TUlamek& S, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Skrocenie, rachunek::Skroc(Wartosc(S))}, T);
}

void WylaczCalosci(TUlamek& S, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Calosci, rachunek::WylaczCalosci(Wartosc(S))}, T);
}

// For 2/3 and 9/4, 2 cancels with 4 and 9 with 3, leaving 1/1 and 3/2.
void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para p = rachunek::SkrocNaKrzyz(Wartosc(A), Wartosc(B));
    ZapiszKrok({rachunek::RodzajKroku::NaKrzyz, p.a, p.b}, A2, &B2);
}

void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Iloczyn, rachunek::PomnozUlamki(Wartosc(A), Wartosc(B))}, T);
}

// Bypasses ZapiszKrok, whose Odwrocenie case fills two controls; here only the reciprocal is
// written.
void Odwroc(TUlamek& S, TUlamek& T) {
    zapiszUlamek(T, rachunek::Odwroc(Wartosc(S)));
}

// Equal values give false, so Oblicz also refuses to subtract a number from itself.
bool Wiekszy(const TUlamek& A, const TUlamek& B) {
    return rachunek::Wiekszy(Wartosc(A), Wartosc(B));
}
