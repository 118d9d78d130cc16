// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rysunek.h"

#include "RysunekOsobno.h"
#include "Teksty.h"
#include "rachunek/Obliczenie.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace cwiczenia {

namespace {

using Szeroka = std::int64_t; // every product of two 32-bit numbers fits

// A position for drawing, so a double will do; decisions that must be exact (the count of jumps,
// nearer which whole) are made in integers instead. Needs x.m other than 0, which the two liczba()
// below see to.
double wartosc(const Liczba& x) {
    return x.c + double(x.l) / x.m;
}

// The smallest whole not below x.
Szeroka sufit(const Liczba& x) {
    // Adding m - 1 before the integer division rounds up: 1 3/4 gives 1 + (3 + 3) / 4 = 2, while 2
    // 0/1 stays 2. An improper 7/4 works too: 10 / 4 = 2. Widened first, so the sum cannot
    // overflow; expects l not negative and m above 0.
    return Szeroka(x.c) + (Szeroka(x.l) + x.m - 1) / x.m;
}

// A zero denominator becomes 1 so that wartosc() and sufit() can divide by it.
Liczba liczba(const rachunek::Ulamek& u) {
    return {u.Calosc, u.Licznik, u.Mianownik == 0 ? 1 : u.Mianownik};
}

// An entry without a denominator is a whole alone: its numerator is dropped and it becomes c 0/1.
Liczba liczba(const Wpis& w) {
    return {w.c, w.m == 0 ? 0 : w.l, w.m == 0 ? 1 : w.m};
}

// A label's width, roughly: the picture's digits are about 0.6 of a line
// high in width.
double szerokoscNapisu(const QString& s, double wiersz) {
    // The one character added leaves a gap between neighbouring labels.
    return (s.size() + 1) * 0.6 * wiersz;
}

// The slot of a step, or -1.
int gdzieKrok(const Sprawdzanie& s, Krok k) {
    for (int i = 0; i < s.liczba(); ++i)
        if (s.krok(i) == k)
            return i;
    // Callers compare with >= 0 to learn whether the exercise has the step at all.
    return -1;
}

// The pupil's latest accepted entry for a part of the picture, if any; only
// from the slots named, when some are.
std::optional<Liczba> przyjety(const Sprawdzanie& s, Czesc c,
                               std::initializer_list<Krok> tylko = {}) {
    const Dzialanie d = s.zadanie().dzialanie;
    // Walks back from the last accepted slot, so the first match is the newest one: a result in
    // lowest terms hides the unreduced one before it. Slots from przyjete() on are never read.
    for (int k = s.przyjete() - 1; k >= 0; --k) {
        const Krok kr = s.krok(k);
        const bool wybrany =
            tylko.size() == 0 || std::find(tylko.begin(), tylko.end(), kr) != tylko.end();
        if (czescKratki(d, kr) == c && wybrany)
            return liczba(s.wpis(k));
    }
    return std::nullopt;
}

// Writes straight into the picture it refers to. zakres() must come first: x(), czesci() and
// punkt() use the left edge and the scale it sets, and czesci() the number of wholes too.
struct Os {
    Rysunek& r;
    bool zFokusem;

    double x(const Liczba& v) const { return r.lewy + wartosc(v) * r.skala; }

