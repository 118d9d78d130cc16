// SPDX-License-Identifier: GPL-3.0-or-later
#include "Osobno.h"

#include "Teksty.h"
#include "rachunek/Obliczenie.h"

#include <algorithm>

namespace cwiczenia {

using dokladnie::dzieli;
using dokladnie::miesci;
using dokladnie::najprostszy;
using dokladnie::nwd;
using dokladnie::rowne;
using dokladnie::waski;

namespace {

using Szeroka = dokladnie::Szeroka;

// The cast to qint64 is exact for numbers that fit 64 bits; a wider Szeroka would lose its upper
// bits here.
QString n(Szeroka v) {
    return QString::number(qint64(v));
}

QString ulamek(Szeroka l, Szeroka m) {
    return n(l) + u'/' + n(m);
}

// "2 5/4", "3" for a whole number alone, "7/12" for a fraction alone.
QString mieszana(const Wpis& e) {
    if (e.m == 0 || e.l == 0)
        return n(e.c);
    return e.c == 0 ? ulamek(e.l, e.m) : n(e.c) + u' ' + ulamek(e.l, e.m);
}

// The sizes: the least common denominator of the fraction parts and the
// largest taken, and the largest number of any slot.
struct Rozmiary {
    // L is the least common denominator, D the largest multiple of L a pupil may choose, granica
    // the bound on any number in an entry.
    Szeroka L, D, granica;
};

// Both denominators must be above 0, since the code divides by their greatest common divisor and
// by L.
Rozmiary rozmiary(const Zadanie& z) {
    const Szeroka b = z.x.m, d = z.y.m;
    // Dividing before multiplying gives the least common multiple: for 4 and 6, 4 / 2 * 6 = 12.
    const Szeroka L = b / nwd(b, d) * d;
    // Integer division by L and multiplication back rounds the larger of the two bounds down to a
    // multiple of L. With L = 12 and a bound of 100 that is 96. As b * d is itself a multiple of
    // L, D is never below b * d.
    const Szeroka D = std::max(b * d, Szeroka{kRozmiarUcznia}) / L * L;
    // Twice D leaves room for the sum of two proper fractions over D, and for a numerator that has
    // a borrowed whole added. The 1 beside the wholes is the carry.
    return {L, D, std::max({Szeroka{kRozmiarUcznia}, 2 * D, Szeroka(z.x.c) + z.y.c + 1})};
}

} // namespace

// Where this is false the constructor throws EIntOverflow, so a caller can ask here first. D needs
// no test of its own, since granica is at least 2 * D.
bool Osobno::miesciSie(const Zadanie& z) {
    return miesci(rozmiary(z).granica);
}

// Builds the slots in the order of the core's steps and keeps the numbers the judgements need
// later. The sizes are narrowed first, so an exercise too large for 32 bits throws before the
// chain is worked.
Osobno::Osobno(const Zadanie& z) : m_suma(z.dzialanie == Dzialanie::Dodawanie) {
    const Rozmiary r = rozmiary(z);
    m_granica = waski(r.granica);
    m_mianownikDo = waski(r.D);
    xc = z.x.c;
    xl = z.x.l;
    xm = z.x.m;
    yc = z.y.c;
    yl = z.y.l;
    ym = z.y.m;
    // The denominators in lowest terms, 2 for 2/4. They decide which common denominators are
    // accepted, so a pupil may reduce a part before widening it. A zero numerator gives 1, which
    // divides everything.
    xq = xm / nwd(xl, xm);
    yq = ym / nwd(yl, ym);
    // The right chain on the least common denominator is the core's; its
    // numbers are within the sizes just checked.
    const rachunek::Obliczenie o = rachunek::oblicz(
        z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m}, rachunek::Metoda::CalosciOsobno);
    if (o.blad)
        o.blad->zglos();
    using R = rachunek::RodzajKroku;
    // The position at which a step is added is its slot number k, used by every method below.
    const auto dodaj = [this](Krok k) { m_kratki.krok[m_kratki.liczba++] = k; };
    for (const rachunek::Krok& k : o.kroki) {
        switch (k.rodzaj) {
        case R::SumaCalosci:
            dodaj(Krok::SumaCalosci);
            break;
        // One step of the core becomes two slots, one for each fraction, and its denominator is
        // the default while the pupil has settled none.
        case R::WspolnyMianownik:
            m_lcm = k.wynik.Mianownik;
            dodaj(Krok::Wspolny1);
            dodaj(Krok::Wspolny2);
            break;
        case R::Suma:
            dodaj(Krok::Polaczony);
            break;
        case R::Przeniesienie:
            m_przeniesienie = true;
            dodaj(Krok::Przeniesienie);
            break;
        case R::Pozyczka:
            m_pozyczka = true;
            dodaj(Krok::Pozyczka);
            break;
        case R::RoznicaOsobno:
            dodaj(Krok::RoznicaOsobno);
            break;
        // The result's whole, numerator and denominator are kept apart from the slots, because the
        // last slot is judged against exactly these and the difference takes its whole from m_W.
        case R::WynikMieszany:
            m_W = k.wynik.Calosc;
            m_r = k.wynik.Licznik;
            m_q = k.wynik.Mianownik;
            dodaj(Krok::WynikMieszany);
            break;
        default:
            break;
        }
    }
}

