// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture beside an exercise, as geometry: where every mark, tick, jump
// and strip stands and what its label says, worked out from the exercise and
// the pupil's accepted entries alone. The practice window's picture control
// only paints what this gives, so the positions can be checked without
// pixels: a value v stands at lewy + v * skala, in logical pixels.
//
// Addition, subtraction, division and reduction get a number line;
// multiplication an area picture (b x d cells in every whole square) while
// both factors are at most 3 wholes and the cells are large enough to see,
// and otherwise the number line of the product. Worked with the wholes and
// the fractions apart, the line carries bars of whole units and parts.

#include "Sprawdzanie.h"

#include <QString>
#include <optional>
#include <vector>

namespace cwiczenia {

// What part of the picture a slot stands for.
enum class Czesc {
    Brak,
    Pierwsza, // the first number (reduction: its own fine parts)
    Druga,    // the second number (reduction: the coarse parts)
    Wynik,    // the result
    // Worked apart:
    Calosci,   // the wholes of both numbers
    Przejscie, // the whole carried out of the parts or borrowed into them
};
Czesc czescKratki(Dzialanie d, Krok k);

// Ticks closer than this (logical px) are not drawn: the line then shows
// only the wholes (when they are this far apart) and the marked points.
inline constexpr double kNajmniejszyOdstep = 4;

struct Kreska {
    double x;
    bool calosc;     // a whole's tick, drawn longer
    int rzad;        // 0 above the line, 1 below it, 2 across it
    Czesc czesc;     // whose parts they are (Brak for the wholes)
    bool wyrozniona; // stands for the slot with the focus
};

struct Punkt {
    double x;
    Liczba wartosc;           // where it stands
    Liczba podpis;            // what its label says: the pupil's latest form of it
    std::optional<Liczba> po; // division's result: "podpis razy po *po"
    Czesc czesc;
    bool nad; // the label above the line, else below
    bool wyrozniony;
};

// A jump along the line, drawn as an arc above it.
struct Skok {
    double od, doX;
    Czesc czesc;
    bool wyrozniony;
};

// Worked apart, the numbers as bars over the line: the wholes as full units
// from 0, the fraction parts on the unit after them. A block spans od to po
// (values; x0 and x1 at lewy + value * skala), cut into `kawalki` equal
// pieces, 1 where they would be closer than kNajmniejszyOdstep. Bar 0 lies
// on the line and shows the numbers as they are now; bar 1 above it, once
// the carry or the borrow is made, as they were before it.
struct Klocek {
    Liczba od, po;
    double x0, x1;
    std::int32_t kawalki;
    int pasek;
    // Pierwsza or Druga: that number's; Przejscie: the whole carried or
    // borrowed; Wynik: the parts left after the carry; Brak: the rest of the
    // unit the parts stand on, empty.
    Czesc czesc;
    bool calosc;    // whole units, else parts
    bool skreslony; // taken away: the second number of a subtraction
    bool wyrozniony;
};

// The whole that the carry or the borrow moves, outlined from x0 to x1: on
// both bars with an arrow from bar 1 down to bar 0 once it is made, on bar 0
// alone while its slot is in hand before. The whole is m/m in the parts.
struct Przejscie {
    double x0, x1;
    bool pozyczka; // else the carry
    std::int32_t m;
    bool zrobione;
    bool wyrozniony;
};

struct Rysunek {
    enum class Rodzaj { Brak, Os, Pole };
    Rodzaj rodzaj = Rodzaj::Brak;
    double szerokosc = 0, wysokosc = 0, wiersz = 0; // the area and a text line's height

    // The number line: 0 at lewy, n at lewy + n * skala, at height yOsi.
    double lewy = 0, skala = 0, yOsi = 0;
    std::int32_t calych = 0;
    bool tylkoCalosci = false; // too many parts to draw: wholes and points only
    std::vector<Kreska> kreski;
    std::vector<Punkt> punkty;
    std::vector<Skok> skoki;
    std::vector<std::int32_t> podpisaneCalosci; // the wholes labelled under the line

    // Worked apart: the bars, bar b from yPaska(b) down, wysokoscPaska high.
    std::vector<Klocek> klocki;
    std::optional<Przejscie> przejscie;
    std::int32_t paskow = 0;
    double wysokoscPaska = 0;
    double yPaska(int b) const { return yOsi - (b + 1) * wysokoscPaska - b * wysokoscPaska; }

    // The area picture: kolumn x wierszy unit squares of side bok from
    // (lewy, gora), each cut into b columns and d rows; the first number's
    // strips reach szerokoscPierwszej from the left, the second's
    // wysokoscDrugiej from the top, and their overlap is the product.
    double gora = 0, bok = 0;
    std::int32_t kolumn = 0, wierszy = 0, b = 1, d = 1;
    double szerokoscPierwszej = 0, wysokoscDrugiej = 0;
    Liczba pierwsza, druga;
    std::optional<Liczba> iloczyn; // labelled once the pupil has it
    std::int64_t wspolnych = 0;    // the cells of the overlap
    Czesc wyroznionaCzesc = Czesc::Brak;
};

// The picture of s as things stand, in an area of szerokosc x wysokosc
// logical px whose text lines are wiersz px high, with the part that the
// slot `fokus` stands for marked (no slot: -1).
Rysunek rysunek(const Sprawdzanie& s, int fokus, double szerokosc, double wysokosc, double wiersz);

// The line that names the link of the picture to the symbols, once per
// exercise: "Mianownik mówi, na ile równych części dzielimy całość."
QString liniaRysunku(Dzialanie d);

// The picture as one sentence for a screen reader: "Na osi: 3/4 leży między
// 0 a 1, bliżej 1; wynik 1 1/4 leży między 1 a 2."; worked apart, the carry
// or the borrow once made: "… 4/4 to jedna całość: dołącza do całości."
QString zdanieRysunku(const Rysunek& r);

// A number as its label reads: "1 1/4", "3/4", "2", "0".
QString napis(const Liczba& x);
// A point's label: "5/4", division's result "2 1/3 razy po 3/4".
QString etykieta(const Punkt& p);

} // namespace cwiczenia
