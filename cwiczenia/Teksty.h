// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises' texts for the pupil: every one is marked for lupdate with
// QT_TRANSLATE_NOOP in the context "Cwiczenia" and translated through t().

#include <QCoreApplication>
#include <QString>

namespace cwiczenia {

inline QString t(const char* tekst) {
    return QCoreApplication::translate("Cwiczenia", tekst);
}

} // namespace cwiczenia
