// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a worksheet's items stand: the size of every box and fraction, sized
// per step kind over the whole sheet, and each exercise's lines, which wrap
// before a "=" where a chain is longer than the page is wide.

#include "PdfKarty.h"

#include <QFontMetricsF>
#include <map>

class QPaintDevice;

namespace karty::uklad {

// The page in pixels of 1/96 inch, as the screen's fractions are measured:
// the writer works at that resolution, so TUlamek picks its type sizes for
// the paper exactly as it does on the screen.
inline constexpr int kDpi = 96;
inline constexpr qreal kMm = kDpi / 25.4;
inline constexpr qreal kMargines = 48; // 12.7 mm
// The room a pupil's handwriting needs: a digit across, and a number's height
// above and below the printed bar.
inline constexpr qreal kCyfra = 6.5 * kMm;
inline constexpr qreal kPolowa = 9 * kMm;
// The blank at each side of an item's cell, so that the ink of two
// neighbours stays more than 1 mm apart.
inline constexpr qreal kLuz = 4;
inline constexpr qreal kWysokoscUlamka = 32; // a fraction's height, as on the screen

// A kind of item for sizing: the two operands, then every step kind.
int rodzajPola(std::optional<rachunek::RodzajKroku> krok, int operand);

// The most digits each kind of item holds on the sheet (every version).
struct Cyfry {
    int calosci = 0;          // of a drawn whole part (a 0 alone among them)
    int niezerowej = 0;       // of a whole part that is not 0
    int ulamka = 0;           // of a numerator or denominator
    bool mieszana = false;    // a whole part beside a fraction
    bool calosciKrok = false; // a step whose answer is a mixed number
    bool samaCalosc = false;  // a step whose answer is a whole number alone
};

class Rozmiary {
public:
    Rozmiary(const std::vector<std::vector<Pozycja>>& wersje, const QPaintDevice* urzadzenie);

    // A fraction's width at the screen's size, room for its kind's digits.
    qreal ulamek(int rodzaj) const;
    // An empty box's digits: the kind's most plus one, at least 2; the whole
    // part 0 where the kind has no whole-part box, the fraction 0 where the
    // kind is a whole number alone (the wholes added, worked apart).
    int cyfryUlamka(int rodzaj) const;
    int cyfryCalosci(int rodzaj) const;

private:
    std::map<int, Cyfry> m_cyfry;
    qreal m_duza = 0, m_mala = 0; // a digit's advance: whole part, fraction
};

// One item in an exercise's lines.
struct Element {
    Co co = Co::Ulamek;
    int rodzaj = 0;
    std::optional<rachunek::RodzajKroku> krok;
    rachunek::Ulamek wartosc{};
    QString znak;
    qreal szerokosc = 0;
    QRectF pole; // in the exercise, from its top left corner
    int wiersz = 0;
};

// How one part of the sheet is drawn: the pupils' pages or the key.
struct Styl {
    bool klucz = false;
    Rodzaj rodzaj = Rodzaj::Kroki;
    qreal wysokosc = 0; // a line's height
    qreal skala = 1;    // a drawn fraction against the screen's
    qreal znak = 0;     // a sign's cell
    qreal numer = 0;    // the exercise's number's cell
    qreal miedzyWierszami = 0;
    qreal miedzyZadaniami = 0; // above each exercise, the review's mark in it
    int czcionkaZnaku = 0;
    int czcionkaNumeru = 0;
};
Styl stylZadan(Rodzaj rodzaj);
Styl stylKlucza();

// The items of one exercise placed in lines at most `szerokosc` wide (its
// number, `numer`, first); gives the number of lines.
int uloz(const Pozycja& p, int numer, const Styl& s, const Rozmiary& r, qreal szerokosc,
         std::vector<Element>& elementy);

// An exercise's height in `wiersze` lines.
qreal wysokosc(const Styl& s, int wiersze);

} // namespace karty::uklad
