// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprawdzanie.h"

#include "Dokladne.h"
#include "Osobno.h"
#include "Teksty.h"
#include "rachunek/Arytmetyka.h"
#include "rachunek/Obliczenie.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace cwiczenia {

using dokladnie::miesci;
using dokladnie::najprostszy;
using dokladnie::nwd;
using dokladnie::rowne;
using dokladnie::Szeroka;
using dokladnie::waski;
using rachunek::divChecked;
using rachunek::modChecked;

namespace {

// The slots by their place in the chain of an operation with two numbers
// (kratki()): the two improper fractions; then, in addition and subtraction,
// the first and the second over the common denominator, in multiplication
// the first and the second cancelled; in division the divisor turned over.
enum Miejsce : int {
    kNiewlasciwy1 = 0,
    kNiewlasciwy2 = 1,
    kPierwszy = 2,
    kDrugi = 3,
    // The same index as kPierwszy: the division chain has a single slot between the improper
    // fractions and the product. What a method reads at index 2 therefore depends on the
    // operation.
    kOdwrocony = 2,
};

QString n(std::int32_t v) {
    return QString::number(v);
}

// True for subtraction as well, since both operations share the chain that goes through a common
// denominator.
bool dodawanie(Dzialanie d) {
    return d == Dzialanie::Dodawanie || d == Dzialanie::Odejmowanie;
}

// The divisor comes first: dzieli(b, m) asks whether b divides m. Swapping the arguments would
// still compile and would turn the checks in poprawny around.
bool dzieli(Szeroka d, Szeroka n) {
    return dokladnie::dzieli(d, n);
}

// 2 3/4 gives 2 * 4 + 3 = 11. The whole part is widened before the multiplication, so the product
// is formed in the wide type.
Szeroka niewlasciwy(const Liczba& x) {
    return Szeroka(x.c) * x.m + x.l;
}

// The numerator of l/m over D (m divides D).
Szeroka licznikPo(Szeroka l, Szeroka m, Szeroka D) {
    // Dividing first is exact because m divides D, and it keeps the intermediate small: 1/4 over
    // 12 is 1 * (12 / 4) = 3.
    return l * (D / m);
}

// The largest number of each slot on any valid path whose common
// denominator is pupil-sized, and that denominator's bound (0 where the
// operation has none). No cancelling gives a multiplication's largest
// numbers; in addition and subtraction the numerators grow with the common
// denominator, so its bound gives theirs.
struct Rozmiary {
    // Indexed like the chain from kratki(), whose longest form has seven slots. Shorter chains
    // leave the tail at 0.
    Szeroka kratka[7] = {};
    Szeroka mianownik = 0;
};

// For an exercise the constructor below accepts.
Rozmiary rozmiary(const Zadanie& z) {
    // The sizes are worked in the wide type on purpose: this runs before anyone knows that the
    // numbers fit, and its result decides whether they may be narrowed.
    Rozmiary w;
    const Szeroka a = niewlasciwy(z.x), b = z.x.m, c = niewlasciwy(z.y), d = z.y.m;
    // P/Q becomes the combined result before the final reduction. A reduction has nothing to
    // combine, so there it stays the given fraction.
    Szeroka P = a, Q = b;
    // k walks the slots in the order of kratki(). A step added to or moved in that chain needs the
    // same change here, or a bound lands on the wrong slot.
    int k = 0;
    if (z.dzialanie != Dzialanie::Skracanie) {
        w.kratka[k++] = std::max(a, b);
        w.kratka[k++] = std::max(c, d);
    }
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie: {
        const bool suma = z.dzialanie == Dzialanie::Dodawanie;
        // The least common multiple, divided before it is multiplied: for 4 and 6 it is 4 / 2 * 6
        // = 12.
        const Szeroka L = b / nwd(b, d) * d;
        // The largest multiple of L that does not exceed the bigger of b * d and kRozmiarUcznia.
        // If that limit were 100 and L were 12, D would be 100 / 12 * 12 = 96. As L is at most b *
        // d, D is at least L.
        const Szeroka D = std::max(b * d, Szeroka{kRozmiarUcznia}) / L * L;
        const Szeroka n1 = licznikPo(a, b, D), n2 = licznikPo(c, d, D);
        w.mianownik = D;
        w.kratka[k++] = std::max(n1, D);
        w.kratka[k++] = std::max(n2, D);
        // The difference cannot be negative here, because odmowa turns away a first number smaller
        // than the second.
        w.kratka[k++] = std::max(suma ? n1 + n2 : n1 - n2, D);
        // The result is formed over L, not D: the value is the same, so the lowest terms are too,
        // from smaller numbers.
        P = suma ? licznikPo(a, b, L) + licznikPo(c, d, L)
                 : licznikPo(a, b, L) - licznikPo(c, d, L);
        Q = L;
        break;
    }
    case Dzialanie::Mnozenie:
        w.kratka[k++] = std::max(a, b);
        w.kratka[k++] = std::max(c, d);
        w.kratka[k++] = std::max(a * c, b * d);
        P = a * c;
        Q = b * d;
        break;
    case Dzialanie::Dzielenie:
        // The divisor turned over holds the same two numbers as the divisor itself, so the bound
        // of slot 2 repeats that of slot 1.
        w.kratka[k++] = std::max(c, d);
        w.kratka[k++] = std::max(a * d, b * c);
        P = a * d;
        Q = b * c;
        break;
    case Dzialanie::Skracanie:
        break;
    }
    const auto [r, q] = najprostszy(P, Q);
    w.kratka[k++] = std::max(r, q);
    // The last slot holds the wholes r / q and a remainder over q. The remainder is below q, so q
    // covers it as well.
    w.kratka[k++] = std::max(r / q, q);
    return w;
}