// The slot number of a step, or -1 where this exercise's chain has no such step, such as a carry
// when the fractions add up to less than a whole.
int Osobno::gdzie(Krok k) const {
    for (int j = 0; j < m_kratki.liczba; ++j)
        if (m_kratki.krok[j] == k)
            return j;
    return -1;
}

// The denominator settled by an accepted first widened fraction, or 0 while it is still open. Once
// settled, the other slots are worked and judged over it.
std::int32_t Osobno::ustalony(const Stan& s) const {
    const int w1 = gdzie(Krok::Wspolny1);
    return s.przyjeta(w1) ? s.wpisy[w1].m : 0;
}

// m must be above 0, which callers test first, as 0 would pass for divisible by anything.
bool Osobno::wspolny(Szeroka m, const Stan& s) const {
    // A common denominator of the fraction parts reduced first is one too
    // (6 for 2/4 and 1/6): the lowest terms' denominators divide every other.
    const std::int32_t u = ustalony(s);
    // With 2/4 and 1/6 the lowest denominators are 2 and 6, so 6, 12 and 18 all pass while nothing
    // is settled, and 4 does not. After 12 has been accepted only 12 passes.
    return u != 0 ? m == u : dzieli(xq, m) && dzieli(yq, m);
}

// Whether the entry's denominator fails to be a multiple of both denominators as given, at a slot
// where it may still be chosen. For 2/4 and 1/6 that holds for 6, but not for 12. It does not test
// whether the entry is right.
bool Osobno::skrocony(int k, const Wpis& e, const Stan& s) const {
    return wybieraMianownik(k, s) && e.m > 0 && !(dzieli(xm, e.m) && dzieli(ym, e.m));
}

// Whether a widening slot holds its own fraction with the same value over a smaller denominator,
// as 1/2 for 2/4: 1 * 4 = 2 * 2. Whether that denominator is common to both fractions is not asked
// here.
bool Osobno::tylkoSkrocony(int k, const Wpis& e) const {
    const Krok kr = m_kratki.krok[k];
    if (kr != Krok::Wspolny1 && kr != Krok::Wspolny2)
        return false;
    const Szeroka l = kr == Krok::Wspolny1 ? xl : yl, m = kr == Krok::Wspolny1 ? xm : ym;
    return e.c == 0 && e.l > 0 && e.m > 0 && e.m < m && Szeroka(e.l) * m == l * e.m;
}

