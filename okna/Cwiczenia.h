// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCwiczenia, the practice window: the pupil works each step of an exercise
// in slots, Frakcik checks every step as it is typed and names the mistake.
// It belongs to the main window (F2 there opens it for the shown page's
// operation) and closes with it; it writes nothing to disk.

#include "cwiczenia/Generator.h"
#include "cwiczenia/Sprawdzanie.h"
#include "cwiczenia/Zanikanie.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Edit;
class QComboBox;
class QHBoxLayout;
class QLabel;
class SpeedButton;
class TGlowna;
class TUlamek;
namespace mowa {
class TMowaCwiczen;
}

// One slot: a fraction's numerator and denominator edits (with a whole-part
// edit where the step is a mixed number), or, once right, the fraction drawn.
class TKratka : public QWidget {
    Q_OBJECT

public:
    TKratka(QWidget* parent, int numer, bool zCaloscia);

    Edit* calosc() const { return m_calosc; }
    Edit* licznik() const { return m_licznik; }
    Edit* mianownik() const { return m_mianownik; }
    TUlamek* ulamek() const { return m_ulamek; }
    bool przyjeta() const { return m_przyjeta; }
    bool maFokus() const;
    bool pusta() const; // no text typed

    // The fraction drawn in place of the edits.
    void pokaz(const cwiczenia::Wpis& w);
    // Empty edits again.
    void wyczysc();
    // Empties the edits behind a drawn fraction, leaving it drawn.
    void oproznij();

private:
    Edit* m_calosc = nullptr;
    Edit* m_licznik;
    Edit* m_mianownik;
    QWidget* m_kreska;
    TUlamek* m_ulamek;
    bool m_przyjeta = false;
};

class TCwiczenia : public QWidget {
    Q_OBJECT

public:
    explicit TCwiczenia(TGlowna* glowna, std::uint64_t ziarno);
    ~TCwiczenia() override;

    // F2 in the main window: this window for the shown page's operation.
    static TCwiczenia* otworz(TGlowna& glowna);

    // The controls and commands, for keys and tests.
    void NoweClick();
    void MojeClick();
    void SprawdzClick();
    void PokazClick();
    void ustawDzialanie(cwiczenia::Dzialanie d); // with a new exercise
    void ustawPoziom(int poziom);                // likewise

    cwiczenia::Dzialanie dzialanie() const { return m_dzialanie; }
    int poziom() const { return m_poziom; }
    bool moje() const { return m_moje; } // the pupil's own exercise
    const cwiczenia::Sprawdzanie* sprawdzanie() const { return m_spr.get(); }
    const std::vector<TKratka*>& kratki() const { return m_kratki; }
    QLabel* komunikat() const { return m_komunikat; }
    QLabel* raport() const { return m_raport; }
    const cwiczenia::Zanikanie& zanikanie(cwiczenia::Dzialanie d, int poziom) const;

    // A command of another part of the program (the worksheet's button):
    // under "Pokaż krok" and as large, at the right end of the task's row.
    // The button is the window's child already.
    void dodajPrzycisk(SpeedButton* przycisk);
    // Where generated exercises come from: the window's seeded generator
    // unless another source is put in (a test's, that fails).
    using ZrodloZadan = std::function<cwiczenia::Zadanie(cwiczenia::Dzialanie, int)>;
    void ustawZrodlo(ZrodloZadan zrodlo) { m_zrodlo = std::move(zrodlo); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows of controls, in their layouts.
    void uloz();
    // A new exercise, formed whole before anything of the window changes:
    // if forming it fails, the window keeps its exercise, slots and boxes.
    struct Nowe {
        cwiczenia::Dzialanie dzialanie;
        int poziom;
        bool moje;
        std::unique_ptr<cwiczenia::Sprawdzanie> spr;
        std::optional<cwiczenia::Generator> generator; // as it is after the draw
    };
    Nowe wylosuj(cwiczenia::Dzialanie d, int poziom) const;
    // Shows it; nothing here can fail but the widgets' own allocations.
    void zacznij(Nowe nowe);
    // The operation and level boxes as the shown exercise's.
    void pokazWybor();
    void budujKratki();
    void odswiez();
    // After a slot was taken or shown: the slots redrawn, the focus on the
    // next empty one or, at the end, the summary; the line announced.
    void dalej();
    void koniec();
    // The slot a check is meant for: the one with the focus, else the first
    // empty one the pupil typed into, else the first empty one.
    int kratkaDoSprawdzenia() const;
    // The slot's entry, or the line that says what is wrong with its texts.
    std::optional<cwiczenia::Wpis> odczytaj(int k, QString& blad) const;
    void fokusNa(int k);
    void ustawKomunikat(const QString& tekst);
    // Has a screen reader say the message line, and the summary once the
    // exercise is done: once per key or click. A right step's line comes
    // before the focus moves on, so the pupil hears the verdict and then
    // the next slot's name (Orca speaks them in the order they come).
    void oglos();
    void przetlumacz();

    TGlowna* m_glowna;
    cwiczenia::Generator m_generator;
    ZrodloZadan m_zrodlo;
    cwiczenia::Dzialanie m_dzialanie = cwiczenia::Dzialanie::Dodawanie;
    int m_poziom = 1;
    bool m_moje = false; // the pupil's own exercise, not a level's
    std::unique_ptr<cwiczenia::Sprawdzanie> m_spr;
    std::vector<cwiczenia::Zanikanie> m_zanikanie; // per operation and level
    int m_bledna = -1; // the slot of the last wrong try, for "Pokaż krok"

    QComboBox* m_wyborDzialania;
    QComboBox* m_wyborPoziomu;
    SpeedButton* m_nowe;
    SpeedButton* m_moj;
    SpeedButton* m_sprawdz;
    SpeedButton* m_pokaz;
    TUlamek* m_x;
    TUlamek* m_y;
    QLabel* m_znakZadania;
    QLabel* m_rowna;
    QHBoxLayout* m_ukladZadania;
    QWidget* m_pasek; // holds the slots and their signs
    QHBoxLayout* m_ukladKratek;
    std::vector<TKratka*> m_kratki;
    std::vector<QLabel*> m_znaki;
    TUlamek* m_kopia = nullptr; // division: the first fraction again, before "·"
    QLabel* m_komunikat;
    QLabel* m_raport;
    mowa::TMowaCwiczen* m_mowa; // what a reader is told
};

// Gives the main window its F2 key.
void dolaczCwiczenia(TGlowna& glowna);
