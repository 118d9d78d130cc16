// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet in the practice window: a button "Karta pracy" and Ctrl+P
// open the sheet's dialog for the operation and level on show.

class TCwiczenia;
class TGlowna;

namespace karty {

// Adds the button and its key to one practice window (once).
void dolaczKarte(TCwiczenia& okno);

// Every practice window the main window opens gets them as it is first
// polished, before it shows.
void dolaczDoCwiczen(TGlowna& glowna);

} // namespace karty
