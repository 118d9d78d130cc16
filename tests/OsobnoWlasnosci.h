// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The property test's part for the wholes and the fractions worked apart:
// one exercise against the 128-bit model of wyrocznia/ModelOsobno.h. The
// slots are the model's; the model's right entry passes at each, with the
// slots before taken; each listed mistake gets exactly the line the rule of
// naming gives it; the difference typed past an empty borrow is the smaller
// fraction taken from the larger where the rule lets it be; and "Pokaż krok"
// works the model's chain. Returns what differs, or an empty string.

#include "cwiczenia/Sprawdzanie.h"
#include "wyrocznia/ModelOsobno.h"

#include <QString>

namespace osobno {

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
    cwiczenia::Sprawdzanie p(z);
    for (int k = 0; k < p.liczba(); ++k)
        if (p.pokaz(k).isEmpty() || !(p.wpis(k) == m.kroki[std::size_t(k)].w()))
            return blad(k, "a shown step");
    return {};
}

} // namespace osobno