    // 0 to n across the area, less room for the end labels.
    void zakres(Szeroka n) {
        r.rodzaj = Rysunek::Rodzaj::Os;
        // At least one whole, so the scale below never divides by 0, even when the numbers shown
        // are all 0.
        r.calych = std::int32_t(std::max<Szeroka>(n, 1));
        const double brzeg = std::max(1.5 * r.wiersz, 0.04 * r.szerokosc);
        r.lewy = brzeg;
        r.skala = std::max(r.szerokosc - 2 * brzeg, 1.0) / r.calych;
        // The line lies a little below the middle, but never less than 4.2 text lines from the
        // top, which keeps room for what is drawn above it. With a line of 20 and a height of 100:
        // 20 + max(64, 44) = 84.
        r.yOsi = r.wiersz + std::max(3.2 * r.wiersz, (r.wysokosc - r.wiersz) * 0.55);
        const bool wszystkie = r.skala >= kNajmniejszyOdstep;
        for (std::int32_t i = 0; i <= r.calych; ++i) {
            // Where the wholes crowd, the two end marks still stay. The mark at 0 is thus the
            // first one pushed, which the highlighting of 0 in rysunek() relies on.
            if (!wszystkie && i != 0 && i != r.calych)
                continue;
            r.kreski.push_back({r.lewy + i * r.skala, true, 2, Czesc::Brak, false});
        }
        if (!wszystkie)
            r.tylkoCalosci = true;
        // Measured on the largest number, the widest label, so if it fits between two marks the
        // others do as well.
        const double podpis = szerokoscNapisu(QString::number(r.calych), r.wiersz);
        for (std::int32_t i = 0; i <= r.calych; ++i)
            if (r.skala >= podpis || i == 0 || i == r.calych)
                r.podpisaneCalosci.push_back(i);
    }

    // Every 1/m of each whole in a row, when they are far enough apart.
    void czesci(std::int32_t m, int rzad, Czesc c, bool wyrozniona) {
        if (m < 2)
            return;
        // Parts too close to tell apart are left out altogether and the flag records it; a
        // thinned-out row would show a wrong denominator.
        if (r.skala / m < kNajmniejszyOdstep) {
            r.tylkoCalosci = true;
            return;
        }
        // j runs from 1 to m - 1 because the wholes have their marks from zakres() already. Two
        // wholes in quarters give 2 * 3 = 6 marks.
        for (std::int32_t i = 0; i < r.calych; ++i)
            for (std::int32_t j = 1; j < m; ++j)
                r.kreski.push_back(
                    {r.lewy + (i + double(j) / m) * r.skala, false, rzad, c, wyrozniona});
    }

    // v fixes the place and podpis the text. The point for 1/2 stays where it is when the pupil
    // rewrites it as 3/6; just the label changes.
    void punkt(const Liczba& v, const Liczba& podpis, Czesc c, bool nad, Czesc fokus,
               std::optional<Liczba> po = std::nullopt) {
        r.punkty.push_back({x(v), v, podpis, po, c, nad, c == fokus && zFokusem});
    }
};

} // namespace

Czesc czescKratki(Dzialanie d, Krok k) {
    switch (k) {
    case Krok::Niewlasciwy1:
    case Krok::Wspolny1:
    case Krok::Skrocenie1:
        return Czesc::Pierwsza;
    case Krok::Niewlasciwy2:
    case Krok::Wspolny2:
    case Krok::Skrocenie2:
    case Krok::Odwrocony:
        return Czesc::Druga;
    case Krok::Najprostszy:
        // In a reduction the reduced fraction plays the second part, with its own row of marks
        // below the line; elsewhere it is a form of the result.
        return d == Dzialanie::Skracanie ? Czesc::Druga : Czesc::Wynik;
    case Krok::Polaczony:
    case Krok::Iloczyn:
    case Krok::Calosci:
        return Czesc::Wynik;
    // Worked apart: the wholes are the bars' full units, the carry and the
    // borrow the whole they move.
    case Krok::SumaCalosci:
        return Czesc::Calosci;
    case Krok::Przeniesienie:
    case Krok::Pozyczka:
        return Czesc::Przejscie;
    case Krok::RoznicaOsobno:
    case Krok::WynikMieszany:
        return Czesc::Wynik;
    }
    return Czesc::Brak;
}

QString etykieta(const Punkt& p) {
    if (p.po)
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 razy po %2"))
            .arg(napis(p.podpis), napis(*p.po));
    return napis(p.podpis);
}