// Why no checker is made for the exercise, or nullptr.
const char* odmowa(const Zadanie& z) {
    // A whole part of 0 is fine, but a numerator of 0 is not: division turns the second fraction
    // over, and its numerator becomes a denominator.
    const auto zla = [](const Liczba& x) { return x.c < 0 || x.l <= 0 || x.m <= 0; };
    if (zla(z.x) || (z.dzialanie != Dzialanie::Skracanie && zla(z.y)))
        return "an exercise needs positive numerators and denominators";
    // The constructor takes just the numerator and the denominator of a reduction, so a whole part
    // would be lost without notice.
    if (z.dzialanie == Dzialanie::Skracanie && z.x.c != 0)
        return "the reduction takes a fraction without a whole part";
    // Compared by cross-multiplying, with no division: 1/2 - 2/3 gives 1 * 3 = 3 against 2 * 2 = 4
    // and is refused. Equal numbers pass, so a result of zero is possible further on.
    if (z.dzialanie == Dzialanie::Odejmowanie &&
        niewlasciwy(z.x) * z.y.m < niewlasciwy(z.y) * z.x.m)
        return "a subtraction with a negative result";
    return nullptr;
}

// Call it after odmowa has returned nullptr: rozmiary divides by values built from the
// denominators and numerators, which must be positive. The bound of the common denominator is
// tested too and is 0 where there is none.
bool rozmiaryMieszczaSie(const Zadanie& z) {
    const Rozmiary r = rozmiary(z);
    return std::all_of(std::begin(r.kratka), std::end(r.kratka), miesci) && miesci(r.mianownik);
}

} // namespace

// The order of the steps is a contract. Miejsce names places in it, rozmiary fills its bounds by
// it, and accepting a slot fills the empty ones before it. The number after each list is its
// length.
Kratki kratki(Dzialanie d) {
    using K = Krok;
    switch (d) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie:
        return {{K::Niewlasciwy1, K::Niewlasciwy2, K::Wspolny1, K::Wspolny2, K::Polaczony,
                 K::Najprostszy, K::Calosci},
                7};
    case Dzialanie::Mnozenie:
        return {{K::Niewlasciwy1, K::Niewlasciwy2, K::Skrocenie1, K::Skrocenie2, K::Iloczyn,
                 K::Najprostszy, K::Calosci},
                7};
    // One slot shorter than the others: just the divisor is rewritten before multiplying, so the
    // product stands at index 3, where the other two-number chains keep their second fraction.
    case Dzialanie::Dzielenie:
        return {{K::Niewlasciwy1, K::Niewlasciwy2, K::Odwrocony, K::Iloczyn, K::Najprostszy,
                 K::Calosci},
                6};
    case Dzialanie::Skracanie:
        break;
    }
    return {{K::Najprostszy, K::Calosci}, 2};
}

// Lets a caller ask before constructing. For the chain of improper fractions these are the two
// conditions on which the constructor throws. The order matters, because the size check relies on
// what odmowa has ruled out.
bool lancuchSieMiesci(const Zadanie& z) {
    if (osobno(z))
        return odmowa(z) == nullptr && Osobno::miesciSie(z);
    return odmowa(z) == nullptr && rozmiaryMieszczaSie(z);
}

// Sets up either of two modes. Worked apart, the slots and bounds come from Osobno; otherwise the
// core works the exercise once and its results are kept for the later checks. An exercise that
// makes no sense throws std::invalid_argument, one too large throws EIntOverflow.
Sprawdzanie::Sprawdzanie(const Zadanie& z) : m_zadanie(z), m_kratki(kratki(z.dzialanie)) {
    if (const char* powod = odmowa(z))
        throw std::invalid_argument(powod);
    // This branch returns before the operands and results below are set. Methods that use those
    // values therefore have to hand over to m_osobno first, as the ones in this chain do with
    // their opening test.
    if (osobno(z)) {
        m_osobno = std::make_shared<const Osobno>(z);
        m_kratki = m_osobno->kratki();
        std::fill(std::begin(m_granica), std::end(m_granica), m_osobno->granica());
        m_mianownikDo = m_osobno->mianownikDo();
        m_lcm = m_osobno->lcm();
        return;
    }
    if (!rozmiaryMieszczaSie(z))
        throw rachunek::EIntOverflow();
    // Each slot's bound is raised to at least kRozmiarUcznia. Without that, a small exercise would
    // put an ordinary wrong answer out of bounds instead of having it judged as a mistake.
    const Rozmiary r = rozmiary(z);
    for (int k = 0; k < liczba(); ++k)
        m_granica[k] = waski(std::max(r.kratka[k], Szeroka{kRozmiarUcznia}));
    m_mianownikDo = waski(r.mianownik);
    // The right chain is the main window's, worked once by the core; every
    // number of it is within the sizes just checked.
    const rachunek::Obliczenie o =
        rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m});
    if (o.blad)
        o.blad->zglos();
    // Finds the first step of the given kind. A kind that the core did not list gives a default
    // Ulamek, so ask for steps that belong to the operation.
    const auto wynik = [&o](rachunek::RodzajKroku rodzaj) {
        for (const rachunek::Krok& k : o.kroki)
            if (k.rodzaj == rodzaj)
                return k.wynik;
        return rachunek::Ulamek{};
    };
    using R = rachunek::RodzajKroku;
    // A reduction has no improper-fraction steps to look up. Its own fraction serves as the first
    // operand and 1/1 stands in for the second.
    const bool redukcja = z.dzialanie == Dzialanie::Skracanie;
    const rachunek::Ulamek x =
        redukcja ? rachunek::Ulamek{0, z.x.l, z.x.m} : wynik(R::Niewlasciwy1);
    const rachunek::Ulamek y = redukcja ? rachunek::Ulamek{0, 1, 1} : wynik(R::Niewlasciwy2);
    // From here on a/b and c/d are the two operands as improper fractions: for 1 1/4 and 2/3 they
    // are 5/4 and 2/3.
    a = x.Licznik;
    b = x.Mianownik;
    c = y.Licznik;
    d = y.Mianownik;
    if (dodawanie(z.dzialanie))
        m_lcm = wynik(R::WspolnyMianownik).Mianownik;
    const rachunek::Ulamek polaczony =
        redukcja ? x
                 : wynik(z.dzialanie == Dzialanie::Dodawanie     ? R::Suma
                         : z.dzialanie == Dzialanie::Odejmowanie ? R::Roznica
                                                                 : R::Iloczyn);
    // Two forms of the result are kept: m_P/m_Q as the operation leaves it, and m_r/m_q in lowest
    // terms. The product of a division uses the first, the last two slots use the second.
    m_P = polaczony.Licznik;
    m_Q = polaczony.Mianownik;
    const rachunek::Ulamek skrocony = wynik(R::Skrocenie);
    m_r = skrocony.Licznik;
    m_q = skrocony.Mianownik;
}

