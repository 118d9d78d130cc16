// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window tells a pupil who cannot see it, beyond its controls
// and the worked calculation: the result again (F5), the way back to new
// numbers when a key goes nowhere, the copies; and what a reader is no
// longer told because it only misleads.

class QLabel;
class QString;
class TGlowna;

namespace mowa {

// Once, before the windows: a reader is no longer sent the window itself
// taking the focus for a calculation (it said the window's name before every
// result), nor a text replaced by the same text (each change in an
// operand edit sent the whole text deleted and inserted again, and Orca
// read the rest of the number for a deleted digit).
void ZainstalujFiltr();

// F5 and the hint of the window; `raport` is its status line.
void dolaczMowe(TGlowna& glowna, QLabel& raport);

// Around a calculation's command: the window taking the focus from it is not
// told (true before, false after).
void poczatekObliczenia(bool poczatek);

// After a calculation: the sentence told, and kept for F5.
void oglosWynik(QLabel& raport, const QString& zdanie);

// Before a box about an edit: once the box is closed and the window is
// active again, the edit's name `nazwa` is told, so that a reader knows where
// the box's fault is. Said only if the window itself holds the focus then
// (as after a calculation's box); an edit holding it is named by the reader.
void poKomunikacie(const QString& nazwa);

// "Skopiowano wynik." or "Skopiowano obliczenia.".
void potwierdzKopie(QLabel& raport, bool obliczenia);

} // namespace mowa
