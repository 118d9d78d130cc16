// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step checker. Each slot is checked against what follows from the
// pupil's own accepted earlier slots, so one slip is never punished twice,
// and every valid way of doing a step passes: any common multiple as the
// common denominator, any cancelling of a numerator against a denominator by
// a common factor (or none), a product cancelled while it is formed. A wrong
// entry is named as a mistake only when it is exactly the entry that mistake
// produces, and only one listed mistake produces it; any other wrong entry
// gets a neutral line that says where to look.
//
// The slots accepted so far always form a run from the first: a right entry
// typed into a later slot fills the ones before it.
//
// Every exercise a checker is made for has its whole chain in 32 bits on
// every valid path whose numbers are pupil-sized (lancuchSieMiesci), and a
// right entry is accepted only when it is pupil-sized too (wGranicy): so
// every right step that can follow an accepted one, and every step "Pokaż
// krok" shows, fits. Judging an entry is exact for any 32-bit numbers
// (Dokladne.h).

#include "Zadanie.h"

#include <QString>
#include <memory>
#include <vector>

namespace cwiczenia {

class Osobno;

enum class Blad {
    Brak,      // the entry is right
    Neutralny, // wrong, but no listed mistake gives exactly this entry
    CaloscDodana,
    CaloscRazyLicznik,
    MianownikiDodane,
    TylkoMianownik,
    RoznicaDodana,
    MianownikiTez,
    GoryIDoly,
    NaKrzyz,
    MianownikJakWDodawaniu,
    PierwszyOdwrocony,
    BezOdwracania,
    CzynnikZostal,
    ZaDuzoCalosci,
    ZaDuza,        // larger than anything the slot takes: right or not, never accepted
    NieOdwrocony,  // the divisor copied into its turned-over slot unchanged
    OsobnoCalosci, // wholes times wholes and fractions times fractions
    // Wholes and fractions apart.
    PrzeniesienieZgubione, // the whole carried out of the fractions dropped
    PozyczkaBezUlamka,     // a whole borrowed, the fraction not made larger
    PozyczkaJedynka,       // the borrowed whole added as 1 to the numerator
    PozyczkaDziesiec,      // ten borrowed, as in whole numbers
    MniejszyOdWiekszego,   // the smaller fraction taken from the larger
    NieDokonczone,         // the right value, a whole still in its fraction: no mistake
    // "Nothing changes" confirmed where something does.
    PotwierdzoneCalosci,    // an improper form: the number has wholes
    PotwierdzoneSkrocenie,  // lowest terms, cancelling: it still reduces
    PotwierdzoneWylaczenie, // the whole part: the fraction holds a whole
    // Worked apart, a fraction part reduced right but over no common
    // denominator (1/2 for 2/4 in 1 2/4 + 2 1/6): a try, no mistake.
    TylkoSkrocony,
};

// The pupil-sized numbers: a slot takes numbers up to this many, or up to the
// largest its exercise's valid paths give there where that is more; the
// common denominator chosen is at most the largest common multiple of the
// two denominators that is not above this or their product, whichever is
// larger.
inline constexpr std::int32_t kRozmiarUcznia = 9999;

// Whether an exercise's whole chain fits in 32 bits with every valid path's
// largest numbers (the common denominator up to its pupil-sized bound, no
// cancelling in a multiplication). False for an exercise that no checker is
// made for (see Sprawdzanie).
bool lancuchSieMiesci(const Zadanie& zadanie);

// A mistake that applies at a slot, with one entry it produces (for the
// mistakes that cover many entries, such as "any numerator over M1 + M2",
// one of them).
struct Pomylka {
    Blad blad;
    Wpis wpis;
};

// The answer to one check.
struct Odpowiedz {
    Blad blad;
    QString tekst; // one short line for the pupil
};

class Sprawdzanie {
public:
    // Forms the exercise's chain; raises std::invalid_argument for a
    // negative difference, a zero denominator or numerator, or a reduction
    // with a whole part (the window refuses those first), and EIntOverflow
    // where lancuchSieMiesci is false.
    explicit Sprawdzanie(const Zadanie& zadanie);

    const Zadanie& zadanie() const { return m_zadanie; }
    int liczba() const { return m_kratki.liczba; }
    Krok krok(int k) const { return m_kratki.krok[k]; }
    int przyjete() const { return m_przyjete; }
    const Wpis& wpis(int k) const { return m_wpisy[k]; }
    bool gotowe() const { return m_przyjete == m_kratki.liczba; }

