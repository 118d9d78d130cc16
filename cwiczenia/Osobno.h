// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checker's path for an addition or a subtraction worked with the wholes
// and the fraction parts apart (osobno()). Its slots, addition: the wholes
// added; the first fraction part over the common denominator; the second;
// the two added; the carry, only when that sum is a whole or more; the
// result in lowest terms as a mixed number. Subtraction: the two fraction
// parts over the common denominator; the borrow, only when the first is the
// smaller; the wholes and the fractions subtracted; the result.
//
// Sprawdzanie keeps the accepted entries and the counts and asks this path
// what is right, what each listed mistake gives, what fills the slots a
// later entry skips and the line of a shown step. Every valid common
// denominator passes, also one of the fraction parts reduced first (then
// "Dobrze! Najpierw skróciłeś."); once the first fraction part is accepted
// its denominator is the one. A mistake is named only where its entry is not
// right, no other listed mistake gives it and it is no plain copy (an
// operand or its fraction part, the slot before, another slot's right entry,
// the right entry upside down); a fraction left unreduced is the copy's own
// mistake at the result's slot.

#include "Sprawdzanie.h"

#include "Dokladne.h"

namespace cwiczenia {

class Osobno {
public:
    // The accepted slots: a run from the first.
    struct Stan {
        const Wpis* wpisy;
        int przyjete;
        bool przyjeta(int k) const { return k < przyjete; }
    };

    // For an exercise with osobno(z) and no refusal (see Sprawdzanie);
    // raises EIntOverflow where its largest numbers do not fit (miesciSie).
    explicit Osobno(const Zadanie& z);
    static bool miesciSie(const Zadanie& z);

    const Kratki& kratki() const { return m_kratki; }
    // The largest number of every slot, the largest common denominator and
    // the least one.
    std::int32_t granica() const { return m_granica; }
    std::int32_t mianownikDo() const { return m_mianownikDo; }
    std::int32_t lcm() const { return m_lcm; }

    Wpis prawy(int k, const Stan& s) const;
    bool poprawny(int k, const Wpis& e, const Stan& s) const;
    bool wGranicy(int k, const Wpis& e) const;
    std::vector<Pomylka> pomylki(int k, const Stan& s) const;
    bool pasuje(Blad b, int k, const Wpis& e, const Stan& s) const;
    // Slot j's entry when e is accepted at a later k with j still empty.
    Wpis wypelnienie(int j, int k, const Wpis& e, const Stan& s) const;
    // Whether an entry at k chooses the common denominator.
    bool wybieraMianownik(int k, const Stan& s) const;
    // Whether the right entry e at k chooses a common denominator only of
    // the fraction parts reduced first (6 in 1 2/4 + 2 1/6).
    bool skrocony(int k, const Wpis& e, const Stan& s) const;
    // Whether e at a fraction part's slot is that part in lower terms (the
    // checker asks only where e is not right there).
    bool tylkoSkrocony(int k, const Wpis& e) const;
    QString dlaczego(int k, const Wpis& e, const Stan& s) const;
    // The result's slot confirmed unchanged: the mixed number before it.
    Wpis niezmieniony(int k, const Stan& s) const;
    // The first hint at slot k: a question pointing at the step.
    QString pytanie(int k, const Stan& s) const;

private:
    using Szeroka = dokladnie::Szeroka;
    int gdzie(Krok k) const;
    std::int32_t ustalony(const Stan& s) const; // 0 while free
    bool wspolny(Szeroka m, const Stan& s) const;
    Wpis prawyPrzy(int k, Szeroka D) const;
    Wpis kontekst(int j, const Stan& s) const;
    bool kopia(int k, const Wpis& e, const Stan& s) const;

    Kratki m_kratki{};
    bool m_suma;
    Szeroka xc, xl, xm, yc, yl, ym;
    Szeroka xq, yq;                    // the fraction parts' denominators in lowest terms
    Szeroka m_r = 0, m_q = 1, m_W = 0; // the result: W and (r mod q)/q
    bool m_przeniesienie = false, m_pozyczka = false;
    std::int32_t m_lcm = 0, m_mianownikDo = 0, m_granica = 0;
};

// The lines of the path's own mistakes ("%1" in NieDokonczone's is the
// fraction) and the neutral lines of its own slots.
QString tekstOsobno(Blad b);
QString neutralnyOsobno(Krok k);

} // namespace cwiczenia
