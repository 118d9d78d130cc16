// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's default addition, 12 8/16 + 6 6/2, as the window works it out:
// the line that "Kopiuj obliczenia" copies, each fraction of it as the page
// shows it, and the result that "Kopiuj wynik" copies. The shell tests read
// the line from here too (tests/rachunek.sh), so it is written once.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// One line, which the shell tests find by its "return QStringLiteral(".
// clang-format off
inline QString domyslneObliczenia() {
    return QStringLiteral("12 8/16 + 6 6/2 = 200/16 + 18/2 = 200/16 + 144/16 = 344/16 = 43/2 = 21 1/2");
}
// clang-format on

// "12 8/16", "6 6/2", "200/16", ..., "21 1/2": the page's nine fractions.
inline QStringList domyslneUlamki() {
    return domyslneObliczenia().split(QRegularExpression(QStringLiteral(" [+=] ")));
}

inline QString domyslnyWynik() {
    return domyslneUlamki().back();
}