// ---- the right entries ----

std::int32_t Sprawdzanie::ustalonyMianownik() const {
    // The denominator the pupil has settled on, or 0 while it is open; an accepted one is
    // positive, so 0 is free as a marker. Meaningful in addition and subtraction, where slot 2
    // holds the first fraction over the common denominator.
    return przyjeta(kPierwszy) ? m_wpisy[kPierwszy].m : 0;
}

// While the choice is open, each common multiple will do: for 1/4 and 1/6 both 12 and 24 pass.
// Once 24 is accepted, 12 no longer fits, since the two fractions must share one denominator.
bool Sprawdzanie::wspolnyMianownik(std::int32_t m) const {
    const std::int32_t ustalony = ustalonyMianownik();
    if (ustalony != 0)
        return m == ustalony;
    return dzieli(b, m) && dzieli(d, m);
}

// Whether the numbers of an entry are small enough to be worked with. Negative numbers are
// measured by size alone here; poprawny and pasuje deal with their sign.
bool Sprawdzanie::wGranicy(int k, const Wpis& e) const {
    if (m_osobno)
        return m_osobno->wGranicy(k, e);
    const Szeroka g = m_granica[k];
    const auto w = [g](Szeroka v) { return -g <= v && v <= g; };
    if (!w(e.c) || !w(e.l) || !w(e.m))
        return false;
    // The three slots over a common denominator have a tighter limit on it, because their
    // numerators grow along with it and their bounds were worked out for denominators up to
    // m_mianownikDo.
    const Krok kr = krok(k);
    const bool wspolny = kr == Krok::Wspolny1 || kr == Krok::Wspolny2 || kr == Krok::Polaczony;
    return !wspolny || e.m <= m_mianownikDo;
}

// What a later step builds on: the pupil's own accepted form if there is one, else the right
// entry. This lets an unusual but valid choice carry through the rest of the chain.
Wpis Sprawdzanie::kontekst(int j) const {
    return przyjeta(j) ? m_wpisy[j] : prawy(j);
}

// The entry to show for slot k, fitted to what is already accepted. It is one right answer, not
// the sole one; poprawny decides what else passes.
Wpis Sprawdzanie::prawy(int k) const {
    if (m_osobno)
        return m_osobno->prawy(k, {m_wpisy, m_przyjete});
    const bool dodaj = m_zadanie.dzialanie != Dzialanie::Odejmowanie;
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
        return {0, a, b};
    case Krok::Niewlasciwy2:
        return {0, c, d};
    case Krok::Wspolny1:
        return {0, waski(licznikPo(a, b, m_lcm)), m_lcm};
    case Krok::Wspolny2: {
        // Follows the denominator accepted for the first fraction: after 6/24 for 1/4, the second
        // number 1/6 becomes 4/24 and not 2/12.
        const std::int32_t D = ustalonyMianownik() ? ustalonyMianownik() : m_lcm;
        return {0, waski(licznikPo(c, d, D)), D};
    }
    // Both fractions share a denominator by now, so p.m serves for the result: 6/24 + 4/24 =
    // 10/24.
    case Krok::Polaczony: {
        const Wpis p = kontekst(kPierwszy), q = kontekst(kDrugi);
        return {0, waski(dodaj ? Szeroka(p.l) + q.l : Szeroka(p.l) - q.l), p.m};
    }
    case Krok::Skrocenie1:
        // Cancels across, numerator against the other denominator. In 3/4 · 8/9 the 3 and 9 share
        // 3, and the 4 and 8 share 4, so the first becomes 1/1 and the second 2/3.
        return {0, waski(a / nwd(a, d)), waski(b / nwd(c, b))};
    case Krok::Skrocenie2: {
        if (!przyjeta(kPierwszy))
            return {0, waski(c / nwd(c, b)), waski(d / nwd(a, d))};
        // After the pupil's own cancelling of the first: what is still needed
        // of the second, then what it shares within itself.
        const Wpis& p = m_wpisy[kPierwszy];
        // ra and cb are the factors the pupil took from the first numerator and denominator. Their
        // common part g was cancelled within that fraction; the rest is still owed by the second.
        // In 3/4 · 8/9 with 3/2 accepted, ra = 1 and cb = 2, so 8 must lose a 2 and the second
        // becomes 4/9.
        const Szeroka ra = a / p.l, cb = b / p.m;
        const Szeroka g = nwd(ra, cb);
        const Szeroka x = c / (cb / g), y = d / (ra / g);
        const Szeroka h = nwd(x, y);
        return {0, waski(x / h), waski(y / h)};
    }
    case Krok::Odwrocony:
        return {0, d, c};
    case Krok::Iloczyn: {
        if (m_zadanie.dzialanie == Dzialanie::Dzielenie)
            return {0, m_P, m_Q};
        // Multiplies the factors as the pupil left them, so partial cancelling gives its own
        // product: 3/2 · 4/9 = 12/18, which the next slot then reduces.
        const Wpis p = kontekst(kPierwszy), q = kontekst(kDrugi);
        return {0, waski(Szeroka(p.l) * q.l), waski(Szeroka(p.m) * q.m)};
    }
    case Krok::Najprostszy:
        return {0, m_r, m_q};
    case Krok::Calosci:
        // 7/4 gives 1 3/4. A whole result such as 2/1 gives 2 with 0/1 beside it.
        return {m_r / m_q, m_r % m_q, m_q};
    case Krok::SumaCalosci:
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        break; // worked apart (Osobno)
    }
    return {};
}

