// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of rachunek/Kroki.h on the page's fraction controls. Each reads one
// or two controls and writes its result into others, so every stage of a
// calculation stays on the page; a step that raises writes nothing (what
// earlier steps of a chain wrote stays). Each writes only the parts named
// below, in the order named.

#include "rachunek/Kroki.h"
#include "rachunek/Obliczenie.h"

class TUlamek;

using rachunek::NWD;
using rachunek::NWW;

// What the control holds, as plain numbers.
rachunek::Ulamek Wartosc(const TUlamek& u);

// Write a step of a worked calculation into its target controls exactly as
// the step routine of its kind writes its result: ZapiszKrok a step of one
// fraction, ZapiszPare one of a pair (the division's as its copy of the
// dividend and Odwroc write it).
void ZapiszKrok(const rachunek::Krok& krok, TUlamek& T);
void ZapiszPare(const rachunek::Krok& krok, TUlamek& A2, TUlamek& B2);

// T := S as an improper fraction: T.L, T.M, T.C (0).
void DoNiewlasciwego(TUlamek& S, TUlamek& T);

// A2, B2 := A, B over the common denominator NWW(A.M, B.M): A2.L, B2.L, A2.M,
// B2.M.
void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2);

// T := (A.L + B.L) / A.M; both must share a denominator already. T.L, T.M.
void DodajLiczniki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := (A.L - B.L) / A.M. T.L, T.M.
void OdejmijLiczniki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := S with numerator and denominator divided by NWD(S.L, S.M). T.L, T.M.
void Skroc(TUlamek& S, TUlamek& T);

// T := S.L / S.M split into its whole part and the rest: T.L, T.C, T.M. S and
// T may be the same control: its former whole part is then replaced, not
// added to.
void WylaczCalosci(TUlamek& S, TUlamek& T);

// A2, B2 := A, B with A's numerator cancelled against B's denominator and
// B's numerator against A's denominator: A2.L, B2.M, B2.L, A2.M.
void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2);

// T := (A.L * B.L) / (A.M * B.M). T.L, T.M.
void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := S.M / S.L. T.L, T.M.
void Odwroc(TUlamek& S, TUlamek& T);

// Whether the value of A is strictly greater than that of B, exactly for
// every value the controls can hold. A zero denominator raises the division
// error.
bool Wiekszy(const TUlamek& A, const TUlamek& B);