QString napis(const Liczba& x) {
    // A zero numerator leaves the whole alone, so 0 0/1 is written "0" and not as an empty text.
    if (x.l == 0)
        return QString::number(x.c);
    const QString ulamek = QString::number(x.l) + u'/' + QString::number(x.m);
    return x.c == 0 ? ulamek : QString::number(x.c) + u' ' + ulamek;
}

// Places come from the exact calculation, labels from the pupil's accepted entries, so a point
// does not move while its number is rewritten. A result gets its label and point only after an
// accepted entry.
Rysunek rysunek(const Sprawdzanie& s, int fokus, double szerokosc, double wysokosc, double wiersz) {
    Rysunek r;
    r.szerokosc = szerokosc;
    r.wysokosc = wysokosc;
    r.wiersz = wiersz;
    const Zadanie& z = s.zadanie();
    const Dzialanie dz = z.dzialanie;
    const rachunek::Obliczenie o =
        rachunek::oblicz(dz, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m});
    // Must stay ahead of the reads of o.kroki below, which need at least one step. A picture
    // narrower than eight text lines is given up, with just the sizes filled in.
    if (o.blad || o.kroki.empty() || szerokosc < 8 * wiersz)
        return r;
    const bool zFokusem = fokus >= 0 && fokus < s.liczba();
    // Without a focus this is a mere filler, so whoever reads krok has to check zFokusem as well.
    const Krok krok = zFokusem ? s.krok(fokus) : Krok::Calosci;
    const Czesc f = zFokusem ? czescKratki(dz, krok) : Czesc::Brak;
    Os os{r, zFokusem};
    const Liczba wynik = liczba(o.kroki.back().wynik);

    if (dz == Dzialanie::Skracanie) {
        // The whole part is left out: the fraction alone is what gets reduced. For 6/8 the line
        // runs from 0 to 1, with eighths above and quarters below.
        const Liczba x{0, z.x.l, z.x.m};
        // The same point on the fine parts above and the coarse ones below.
        os.zakres(sufit(x));
        const std::int32_t q = o.kroki.front().wynik.Mianownik;
        os.czesci(x.m, 0, Czesc::Pierwsza, f == Czesc::Pierwsza);
        os.czesci(q, 1, Czesc::Druga, f == Czesc::Druga);
        os.punkt(x, x, Czesc::Pierwsza, true, f);
        // Below it, the pupil's reduced fraction, then the whole part taken
        // out: the result.
        if (auto w = przyjety(s, Czesc::Wynik))
            os.punkt(*w, *w, Czesc::Wynik, false, f);
        else if (auto w2 = przyjety(s, Czesc::Druga))
            os.punkt(*w2, *w2, Czesc::Wynik, false, f);
        return r;
    }

    const Liczba x = z.x, y = z.y;
    // The operands as the pupil has last written them.
    Liczba px = x, py = y;
    if (auto w = przyjety(s, Czesc::Pierwsza, {Krok::Niewlasciwy1, Krok::Wspolny1}))
        px = *w;
    if (auto w = przyjety(s, Czesc::Druga, {Krok::Niewlasciwy2, Krok::Wspolny2}))
        py = *w;
    std::optional<Liczba> pw = przyjety(s, Czesc::Wynik);
    // Worked apart, a fraction part over the common denominator belongs on
    // its number's wholes, the borrow writes the first number anew, and the
    // sum of the parts alone is no point of the result.
    const bool osobno = gdzieKrok(s, Krok::WynikMieszany) >= 0;
    // Replaces the three labels chosen above. With 1 1/2 and the accepted part 2/4 the first label
    // becomes 1 2/4. The borrow is looked for first, since its entry already holds both the wholes
    // and the part. An accepted carry serves as the result's label until a later result slot is
    // accepted.
    if (osobno) {
        px = x;
        py = y;
        if (auto w = przyjety(s, Czesc::Przejscie, {Krok::Pozyczka}))
            px = *w;
        else if (auto w1 = przyjety(s, Czesc::Pierwsza, {Krok::Wspolny1}))
            px = {x.c, w1->l, w1->m};
        if (auto w = przyjety(s, Czesc::Druga, {Krok::Wspolny2}))
            py = {y.c, w->l, w->m};
        pw = przyjety(s, Czesc::Wynik, {Krok::RoznicaOsobno, Krok::WynikMieszany});
        if (auto w = przyjety(s, Czesc::Przejscie, {Krok::Przeniesienie}); w && !pw)
            pw = w;
    }

    switch (dz) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie: {
        const bool dodaj = dz == Dzialanie::Dodawanie;
        // A sum is the largest number of the three, so the line reaches it: 1 1/2 + 2 3/4 = 4 1/4
        // needs 5 wholes. In a subtraction nothing lies beyond the first number.
        os.zakres(dodaj ? std::max<Szeroka>(sufit(wynik), 1) : sufit(x));
        if (osobno) {
            // The bars show the parts and the taking away; the points where
            // the numbers lie.
            paskiOsobno(s, r, zFokusem ? std::optional<Krok>(krok) : std::nullopt);
            // No wholes to add, nothing left after taking away: 0.
            if (zFokusem &&
                std::none_of(r.klocki.begin(), r.klocki.end(),
                             [](const Klocek& k) { return k.wyrozniony; }) &&
                (f == Czesc::Calosci || (f == Czesc::Wynik && !pw)))
                r.kreski.front().wyrozniona = true;
            os.punkt(x, px, Czesc::Pierwsza, true, f);
            os.punkt(y, py, Czesc::Druga, false, f);
            if (pw)
                os.punkt(wynik, *pw, Czesc::Wynik, true, f);
            break;
        }
        // The common denominator once the pupil has it, each number's own
        // parts before.
        const int pierwszyWspolny = gdzieKrok(s, Krok::Wspolny1);
        // Slots are accepted in a run from the first, so a count above the index means this one is
        // in. The marks then take the pupil's own denominator, which need not be the least: 1/2 +
        // 1/3 may be shown in twelfths.
        const bool wspolny = pierwszyWspolny >= 0 && s.przyjete() > pierwszyWspolny;
        if (wspolny)
            os.czesci(s.wpis(pierwszyWspolny).m, 2, Czesc::Brak,
                      zFokusem && (krok == Krok::Wspolny1 || krok == Krok::Wspolny2));
        else {
            os.czesci(x.m, 0, Czesc::Pierwsza, f == Czesc::Pierwsza);
            os.czesci(y.m, 1, Czesc::Druga, f == Czesc::Druga);
        }
        os.punkt(x, px, Czesc::Pierwsza, true, f);
        os.punkt(y, py, Czesc::Druga, false, f);
        // The jump by the second number ends at the result.
        r.skoki.push_back(
            {os.x(x), os.x(wynik), Czesc::Druga, f == Czesc::Druga || f == Czesc::Wynik});
        if (pw)
            os.punkt(wynik, *pw, Czesc::Wynik, true, f);
        break;
    }
    case Dzialanie::Dzielenie: {
        // The first two steps have to give the operands as improper fractions: the count of jumps
        // below uses their numerators and denominators and ignores c.
        const Liczba a = liczba(o.kroki[0].wynik), c = liczba(o.kroki[1].wynik);
        os.zakres(std::max(sufit(a), sufit(c)));
        os.czesci(c.m, 1, Czesc::Druga, f == Czesc::Druga);
        os.punkt(x, px, Czesc::Pierwsza, true, f);
        // How many times the divisor fits: whole jumps from 0, then the part
        // of one that is left.
        const double krokX = wartosc(c) * r.skala;
        // The quotient rounded down, in exact integers. For 7/2 : 3/4 it is 28 / 6 = 4: four jumps
        // reach 3 and a shorter one goes on to 3 1/2. For 1/2 : 3/4 it is 0 and the short jump
        // alone remains.
        const Szeroka razy = (Szeroka(a.l) * c.m) / (Szeroka(a.m) * c.l);
        if (krokX >= kNajmniejszyOdstep && razy <= 40) {
            const bool wyr = f == Czesc::Druga || f == Czesc::Wynik;
            for (Szeroka i = 0; i < razy; ++i)
                r.skoki.push_back(
                    {r.lewy + i * krokX, r.lewy + (i + 1) * krokX, Czesc::Druga, wyr});
            // Half a unit of slack, so that rounding in the doubles adds no tiny extra jump when
            // the divisor fits exactly.
            if (r.lewy + razy * krokX < os.x(a) - 0.5)
                r.skoki.push_back({r.lewy + razy * krokX, os.x(a), Czesc::Druga, wyr});
        }
        os.punkt(c, py, Czesc::Druga, false, f);
        // The quotient counts jumps and is no place on this line, so its point sits at the
        // dividend, where the jumps end. Passing c as the last argument makes the label read as so
        // many times the divisor, here 4 2/3 times 3/4.
        if (pw)
            os.punkt(a, *pw, Czesc::Wynik, false, f, c);
        break;
    }
    case Dzialanie::Mnozenie: {
        const Liczba a = liczba(o.kroki[0].wynik), c = liczba(o.kroki[1].wynik);
        const Szeroka kol = std::max<Szeroka>(sufit(a), 1), wie = std::max<Szeroka>(sufit(c), 1);
        const double lewy = 3.5 * wiersz, gora = 2.2 * wiersz;
        // The smaller of the two fits keeps each whole a square while all columns and rows stay
        // inside the area.
        const double bok = std::min((szerokosc - lewy - 7 * wiersz) / double(kol),
                                    (wysokosc - gora - 0.3 * wiersz) / double(wie));
        if (kol <= 3 && wie <= 3 && bok / a.m >= kNajmniejszyOdstep &&
            bok / c.m >= kNajmniejszyOdstep) {
            r.rodzaj = Rysunek::Rodzaj::Pole;
            r.lewy = lewy;
            r.gora = gora;
            r.bok = r.skala = bok;
            r.kolumn = std::int32_t(kol);
            r.wierszy = std::int32_t(wie);
            r.b = a.m;
            r.d = c.m;
            r.szerokoscPierwszej = wartosc(a) * bok;
            r.wysokoscDrugiej = wartosc(c) * bok;
            r.pierwsza = px;
            r.druga = py;
            r.iloczyn = pw;
            // Cells in the overlap, each 1/(b * d) of a whole. For 2/3 * 4/5 that is 8 cells of
            // 15; for 1 1/2 * 2/3 it is 3 * 2 = 6 of 6, one whole.
            r.wspolnych = Szeroka(a.l) * c.l;
            r.wyroznionaCzesc = f;
            return r;
        }
        // Too many wholes or too fine cells: the product on a line.
        os.zakres(std::max({sufit(a), sufit(c), sufit(wynik)}));
        os.punkt(x, px, Czesc::Pierwsza, true, f);
        os.punkt(y, py, Czesc::Druga, false, f);
        if (pw)
            os.punkt(wynik, *pw, Czesc::Wynik, true, f);
        break;
    }
    case Dzialanie::Skracanie:
        break;
    }
    return r;
}