// Whether e is right for slot k, taking in other valid forms than the one prawy gives. Slots
// before k may still be empty; the check then works from the operands, and wypelnienie later fills
// the gap to match.
bool Sprawdzanie::poprawny(int k, const Wpis& e) const {
    if (m_osobno)
        return m_osobno->poprawny(k, e, {m_wpisy, m_przyjete});
    const Krok kr = krok(k);
    if (kr == Krok::Calosci) {
        const std::int32_t W = m_r / m_q, reszta = m_r % m_q;
        if (e.c != W)
            return false;
        // With no remainder the fraction may be left out (denominator 0) or written as zero over
        // m_q, so 2 and 2 0/1 both pass.
        if (reszta == 0)
            return e.l == 0 && (e.m == 0 || e.m == m_q);
        return e.l == reszta && e.m == m_q;
    }
    // Outside the last slot an entry is a plain fraction. A numerator of 0 stays allowed here,
    // because subtracting equal numbers gives one.
    if (e.c != 0 || e.l < 0 || e.m <= 0)
        return false;
    if (skroconyOperand(k, e))
        return true;
    switch (kr) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2:
    case Krok::Odwrocony:
    case Krok::Najprostszy:
        return e == prawy(k);
    case Krok::Wspolny1:
        return wspolnyMianownik(e.m) && e.l == licznikPo(a, b, e.m);
    case Krok::Wspolny2:
        return wspolnyMianownik(e.m) && e.l == licznikPo(c, d, e.m);
    case Krok::Polaczony: {
        if (!wspolnyMianownik(e.m))
            return false;
        // An accepted fraction gives its own numerator; a skipped one is expanded to the
        // denominator typed here. So 10/24 typed at once for 1/4 + 1/6 passes: 6 + 4 = 10.
        const Szeroka n1 = przyjeta(kPierwszy) ? m_wpisy[kPierwszy].l : licznikPo(a, b, e.m);
        const Szeroka n2 = przyjeta(kDrugi) ? m_wpisy[kDrugi].l : licznikPo(c, d, e.m);
        const bool dodaj = m_zadanie.dzialanie == Dzialanie::Dodawanie;
        return e.l == (dodaj ? n1 + n2 : n1 - n2);
    }
    case Krok::Skrocenie1: {
        // Cancelling leaves divisors of the numerator and the denominator;
        // what the first fraction lost more from one than from the other
        // must be cancelled against the second fraction.
        if (!dzieli(e.l, a) || !dzieli(e.m, b))
            return false;
        // The common part g may go freely. What remains has to be found in the other fraction: in
        // 3/4 · 5/7 the entry 1/4 took a 3 from the numerator, 3 does not divide 7, and it is
        // refused.
        const Szeroka ra = a / e.l, cb = b / e.m;
        const Szeroka g = nwd(ra, cb);
        return dzieli(ra / g, d) && dzieli(cb / g, c);
    }
    case Krok::Skrocenie2: {
        if (!dzieli(e.l, c) || !dzieli(e.m, d))
            return false;
        const Szeroka rc = c / e.l, cd = d / e.m;
        if (przyjeta(kPierwszy)) {
            // The whole product must keep its value: what was taken from the
            // numerators equals what was taken from the denominators.
            const Wpis& p = m_wpisy[kPierwszy];
            // Compares ra/cb with cd/rc, which is ra * rc = cb * cd without the products. In 3/4 ·
            // 8/9 after 3/2, the entry 4/9 gives 1/2 against 1/2 and passes.
            return rowne(a / p.l, b / p.m, cd, rc);
        }
        // The first fraction was skipped, so this mirrors its test: the surplus must be
        // cancellable against a and b, which is what lets wypelnienie work the first fraction
        // back.
        const Szeroka g = nwd(rc, cd);
        return dzieli(rc / g, b) && dzieli(cd / g, a);
    }
    case Krok::Iloczyn: {
        const bool mnoz = m_zadanie.dzialanie == Dzialanie::Mnozenie;
        // With both factors accepted, just their own product counts. A product reduced further
        // belongs to the next slot.
        if (mnoz && przyjeta(kDrugi))
            return e == prawy(k);
        if (mnoz && przyjeta(kPierwszy)) {
            const Wpis& p = m_wpisy[kPierwszy];
            if (!dzieli(p.l, e.l) || !dzieli(p.m, e.m))
                return false;
            // The second factor was skipped, so it is recovered by dividing the entry by the
            // first, then put to the same test as in Skrocenie2. For 12/18 after 3/2 that is 4/9.
            const Szeroka x2 = e.l / p.l, y2 = e.m / p.m;
            if (!dzieli(x2, c) || !dzieli(y2, d))
                return false;
            return rowne(a / p.l, b / p.m, d / y2, c / x2);
        }
        // Formed straight from the improper fractions (or, in division, the
        // first and the divisor turned over), cancelled or not: its numerator
        // divides the product of the numerators, its denominator that of the
        // denominators, and the value is right.
        const std::int32_t l2 = mnoz ? c : d, m2 = mnoz ? d : c;
        // In 3/4 · 8/9 this takes 24/36, 12/18, 6/9 and 2/3, which cancelling can reach. It
        // refuses 48/72, equal in value but expanded, as 48 does not divide 24.
        return e.l > 0 && dzieli(e.l, Szeroka(a) * l2) && dzieli(e.m, Szeroka(b) * m2) &&
               rowne(e.l, e.m, m_r, m_q);
    }
    case Krok::Calosci:
    case Krok::SumaCalosci:
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        break; // worked apart (Osobno)
    }
    return false;
}

// ---- the mistakes ----

