// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlownyObliczenia.h"

#include "Dzialaniowy.h"
#include "Ulamkowy.h"
#include "rachunek/StrToInt.h"
#include "rachunek/Wyjatki.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <optional>
#include <vector>

namespace {

enum Edycja { C1, L1, M1, C2, L2, M2 };

TUlamek& u(const TStronaDzialania& s, int numer) {
    return *s.ulamki[numer - 1];
}

// A numerator or denominator text whose value is 0 ("0", "00", "-0", "$0")
// stops a calculation, as the exit check told the pupil; a text that does not
// convert passes and is judged by the conversion.
bool zeroTest(const TStronaDzialania& s, const TOtoczenie& o) {
    for (const Edycja e : {L1, M1, L2, M2}) {
        if (s.edycje[e] && TekstZera(o.TekstEdycji(*s.edycje[e])))
            return true;
    }
    return false;
}

// The operand texts in the order they are converted and written: C1, L1, M1,
// C2, L2, M2 (the reduction: L1, M1), each with the control and the part it
// goes to.
struct Operand {
    Edycja edycja;
    int ulamek;
    void (TUlamek::*zapisz)(std::int32_t);
};

std::vector<Operand> operandy(const TStronaDzialania& s) {
    std::vector<Operand> lista;
    for (const Edycja c : {C1, C2}) {
        const int numer = c == C1 ? 1 : 2;
        if (s.edycje[c])
            lista.push_back({c, numer, &TUlamek::SetCalosc});
        if (s.edycje[c + 1])
            lista.push_back({Edycja(c + 1), numer, &TUlamek::SetLicznik});
        if (s.edycje[c + 2])
            lista.push_back({Edycja(c + 2), numer, &TUlamek::SetMianownik});
    }
    return lista;
}

// The operand texts read once, in order, up to the first that does not
// convert or has a negative value.
struct Odczyt {
    std::vector<Operand> lista;
    std::vector<std::int32_t> wartosci;   // of the first entries of lista
    std::optional<QString> niezamieniony; // the text that does not convert
    bool ujemna = false;
    // The edit of the text that does not convert or is negative.
    const QLineEdit* zla = nullptr;
};

Odczyt odczytaj(const TStronaDzialania& s, const TOtoczenie& o) {
    Odczyt r;
    r.lista = operandy(s);
    for (const Operand& op : r.lista) {
        const QString tekst = o.TekstEdycji(*s.edycje[op.edycja]);
        const std::optional<std::int32_t> wartosc = rachunek::TryStrToInt(tekst);
        if (!wartosc) {
            r.niezamieniony = tekst;
            r.zla = s.edycje[op.edycja];
            break;
        }
        if (*wartosc < 0) {
            r.ujemna = true;
            r.zla = s.edycje[op.edycja];
            break;
        }
        r.wartosci.push_back(*wartosc);
    }
    return r;
}

// Raises the conversion error of the text that does not convert, about its
// edit, whose name is known only here.
void zglosNiezamieniony(const Odczyt& r) {
    try {
        rachunek::StrToInt(*r.niezamieniony);
    } catch (rachunek::Error& e) {
        e.setSubject(NazwaEdycji(*r.zla));
        throw;
    }
}

// The values read, by edit.
std::array<std::int32_t, 6> poEdycjach(const Odczyt& r) {
    std::array<std::int32_t, 6> v{};
    for (std::size_t i = 0; i < r.wartosci.size(); ++i)
        v[r.lista[i].edycja] = r.wartosci[i];
    return v;
}

// Equal numbers subtract to 0; only a smaller first number is refused.
bool pierwszaMniejsza(const TStronaDzialania& s, const std::array<std::int32_t, 6>& v) {
    return s.dzialanie == TDzialanie::Odejmowanie &&
           rachunek::Wiekszy({v[C2], v[L2], v[M2]}, {v[C1], v[L1], v[M1]});
}

// A negative value refuses the calculation before anything is written
// (nothing given). Otherwise the values are written in order, and a text that
// does not convert raises its conversion error after the writes before it;
// the values written are given, by edit.
std::optional<std::array<std::int32_t, 6>> zapiszOperandy(const TStronaDzialania& s,
                                                          TOtoczenie& o) {
    const Odczyt r = odczytaj(s, o);
    if (r.ujemna) {
        o.KomunikatOEdycji(TekstOdmowy(TOdmowa::Ujemna), TytulOdmowy(), *r.zla);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < r.wartosci.size(); ++i) {
        o.ZapisOperandu();
        (u(s, r.lista[i].ulamek).*r.lista[i].zapisz)(r.wartosci[i]);
    }
    if (r.niezamieniony)
        zglosNiezamieniony(r);
    return poEdycjach(r);
}

// The worked chain into the page's controls, step by step: each step's
// fractions go to the next controls (a pair to two), the reduction's both
// steps to control 2.
void zapiszKroki(const TStronaDzialania& s, const rachunek::Obliczenie& o) {
    const bool redukcja = s.dzialanie == TDzialanie::Skracanie;
    int numer = redukcja ? 2 : 3;
    for (const rachunek::Krok& k : o.kroki) {
        const bool para = rachunek::dajePare(k.rodzaj);
        if (para)
            ZapiszPare(k, u(s, numer), u(s, numer + 1));
        else
            ZapiszKrok(k, u(s, numer));
        if (!redukcja)
            numer += para ? 2 : 1;
    }
}

} // namespace

