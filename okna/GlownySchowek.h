// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two lines the copy buttons put on the clipboard.

#include <QString>

struct TStronaDzialania;
class TUlamek;

// The final mixed number: "21 1/2", or the whole part alone ("3", "0") when
// the numerator is 0.
QString LiniaWyniku(const TUlamek& wynik);

// Every step as one chain of equalities, e.g.
// "12 8/16 + 6 6/2 = 200/16 + 18/2 = 200/16 + 144/16 = 344/16 = 43/2 = 21 1/2".
QString LiniaObliczen(const TStronaDzialania& strona);
