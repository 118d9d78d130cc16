#pragma once
// The steps a pupil performs on paper. Each reads one or two fraction controls
// and writes its result into others, so every stage of a calculation stays on
// the page. All arithmetic is checked: a zero divisor raises "Division by
// zero", a result outside 32 bits "Integer overflow", and a step that raises
// writes nothing (what earlier steps of a chain wrote stays).

#include <cstdint>

class TUlamek;

// Greatest common divisor by Euclid's truncated remainders, started from
// (a, b) when a > 0 and from (b, a) otherwise. For negative arguments the
// result can be negative: NWD(4, -6) is -2, NWD(-3, 0) is -3; a first argument
// of 0 raises the division error.
std::int32_t NWD(std::int32_t a, std::int32_t b);

// The smallest integer from 2 upward that both arguments divide: the least
// common multiple of |a| and |b|, except that 1 becomes 2.
std::int32_t NWW(std::int32_t a, std::int32_t b);

// T := S as an improper fraction: T.L := S.L + S.C * S.M, T.M := S.M, T.C := 0.
void DoNiewlasciwego(TUlamek& S, TUlamek& T);

// A2, B2 := A, B over the common denominator NWW(A.M, B.M).
void SprowadzDoWspolnego(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2);

// T := (A.L + B.L) / A.M; both must share a denominator already.
void DodajLiczniki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := (A.L - B.L) / A.M.
void OdejmijLiczniki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := S with numerator and denominator divided by NWD(S.L, S.M).
void Skroc(TUlamek& S, TUlamek& T);

// T := S.L / S.M split into its whole part and the rest. S and T may be the
// same control: its former whole part is then replaced, not added to.
void WylaczCalosci(TUlamek& S, TUlamek& T);

// A2, B2 := A, B with A's numerator cancelled against B's denominator and
// B's numerator against A's denominator.
void SkrocNaKrzyz(TUlamek& A, TUlamek& B, TUlamek& A2, TUlamek& B2);

// T := (A.L * B.L) / (A.M * B.M).
void PomnozUlamki(TUlamek& A, TUlamek& B, TUlamek& T);

// T := S.M / S.L.
void Odwroc(TUlamek& S, TUlamek& T);

// Whether the value of A is strictly greater than that of B, exactly for
// every value the controls can hold. A zero denominator raises the division
// error.
bool Wiekszy(const TUlamek& A, const TUlamek& B);
