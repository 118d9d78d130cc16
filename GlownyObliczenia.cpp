#include "GlownyObliczenia.h"

#include "Dzialaniowy.h"
#include "Ulamkowy.h"
#include "rachunek/StrToInt.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

enum Edycja { C1, L1, M1, C2, L2, M2 };

TUlamek& u(const TStronaDzialania& s, int numer) {
    return *s.ulamki[numer - 1];
}

// Only the exact text "0" stops a calculation; "00" or an empty text pass and
// are judged by the conversion or the steps.
bool zeroTest(const TStronaDzialania& s, TOtoczenie& o) {
    for (const Edycja e : {L1, M1, L2, M2}) {
        if (s.edycje[e] && o.TekstEdycji(*s.edycje[e]) == QStringLiteral("0"))
            return true;
    }
    return false;
}

// Each text is read and converted just before its own write, so a conversion
// error keeps the writes made before it.
void zapiszOperand(const TStronaDzialania& s, TOtoczenie& o, Edycja c, TUlamek& cel) {
    const auto zapisz = [&](int e, void (TUlamek::*set)(std::int32_t)) {
        const std::int32_t value = rachunek::StrToInt(o.TekstEdycji(*s.edycje[e]));
        o.ZapisOperandu();
        (cel.*set)(value);
    };
    if (s.edycje[c])
        zapisz(c, &TUlamek::SetCalosc);
    zapisz(c + 1, &TUlamek::SetLicznik);
    zapisz(c + 2, &TUlamek::SetMianownik);
}

void lancuch(const TStronaDzialania& s) {
    if (s.dzialanie == TDzialanie::Skracanie) {
        Skroc(u(s, 1), u(s, 2));
        WylaczCalosci(u(s, 2), u(s, 2));
        return;
    }
    DoNiewlasciwego(u(s, 1), u(s, 3));
    DoNiewlasciwego(u(s, 2), u(s, 4));
    switch (s.dzialanie) {
    case TDzialanie::Dodawanie:
        SprowadzDoWspolnego(u(s, 3), u(s, 4), u(s, 5), u(s, 6));
        DodajLiczniki(u(s, 5), u(s, 6), u(s, 7));
        break;
    case TDzialanie::Odejmowanie:
        SprowadzDoWspolnego(u(s, 3), u(s, 4), u(s, 5), u(s, 6));
        OdejmijLiczniki(u(s, 5), u(s, 6), u(s, 7));
        break;
    case TDzialanie::Mnozenie:
        SkrocNaKrzyz(u(s, 3), u(s, 4), u(s, 5), u(s, 6));
        PomnozUlamki(u(s, 5), u(s, 6), u(s, 7));
        break;
    case TDzialanie::Dzielenie:
        // Division multiplies by the reciprocal: the dividend is copied as it
        // stands (its whole part, always 0 here, is left alone).
        u(s, 5).SetLicznik(u(s, 3).Licznik());
        u(s, 5).SetMianownik(u(s, 3).Mianownik());
        Odwroc(u(s, 4), u(s, 6));
        PomnozUlamki(u(s, 5), u(s, 6), u(s, 7));
        break;
    case TDzialanie::Skracanie:
        break;
    }
    Skroc(u(s, 7), u(s, 8));
    WylaczCalosci(u(s, 8), u(s, 9));
}

} // namespace

QString TekstRaportu(std::uint32_t przed, std::uint32_t po) {
    const std::uint32_t uplynelo = po - przed; // unsigned: a wrap of the counter does no harm
    const QString czas = uplynelo == 0 ? QStringLiteral("< 1") : QString::number(uplynelo);
    return QCoreApplication::translate("TGlowna", "Operacja zajęła: %1 ms.").arg(czas);
}

bool Oblicz(const TStronaDzialania& s, TOtoczenie& o) {
    o.WyczyscAktywnaKontrolke();
    if (zeroTest(s, o))
        return false; // the exit check has already told the pupil

    if (s.dzialanie == TDzialanie::Skracanie) {
        zapiszOperand(s, o, C1, u(s, 1));
    } else {
        zapiszOperand(s, o, C1, u(s, 1));
        zapiszOperand(s, o, C2, u(s, 2));
    }

    if (s.dzialanie == TDzialanie::Odejmowanie && !Wiekszy(u(s, 1), u(s, 2))) {
        o.Komunikat(QCoreApplication::translate("TGlowna",
                                                "Ponieważ nie są obsługiwane liczby ujemne, "
                                                "pierwsza liczba musi być większa od drugiej !"),
                    QCoreApplication::translate("TGlowna", "Błąd"));
        return false;
    }

    const std::uint32_t przed = o.Zegar();
    lancuch(s);
    o.UkryjPanel(*s.dane);
    o.PokazPanel(*s.wynik);
    const std::uint32_t po = o.Zegar();
    o.UstawRaport(TekstRaportu(przed, po));
    return true;
}