std::vector<Pomylka> Sprawdzanie::pomylki(int k) const {
    // Gives one typical wrong entry per mistake, built from the state of the chain. pasuje
    // compares against this list, except for the mistakes it tests by a rule of its own.
    if (m_osobno)
        return m_osobno->pomylki(k, {m_wpisy, m_przyjete});
    std::vector<Pomylka> w;
    // A mistake's entry is listed only where it can be typed.
    const auto dodaj = [&w](Blad b, Szeroka l, Szeroka m, Szeroka c = 0) {
        // The check comes before waski narrows the numbers. Note the order of the arguments: the
        // whole part comes last here but first in Wpis.
        if (miesci(l) && miesci(m) && miesci(c))
            w.push_back({b, {waski(c), waski(l), waski(m)}});
    };
    const bool suma = m_zadanie.dzialanie == Dzialanie::Dodawanie;
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2: {
        const Liczba& x = krok(k) == Krok::Niewlasciwy1 ? m_zadanie.x : m_zadanie.y;
        // Without a whole part there is none to misuse; over 1 the whole
        // added is right, and one whole times the numerator is too.
        const Szeroka prawa = Szeroka(x.c) * x.m + x.l;
        // For 2 3/4 the right numerator is 11; this lists 2 + 3 = 5 and the next test 2 * 3 + 4 =
        // 10. Where the wrong rule happens to give the right number, listing it would brand a
        // correct answer a mistake.
        if (x.c >= 1 && Szeroka(x.c) + x.l != prawa)
            dodaj(Blad::CaloscDodana, Szeroka(x.c) + x.l, x.m);
        if (x.c >= 1 && Szeroka(x.c) * x.l + x.m != prawa)
            dodaj(Blad::CaloscRazyLicznik, Szeroka(x.c) * x.l + x.m, x.m);
        break;
    }
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        const bool pierwszy = krok(k) == Krok::Wspolny1;
        const Szeroka l = pierwszy ? a : c, m = pierwszy ? b : d;
        const Szeroka D = ustalonyMianownik() ? ustalonyMianownik() : m_lcm;
        // With equal denominators the sum is twice the denominator, which is itself a common
        // multiple and so no sign of this mistake.
        if (b != d)
            dodaj(Blad::MianownikiDodane, l, Szeroka(b) + d);
        // For 1/4 brought to 12 these are 1/12, the numerator left alone, and 9/12, with the 8
        // that the denominator gained added to the numerator as well.
        if (D != m) { // the denominator has to change for these
            dodaj(Blad::TylkoMianownik, l, D);
            dodaj(Blad::RoznicaDodana, l + D - m, D);
        }
        break;
    }
    case Krok::Polaczony: {
        const Wpis p = kontekst(kPierwszy), q = kontekst(kDrugi);
        // Both fractions stand over p.m, so adding or subtracting the numerators and also adding
        // the denominators doubles it: 3/12 + 2/12 becomes 5/24.
        dodaj(Blad::MianownikiTez, suma ? Szeroka(p.l) + q.l : Szeroka(p.l) - q.l,
              Szeroka(2) * p.m);
        // Tops and bottoms added, typed before the common denominator; with
        // equal denominators that is the same entry as the one before.
        if (suma && !przyjeta(kPierwszy) && b != d)
            dodaj(Blad::GoryIDoly, Szeroka(a) + c, Szeroka(b) + d);
        break;
    }
    case Krok::Iloczyn: {
        if (m_zadanie.dzialanie == Dzialanie::Dzielenie) {
            dodaj(Blad::BezOdwracania, Szeroka(a) * c, Szeroka(b) * d);
            break;
        }
        // Unlike kontekst, this falls back on the uncancelled operands while nothing is cancelled,
        // because those are the numbers the pupil has in view. After the first cancelling alone,
        // prawy supplies the second that goes with it.
        const Wpis p = przyjeta(kPierwszy) ? m_wpisy[kPierwszy] : Wpis{0, a, b};
        const Wpis q = przyjeta(kDrugi)      ? m_wpisy[kDrugi]
                       : przyjeta(kPierwszy) ? prawy(kDrugi)
                                             : Wpis{0, c, d};
        dodaj(Blad::NaKrzyz, Szeroka(p.l) * q.m, Szeroka(p.m) * q.l);
        // The denominator kept as in an addition, 1/5 · 2/5 = 2/5. It takes equal denominators for
        // that slip to make sense.
        if (p.m == q.m)
            dodaj(Blad::MianownikJakWDodawaniu, Szeroka(p.l) * q.l, p.m);
        // Wholes times wholes, fractions times fractions, typed before the
        // improper fractions.
        const Liczba& x = m_zadanie.x;
        const Liczba& y = m_zadanie.y;
        // 2 1/2 · 3 1/4 worked this way is 6 1/8. As an improper fraction that is (2 * 3 * 2 * 4 +
        // 1 * 1) / (2 * 4) = 49/8, while the right product is 65/8.
        if (m_przyjete == 0 && x.c >= 1 && y.c >= 1)
            dodaj(Blad::OsobnoCalosci, Szeroka(x.c) * y.c * x.m * y.m + Szeroka(x.l) * y.l,
                  Szeroka(x.m) * y.m);
        break;
    }
    case Krok::Odwrocony:
        dodaj(Blad::PierwszyOdwrocony, b, a);
        // When c equals d the fraction looks the same turned over, so leaving it alone is the
        // right entry.
        if (c != d)
            dodaj(Blad::NieOdwrocony, c, d);
        break;
    case Krok::Najprostszy:
        // A leftover factor of 2 stands as the sample; pasuje recognises a leftover factor of
        // other sizes too.
        dodaj(Blad::CzynnikZostal, Szeroka(2) * m_r, Szeroka(2) * m_q);
        break;
    case Krok::Calosci:
        dodaj(Blad::ZaDuzoCalosci, m_r % m_q, m_q, Szeroka(m_r / m_q) + 1);
        break;
    case Krok::Skrocenie1:
    case Krok::Skrocenie2:
    case Krok::SumaCalosci:
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        break; // worked apart (Osobno)
    }
    return w;
}

