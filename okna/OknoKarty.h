// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's dialog for a worksheet: operation, level, count, number,
// paper, the kind of sheet, its versions, the review and the method of
// addition and subtraction, then a save dialog
// with a suggested name. Nothing is written until
// the teacher picks a file.

#include "karty/Karta.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace karty {

class OknoKarty : public QDialog {
    Q_OBJECT
public:
    // Starts from the operation and level the pupil's window shows (or its
    // mixed kinds) and the method it works addition and subtraction by.
    OknoKarty(QWidget* parent, std::optional<cwiczenia::Dzialanie> dzialanie, int poziom,
              bool mieszane = false,
              rachunek::Metoda metoda = rachunek::Metoda::NajpierwNiewlasciwe);

    Wybor wybor() const;
    void ustaw(const Wybor& w);

    QComboBox* dzialanie() const { return m_dzialanie; }
    QSpinBox* poziom() const { return m_poziom; }
    QSpinBox* liczba() const { return m_liczba; }
    QSpinBox* numer() const { return m_numer; }
    QComboBox* papier() const { return m_papier; }
    QComboBox* rodzaj() const { return m_rodzaj; }
    QSpinBox* wersje() const { return m_wersje; }
    QComboBox* metoda() const { return m_metoda; }
    // Open only while one operation is chosen.
    QCheckBox* powtorka() const { return m_powtorka; }

private:
    QComboBox* m_dzialanie;
    QSpinBox* m_poziom;
    QSpinBox* m_liczba;
    QSpinBox* m_numer;
    QComboBox* m_papier;
    QComboBox* m_rodzaj;
    QSpinBox* m_wersje;
    QComboBox* m_metoda;
    QCheckBox* m_powtorka;
};

// The file name suggested for a sheet: "Karta pracy 1234.pdf", translated.
QString proponowanaNazwa(std::int32_t numer);

// The save dialog: the owner, the suggested path; gives the chosen path or an
// empty text. A test replaces it; an empty hook restores Qt's dialog.
using WyborPliku = std::function<QString(QWidget*, const QString&)>;
WyborPliku ustawWyborPliku(WyborPliku hook);

// The question whether a read-only file may be replaced: the owner, the
// question's text; true to replace it. A test replaces it; an empty hook
// restores the box.
using PytanieONadpisanie = std::function<bool(QWidget*, const QString&)>;
PytanieONadpisanie ustawPytanieONadpisanie(PytanieONadpisanie hook);

// The whole command: the dialog, the save dialog, for a read-only file the
// question, the file, or a box saying why it was not written (the old file
// then as it was). Returns the file written, or an empty text.
QString zrobKarte(QWidget* owner, std::optional<cwiczenia::Dzialanie> dzialanie, int poziom,
                  bool mieszane = false,
                  rachunek::Metoda metoda = rachunek::Metoda::NajpierwNiewlasciwe);

} // namespace karty
