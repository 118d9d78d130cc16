// SPDX-License-Identifier: GPL-3.0-or-later
// No busywork and hints that ask first: Return on an empty slot whose step
// changes nothing confirms it, checked like an entry; "Pokaż krok" first
// asks a question about the step, then shows it.

#include "Dokladne.h"
#include "Osobno.h"
#include "Sprawdzanie.h"
#include "Teksty.h"

namespace cwiczenia {

using dokladnie::nwd;

namespace {

// Strings rather than numbers, because the several-argument form of QString::arg takes strings and
// fills its places in one pass.
QString n(std::int32_t v) {
    return QString::number(v);
}

} // namespace

// True says only that Return can be tried here: for the steps listed first, whether the
// confirmation is right is settled in potwierdz. Steps that have no unchanged form, such as
// joining, turning over and multiplying, fall to the default.
bool Sprawdzanie::potwierdzalna(int k) const {
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2:
    case Krok::Skrocenie1:
    case Krok::Skrocenie2:
    case Krok::Najprostszy:
    case Krok::Calosci:
    case Krok::WynikMieszany:
        return true;
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        // Only where the fraction's denominator already is a common one
        // (1/6 in 1/6 + 1/3); elsewhere the slot is just empty.
        const Wpis e = niezmieniony(k);
        // In 1/6 + 1/3 the first slot can be confirmed with 1/6, but the second cannot with 1/3,
        // since 3 is no multiple of 6.
        return poprawny(k, e) && wGranicy(k, e);
    }
    default:
        return false;
    }
}

// Gives a candidate, not a right entry: the wholes are left at 0 and nothing is checked, so
// callers pass the result through poprawny and wGranicy. For 2 1/3 it gives 1/3, which fails as
// the improper form.
Wpis Sprawdzanie::niezmieniony(int k) const {
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2: {
        // The number's fraction as it stands: its improper form only with
        // no wholes.
        const Liczba& x = krok(k) == Krok::Niewlasciwy1 ? m_zadanie.x : m_zadanie.y;
        return {0, x.l, x.m};
    }
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        // The improper fractions would bring the wholes back in: for 1 2/4, a/b is 6/4, while the
        // slot works on 2/4.
        if (m_osobno) { // the fraction part as given
            const Liczba& x = krok(k) == Krok::Wspolny1 ? m_zadanie.x : m_zadanie.y;
            return {0, x.l, x.m};
        }
        return krok(k) == Krok::Wspolny1 ? Wpis{0, a, b} : Wpis{0, c, d};
    }
    case Krok::Skrocenie1:
        return {0, a, b};
    case Krok::Skrocenie2:
        return {0, c, d};
    case Krok::Najprostszy: {
        // A chain that begins with reducing has no earlier slot, so the exercise's own fraction
        // stands in for it.
        const Wpis z = k == 0 ? Wpis{0, a, b} : kontekst(k - 1);
        return {0, z.l, z.m};
    }
    case Krok::Calosci:
        return {0, m_r, m_q};
    case Krok::WynikMieszany:
        // Needs m_osobno to be set; the slots accepted so far go along with their count.
        return m_osobno->niezmieniony(k, {m_wpisy, m_przyjete});
    default:
        break;
    }
    return {};
}

