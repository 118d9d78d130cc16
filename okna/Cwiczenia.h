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
#include <tuple>
#include <vector>

class Edit;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class Skalowanie;
class SpeedButton;
class TGlowna;
class TObrazek;
class TRamkaKratki;
class TSzacunek;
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
    // A slot of a whole number alone: its fraction's edits go.
    void samaCalosc();

private:
    Edit* m_calosc = nullptr;
    Edit* m_licznik;
    Edit* m_mianownik;
    QWidget* m_kreska;
    TUlamek* m_ulamek;
    bool m_przyjeta = false;
    bool m_samaCalosc = false;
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
    // "Mieszane" (Ctrl+6): from now on each exercise of another kind.
    void ustawMieszane();
    bool mieszane() const { return m_mieszane; }
    // The method (F4 turns it), where the operation and level offer a choice:
    // addition and subtraction at the mixed-number levels 4 and 5. Kept
    // while the window is open; elsewhere exercises are worked by the
    // improper fractions.
    void ustawMetode(cwiczenia::Metoda m); // with a new exercise
    cwiczenia::Metoda metoda() const { return m_metoda; }
    static bool metodaOferowana(cwiczenia::Dzialanie d, int poziom);
    cwiczenia::Metoda metodaDla(cwiczenia::Dzialanie d, int poziom) const;

    cwiczenia::Dzialanie dzialanie() const { return m_dzialanie; }
    int poziom() const { return m_poziom; }
    bool moje() const { return m_moje; } // the pupil's own exercise
    const cwiczenia::Sprawdzanie* sprawdzanie() const { return m_spr.get(); }
    const std::vector<TKratka*>& kratki() const { return m_kratki; }
    QLabel* komunikat() const { return m_komunikat; }
    QLabel* raport() const { return m_raport; }
    TObrazek* obrazek() const { return m_obrazek; }
    TSzacunek* szacunek() const { return m_szacunek; }
    // The picture's sentence for a screen reader, after a space, when it is
    // not the one last announced (a new task's: always); empty otherwise.
    QString zdanieObrazka(bool zawsze = false);
    const cwiczenia::Zanikanie& zanikanie(cwiczenia::Dzialanie d, int poziom) const;
    // Fading and the level offer per operation, level and method.
    const cwiczenia::Zanikanie& zanikanie(cwiczenia::Dzialanie d, int poziom,
                                          cwiczenia::Metoda m) const;

    // A command of another part of the program (the worksheet's button):
    // under "Pokaż krok" and as large, at the right end of the task's row.
    // The button is the window's child already.
    void dodajPrzycisk(SpeedButton* przycisk);
    // Where generated exercises come from: the window's seeded generator
    // unless another source is put in (a test's, that fails).
    using ZrodloZadan = std::function<cwiczenia::Zadanie(cwiczenia::Dzialanie, int)>;
    void ustawZrodlo(ZrodloZadan zrodlo) { m_zrodlo = std::move(zrodlo); }

    // The scale everything is drawn at (1: the design's 620 x 340), and
    // whether the commands and the slots take two rows each.
    double skala() const;
    bool zawiniete() const { return m_zawiniete; }
    // F11 and its button: full screen and back.
    void przelaczPelnyEkran();
    // Ctrl+Plus, Ctrl+Minus (kierunek 1, -1) and Ctrl+0 (0).
    void powieksz(int kierunek);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    // The slots of the shown exercise (of the operation before there is one)
    // and the signs between them.
    cwiczenia::Kratki ukladKratek() const;
    QStringList znakiKratek(const cwiczenia::Kratki& k) const;
    // The method's box and F4; its box as the shown exercise's.
    void zbudujWyborMetody();
    void pokazMetode();
    cwiczenia::Zanikanie& zanikanieDla(cwiczenia::Dzialanie d, int poziom, cwiczenia::Metoda m);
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
    // The picture of the exercise and the slot in hand's outline
    // (CwiczeniaObrazek.cpp): made once, then redrawn after every change of
    // the slots and of the focus.
    void zbudujObrazek();
    void pokazObrazek();
    // The slot in hand: the one a check is meant for, while one is empty.
    int kratkaWRece() const;
    // The window at any size (CwiczeniaSkala.cpp): the keys and the full
    // screen button, made once; the scale and the rows for the window's
    // size, after every resize and every new set of slots; the slots back
    // in one row before they are rebuilt.
    void zbudujSkale();
    void dopasujSkale();
    void zawin(bool zawiniete);
    void rozwinKratki();
    // The question about size (CwiczeniaSzacunek.cpp): made once; asked, if
    // the exercise gets it, as it starts (a screen reader reads it as the
    // focus goes to it); the answer; a check while it is open (true: the
    // check waits for the answer); the text it adds to the summary.
    void zbudujSzacunek();
    void zadajSzacunek();
    void odpowiedzSzacunku(int odpowiedz);
    bool czekaNaSzacunek();
    void porzucSzacunek();
    QString podsumowanieSzacunku() const;

    TGlowna* m_glowna;
    cwiczenia::Generator m_generator;
    cwiczenia::Losowanie m_rodzaje; // the kinds of mixed practice
    bool m_mieszane = false;
    cwiczenia::Dzialanie kolejneDzialanie(); // the next exercise's
    ZrodloZadan m_zrodlo;
    cwiczenia::Dzialanie m_dzialanie = cwiczenia::Dzialanie::Dodawanie;
    int m_poziom = 1;
    bool m_moje = false; // the pupil's own exercise, not a level's
    std::unique_ptr<cwiczenia::Sprawdzanie> m_spr;
    std::vector<cwiczenia::Zanikanie> m_zanikanie;       // per operation and level
    std::vector<cwiczenia::Zanikanie> m_zanikanieOsobno; // worked apart: + and −, per level
    cwiczenia::Metoda m_metoda = cwiczenia::Metoda::NajpierwNiewlasciwe;
    cwiczenia::Kratki m_uklad{}; // the slots built
    int m_bledna = -1;           // the slot of the last wrong try, for "Pokaż krok"

    QComboBox* m_wyborDzialania;
    QComboBox* m_wyborPoziomu;
    QComboBox* m_wyborMetody = nullptr;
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
    TObrazek* m_obrazek = nullptr;
    TRamkaKratki* m_ramka = nullptr;
    QString m_ogloszoneZdanie; // the picture's, as last announced
    std::unique_ptr<Skalowanie> m_skalowanie;
    bool m_zawiniete = false;
    double m_powiekszenie = 1;                         // Ctrl+Minus in full screen: below the fit
    std::tuple<QSize, bool, int, double> m_kluczSkali; // what the scale was fitted to
    QHBoxLayout* m_polecenia = nullptr;
    QHBoxLayout* m_polecenia2 = nullptr;   // the buttons, wrapped
    QHBoxLayout* m_ukladKratek2 = nullptr; // the chain's second row
    SpeedButton* m_pelnyEkran = nullptr;
    TSzacunek* m_szacunek = nullptr;
    QCheckBox* m_szacuj = nullptr;
    int m_wynikSzacunku = 0;                // 1 right, -1 wrong, 0 not answered
    std::vector<bool> m_pierwszeNaPoziomie; // per operation and level
    mowa::TMowaCwiczen* m_mowa = nullptr;   // what a reader is told
};

// Gives the main window its F2 key.
void dolaczCwiczenia(TGlowna& glowna);
