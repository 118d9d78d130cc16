// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet as a PDF: the pupils' pages (the exercises, an empty box for
// every step, the sheet's number, operation and level, a line for the name),
// then the answer key, every step drawn by a real TUlamek, then page numbers.
// Vector throughout: the text stays text. Needs the application object.

#include "karty/Karta.h"
#include "karty/Zapis.h"

#include <QByteArray>

#include <QRect>
#include <QString>
#include <vector>

class QPdfWriter;

namespace karty {

// One fraction as it stands on the paper: its page (from 0), its box in the
// page's pixels (1/96 inch), the value drawn there (none for an empty box).
struct Narysowany {
    int strona = 0;
    QRectF prostokat;
    std::optional<rachunek::Ulamek> wartosc;
    bool klucz = false; // in the answer key
};

// The pupils' pages draw everything this much larger than the screen, so that
// there is room to write in the boxes; the key is drawn at the screen's size.
inline constexpr qreal kSkalaZadan = 1.25;

// Draws the sheet on a writer that has not begun yet; gives every fraction
// drawn, in the order drawn.
std::vector<Narysowany> rysuj(QPdfWriter& pdf, const Wybor& w, const std::vector<Pozycja>& p);

// The whole sheet as a PDF file's bytes: the same choices give the same
// bytes, in any process, at any time.
QByteArray pdf(const Wybor& w, std::vector<Narysowany>* narysowane = nullptr);

// Writes the sheet to plik as zapiszPlik does (complete or not at all, only
// in place of a plain file), drawing nothing for a target it would refuse.
Zapis zapisz(const QString& plik, const Wybor& w, std::vector<Narysowany>* narysowane = nullptr,
             TylkoDoOdczytu ro = TylkoDoOdczytu::Odmow);

} // namespace karty