// Whether entry e shows mistake bl. The cases in the switch cover whole families of entries, such
// as one slip made over different denominators; the remaining mistakes are a single entry each and
// are looked up in pomylki.
bool Sprawdzanie::pasuje(Blad bl, int k, const Wpis& e) const {
    if (m_osobno)
        return m_osobno->pasuje(bl, k, e, {m_wpisy, m_przyjete});
    if (krok(k) != Krok::Calosci && (e.c != 0 || e.m <= 0 || e.l < 0))
        return false;
    switch (bl) {
    case Blad::MianownikiDodane:
        // The denominator alone gives this one away, whatever the numerator.
        return Szeroka(b) + d == e.m;
    case Blad::TylkoMianownik:
    case Blad::RoznicaDodana: {
        const bool pierwszy = krok(k) == Krok::Wspolny1;
        const Szeroka l = pierwszy ? a : c, m = pierwszy ? b : d;
        // An unchanged denominator cannot show either slip, and one that is not common is a
        // different error. Testing e.m instead of the least multiple also catches 1/24 for 1/4.
        if (e.m == m || !wspolnyMianownik(e.m))
            return false;
        return bl == Blad::TylkoMianownik ? e.l == l : l + e.m - m == e.l;
    }
    case Blad::MianownikiTez: {
        // The numerators combined over twice a common denominator.
        if (e.m % 2 != 0 || !wspolnyMianownik(e.m / 2))
            return false;
        const std::int32_t D = e.m / 2;
        const Szeroka n1 = przyjeta(kPierwszy) ? m_wpisy[kPierwszy].l : licznikPo(a, b, D);
        const Szeroka n2 = przyjeta(kDrugi) ? m_wpisy[kDrugi].l : licznikPo(c, d, D);
        const bool suma = m_zadanie.dzialanie == Dzialanie::Dodawanie;
        return e.l == (suma ? n1 + n2 : n1 - n2);
    }
    case Blad::CzynnikZostal:
        return rowne(e.l, e.m, m_r, m_q) && nwd(e.l, e.m) > 1;
    case Blad::ZaDuzoCalosci:
        // For 7/4 an entry with 2 wholes gives 2 * 4 = 8, more than 7. The fraction typed beside
        // the wholes plays no part.
        return Szeroka(e.c) * m_q > m_r;
    default:
        break;
    }
    // The mistakes of one entry each.
    for (const Pomylka& p : pomylki(k))
        if (p.blad == bl)
            return p.wpis == e;
    return false;
}

Blad Sprawdzanie::rozpoznaj(int k, const Wpis& e) const {
    // Worked apart, the path's own mistakes already leave out what a copy,
    // a slip or another mistake gives (Osobno::pasuje), and it lists those
    // typed past an empty slot itself.
    if (!m_osobno)
        return wsrod(k, e, prowadzace(k));
    // Just the neutral verdict is refined to TylkoSkrocony; a mistake that was recognised keeps
    // its own message.
    const Blad b = wsrod(k, e, {});
    const bool skrocony = b == Blad::Neutralny && m_osobno->tylkoSkrocony(k, e);
    return skrocony ? Blad::TylkoSkrocony : b;
}

// ---- accepting, showing and counting ----

// Slot j's entry when e is accepted at k > j with j still empty: the choice
// the pupil made at k decides the common denominator or the cancelling.
Wpis Sprawdzanie::wypelnienie(int j, int k, const Wpis& e) const {
    // Slots are filled in ascending order, and e has already passed the check for slot k. The
    // divisions below rely on both.
    if (m_osobno)
        return m_osobno->wypelnienie(j, k, e, {m_wpisy, m_przyjete});
    const Krok kj = krok(j), kk = krok(k);
    if (dodawanie(m_zadanie.dzialanie)) {
        // The denominator typed at k is carried back: 10/24 typed for 1/4 + 1/6 fills in 6/24 here
        // and 4/24 for the second.
        if (kj == Krok::Wspolny1 && (kk == Krok::Wspolny2 || kk == Krok::Polaczony))
            return {0, waski(licznikPo(a, b, e.m)), e.m};
        if (kj == Krok::Wspolny2 && kk == Krok::Polaczony)
            return {0, waski(licznikPo(c, d, e.m)), e.m};
    } else if (m_zadanie.dzialanie == Dzialanie::Mnozenie) {
        if (kj == Krok::Skrocenie1 && kk == Krok::Skrocenie2) {
            // Works the first fraction back from the second. In 3/4 · 8/9 with 2/3 typed, 8 lost a
            // 4 and 9 lost a 3, so 3 and 4 must lose 3 and 4 in turn: 1/1.
            const Szeroka rc = c / e.l, cd = d / e.m;
            const Szeroka g = nwd(rc, cd);
            return {0, waski(a / (cd / g)), waski(b / (rc / g))};
        }
        // Splits a product into factors, the first taking what it shares with the entry. For 3/4 ·
        // 8/9 = 12/18 that is gcd(12, 3) = 3 over gcd(18, 4) = 2.
        if (kj == Krok::Skrocenie1 && kk == Krok::Iloczyn)
            return {0, waski(nwd(e.l, a)), waski(nwd(e.m, b))};
        // Reads the first factor, which przyjmij has stored just before: 12/18 divided by 3/2
        // leaves 4/9.
        if (kj == Krok::Skrocenie2 && kk == Krok::Iloczyn)
            return {0, e.l / m_wpisy[kPierwszy].l, e.m / m_wpisy[kPierwszy].m};
    }
    return prawy(j);
}

// Takes e into slot k, filling the empty slots before it. Call it with k at or past m_przyjete,
// because the count is set to k + 1 whatever it was.
void Sprawdzanie::przyjmij(int k, const Wpis& e) {
    for (int j = m_przyjete; j < k; ++j) {
        // m_przyjete has to grow inside the loop: filling the next slot asks which earlier ones
        // are accepted and reads their entries.
        m_wpisy[j] = wypelnienie(j, k, e);
        // Wrong tries were counted on the slot where they were typed. This mark passes them on to
        // the slots filled on the way, so that pierwszymRazem does not credit those.
        m_stan[j].poBledzie = m_bledyOdPrzyjecia > 0;
        m_przyjete = j + 1;
    }
    m_wpisy[k] = e;
    m_przyjete = k + 1;
    m_bledyOdPrzyjecia = 0;
}

