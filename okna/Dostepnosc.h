// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the window beyond what Qt gives each widget
// by itself: the window, its panels, the operand edits and the status line
// under roles and interfaces a reader understands, and spoken announcements
// of what a key or a click has just shown.

#include "rachunek/Obliczenie.h"

class QLabel;
class QString;

namespace dostepnosc {

// Once, before the window's controls are asked for their interfaces.
void ZainstalujRole();

// Has a screen reader say `tekst` now, wherever the focus is. Qt 6.4 has no
// announcement event, and it sends a changed name or description to AT-SPI
// without the new text, so Orca cannot read those. What Orca 43 does read
// by itself is a notification that appears: the status line carries one,
// kept hidden, which shows for a moment under the text. Within the status
// line Orca reads it without the word "notification".
void Oglos(QLabel& raport, const QString& tekst);

// A completed calculation as one sentence in the program's language: every
// fraction as its control is read ("12 8/16", "0" for nothing drawn) and
// every sign as a word, in the order the result panel draws them.
QString ZdanieObliczen(const rachunek::Obliczenie& obliczenie);

} // namespace dostepnosc