// The right entry of slot k over the denominator D, which must be a multiple of xq and of yq. For
// 1 3/4 + 2 5/6 over 12 the slots give 3, 9/12, 10/12, 19/12 and, after the carry, 4 7/12.
Wpis Osobno::prawyPrzy(int k, Szeroka D) const {
    // D may be a common denominator of the parts reduced: the value over it.
    const Szeroka n1 = xl * D / xm, n2 = yl * D / ym;
    // A fraction part of zero is dropped with its denominator, so a whole result is written as 3
    // and not as 3 0/12.
    const auto mieszany = [D](Szeroka c, Szeroka l) {
        return l == 0 ? Wpis{waski(c), 0, 0} : Wpis{waski(c), waski(l), waski(D)};
    };
    switch (m_kratki.krok[k]) {
    case Krok::SumaCalosci:
        return {waski(xc + yc), 0, 0};
    case Krok::Wspolny1:
        return {0, waski(n1), waski(D)};
    case Krok::Wspolny2:
        return {0, waski(n2), waski(D)};
    case Krok::Polaczony:
        return {0, waski(n1 + n2), waski(D)};
    case Krok::Przeniesienie:
        return mieszany(xc + yc + 1, n1 + n2 - D);
    case Krok::Pozyczka:
        // The borrowed whole enters the numerator as D parts: 3 1/4 over 12 is 3 3/12 and becomes
        // 2 15/12.
        return {waski(xc - 1), waski(n1 + D), waski(D)};
    case Krok::RoznicaOsobno:
        // m_W already has the borrowed whole taken off, so only the numerator depends on the
        // borrow. For 3 1/4 − 1 5/6 it is 15 - 10 = 5, giving 1 5/12.
        return mieszany(m_W, (m_pozyczka ? n1 + D : n1) - n2);
    case Krok::WynikMieszany:
        // The final result does not depend on D: whatever denominator the pupil chose, the lowest
        // terms are the same.
        return m_r == 0 ? Wpis{waski(m_W), 0, 0} : Wpis{waski(m_W), waski(m_r), waski(m_q)};
    default:
        break;
    }
    return {};
}

Wpis Osobno::prawy(int k, const Stan& s) const {
    const std::int32_t u = ustalony(s);
    return prawyPrzy(k, u != 0 ? u : m_lcm);
}

// What a later slot builds on: the pupil's accepted entry, or the right one where slot j is still
// open. Mistakes and hints therefore show the numbers the pupil has in front of them.
Wpis Osobno::kontekst(int j, const Stan& s) const {
    return s.przyjeta(j) ? s.wpisy[j] : prawy(j, s);
}

// Judges by value, so any permitted common denominator is accepted, not just the least. Fractions
// are compared by cross products, which avoids the loss of an integer division.
bool Osobno::poprawny(int k, const Wpis& e, const Stan& s) const {
    // A fraction part of value u/v over a common denominator, or none at all
    // where the value is 0.
    const auto czesc = [&](Szeroka u, Szeroka v) {
        // A fraction part of zero may be left out or written as 0 over a common denominator, so
        // both 3 and 3 0/12 pass.
        if (u == 0)
            return e.l == 0 && (e.m == 0 || (e.m > 0 && wspolny(e.m, s)));
        return e.m > 0 && wspolny(e.m, s) && Szeroka(e.l) * v == u * e.m;
    };
    const bool ulamek = e.c == 0 && e.m > 0 && wspolny(e.m, s);
    switch (m_kratki.krok[k]) {
    case Krok::SumaCalosci:
        return e == Wpis{waski(xc + yc), 0, 0};
    case Krok::Wspolny1:
        return ulamek && Szeroka(e.l) * xm == xl * e.m;
    case Krok::Wspolny2:
        return ulamek && Szeroka(e.l) * ym == yl * e.m;
    case Krok::Polaczony:
        // For 3/4 + 5/6 the value is (3 * 6 + 5 * 4) / 24 = 38/24, and 19/12 passes because 19 * 4
        // * 6 and 38 * 12 are both 456.
        return ulamek && Szeroka(e.l) * xm * ym == (xl * ym + yl * xm) * e.m;
    case Krok::Przeniesienie:
        // Subtracting xm * ym takes one whole from the sum: 38/24 leaves 14/24, which 7/12
        // matches.
        return e.c == xc + yc + 1 && czesc(xl * ym + yl * xm - xm * ym, xm * ym);
    case Krok::Pozyczka:
        return e.c == xc - 1 && e.m > 0 && wspolny(e.m, s) && Szeroka(e.l) * xm == (xl + xm) * e.m;
    case Krok::RoznicaOsobno:
        return e.c == m_W && czesc((m_pozyczka ? xl + xm : xl) * ym - yl * xm, xm * ym);
    case Krok::WynikMieszany:
        if (e.c != m_W)
            return false;
        // Equal value is not enough in the last slot: it must be in lowest terms. A whole result
        // may also be written over 1, as 3 0/1.
        return m_r == 0 ? e.l == 0 && (e.m == 0 || e.m == 1) : e.l == m_r && e.m == m_q;
    default:
        break;
    }
    return false;
}

