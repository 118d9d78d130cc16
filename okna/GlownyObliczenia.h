// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five calculation commands of the main window, over an operation page
// that can stand without the window: tests build one from loose widgets and
// drive it through a fake of TOtoczenie.

#include "rachunek/Dzialanie.h"
#include "rachunek/Obliczenie.h"

#include <QString>
#include <array>
#include <cstdint>

class QLineEdit;
class QWidget;
class TUlamek;

// What a calculation needs of the window and the platform.
class TOtoczenie {
public:
    virtual ~TOtoczenie() = default;
    // The window itself takes the keyboard focus; the exit check of the edit
    // that had it runs before this returns.
    virtual void WyczyscAktywnaKontrolke() = 0;
    virtual QString TekstEdycji(const QLineEdit& edycja) const = 0;
    virtual void UkryjPanel(QWidget& panel) = 0;
    virtual void PokazPanel(QWidget& panel) = 0;
    virtual void UstawRaport(const QString& tekst) = 0;
    // Milliseconds from a monotonic clock, wrapping at 2^32.
    virtual std::uint32_t Zegar() = 0;
    // A modal box owned by the window: the error icon and one OK button.
    virtual void Komunikat(const QString& tekst, const QString& tytul) = 0;
    // The same box about one operand edit, whose name a reader is told
    // (NazwaEdycji); without a reader of its own, the plain box.
    virtual void KomunikatOEdycji(const QString& tekst, const QString& tytul,
                                  const QLineEdit& edycja) {
        (void)edycja;
        Komunikat(tekst, tytul);
    }
    // Told just before each operand value is written into the page's
    // fraction controls: from then on they hold no completed calculation
    // until the command returns true. A text that fails its conversion is
    // not written and not told.
    virtual void ZapisOperandu() {}
};

// The window's name for the program's one operation type.
using TDzialanie = rachunek::Dzialanie;

// One operation page: its two panels, its operand edits (C, L, M of the first
// operand, then of the second; the reduction page has only L1 and M1, the
// others are null) and its fraction controls 1 to 9 (the reduction page has 1
// and 2).
struct TStronaDzialania {
    TDzialanie dzialanie;
    QWidget* dane;
    QWidget* wynik;
    std::array<QLineEdit*, 6> edycje;
    std::array<TUlamek*, 9> ulamki;
};

// Runs the page's command: the focus check, the zero test, the six operand
// writes, the step chain, the panel switch and the status text. The chain is
// worked once by rachunek::oblicz and its steps written into controls 3 to 9
// (the reduction: 2) in the order of the step routines; a step that fails
// writes nothing, and its error is raised after the steps before it were
// written. Raises the conversion, division and overflow errors to its
// caller, a conversion error with the edit's name (NazwaEdycji) as its
// subject. True when the calculation ran to its end; false when the zero test
// stopped it, an operand was negative or the subtraction was refused. Where
// the chain was worked, `obliczenie` (if given) receives it, also when a step
// failed.
bool Oblicz(const TStronaDzialania& strona, TOtoczenie& otoczenie,
            rachunek::Obliczenie* obliczenie = nullptr);

// Why a page's operands give no calculation.
enum class TOdmowa {
    Brak,     // none: the operands may be calculated
    Zero,     // a numerator or denominator of 0
    Ujemna,   // a negative number
    Mniejsza, // subtraction with the first number smaller than the second
};

// The page's operand values (C1, L1, M1, C2, L2, M2; 0 where the page has
// no edit), or why there are none.
struct TOperandy {
    TOdmowa odmowa = TOdmowa::Brak;
    std::array<std::int32_t, 6> wartosci{};
};

// Reads the page's operand texts by the rules of Oblicz, writing nothing:
// the zero test, then the texts in conversion order, where the first that
// does not convert raises its conversion error and the first negative one
// refuses, then the subtraction's order of the two numbers. For another
// window that takes the page's numbers, such as the practice window.
TOperandy CzytajOperandy(const TStronaDzialania& strona, const TOtoczenie& otoczenie);

// A refusal's message and its box's title, as Oblicz shows them.
QString TekstOdmowy(TOdmowa odmowa);
QString TytulOdmowy();

// Whether a numerator or denominator text holds the value 0 ("0", "00",
// "-0", "$0"), which the exit check reports and the zero test keeps out of a
// calculation.
bool TekstZera(const QString& tekst);

// An operand edit's name as a reader is told which edit a box is about: its
// accessible name with a capital ("Licznik pierwszej liczby").
QString NazwaEdycji(const QLineEdit& edycja);

// "Operacja zajęła: 16 ms." for the two clock readings.
QString TekstRaportu(std::uint32_t przed, std::uint32_t po);