// Call only where potwierdzalna(k) holds: any other step gets an empty entry from niezmieniony,
// and a failed check would then be reported as a missed reduction.
Odpowiedz Sprawdzanie::potwierdz(int k) {
    const Wpis e = niezmieniony(k);
    const Krok kr = krok(k);
    if (poprawny(k, e) && wGranicy(k, e)) {
        przyjmij(k, e);
        return {Blad::Brak, t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze! Tu nic się nie zmienia."))};
    }
    // A whole-number result: its lowest terms, r/1, are not asked for; the
    // whole part's slot takes it.
    if (kr == Krok::Najprostszy && !m_osobno && m_q == 1) {
        // Reached when the unreduced form is not yet r/1: with 6/2 before it, the unchanged entry
        // 6/2 fails above, and the right one is filled in here instead of being counted as a
        // mistake.
        przyjmij(k, prawy(k));
        // Marks the slot as filled for the pupil, not worked by them.
        m_stan[k].dany = true;
        return {Blad::Brak,
                t(QT_TRANSLATE_NOOP("Cwiczenia",
                                    "Wynik to liczba całkowita: wpisz ją w następnym okienku."))};
    }
    // The last branch takes the cancelling and lowest-terms steps, and also WynikMieszany.
    const Blad bl = kr == Krok::Niewlasciwy1 || kr == Krok::Niewlasciwy2 ? Blad::PotwierdzoneCalosci
                    : kr == Krok::Calosci                                ? Blad::PotwierdzoneWylaczenie
                                                                         : Blad::PotwierdzoneSkrocenie;
    // A wrong confirmation counts like a wrong typed entry, both for this slot and in the run of
    // tries since a slot was last taken. The slot stays open.
    ++m_stan[k].bledy;
    ++m_bledyOdPrzyjecia;
    return {bl, tekstPotwierdzenia(bl)};
}

// Only the three confirmation mistakes have a line here; any other value gives an empty string.
QString tekstPotwierdzenia(Blad b) {
    switch (b) {
    case Blad::PotwierdzoneCalosci:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Tu są całości: zamień je na ułamek."));
    case Blad::PotwierdzoneSkrocenie:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Da się jeszcze skrócić."));
    case Blad::PotwierdzoneWylaczenie:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "W tym ułamku jest całość: wyłącz ją."));
    default:
        break;
    }
    return {};
}

// The flag is set before a question is chosen, so podpowiedziana(k) is true after this call
// whichever question is given.
QString Sprawdzanie::podpowiedz(int k) {
    m_stan[k].podpowiedz = true;
    if (m_osobno) {
        const QString p = m_osobno->pytanie(k, {m_wpisy, m_przyjete});
        // An empty question from the path worked apart means it has none of its own for this step,
        // and the common ones below serve.
        if (!p.isEmpty())
            return p;
    }
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2: {
        const Liczba& x = krok(k) == Krok::Niewlasciwy1 ? m_zadanie.x : m_zadanie.y;
        if (x.c == 0)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "Czy są tu całości do zamiany?"));
        // For 2 1/3 the places are 3, 2 and 1: a whole is 3/3, and the pupil is asked how many
        // parts 2 1/3 has.
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Każda całość to %1/%1. Ile części jest w %2 %3/%1?"))
            .arg(n(x.m), n(x.c), n(x.l));
    }
    case Krok::Wspolny1:
    case Krok::Wspolny2:
        // Asks for any common multiple, not the least: for 4 and 6, both 12 and 24 answer it.
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Szukamy liczby, która dzieli się przez %1 i przez %2."))
            .arg(n(b), n(d));
    case Krok::Polaczony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Mianowniki są już równe. Co robimy z licznikami?"));
    case Krok::Skrocenie1:
    case Krok::Skrocenie2:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia",
            "Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?"));
    case Krok::Odwrocony:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?"));
    case Krok::Iloczyn:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Co mnożymy przez co w mnożeniu ułamków?"));
    case Krok::Najprostszy: {
        // The question follows the fraction about to be reduced: after 6/8 it asks what divides
        // both 6 and 8, after 5/8 (common divisor 1) only whether anything is left to cancel.
        const Wpis z = niezmieniony(k);
        if (nwd(z.l, z.m) == 1)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "Czy zostało jeszcze coś do skrócenia?"));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Przez jaką liczbę dzielą się i %1, i %2?"))
            .arg(n(z.l), n(z.m));
    }
    case Krok::Calosci:
        // Uses the result in lowest terms: for 7/5 it asks how many times 5 goes into 7.
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Ile razy %1 mieści się w %2?"))
            .arg(n(m_q), n(m_r));
    default:
        break;
    }
    return {};
}

// Counts slots, not presses: each flag adds 0 or 1, however often the question was asked.
int Sprawdzanie::podpowiedzi() const {
    int ile = 0;
    for (int j = 0; j < liczba(); ++j)
        ile += m_stan[j].podpowiedz;
    return ile;
}

} // namespace cwiczenia