// Whether an entry is small enough to work with. The denominator has the tighter limit because
// other slots may be worked over it, with numerators up to about twice its size; the last slot's
// denominator is never used that way.
bool Osobno::wGranicy(int k, const Wpis& e) const {
    const Szeroka g = m_granica;
    const auto w = [g](Szeroka v) { return -g <= v && v <= g; };
    if (!w(e.c) || !w(e.l) || !w(e.m))
        return false;
    return m_kratki.krok[k] == Krok::WynikMieszany || e.m <= m_mianownikDo;
}

// The entries that the known mistakes would produce at slot k, worked from the accepted entries
// before it. The list holds one example for each mistake; pasuje accepts further forms of some of
// them.
std::vector<Pomylka> Osobno::pomylki(int k, const Stan& s) const {
    std::vector<Pomylka> w;
    const auto dodaj = [&w](Blad b, Szeroka c, Szeroka l, Szeroka m) {
        // A mistake whose numbers do not fit 32 bits is left out instead of letting waski throw,
        // so a large exercise just has a shorter list.
        if (miesci(c) && miesci(l) && miesci(m))
            w.push_back({b, {waski(c), waski(l), waski(m)}});
    };
    const int w1 = gdzie(Krok::Wspolny1), w2 = gdzie(Krok::Wspolny2);
    const int pol = gdzie(Krok::Polaczony), prz = gdzie(Krok::Przeniesienie),
              poz = gdzie(Krok::Pozyczka);
    const std::int32_t u = ustalony(s);
    const Szeroka D = u != 0 ? u : m_lcm;
    // The fractions' sum less the carried whole, and the smaller fraction
    // taken from the larger, as they stand before the slot.
    const auto zgubione = [&](bool skroc) {
        const Wpis p = kontekst(pol, s);
        auto [l, m] = std::pair<Szeroka, Szeroka>{Szeroka(p.l) - p.m, p.m};
        if (skroc)
            std::tie(l, m) = najprostszy(l, m);
        dodaj(Blad::PrzeniesienieZgubione, xc + yc, l, m);
    };
    // For 3 1/4 − 1 5/6 this takes 3/12 from 10/12 and 1 from 3, giving 2 7/12 instead of 1 5/12.
    const auto odwrotnie = [&](bool skroc) {
        const Wpis p = kontekst(w1, s), q = kontekst(w2, s);
        auto [l, m] = std::pair<Szeroka, Szeroka>{Szeroka(q.l) - p.l, p.m};
        if (skroc)
            std::tie(l, m) = najprostszy(l, m);
        dodaj(Blad::MniejszyOdWiekszego, xc - yc, l, m);
    };
    switch (m_kratki.krok[k]) {
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        const bool pierwszy = m_kratki.krok[k] == Krok::Wspolny1;
        const Szeroka l = pierwszy ? xl : yl, m = pierwszy ? xm : ym;
        if (xm != ym)
            dodaj(Blad::MianownikiDodane, 0, l, xm + ym);
        // For 3/4 over 12 the entries are 3/12, with the numerator left alone, and 11/12, with the
        // difference 12 - 4 added to it. Over a denominator that is no multiple of m, such as 6
        // for 2/4, neither is listed.
        if (D != m && D % m == 0) { // over D the part changes by a factor
            dodaj(Blad::TylkoMianownik, 0, l, D);
            dodaj(Blad::RoznicaDodana, 0, l + D - m, D);
        }
        break;
    }
    case Krok::Polaczony: {
        const Wpis p = kontekst(w1, s), q = kontekst(w2, s);
        // Adding the denominators as well turns 9/12 + 10/12 into 19/24.
        dodaj(Blad::MianownikiTez, 0, Szeroka(p.l) + q.l, Szeroka(2) * p.m);
        break;
    }
    case Krok::Przeniesienie: {
        const Wpis p = kontekst(pol, s);
        zgubione(false);
        dodaj(Blad::NieDokonczone, xc + yc, p.l, p.m);
        break;
    }
    case Krok::Pozyczka: {
        const Wpis p = kontekst(w1, s);
        // For 3 1/4 over 12 these three are 2 3/12, 2 4/12 and 2 13/12, where the right entry is 2
        // 15/12.
        dodaj(Blad::PozyczkaBezUlamka, xc - 1, p.l, p.m);
        dodaj(Blad::PozyczkaJedynka, xc - 1, Szeroka(p.l) + 1, p.m);
        dodaj(Blad::PozyczkaDziesiec, xc - 1, Szeroka(p.l) + 10, p.m);
        break;
    }
    case Krok::RoznicaOsobno:
        // Subtracting the wrong way round is listed only while the borrow slot is open; after an
        // accepted borrow the first numerator is large enough.
        if (m_pozyczka && !s.przyjeta(poz))
            odwrotnie(false);
        break;
    case Krok::WynikMieszany:
        if (m_r != 0)
            dodaj(Blad::CzynnikZostal, m_W, 2 * m_r, 2 * m_q);
        // Typed past an empty carry or borrow.
        if (m_przeniesienie && !s.przyjeta(prz)) {
            zgubione(true);
            const Wpis p = kontekst(pol, s);
            dodaj(Blad::NieDokonczone, xc + yc, p.l, p.m);
        }
        if (m_pozyczka && !s.przyjeta(poz))
            odwrotnie(true);
        break;
    default:
        break;
    }
    return w;
}