// Judges an entry, records the try and returns the verdict with its message. The chain advances on
// Blad::Brak alone; other verdicts leave the accepted entries as they are.
Odpowiedz Sprawdzanie::sprawdz(int k, const Wpis& e) {
    const Blad bl = rozpoznaj(k, e);
    // These two are kept apart from real mistakes: zBledem does not see them, yet the slot no
    // longer counts as solved at the first try.
    if (bl == Blad::NieDokonczone || bl == Blad::TylkoSkrocony) {
        ++m_stan[k].niedokonczone;
        ++m_bledyOdPrzyjecia;
        const QString tekst = tekstBledu(bl, krok(k), m_zadanie.dzialanie);
        // Just the NieDokonczone text has a place for the entry; calling arg() on a text without
        // one makes Qt print a warning.
        return {bl, bl == Blad::NieDokonczone ? tekst.arg(n(e.l) + u'/' + n(e.m)) : tekst};
    }
    if (bl != Blad::Brak) {
        ++m_stan[k].bledy;
        ++m_bledyOdPrzyjecia;
        return {bl, tekstBledu(bl, krok(k), m_zadanie.dzialanie)};
    }
    const Krok kr = krok(k);
    // Has to be settled before przyjmij. Accepting the second fraction or the sum also fills the
    // first, and ustalonyMianownik would then report a denominator already fixed.
    const bool wybralMianownik =
        m_osobno ? m_osobno->wybieraMianownik(k, {m_wpisy, m_przyjete})
                 : kr == Krok::Wspolny1 || ((kr == Krok::Wspolny2 || kr == Krok::Polaczony) &&
                                            ustalonyMianownik() == 0);
    const bool skrocil = skroconyOperand(k, e);
    przyjmij(k, e);
    if (skrocil) {
        poSkroceniu(k, e);
        return {bl, t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze! Najpierw skróciłeś."))};
    }
    // A larger common denominator is accepted, but the praise names the least one: after 24 for
    // 1/4 and 1/6 it mentions 12.
    if (wybralMianownik && e.m != 0 && e.m != m_lcm)
        return {bl,
                t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze! Najmniejszy wspólny mianownik to %1."))
                    .arg(m_lcm)};
    return {bl, t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze!"))};
}

// Fills the empty slots up to and including k with right entries and returns their explanations
// joined by spaces. If k is already accepted, nothing changes and the text is empty.
QString Sprawdzanie::pokaz(int k) {
    QStringList why;
    for (int j = m_przyjete; j <= k; ++j) {
        // Worked out afresh in each round, because accepting the previous slot may change what is
        // right for this one.
        const Wpis e = prawy(j);
        why << dlaczego(j, e);
        m_stan[j].pokazany = true;
        przyjmij(j, e);
    }
    return why.join(u' ');
}

// Gives the first n slots as part of the exercise. The dany mark keeps them out of pierwszymRazem
// and out of the total in podsumowanie; n may exceed the length of the chain.
void Sprawdzanie::wypelnij(int n) {
    for (int j = m_przyjete; j < n && j < liczba(); ++j) {
        przyjmij(j, prawy(j));
        m_stan[j].dany = true;
    }
}

// A slot the pupil jumped over also counts, provided that no wrong try came between the last
// acceptance and the jump.
int Sprawdzanie::pierwszymRazem() const {
    int ile = 0;
    for (int j = 0; j < m_przyjete; ++j)
        ile += !m_stan[j].dany && !m_stan[j].pokazany && m_stan[j].bledy == 0 &&
               m_stan[j].niedokonczone == 0 && !m_stan[j].poBledzie;
    return ile;
}

int Sprawdzanie::pokazane() const {
    int ile = 0;
    for (int j = 0; j < liczba(); ++j)
        ile += m_stan[j].pokazany;
    return ile;
}

int Sprawdzanie::dane() const {
    int ile = 0;
    for (int j = 0; j < liczba(); ++j)
        ile += m_stan[j].dany;
    return ile;
}

// Goes through the whole chain, not just the accepted part, so a slot that was tried wrongly and
// is still empty is included.
int Sprawdzanie::zBledem() const {
    int ile = 0;
    for (int j = 0; j < liczba(); ++j)
        ile += m_stan[j].bledy > 0;
    return ile;
}

// ---- the pupil's lines ----

QString Sprawdzanie::dlaczego(int k, const Wpis& e) const {
    if (m_osobno)
        return m_osobno->dlaczego(k, e, {m_wpisy, m_przyjete});
    const auto u = [](std::int32_t l, std::int32_t m) { return n(l) + u'/' + n(m); };
    switch (krok(k)) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2: {
        const Liczba& x = krok(k) == Krok::Niewlasciwy1 ? m_zadanie.x : m_zadanie.y;
        if (x.c == 0)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "Nie ma całości, więc %1 zostaje."))
                .arg(u(e.l, e.m));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1·%2 + %3 = %4, więc %5"))
            .arg(n(x.c), n(x.m), n(x.l), n(e.l), u(e.l, e.m));
    }
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        const bool pierwszy = krok(k) == Krok::Wspolny1;
        const std::int32_t l = pierwszy ? a : c, m = pierwszy ? b : d;
        // e.m is a multiple of m, so the quotient is exact. For 1/4 over 12 the line reads "12 : 4
        // = 3, więc 1·3 / 4·3".
        const std::int32_t razy = divChecked(e.m, m);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 : %2 = %3, więc %4·%3 / %2·%3"))
            .arg(n(e.m), n(m), n(razy), n(l));
    }
    case Krok::Polaczony: {
        const Wpis p = kontekst(kPierwszy), q = kontekst(kDrugi);
        const QString zrodlo =
            m_zadanie.dzialanie == Dzialanie::Dodawanie
                ? t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 + %2 = %3, mianownik %4 zostaje."))
                : t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 − %2 = %3, mianownik %4 zostaje."));
        return zrodlo.arg(n(p.l), n(q.l), n(e.l), n(e.m));
    }
    case Krok::Skrocenie1:
    case Krok::Skrocenie2: {
        const bool pierwszy = krok(k) == Krok::Skrocenie1;
        const std::int32_t l = pierwszy ? a : c, m = pierwszy ? b : d;
        // The factors that were cancelled. When both are 1 the fraction is unchanged, and a line
        // about dividing by 1 would explain nothing.
        const std::int32_t fl = divChecked(l, e.l), fm = divChecked(m, e.m);
        if (fl == 1 && fm == 1)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "Tu nic się nie skraca, więc %1 zostaje."))
                .arg(u(l, m));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 : %2 = %3 i %4 : %5 = %6"))
            .arg(n(l), n(fl), n(e.l), n(m), n(fm), n(e.m));
    }
    case Krok::Odwrocony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Dzielnik %1 odwrócony to %2."))
            .arg(u(c, d), u(d, c));
    case Krok::Iloczyn: {
        const bool dzielenie = m_zadanie.dzialanie == Dzialanie::Dzielenie;
        const Wpis p = dzielenie ? Wpis{0, a, b} : kontekst(kPierwszy);
        // In division the second factor is the divisor turned over at index 2; in multiplication
        // it is the second fraction at index 3.
        const Wpis q = kontekst(dzielenie ? kOdwrocony : kDrugi);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1·%2 = %3 i %4·%5 = %6"))
            .arg(n(p.l), n(q.l), n(e.l), n(p.m), n(q.m), n(e.m));
    }
    case Krok::Najprostszy: {
        // In a reduction this is slot 0 and has none before it, so the given fraction is used.
        // Elsewhere the preceding slot counts as the pupil left it: from 10/24 the shared factor
        // is 2 and the line ends in 5/12.
        const Wpis zrodlo = k == 0 ? Wpis{0, a, b} : kontekst(k - 1);
        const std::int32_t g = waski(nwd(zrodlo.l, zrodlo.m));
        if (g == 1)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 już się nie skraca."))
                .arg(u(zrodlo.l, zrodlo.m));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 i %2 dzielą się przez %3, więc %4"))
            .arg(n(zrodlo.l), n(zrodlo.m), n(g), u(e.l, e.m));
    }
    case Krok::Calosci:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 : %2 = %3 reszty %4"))
            .arg(n(m_r), n(m_q), n(e.c), n(modChecked(m_r, m_q)));
    case Krok::SumaCalosci:
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        break; // worked apart (Osobno)
    }
    return {};
}

