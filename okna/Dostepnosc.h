// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the window beyond what Qt gives each widget
// by itself: the window, its panels, the operand edits and the status line
// under roles and interfaces a reader understands, and spoken announcements
// of what a key or a click has just shown.

class QLabel;
class QString;
class QWidget;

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

// A drawn sign as a reader says it in the program's language: "+" and "−"
// as "plus" and "minus", "x" and "·" as "razy", ":" as "podzielić przez",
// "=" as "równa się"; any other text as it stands.
QString Slowo(const QString& znak);

// The worked calculation drawn on a result panel as one sentence in the
// program's language: every fraction as it is written ("12 8/16") and every
// sign as a word, from left to right as the panel draws them.
QString ZdanieObliczen(const QWidget& panelWyniku);

} // namespace dostepnosc
