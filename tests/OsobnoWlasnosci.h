// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The property test's part for the wholes and the fractions worked apart:
// one exercise against the 128-bit model of wyrocznia/ModelOsobno.h. The
// slots are the model's; the model's right entry passes at each, with the
// slots before taken; each listed mistake gets exactly the line the rule of
// naming gives it; the difference typed past an empty borrow is the smaller
// fraction taken from the larger where the rule lets it be; fraction parts
// reduced first are a valid path (poSkroceniu); and "Pokaż krok" works the
// model's chain. Returns what differs, or an empty string.

#include "cwiczenia/Sprawdzanie.h"
#include "wyrocznia/ModelOsobno.h"

#include <QString>

namespace osobno {

inline std::vector<Wpis> przyjete(const cwiczenia::Sprawdzanie& s) {
    std::vector<Wpis> w;
    for (int j = 0; j < s.przyjete(); ++j)
        w.push_back({s.wpis(j).c, s.wpis(j).l, s.wpis(j).m});
    return w;
}

// The first fraction part typed in lowest terms alone is right or told it
// is reduced right, by the model. Where the parts reduced have a smaller
// common denominator than the parts as given: worked on the least common
// denominator of the parts reduced first, slot by slot, each slot takes
// exactly what the model calls right of its right entry, that entry one
// more on top and the entry on the parts as given; the slot that chooses
// the denominator says "Najpierw skróciłeś"; and the last slot before the
// result typed first on it fills the slots before with right steps.
inline QString poSkroceniu(const cwiczenia::Zadanie& z, const Model& m) {
    using cwiczenia::Blad;
    cwiczenia::Sprawdzanie s(z);
    const int wybor = m.gdzie(Krok::Wspolny1);
    // The first part in lowest terms, typed before anything: right where
    // its denominator is a common one, else told it is reduced right.
    const Wpis sam{0, m.xl / (m.xm / m.xq), m.xq};
    const Blad ma = m.prawy(wybor, {}, sam) ? Blad::Brak : Blad::TylkoSkrocony;
    if (m.xq != m.xm && s.rozpoznaj(wybor, sam.w()) != ma)
        return QStringLiteral("the first part reduced alone: %1")
            .arg(int(s.rozpoznaj(wybor, sam.w())));
    if (m.Lr == m.L)
        return {};
    for (int k = 0; k < s.liczba(); ++k) {
        const std::vector<Wpis> w = przyjete(s);
        const Wpis e = m.jeden(k, w, 1); // 1: on Lr until the first part fixes it
        for (const Wpis& proba : {e, Wpis{e.c, e.l + 1, e.m}, m.kroki[std::size_t(k)]}) {
            const bool prawy = m.prawy(k, w, proba) && m.wGranicy(k, proba);
            if ((s.rozpoznaj(k, proba.w()) == Blad::Brak) != prawy)
                return QStringLiteral("reduced first, slot %1: %2 %3/%4 taken: %5")
                    .arg(k)
                    .arg(qint64(proba.c))
                    .arg(qint64(proba.l))
                    .arg(qint64(proba.m))
                    .arg(!prawy);
        }
        const cwiczenia::Odpowiedz o = s.sprawdz(k, e.w());
        const bool skrocil = o.tekst == QStringLiteral("Dobrze! Najpierw skróciłeś.");
        if (o.blad != Blad::Brak || skrocil != (k == wybor))
            return QStringLiteral("reduced first, slot %1: %2").arg(k).arg(o.tekst);
    }
    cwiczenia::Sprawdzanie t(z);
    const int k = m.liczba() - 2;
    if (t.sprawdz(k, m.jeden(k, {}, 1).w()).blad != Blad::Brak)
        return QStringLiteral("reduced first, typed ahead at slot %1").arg(k);
    const std::vector<Wpis> w = przyjete(t);
    for (int j = 0; j < k; ++j)
        if (!m.prawy(j, std::vector<Wpis>(w.begin(), w.begin() + j), w[std::size_t(j)]))
            return QStringLiteral("reduced first, slot %1 filled wrong").arg(j);
    return {};
}

inline QString sprawdzZadanie(const cwiczenia::Zadanie& z) {
    using cwiczenia::Blad;
    const QString opis =
        QStringLiteral("%1 %2/%3 %4 %5 %6/%7")
            .arg(z.x.c)
            .arg(z.x.l)
            .arg(z.x.m)
            .arg(z.dzialanie == cwiczenia::Dzialanie::Dodawanie ? QStringLiteral("+")
                                                                : QStringLiteral("-"))
            .arg(z.y.c)
            .arg(z.y.l)
            .arg(z.y.m);
    const auto blad = [&](int k, const char* co, int jest = 0, int ma = 0) {
        return QStringLiteral("%1, slot %2: %3 (%4, not %5)")
            .arg(opis)
            .arg(k)
            .arg(co)
            .arg(jest)
            .arg(ma);
    };
    const Model m(z);
    if (!cwiczenia::osobno(z))
        return blad(-1, "not worked apart");
    cwiczenia::Sprawdzanie s(z);
    if (s.liczba() != m.liczba())
        return blad(-1, "slots", s.liczba(), m.liczba());
    for (int k = 0; k < s.liczba(); ++k) {
        if (s.krok(k) != m.kratki[std::size_t(k)])
            return blad(k, "slot kind", int(s.krok(k)), int(m.kratki[std::size_t(k)]));
        for (const Oczekiwana& o : m.oczekiwane(k)) {
            const Blad b = s.rozpoznaj(k, o.p.wpis.w());
            if (b != o.linia)
                return blad(k, "a listed mistake's line", int(b), int(o.linia));
        }
        const cwiczenia::Odpowiedz o = s.sprawdz(k, m.kroki[std::size_t(k)].w());
        if (o.blad != Blad::Brak || !(s.wpis(k) == m.kroki[std::size_t(k)].w()))
            return blad(k, "the right entry", int(o.blad));
    }
    if (const std::optional<Pomylka> p = m.bezPozyczki()) {
        const int poz = m.gdzie(cwiczenia::Krok::Pozyczka), k = poz + 1;
        cwiczenia::Sprawdzanie t(z);
        t.wypelnij(poz);
        const bool nazwac =
            !m.kopia(k, p->wpis, m.kroki[std::size_t(poz)]) &&
            !m.prawy(k, std::vector<Wpis>(m.kroki.begin(), m.kroki.begin() + poz), p->wpis);
        const Blad b = t.rozpoznaj(k, p->wpis.w());
        if ((b == p->blad) != nazwac)
            return blad(k, "the difference past the borrow", int(b), int(p->blad));
    }
    if (const QString r = poSkroceniu(z, m); !r.isEmpty())
        return blad(-1, qPrintable(r));
    cwiczenia::Sprawdzanie p(z);
    for (int k = 0; k < p.liczba(); ++k)
        if (p.pokaz(k).isEmpty() || !(p.wpis(k) == m.kroki[std::size_t(k)].w()))
            return blad(k, "a shown step");
    return {};
}

} // namespace osobno