// A recognised mistake returns its text from the first switch, whatever the step. The neutral
// verdict falls through to the second switch, which gives a hint for the step in hand.
QString tekstBledu(Blad b, Krok k, Dzialanie d) {
    switch (b) {
    case Blad::Brak:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobrze!"));
    case Blad::CaloscDodana:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Całości mnożymy przez mianownik, a nie dodajemy do licznika."));
    case Blad::CaloscRazyLicznik:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Całości mnożymy przez mianownik, a nie przez licznik."));
    case Blad::MianownikiDodane:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba."));
    case Blad::TylkoMianownik:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Licznik też trzeba pomnożyć, tak jak mianownik."));
    case Blad::RoznicaDodana:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Licznik mnożymy, a nie dodajemy do niego."));
    case Blad::MianownikiTez:
        return d == Dzialanie::Dodawanie
                   ? t(QT_TRANSLATE_NOOP("Cwiczenia",
                                         "Mianownik zostaje ten sam. Dodajemy tylko liczniki."))
                   : t(QT_TRANSLATE_NOOP("Cwiczenia",
                                         "Mianownik zostaje ten sam. Odejmujemy tylko liczniki."));
    case Blad::GoryIDoly:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Mianowników nie dodajemy. Najpierw wspólny mianownik."));
    case Blad::NaKrzyz:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Licznik mnożymy przez licznik, a mianownik przez mianownik."));
    case Blad::MianownikJakWDodawaniu:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "W mnożeniu mianowniki też mnożymy."));
    case Blad::PierwszyOdwrocony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Odwracamy drugi ułamek, a nie pierwszy."));
    case Blad::BezOdwracania:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Najpierw odwróć drugi ułamek, potem mnóż."));
    case Blad::CzynnikZostal:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Dobra wartość, ale da się jeszcze skrócić."));
    case Blad::ZaDuzoCalosci:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Za dużo całości."));
    case Blad::ZaDuza:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Ta liczba jest za duża na to zadanie."));
    case Blad::NieOdwrocony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Odwróć drugi ułamek: zamień jego licznik z mianownikiem."));
    case Blad::OsobnoCalosci:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Nie mnóż osobno całości i ułamków. Najpierw ułamki niewłaściwe."));
    case Blad::PrzeniesienieZgubione:
    case Blad::PozyczkaBezUlamka:
    case Blad::PozyczkaJedynka:
    case Blad::PozyczkaDziesiec:
    case Blad::MniejszyOdWiekszego:
    // This text comes back with its placeholder still open; sprawdz puts the typed fraction in.
    case Blad::NieDokonczone:
    case Blad::TylkoSkrocony:
        return tekstOsobno(b);
    case Blad::PotwierdzoneCalosci:
    case Blad::PotwierdzoneSkrocenie:
    case Blad::PotwierdzoneWylaczenie:
        return tekstPotwierdzenia(b);
    case Blad::Neutralny:
        break;
    }
    switch (k) {
    case Krok::Niewlasciwy1:
    case Krok::Niewlasciwy2:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Jeszcze nie. Całości razy mianownik, potem dodaj licznik."));
    case Krok::Wspolny1:
    case Krok::Wspolny2:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki."));
    case Krok::Polaczony:
        return d == Dzialanie::Dodawanie
                   ? t(QT_TRANSLATE_NOOP("Cwiczenia",
                                         "Jeszcze nie. Dodaj liczniki, mianownik zostaje."))
                   : t(QT_TRANSLATE_NOOP("Cwiczenia",
                                         "Jeszcze nie. Odejmij liczniki, mianownik zostaje."));
    case Krok::Skrocenie1:
    case Krok::Skrocenie2:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Jeszcze nie. Licznik i mianownik dziel przez ten sam dzielnik."));
    case Krok::Odwrocony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Jeszcze nie. Zamień licznik z mianownikiem drugiego ułamka."));
    case Krok::Iloczyn:
        return t(
            QT_TRANSLATE_NOOP("Cwiczenia", "Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki."));
    case Krok::Najprostszy:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Jeszcze nie. Podziel licznik i mianownik przez ten sam dzielnik."));
    case Krok::Calosci:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia",
            "Jeszcze nie. Podziel licznik przez mianownik: reszta zostaje w liczniku."));
    case Krok::SumaCalosci:
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        return neutralnyOsobno(k);
    }
    return {};
}

QString podsumowanie(const Sprawdzanie& s) {
    return t(QT_TRANSLATE_NOOP("Cwiczenia",
                               "Kroki: %1, za pierwszym razem: %2, podpowiedzi: %3, pokazane: %4."))
        .arg(s.liczba() - s.dane())
        .arg(s.pierwszymRazem())
        .arg(s.podpowiedzi())
        .arg(s.pokazane());
}

} // namespace cwiczenia