    // The entry "Pokaż krok" gives for slot k (k >= przyjete()), the slots
    // between filled as it fills them.
    Wpis prawy(int k) const;
    // Whether e is right at slot k (k >= przyjete()).
    bool poprawny(int k, const Wpis& e) const;
    // The mistakes that apply at slot k as things stand (k >= przyjete()).
    std::vector<Pomylka> pomylki(int k) const;
    // Brak, the one mistake that gives e, ZaDuza or Neutralny (see
    // Pozory.cpp for when a mistake is named).
    Blad rozpoznaj(int k, const Wpis& e) const;
    // The mistakes at the still empty slots before k, each with the entry it
    // leads to at k when every step after it is right.
    std::vector<Pomylka> prowadzace(int k) const;
    // Whether e at slot k is a copy or an ordinary slip (Pozory.cpp).
    bool kopia(int k, const Wpis& e) const;
    bool pozor(int k, const Wpis& e) const;
    // The largest number slot k takes (see kRozmiarUcznia).
    std::int32_t granica(int k) const { return m_granica[k]; }
    // The largest common denominator taken (addition and subtraction).
    std::int32_t mianownikDo() const { return m_mianownikDo; }
    // Whether e's numbers are within slot k's bounds.
    bool wGranicy(int k, const Wpis& e) const;

    // Checks e at slot k; when right, accepts it and fills the slots before.
    Odpowiedz sprawdz(int k, const Wpis& e);
    // Fills slots przyjete() to k with their right entries; the line of why
    // of each slot filled, in order.
    QString pokaz(int k);
    // Return on the empty slot k (SprawdzanieKroki.cpp): whether it confirms
    // that the step changes nothing there (an improper form, lowest terms, a
    // whole part, a cancelling; a fraction's common denominator only where
    // its own already is one), and that confirmation checked like an entry
    // (confirmed where something changes, a mistake of its own). At the
    // lowest terms of a whole-number result it passes on to the whole part,
    // so that no slot asks for 3/1 before 3.
    bool potwierdzalna(int k) const;
    Odpowiedz potwierdz(int k);
    // "Pokaż krok"'s first press at slot k: a question that points at the
    // step without working it; the second shows the step (pokaz).
    QString podpowiedz(int k);
    bool podpowiedziana(int k) const { return m_stan[k].podpowiedz; }
    // Accepts the first n slots as worked (the faded part of an exercise).
    void wypelnij(int n);

    // What happened at each slot, for the summary line.
    int pierwszymRazem() const;
    int pokazane() const;
    int podpowiedzi() const;
    int zBledem() const;
    int dane() const; // filled in before the pupil began

private:
    struct Stan {
        int bledy = 0;
        int niedokonczone = 0;   // right values not yet finished: tries, not mistakes
        bool podpowiedz = false; // asked its question
        bool poBledzie = false;  // filled by a later entry after a wrong try
        bool pokazany = false;
        bool dany = false; // filled in before the pupil began
    };

    bool przyjeta(int k) const { return k < m_przyjete; }
    // Slot j's entry: the accepted one where there is one, the right one
    // otherwise.
    Wpis kontekst(int j) const;
    Wpis niezmieniony(int k) const; // slot k's entry where its step changes nothing
    Wpis wypelnienie(int j, int k, const Wpis& e) const;
    void przyjmij(int k, const Wpis& e);
    bool pasuje(Blad b, int k, const Wpis& e) const;
    Blad bezposrednio(int k, const Wpis& e) const; // without the typed-ahead mistakes
    Blad wsrod(int k, const Wpis& e, const std::vector<Pomylka>& prowadzace) const;
    QString dlaczego(int k, const Wpis& e) const;
    bool wspolnyMianownik(std::int32_t m) const;
    // An operand's improper fraction reduced as it is formed (SprawdzanieSkrocenie.cpp):
    // whether e is that at slot k, and the exercise going on from it; worked
    // apart, whether the right e chose a common denominator only of the
    // fraction parts reduced.
    bool skroconyOperand(int k, const Wpis& e) const;
    void poSkroceniu(int k, const Wpis& e);
    std::int32_t ustalonyMianownik() const; // 0 while free

    Zadanie m_zadanie;
    // Wholes and fractions apart: the path that judges every slot.
    std::shared_ptr<const Osobno> m_osobno;
    Kratki m_kratki;
    std::int32_t a, b, c, d;       // the improper fractions a/b and c/d
    std::int32_t m_lcm = 0;        // addition and subtraction: the least common denominator
    std::int32_t m_P = 0, m_Q = 0; // the result before reducing (the right chain's)
    std::int32_t m_r = 0, m_q = 1; // the result in lowest terms
    std::int32_t m_granica[7] = {};
    std::int32_t m_mianownikDo = 0;
    Wpis m_wpisy[7];
    Stan m_stan[7];
    int m_przyjete = 0;
    int m_bledyOdPrzyjecia = 0; // wrong tries since a slot was last taken
};

// The pupil's line for a mistake or a slot's neutral line.
QString tekstBledu(Blad b, Krok k, Dzialanie d);
// The lines of a "nothing changes" confirmed where something does.
QString tekstPotwierdzenia(Blad b);
// "Kroki: 7, za pierwszym razem: 5, podpowiedzi: 1, pokazane: 1.": the slots
// the pupil had to fill, those right at the first try, the questions asked,
// the slots shown.
QString podsumowanie(const Sprawdzanie& s);

} // namespace cwiczenia