QString liniaRysunku(Dzialanie d) {
    switch (d) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Mianownik mówi, na ile równych części dzielimy całość."));
    case Dzialanie::Mnozenie:
        return t(QT_TRANSLATE_NOOP("Cwiczenia",
                                   "Pasy pierwszej liczby w jedną stronę, drugiej w drugą: "
                                   "wynik to część, gdzie się spotykają."));
    case Dzialanie::Dzielenie:
        return t(QT_TRANSLATE_NOOP(
            "Cwiczenia", "Dzielenie mówi, ile razy druga liczba mieści się w pierwszej."));
    case Dzialanie::Skracanie:
        break;
    }
    return t(
        QT_TRANSLATE_NOOP("Cwiczenia", "Ten sam punkt: na górze drobne części, na dole duże."));
}

namespace {

// A number in the spoken sentence: as it is written, for now.
QString ulamekZdania(const Liczba& x) {
    return napis(x);
}

// "3/4 leży między 0 a 1, bliżej 1"
QString miejsce(const Punkt& p) {
    const Liczba& v = p.wartosc;
    // Takes the wholes out of an improper fraction: 7/4 gives 1 and a remainder of 3, so it lies
    // between 1 and 2. Place and name are kept apart here too: the sentence names the number as
    // the label writes it.
    const Szeroka calosc = Szeroka(v.c) + v.l / v.m, reszta = v.l % v.m;
    const QString liczba = ulamekZdania(p.podpis);
    if (reszta == 0)
        return t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 leży na %2")).arg(liczba).arg(calosc);
    // Twice the remainder against the denominator finds the nearer whole without rounding: for
    // 3/4, 6 > 4, so nearer to 1.
    const char* wzor =
        2 * reszta == v.m  ? QT_TRANSLATE_NOOP("Cwiczenia", "%1 leży w połowie między %2 a %3")
        : 2 * reszta < v.m ? QT_TRANSLATE_NOOP("Cwiczenia", "%1 leży między %2 a %3, bliżej %2")
                           : QT_TRANSLATE_NOOP("Cwiczenia", "%1 leży między %2 a %3, bliżej %3");
    // Each arg() fills the lowest marker left, in all its places, so the order here matters and
    // the repeated %2 or %3 needs no argument of its own.
    return t(wzor).arg(liczba).arg(calosc).arg(calosc + 1);
}

} // namespace