// Whether the entry only repeats something already in the exercise: an operand, its fraction part,
// another slot's entry, or this slot's right fraction turned upside down. pasuje does not name a
// mistake for such an entry, with two exceptions.
bool Osobno::kopia(int k, const Wpis& e, const Stan& s) const {
    const Wpis operandy[] = {{waski(xc), waski(xl), waski(xm)},
                             {0, waski(xl), waski(xm)},
                             {waski(yc), waski(yl), waski(ym)},
                             {0, waski(yl), waski(ym)}};
    for (const Wpis& o : operandy)
        if (e == o)
            return true;
    if (k > 0 && e == kontekst(k - 1, s))
        return true;
    for (int j = 0; j < m_kratki.liczba; ++j)
        if (j != k && e == kontekst(j, s))
            return true;
    const Wpis t = prawy(k, s);
    return t.m != 0 && e == Wpis{t.c, t.m, t.l};
}

// Whether entry e at slot k shows mistake bl. The four mistakes with a case here are judged by
// rule, so they hold for any factor or denominator; the rest must equal an entry listed by
// pomylki.
bool Osobno::pasuje(Blad bl, int k, const Wpis& e, const Stan& s) const {
    if (e.m <= 0 || e.l < 0)
        return false;
    // Not finished and left unreduced are what the slot's copy gives.
    if (bl != Blad::NieDokonczone && bl != Blad::CzynnikZostal && kopia(k, e, s))
        return false;
    switch (bl) {
    case Blad::CzynnikZostal:
        // Any common factor counts: 4 21/36 has the value of 4 7/12 and can still be divided by 3.
        return e.c == m_W && m_r != 0 && rowne(e.l, e.m, m_r, m_q) && nwd(e.l, e.m) > 1;
    case Blad::NieDokonczone:
        // The fractions' sum beside the wholes, a whole or more still in it.
        return e.c == xc + yc && e.l >= e.m && Szeroka(e.l) * xm * ym == (xl * ym + yl * xm) * e.m;
    case Blad::TylkoMianownik:
    case Blad::RoznicaDodana: {
        // For these two mistakes k must be a widening slot, as every slot but the first widened
        // one is taken for the second.
        const bool pierwszy = m_kratki.krok[k] == Krok::Wspolny1;
        const Szeroka l = pierwszy ? xl : yl, m = pierwszy ? xm : ym;
        if (e.c != 0 || e.m == m || !dzieli(m, e.m) || !wspolny(e.m, s))
            return false;
        // Over 24, the fraction 3/4 gives 3/24 for the first mistake and 3 + 24 - 4 = 23, so
        // 23/24, for the second.
        return bl == Blad::TylkoMianownik ? e.l == l : l + e.m - m == e.l;
    }
    default:
        break;
    }
    for (const Pomylka& p : pomylki(k, s))
        if (p.blad == bl && p.wpis == e)
            return true;
    return false;
}

// The entry to put in the skipped slot j when the pupil typed e at the later slot k. If 38/24 is
// typed as the sum, the slots before it are filled as 18/24 and 20/24, so the column agrees with
// the pupil's own denominator.
Wpis Osobno::wypelnienie(int j, int k, const Wpis& e, const Stan& s) const {
    const std::int32_t u = ustalony(s);
    if (u != 0)
        return prawyPrzy(j, u);
    // The common denominator the later entry chose, where it shows one.
    const bool zMianownikiem =
        m_kratki.krok[k] != Krok::WynikMieszany && m_kratki.krok[k] != Krok::SumaCalosci;
    if (zMianownikiem && e.m > 0 && wspolny(e.m, s))
        return prawyPrzy(j, e.m);
    return prawyPrzy(j, m_lcm);
}

