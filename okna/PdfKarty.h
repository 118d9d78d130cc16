// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet as a PDF: for each version the pupils' pages (a header with
// blanks for the name, the class and the date, the exercises with a box to
// write in for every step or for the answer alone), then each version's
// answer key, every step drawn by a real TUlamek. Vector throughout: the
// text stays text. Needs the application object.

#include "karty/Karta.h"
#include "karty/Zapis.h"

#include <QByteArray>

#include <QRect>
#include <QString>
#include <vector>

class QPdfWriter;

namespace karty {

// What an item on the paper is.
enum class Co {
    Ulamek, // a fraction drawn by TUlamek
    Pole,   // an empty box to write a step or an answer in
    Znak,   // a sign between fractions, or the exercise's number
};

// One item of an exercise as it stands on the paper: its page (from 0), its
// cell in the page's pixels (1/96 inch; nothing else is drawn inside it),
// what it is. Neighbouring cells of a line leave their ink apart.
struct Narysowany {
    int strona = 0;
    QRectF prostokat;
    std::optional<rachunek::Ulamek> wartosc; // a fraction drawn
    bool klucz = false;                      // in the answer key
    Co co = Co::Ulamek;
    int wersja = 0;  // 0 for A
    int zadanie = 0; // the exercise, from 0
    int wiersz = 0;  // the exercise's line, from 0: a long chain goes on below
    // The step a fraction or box is; none for an operand and a sign.
    std::optional<rachunek::RodzajKroku> krok;
    QRectF poleCalosci; // an empty box's whole-part box, null where it has none
    QRectF poleUlamka;  // an empty box's fraction box, its bar across the middle
    QString znak;       // a sign's text
};

// Draws the sheet's versions on a writer that has not begun yet; gives every
// item drawn, in the order drawn.
std::vector<Narysowany> rysuj(QPdfWriter& pdf, const Wybor& w,
                              const std::vector<std::vector<Pozycja>>& wersje);

// The whole sheet as a PDF file's bytes: the same choices give the same
// bytes, in any process, at any time.
QByteArray pdf(const Wybor& w, std::vector<Narysowany>* narysowane = nullptr);

// Writes the sheet to plik as zapiszPlik does (complete or not at all, only
// in place of a plain file), drawing nothing for a target it would refuse.
Zapis zapisz(const QString& plik, const Wybor& w, std::vector<Narysowany>* narysowane = nullptr,
             TylkoDoOdczytu ro = TylkoDoOdczytu::Odmow);

} // namespace karty
