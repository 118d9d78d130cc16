// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window tells a pupil who cannot see it: each task with
// its level, the steps already worked and the step in hand as one
// announcement; F5 and Shift+F5 to hear them again; the slots' edits named by
// what their step is and where it stands in the chain. Every sentence is
// built from the exercise's numbers, never read back from the drawn
// controls.

#include "Dostepnosc.h"
#include "cwiczenia/Sprawdzanie.h"

#include <QObject>
#include <QString>
#include <optional>

class Edit;
class TCwiczenia;
class TKratka;

namespace mowa {

// A slot's entry in words (the whole-part slot's may have no fraction part).
QString mowaWpisu(const cwiczenia::Wpis& w);

// The edits of a slot.
enum class Pole { Calosc, Licznik, Mianownik };

// What an edit of a step holds: "licznik pierwszej liczby jako ułamka
// niewłaściwego", "mianownik wspólny", "całości wyniku".
QString nazwaKroku(cwiczenia::Dzialanie d, cwiczenia::Krok k, Pole p);
// Gives the slot's edits their names: what the step is and where it is
// ("…, krok 3 z 7").
void nazwijKratke(TKratka& kratka, cwiczenia::Dzialanie d, cwiczenia::Krok k, int numer,
                  int liczba);

// The task in words: "jedna piąta plus cztery piąte", "dwanaście szesnastych".
QString zdanieZadania(const cwiczenia::Zadanie& z);
// The worked steps: "Gotowe: pięć piątych, jeden.", or the line that none is.
QString gotowe(const cwiczenia::Sprawdzanie& s);

// The practice window's own announcements and keys (F5, Shift+F5).
class TMowaCwiczen : public QObject {
public:
    explicit TMowaCwiczen(TCwiczenia& okno);

    // A level asked for by a key or the level box, before the task it gives:
    // one beyond the ends is said to be the end.
    void prosbaPoziomu(int poziom) { m_prosba = poziom; }
    // A sentence said before the next task's (F4: the method chosen).
    void przedZadaniem(const QString& tekst) { m_naglowek = tekst; }
    // A new task is shown: announced now, or once the window is active, with
    // the picture's sentence.
    void noweZadanie();
    // "Zadanie: … Poziom 1. Gotowe: … Twój krok: …".
    QString zdanie() const;
    // F5: the task, the level, the last line and the step in hand.
    QString powtorka() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString zdanieZadaniaIPoziomu() const;
    QString twojKrok() const; // empty once every slot is worked
    void oglosZadanie(const QString& przed);
    void oglos(const QString& tekst, dostepnosc::Rodzaj rodzaj);

    TCwiczenia& m_okno;
    std::optional<int> m_prosba;
    QString m_naglowek;
    bool m_czeka = false; // a task to announce once the window is active
};

} // namespace mowa