// Whether an entry at slot k may still choose the common denominator: none is settled yet and the
// slot has a fraction over it.
bool Osobno::wybieraMianownik(int k, const Stan& s) const {
    const Krok kr = m_kratki.krok[k];
    return ustalony(s) == 0 && kr != Krok::SumaCalosci && kr != Krok::WynikMieszany;
}

// The reason shown for a right entry e. It must have been judged right beforehand, as the
// divisions below are exact only then.
QString Osobno::dlaczego(int k, const Wpis& e, const Stan& s) const {
    const int w1 = gdzie(Krok::Wspolny1), w2 = gdzie(Krok::Wspolny2);
    switch (m_kratki.krok[k]) {
    case Krok::SumaCalosci:
        // QT_TRANSLATE_NOOP returns its literal unchanged and only marks it for Qt's lupdate, so
        // the text has to stay a literal inside the macro to be found for translation.
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 + %2 = %3 całości.")).arg(n(xc), n(yc), n(e.c));
    case Krok::Wspolny1:
    case Krok::Wspolny2: {
        const bool pierwszy = m_kratki.krok[k] == Krok::Wspolny1;
        const Szeroka l = pierwszy ? xl : yl, m = pierwszy ? xm : ym;
        if (dzieli(m, e.m))
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 : %2 = %3, więc %4·%3 / %2·%3"))
                .arg(n(e.m), n(m), n(e.m / m), n(l));
        // Over a common denominator of the parts reduced first.
        const auto [rl, rm] = najprostszy(l, m);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 to %2, a %3 : %4 = %5, więc %6·%5 / %4·%5"))
            .arg(ulamek(l, m), ulamek(rl, rm), n(e.m), n(rm), n(e.m / rm), n(rl));
    }
    case Krok::Polaczony: {
        const Wpis p = kontekst(w1, s), q = kontekst(w2, s);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 + %2 = %3, mianownik %4 zostaje."))
            .arg(n(p.l), n(q.l), n(e.l), n(e.m));
    }
    case Krok::Przeniesienie: {
        const Wpis p = kontekst(gdzie(Krok::Polaczony), s);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 to 1 i %2, więc całości: %3 + 1 = %4."))
            .arg(ulamek(p.l, p.m), e.l == 0 ? n(0) : ulamek(e.l, e.m), n(xc + yc), n(e.c));
    }
    case Krok::Pozyczka: {
        const Wpis p = kontekst(w1, s), q = kontekst(w2, s);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 to mniej niż %2: bierzemy całość %3, więc %4"))
            .arg(ulamek(p.l, p.m), ulamek(q.l, q.m), ulamek(p.m, p.m), mieszana(e));
    }
    case Krok::RoznicaOsobno: {
        const int poz = gdzie(Krok::Pozyczka);
        const Wpis p = kontekst(w1, s), q = kontekst(w2, s);
        // With a borrow the subtraction starts from the borrowed form, 2 15/12; without one, from
        // the first number's own whole and its widened fraction.
        const Wpis f = poz >= 0 ? kontekst(poz, s) : Wpis{waski(xc), p.l, p.m};
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Całości: %1 − %2 = %3, liczniki: %4 − %5 = %6."))
            .arg(n(f.c), n(yc), n(e.c), n(f.l), n(q.l), n(e.l));
    }
    case Krok::WynikMieszany: {
        const Wpis przed = kontekst(k - 1, s);
        // A whole number or a fraction with no common factor needs no division, so the text says
        // that nothing is left to reduce.
        if (przed.m == 0 || przed.l == 0 || nwd(przed.l, przed.m) == 1)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 już się nie skraca.")).arg(mieszana(przed));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 i %2 dzielą się przez %3, więc %4"))
            .arg(n(przed.l), n(przed.m), n(nwd(przed.l, przed.m)), mieszana(e));
    }
    default:
        break;
    }
    return {};
}