bool TekstZera(const QString& tekst) {
    const std::optional<std::int32_t> wartosc = rachunek::TryStrToInt(tekst);
    return wartosc && *wartosc == 0;
}

TOperandy CzytajOperandy(const TStronaDzialania& s, const TOtoczenie& o) {
    TOperandy w;
    if (zeroTest(s, o)) {
        w.odmowa = TOdmowa::Zero;
        return w;
    }
    const Odczyt r = odczytaj(s, o);
    if (r.ujemna) {
        w.odmowa = TOdmowa::Ujemna;
        return w;
    }
    if (r.niezamieniony)
        zglosNiezamieniony(r);
    w.wartosci = poEdycjach(r);
    if (pierwszaMniejsza(s, w.wartosci))
        w.odmowa = TOdmowa::Mniejsza;
    return w;
}

QString NazwaEdycji(const QLineEdit& edycja) {
    QString nazwa = edycja.accessibleName();
    if (!nazwa.isEmpty())
        nazwa[0] = nazwa[0].toUpper();
    return nazwa;
}

QString TekstOdmowy(TOdmowa odmowa) {
    switch (odmowa) {
    case TOdmowa::Zero:
        return QCoreApplication::translate("TGlowna", "Wpisz liczbę różną od zera !");
    case TOdmowa::Ujemna:
        return QCoreApplication::translate("TGlowna", "Liczby ujemne nie są obsługiwane.");
    case TOdmowa::Mniejsza:
        return QCoreApplication::translate("TGlowna",
                                           "Ponieważ nie są obsługiwane liczby ujemne, "
                                           "pierwsza liczba nie może być mniejsza od drugiej !");
    case TOdmowa::Brak:
        break;
    }
    return {};
}

QString TytulOdmowy() {
    return QCoreApplication::translate("TGlowna", "Błąd");
}

QString TekstRaportu(std::uint32_t przed, std::uint32_t po) {
    const std::uint32_t uplynelo = po - przed; // unsigned: a wrap of the counter does no harm
    const QString czas = uplynelo == 0 ? QStringLiteral("< 1") : QString::number(uplynelo);
    return QCoreApplication::translate("TGlowna", "Operacja zajęła: %1 ms.").arg(czas);
}

bool Oblicz(const TStronaDzialania& s, TOtoczenie& o, rachunek::Obliczenie* obliczenie) {
    o.WyczyscAktywnaKontrolke();
    if (zeroTest(s, o))
        return false; // the exit check has already told the pupil

    const std::optional<std::array<std::int32_t, 6>> wartosci = zapiszOperandy(s, o);
    if (!wartosci)
        return false;

    if (pierwszaMniejsza(s, *wartosci)) {
        o.Komunikat(TekstOdmowy(TOdmowa::Mniejsza), TytulOdmowy());
        return false;
    }

    const std::array<std::int32_t, 6>& v = *wartosci;
    const std::uint32_t przed = o.Zegar();
    rachunek::Obliczenie wynik =
        rachunek::oblicz(s.dzialanie, {v[C1], v[L1], v[M1]}, {v[C2], v[L2], v[M2]});
    zapiszKroki(s, wynik);
    const std::optional<rachunek::BladKroku> blad = wynik.blad;
    if (obliczenie)
        *obliczenie = std::move(wynik);
    if (blad)
        blad->zglos();
    o.UkryjPanel(*s.dane);
    o.PokazPanel(*s.wynik);
    const std::uint32_t po = o.Zegar();
    o.UstawRaport(TekstRaportu(przed, po));
    return true;
}
