// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the practice window's suites.

#include "Cwiczenia.h"
#include "platform/Edit.h"

#include <QCheckBox>

// The question about size switched off ("Szacuj"), the open one left.
inline void bezSzacunku(TCwiczenia* o) {
    o->findChild<QCheckBox*>(QStringLiteral("Szacuj"))->setChecked(false);
}

// Types the right entry of a slot into its edits, as "Pokaż krok" would give
// it, and checks it.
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
