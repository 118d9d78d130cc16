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

// Copies all three numbers out of the control, so the arithmetic below runs on a plain value. Each
// result is computed before its first setter call, which lets a target be the same object as a
// source.
rachunek::Ulamek Wartosc(const TUlamek& u) {
    return {u.Calosc(), u.Licznik(), u.Mianownik()};
}

void ZapiszKrok(const rachunek::Krok& k, TUlamek& T) {
    const rachunek::Ulamek& u = k.wynik;
    switch (k.rodzaj) {
    case rachunek::RodzajKroku::Niewlasciwy1:
    case rachunek::RodzajKroku::Niewlasciwy2:
        zapiszUlamek(T, u);
        T.SetCalosc(u.Calosc);
        break;
    case rachunek::RodzajKroku::Calosci:
        // A result of 2 1/3 is written as 1, 2, 3: numerator, whole part, denominator.
        T.SetLicznik(u.Licznik);
        T.SetCalosc(u.Calosc);
        T.SetMianownik(u.Mianownik);
        break;
    // T's whole part is not written for these kinds and keeps what it held; a caller that needs
    // another value there must set it.
    default: // Suma, Roznica, Iloczyn, Skrocenie
        zapiszUlamek(T, u);
        break;
    }
}

// The step's first result goes to A2 and its second to B2. Whole parts are left alone for every
// kind.
void ZapiszPare(const rachunek::Krok& k, TUlamek& A2, TUlamek& B2) {
    const rachunek::Ulamek& a = k.wynik;
    const rachunek::Ulamek& b = k.drugi;
    switch (k.rodzaj) {
    case rachunek::RodzajKroku::NaKrzyz:
        // Written in crosswise pairs, as the cancelling goes: for 2/3 and 9/4 the positions of 2
        // and 4 come first, then those of 9 and 3.
        A2.SetLicznik(a.Licznik);
        B2.SetMianownik(b.Mianownik);
        B2.SetLicznik(b.Licznik);
        A2.SetMianownik(a.Mianownik);
        break;
    case rachunek::RodzajKroku::Odwrocenie:
        zapiszUlamek(A2, a);
        zapiszUlamek(B2, b);
        break;
    default: // WspolnyMianownik
        A2.SetLicznik(a.Licznik);
        B2.SetLicznik(b.Licznik);
        A2.SetMianownik(a.Mianownik);
        B2.SetMianownik(b.Mianownik);
        break;
    }
}

// Niewlasciwy1 serves for either operand, since ZapiszKrok treats Niewlasciwy2 the same way.
void DoNiewlasciwego(TUlamek& S, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Niewlasciwy1, rachunek::DoNiewlasciwego(Wartosc(S))}, T);
}

void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para p = rachunek::SprowadzDoWspolnego(Wartosc(A), Wartosc(B));
    ZapiszPare({rachunek::RodzajKroku::WspolnyMianownik, p.a, p.b}, A2, B2);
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

// Besides DoNiewlasciwego, the only wrapper here whose step also sets T's whole part.
void WylaczCalosci(TUlamek& S, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Calosci, rachunek::WylaczCalosci(Wartosc(S))}, T);
}

void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2) {
    const rachunek::Para p = rachunek::SkrocNaKrzyz(Wartosc(A), Wartosc(B));
    ZapiszPare({rachunek::RodzajKroku::NaKrzyz, p.a, p.b}, A2, B2);
}

void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T) {
    ZapiszKrok({rachunek::RodzajKroku::Iloczyn, rachunek::PomnozUlamki(Wartosc(A), Wartosc(B))}, T);
}

// Writes directly, without a step record; a whole part in the result would not reach T.
void Odwroc(TUlamek& S, TUlamek& T) {
    zapiszUlamek(T, rachunek::Odwroc(Wartosc(S)));
}

bool Wiekszy(const TUlamek& A, const TUlamek& B) {
    return rachunek::Wiekszy(Wartosc(A), Wartosc(B));
}