// What the last slot would hold if the result so far were copied without reducing. The carry or
// the difference already has its whole; an addition without a carry has to join two slots, as 3
// and 2/4 into 3 2/4. k must be the last slot.
Wpis Osobno::niezmieniony(int k, const Stan& s) const {
    const int prz = gdzie(Krok::Przeniesienie), roz = gdzie(Krok::RoznicaOsobno);
    if (prz >= 0 || roz >= 0)
        return kontekst(prz >= 0 ? prz : roz, s);
    const Wpis p = kontekst(k - 1, s); // the fractions' sum beside the wholes
    return {waski(xc + yc), p.l, p.m};
}

// A guiding question for slot k, asked before the answer is known, so it shows the numbers the
// slot starts from and not its right entry.
QString Osobno::pytanie(int k, const Stan& s) const {
    switch (m_kratki.krok[k]) {
    case Krok::SumaCalosci:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Ile jest całości razem: %1 i %2?"))
            .arg(n(xc), n(yc));
    case Krok::Wspolny1:
    case Krok::Wspolny2:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Szukamy liczby, która dzieli się przez %1 i przez %2."))
            .arg(n(xm), n(ym));
    case Krok::Polaczony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Mianowniki są już równe. Co robimy z licznikami?"));
    case Krok::Przeniesienie: {
        const Wpis p = kontekst(gdzie(Krok::Polaczony), s);
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Czy %1 to więcej niż całość? Ile całości w nim jest?"))
            .arg(ulamek(p.l, p.m));
    }
    case Krok::Pozyczka: {
        const Wpis p = kontekst(gdzie(Krok::Wspolny1), s), q = kontekst(gdzie(Krok::Wspolny2), s);
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Czy od %1 da się odjąć %2? Jeśli nie, skąd weźmiesz więcej?"))
            .arg(ulamek(p.l, p.m), ulamek(q.l, q.m));
    }
    case Krok::RoznicaOsobno:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Co odejmujesz od czego: całości i liczniki?"));
    case Krok::WynikMieszany: {
        const Wpis p = niezmieniony(k, s);
        // With no fraction part there are no two numbers to ask about, so the question is put in
        // general terms.
        if (p.l == 0 || p.m == 0)
            return t(QT_TRANSLATE_NOOP("Cwiczenia", "Czy zostało jeszcze coś do skrócenia?"));
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Przez jaką liczbę dzielą się i %1, i %2?"))
            .arg(n(p.l), n(p.m));
    }
    default:
        break;
    }
    return {};
}

// The message for a mistake of this method, or an empty string for a mistake that has no text
// here.
QString tekstOsobno(Blad b) {
    switch (b) {
    case Blad::PrzeniesienieZgubione:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Z ułamka wyszła całość: dodaj ją do całości."));
    case Blad::PozyczkaBezUlamka:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Pożyczoną całość dodaj do ułamka."));
    case Blad::PozyczkaJedynka:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Całość to nie 1 w liczniku, tylko tyle, ile mianownik."));
    case Blad::PozyczkaDziesiec:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Całość to nie 10, tylko tyle, ile mianownik."));
    case Blad::MniejszyOdWiekszego:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Odejmujemy drugi ułamek od pierwszego. Pożycz całość."));
    case Blad::NieDokonczone:
        // The %1 is returned unfilled; the caller puts the fraction in.
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 to więcej niż całość: dokończ."));
    case Blad::TylkoSkrocony:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem."));
    default:
        break;
    }
    return {};
}

// The message for a wrong entry that matches no known mistake. The widening slots and the
// fractions' sum have none here and give an empty string.
QString neutralnyOsobno(Krok k) {
    switch (k) {
    case Krok::SumaCalosci:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Jeszcze nie. Dodaj same całości."));
    case Krok::Przeniesienie:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Jeszcze nie. Wyłącz całość z ułamka i dodaj ją do całości."));
    case Krok::Pozyczka:
        return t(
            QT_TRANSLATE_NOOP("Cwiczenia", "Jeszcze nie. Weź jedną całość i dodaj ją do ułamka."));
    case Krok::RoznicaOsobno:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Jeszcze nie. Odejmij całości od całości, a ułamki od ułamków."));
    case Krok::WynikMieszany:
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "Jeszcze nie. Całości zostają, a ułamek skróć."));
    default:
        break;
    }
    return {};
}

} // namespace cwiczenia
