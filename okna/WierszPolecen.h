// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frakcik --karta-pracy FILE.pdf [options]: a worksheet written with no
// window and no display, for a teacher who prints many.

#include "karty/Karta.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace karty {

// Whether the arguments ask for the command line rather than the window
// (the sheet's option, one of its settings, or --help).
bool dlaWierszaPolecen(int argc, char** argv);

struct Pomoc {};
struct Blad {
    QString linia; // one line, without the program's name
};
struct Polecenie {
    QString plik;
    Wybor wybor;
    bool nadpisz = false; // a read-only file is replaced too
};

// The arguments after the program's name, read; the paper defaults to
// papierDomyslny().
std::variant<Polecenie, Pomoc, Blad> czytaj(const QStringList& argumenty);

// The one line that refuses a --jezyk value other than pl, en and uk.
QString bladJezyka(const QString& wartosc);

// The help text, translated.
QString pomoc();

// The whole command: the application object on the offscreen platform (given
// none of the arguments, so no Qt option reaches Qt), the translations, then
// the sheet. Exit status 0 with the file's name (quoted as cytat() does) on
// standard output, or 2 with one line on standard error and no file written.
int wierszPolecen(int argc, char** argv);

} // namespace karty
