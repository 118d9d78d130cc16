// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers and fractions in words, as a pupil reads them aloud, for what a
// screen reader says: a speech synthesiser reads "21 1/2" digit group by
// digit group and the slash as a sign, which a pupil can hear as 211/2.
// Polish "dwadzieścia jeden i jedna druga", English "twenty-one and one
// half", Ukrainian "двадцять одна ціла і одна друга".

#include "Znaki.h"

#include <QString>
#include <cstdint>

namespace rachunek::slownie {

// The languages: "pl", "en", "uk"; any other text (the program's source
// texts) is Polish.
enum class Jezyk { Polski, Angielski, Ukrainski };
Jezyk jezyk(const QString& kod);

// The largest denominator spoken as a word ("setna", "hundredth"); above it,
// and for a denominator of 1, a fraction is read "43 przez 200".
constexpr std::int32_t kNajwiekszyMianownik = 100;

// A whole number: "dwadzieścia jeden", "minus pięć", "zero".
QString liczba(std::int64_t n, Jezyk j);

// The case a fraction is said in: the accusative after "podzielić przez"
// ("przez jedną drugą", "на одну другу"); English has none.
enum class Przypadek { Mianownik, Biernik };

// A mixed number as the fraction control holds it (no whole part: 0, no
// fraction: numerator 0), "zero" for nothing at all.
QString ulamek(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik, Jezyk j,
               Przypadek p = Przypadek::Mianownik);

// The case of a fraction said after the sign z's word: Polish "podzielić
// przez", Ukrainian "поділити на" and "помножити на" take the accusative.
Przypadek przypadekPo(Znak z, Jezyk j);

// The word between a fraction's numerator and denominator read as numbers:
// "przez", "over", "на".
QString kreska(Jezyk j);

} // namespace rachunek::slownie