QString zdanieRysunku(const Rysunek& r) {
    if (r.rodzaj == Rysunek::Rodzaj::Pole) {
        QString z =
            t(QT_TRANSLATE_NOOP("Cwiczenia", "Na polu: pasy %1 i %2 zachodzą na siebie na %3 z %4 "
                                             "kratek jednej całości."))
                .arg(ulamekZdania(r.pierwsza), ulamekZdania(r.druga))
                .arg(r.wspolnych)
                .arg(Szeroka(r.b) * r.d);
        if (r.iloczyn)
            z += u' ' +
                 t(QT_TRANSLATE_NOOP("Cwiczenia", "Wynik: %1.")).arg(ulamekZdania(*r.iloczyn));
        return z;
    }
    // A picture that was given up has no sentence.
    if (r.rodzaj != Rysunek::Rodzaj::Os)
        return {};
    QStringList czesci;
    for (const Punkt& p : r.punkty) {
        // Tested before the part, because a quotient's point is also marked as the result, and
        // miejsce() would describe where the dividend lies.
        if (p.po)
            czesci << t(QT_TRANSLATE_NOOP("Cwiczenia", "wynik: %1 razy po %2"))
                          .arg(ulamekZdania(p.podpis), ulamekZdania(*p.po));
        else if (p.czesc == Czesc::Wynik)
            czesci << t(QT_TRANSLATE_NOOP("Cwiczenia", "wynik %1")).arg(miejsce(p));
        else
            czesci << miejsce(p);
    }
    QString z =
        t(QT_TRANSLATE_NOOP("Cwiczenia", "Na osi: %1.")).arg(czesci.join(QStringLiteral("; ")));
    if (r.przejscie && r.przejscie->zrobione) {
        // Left unreduced, since napis() writes what it is given: with m = 4 the whole is spoken of
        // as 4/4.
        const QString calosc = ulamekZdania({0, r.przejscie->m, r.przejscie->m});
        z += u' ' +
             (r.przejscie->pozyczka
                  ? t(QT_TRANSLATE_NOOP("Cwiczenia", "Jedna całość przechodzi do ułamka jako %1."))
                  : t(QT_TRANSLATE_NOOP("Cwiczenia", "%1 to jedna całość: przechodzi do "
                                                     "całości.")))
                 .arg(calosc);
    }
    return z;
}

} // namespace cwiczenia
