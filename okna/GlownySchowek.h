// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two lines the copy buttons put on the clipboard, written from a
// completed calculation.

#include "rachunek/Obliczenie.h"

#include <QString>

// The final mixed number: "21 1/2", or the whole part alone ("3", "0") when
// the numerator is 0.
QString LiniaWyniku(const rachunek::Ulamek& wynik);

// Every step as one chain of equalities, e.g.
// "12 8/16 + 6 6/2 = 200/16 + 18/2 = 200/16 + 144/16 = 344/16 = 43/2 = 21 1/2".
// The reduction's line gives its fraction and the result: "158/12 = 13 1/6".
QString LiniaObliczen(const rachunek::Obliczenie& obliczenie);
