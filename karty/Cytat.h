// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts from the command line written back to the terminal. A file name or a
// refused value may hold a line break, an escape sequence or a character
// that turns the text round: written as it is, it could forge a line of the
// output or command the terminal.

#include <QString>

namespace karty {

// A file name as a shell reads it back: as it is when it holds only letters,
// digits and / . _ - + , : = @ % (and \ on Windows); otherwise in single
// quotes, a quote as '\'' and every invisible character as $'\n', $'\x1b'
// or $'\u202e' (on Windows in double quotes, the invisible characters as
// \n, \x1b, \u202e). Never a control character in the result.
QString cytat(const QString& nazwa);

// Any other text to be shown between quotes: the invisible characters as
// \n, \x1b, \u202e, everything else as it is.
QString widoczny(const QString& tekst);

} // namespace karty
