// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fraction control's three fields as one value, for the suites of the step
// routines and the calculation commands: read, written, compared and printed
// by QCOMPARE.

#include "Ulamkowy.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct Triple {
    int c, l, m;
    bool operator==(const Triple&) const = default;
};
Q_DECLARE_METATYPE(Triple)

inline char* toString(const Triple& t) {
    return qstrdup(qPrintable(QStringLiteral("(%1, %2, %3)").arg(t.c).arg(t.l).arg(t.m)));
}

inline Triple of(const TUlamek& u) {
    return {u.Calosc(), u.Licznik(), u.Mianownik()};
}

inline void set(TUlamek& u, Triple t) {
    u.SetCalosc(t.c);
    u.SetLicznik(t.l);
    u.SetMianownik(t.m);
}
