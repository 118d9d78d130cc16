// SPDX-License-Identifier: GPL-3.0-or-later
#include "UkladKarty.h"

#include <QFont>
#include <cmath>

namespace karty::uklad {

using rachunek::RodzajKroku;
using rachunek::Ulamek;

namespace {

constexpr qreal kNajwezszy = 28;   // a fraction of one digit still looks like one
constexpr qreal kMiedzyPolami = 4; // between a whole-part box and its fraction box
constexpr qreal kGruboscRamki = 2; // a box's two lines, beside its digits' room

int cyfr(std::int32_t n) {
    return int(QString::number(n).size());
}

qreal cyfra(int punkty, const QPaintDevice* urzadzenie) {
    // TUlamek's face and sizes: 22 points for a whole part, 10 for a fraction.
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(punkty);
    return QFontMetricsF(f, urzadzenie).horizontalAdvance(QStringLiteral("0"));
}

// The kind's size of a whole-part box, or 0: for every value with one.
qreal szerokoscPola(const Rozmiary& r, int rodzaj) {
    const int c = r.cyfryCalosci(rodzaj);
    const int u = r.cyfryUlamka(rodzaj);
    if (u == 0)
        return c * kCyfra + kGruboscRamki + 2 * kLuz;
    return (c > 0 ? c * kCyfra + kGruboscRamki + kMiedzyPolami : 0) + u * kCyfra + kGruboscRamki +
           2 * kLuz;
}

} // namespace

int rodzajPola(std::optional<RodzajKroku> krok, int operand) {
    return krok ? 2 + int(*krok) : operand;
}

Rozmiary::Rozmiary(const std::vector<std::vector<Pozycja>>& wersje, const QPaintDevice* urzadzenie)
    : m_duza(cyfra(22, urzadzenie)), m_mala(cyfra(10, urzadzenie)) {
    const auto dodaj = [this](int rodzaj, const Ulamek& u) {
        Cyfry& c = m_cyfry[rodzaj];
        // What TUlamek draws: the whole part unless it is 0 beside a fraction.
        if (!(u.Calosc == 0 && u.Licznik != 0))
            c.calosci = std::max(c.calosci, cyfr(u.Calosc));
        if (u.Calosc != 0)
            c.niezerowej = std::max(c.niezerowej, cyfr(u.Calosc));
        if (u.Licznik != 0)
            c.ulamka = std::max({c.ulamka, cyfr(u.Licznik), cyfr(u.Mianownik)});
        c.mieszana = c.mieszana || (u.Calosc != 0 && u.Licznik != 0);
    };
    for (const auto& wersja : wersje)
        for (const Pozycja& p : wersja) {
            const rachunek::Obliczenie& o = p.obliczenie;
            dodaj(0, o.x);
            if (o.dzialanie != rachunek::Dzialanie::Skracanie)
                dodaj(1, o.y);
            for (const rachunek::Krok& k : o.kroki) {
                const int rodzaj = rodzajPola(k.rodzaj, 0);
                // The answer and the steps worked apart that give a mixed
                // number always get a whole-part box, so that it does not
                // tell whether the value has one.
                m_cyfry[rodzaj].calosciKrok =
                    k.rodzaj == RodzajKroku::Calosci || k.rodzaj == RodzajKroku::Przeniesienie ||
                    k.rodzaj == RodzajKroku::Pozyczka || k.rodzaj == RodzajKroku::RoznicaOsobno ||
                    k.rodzaj == RodzajKroku::WynikMieszany;
                m_cyfry[rodzaj].samaCalosc = k.rodzaj == RodzajKroku::SumaCalosci;
                dodaj(rodzaj, k.wynik);
                if (rachunek::dajePare(k.rodzaj))
                    dodaj(rodzaj, k.drugi);
            }
        }
}

qreal Rozmiary::ulamek(int rodzaj) const {
    const auto it = m_cyfry.find(rodzaj);
    const Cyfry c = it == m_cyfry.end() ? Cyfry{} : it->second;
    const qreal calosc = c.calosci > 0 ? c.calosci * m_duza + 2 * kLuz : 0;
    const qreal ulamek = c.ulamka > 0 ? c.ulamka * m_mala + 2 * kLuz : 0;
    // TUlamek gives a whole part beside a fraction half its width each.
    const qreal w = c.mieszana ? 2 * std::max(calosc, ulamek) : std::max(calosc, ulamek);
    return 2 * std::ceil(std::max(w, kNajwezszy) / 2);
}

int Rozmiary::cyfryUlamka(int rodzaj) const {
    const auto it = m_cyfry.find(rodzaj);
    if (it != m_cyfry.end() && it->second.samaCalosc)
        return 0;
    return std::max(2, (it == m_cyfry.end() ? 0 : it->second.ulamka) + 1);
}

int Rozmiary::cyfryCalosci(int rodzaj) const {
    const auto it = m_cyfry.find(rodzaj);
    if (it == m_cyfry.end())
        return 0;
    // The answer always gets one, so that its box does not tell whether it
    // has a whole part; any other step where one of its values has.
    const Cyfry& c = it->second;
    if (c.samaCalosc)
        return std::max(2, c.calosci + 1);
    if (!c.calosciKrok && c.niezerowej == 0)
        return 0;
    return std::max(2, c.niezerowej + 1);
}

Styl stylZadan(Rodzaj rodzaj) {
    Styl s;
    s.rodzaj = rodzaj;
    s.wysokosc = 2 * kPolowa;
    // The printed numbers a little smaller than the handwritten ones.
    s.skala = 1.6;
    s.znak = 26;
    s.numer = 40;
    s.miedzyWierszami = 10;
    s.miedzyZadaniami = 26;
    s.czcionkaZnaku = 20;
    s.czcionkaNumeru = 16;
    return s;
}

Styl stylKlucza() {
    Styl s;
    s.klucz = true;
    s.wysokosc = kWysokoscUlamka;
    s.znak = 16;
    s.numer = 32;
    s.miedzyWierszami = 8;
    s.miedzyZadaniami = 16;
    s.czcionkaZnaku = 14;
    s.czcionkaNumeru = 14;
    return s;
}

qreal wysokosc(const Styl& s, int wiersze) {
    return wiersze * s.wysokosc + (wiersze - 1) * s.miedzyWierszami;
}

int uloz(const Pozycja& p, int numer, const Styl& s, const Rozmiary& r, qreal szerokosc,
         std::vector<Element>& elementy) {
    const rachunek::Obliczenie& o = p.obliczenie;
    const auto ulamek = [&](const Ulamek& u, std::optional<RodzajKroku> krok, int operand) {
        Element e;
        e.rodzaj = rodzajPola(krok, operand);
        e.krok = krok;
        e.wartosc = u;
        const bool pole = !s.klucz && krok;
        e.co = pole ? Co::Pole : Co::Ulamek;
        e.szerokosc = pole ? szerokoscPola(r, e.rodzaj) : r.ulamek(e.rodzaj) * s.skala;
        return e;
    };
    const auto znak = [&](const QString& t, qreal w) {
        Element e;
        e.co = Co::Znak;
        e.znak = t;
        e.szerokosc = w;
        return e;
    };
    // The groups a line may not break inside: the operands, then each step.
    std::vector<std::vector<Element>> grupy(1);
    std::vector<QString> znaki{QString()}; // each group's sign before it
    grupy[0].push_back(ulamek(o.x, std::nullopt, 0));
    if (o.dzialanie != rachunek::Dzialanie::Skracanie) {
        grupy[0].push_back(znak(znakDzialania(o.dzialanie), s.znak));
        grupy[0].push_back(ulamek(o.y, std::nullopt, 1));
    }
    if (!s.klucz && s.rodzaj == Rodzaj::Odpowiedzi) {
        if (!o.kroki.empty()) {
            grupy.push_back({ulamek(o.kroki.back().wynik, o.kroki.back().rodzaj, 0)});
            znaki.push_back(znakRowna());
        }
    } else {
        for (const rachunek::Krok& k : o.kroki) {
            znaki.push_back(znakPrzed(o, grupy.size() - 1));
            std::vector<Element> g{ulamek(k.wynik, k.rodzaj, 0)};
            if (rachunek::dajePare(k.rodzaj)) {
                g.push_back(znak(znakWParze(o.dzialanie, k.rodzaj), s.znak));
                g.push_back(ulamek(k.drugi, k.rodzaj, 0));
            }
            grupy.push_back(std::move(g));
        }
    }
    elementy.clear();
    Element nr = znak(QString::number(numer) + u'.', s.numer);
    nr.pole = QRectF(0, 0, s.numer, s.wysokosc);
    elementy.push_back(nr);
    qreal x = s.numer;
    int wiersz = 0;
    const auto poloz = [&](Element e) {
        e.wiersz = wiersz;
        e.pole = QRectF(x, wiersz * (s.wysokosc + s.miedzyWierszami), e.szerokosc, s.wysokosc);
        x += e.szerokosc;
        elementy.push_back(std::move(e));
    };
    for (std::size_t g = 0; g < grupy.size(); ++g) {
        if (g > 0) {
            qreal w = s.znak;
            for (const Element& e : grupy[g])
                w += e.szerokosc;
            if (x + w > szerokosc && x > s.numer) {
                ++wiersz;
                x = s.numer;
            }
            poloz(znak(znaki[g], s.znak));
        }
        for (const Element& e : grupy[g])
            poloz(e);
    }
    return wiersz + 1;
}

} // namespace karty::uklad
