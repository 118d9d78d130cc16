// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet dialog for a teacher or pupil who cannot see it: its lists
// say their value when they take the focus and at every arrow key (Orca
// reads a list with a label by the label alone, and Qt 6.4 gives it nothing
// to read when the value changes), and a saved sheet is told by its name and
// folder.

#include <QString>
#include <initializer_list>

class QComboBox;
class QWidget;

namespace karty {

// Has a reader told the lists' values; the dialog gets the reader's hidden
// line for them.
void mowWartosci(QWidget& okno, std::initializer_list<QComboBox*> listy);

// "Zapisano kartę pracy Karta pracy 12.pdf w folderze /home/ola."
QString zdanieZapisu(const QString& plik);

} // namespace karty
