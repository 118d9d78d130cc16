// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Types the right entry of a practice window's slot into its edits, as
// "Pokaż krok" would give it, and checks it.

#include "Cwiczenia.h"
#include "platform/Edit.h"

inline void wpiszPrawy(TCwiczenia* o, int k) {
    const cwiczenia::Wpis w = o->sprawdzanie()->prawy(k);
    TKratka* kratka = o->kratki().at(k);
    if (kratka->calosc())
        kratka->calosc()->setText(QString::number(w.c));
    if (w.m != 0) {
        kratka->licznik()->setText(QString::number(w.l));
        kratka->mianownik()->setText(QString::number(w.m));
    }
    o->SprawdzClick();
}
