// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the window beyond what Qt gives each widget
// by itself: the window, its panels, the operand edits and the status line
// under roles and interfaces a reader understands, and spoken announcements
// of what a key or a click has just shown.

#include "rachunek/Obliczenie.h"
#include "rachunek/Znaki.h"

#include <optional>

class QLabel;
class QString;

namespace dostepnosc {

// Once, before the window's controls are asked for their interfaces.
void ZainstalujRole();

// What an announcement is, for a reader that queues them by kind: on
// Windows each kind is an activity of its own ("Frakcik.Wynik"), and a newer
// line of a kind replaces one of the same kind still waiting.
enum class Rodzaj { Strona, Wynik, Sprawdzenie, Zadanie, Podsumowanie };

// Has a screen reader say `tekst` now, wherever the focus is. Qt 6.4 has no
// announcement event, and it sends a changed name or description to AT-SPI
// without the new text, so Orca cannot read those. What Orca 43 does read
// by itself is a notification that appears: the status line carries one,
// kept hidden, which shows for a moment under the text. Within the status
// line Orca reads it without the word "notification". On Windows the same
// text also goes to UI Automation as a notification of the window
// (platform/PowiadomienieUia.h). The text is spoken as Mowiony() gives it.
void Oglos(QLabel& raport, const QString& tekst, Rodzaj rodzaj = Rodzaj::Wynik);

// A completed calculation as one sentence in the program's language: every
// fraction in words ("dwanaście i osiem szesnastych", "zero" for nothing
// drawn) and every sign as a word, in the order the result panel draws them.
QString ZdanieObliczen(const rachunek::Obliczenie& obliczenie);

// A line as the pupil sees it ("6·2 + 6 = 18, więc 18/2.") as it is said:
// its fractions in words and the signs between numbers as words. Words
// stay as they are, so a sentence built in words passes unchanged.
QString Mowiony(const QString& tekst);

// A mixed number in words in the program's language (rachunek::slownie),
// in the case the sign's word before it needs.
QString Slownie(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik,
                std::optional<rachunek::Znak> po = std::nullopt);

} // namespace dostepnosc
