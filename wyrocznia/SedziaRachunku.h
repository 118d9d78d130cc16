// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judges the arithmetic core (rachunek/Kroki.h) alone, with no window and no
// application object: an operation's chain of steps is run on the core's
// plain values and on the 128-bit model (ModelKrokow.h) side by side, from
// the same two operands, and after every step both must agree: the same
// error, or the same values given. A completed chain on operands of non-zero
// denominators must besides end in the exact result, reduced (Dokladnie.h).
// The model never calls the core.

#include "Dokladnie.h"
#include "ModelKrokow.h"
#include "rachunek/Kroki.h"
#include "rachunek/Wyjatki.h"

#include <QString>
#include <functional>

namespace wyrocznia {

inline rachunek::Ulamek rdzen(const Trojka& t) {
    return {t.c, t.l, t.m};
}
inline Trojka trojka(const rachunek::Ulamek& u) {
    return {u.Calosc, u.Licznik, u.Mianownik};
}

// How a chain judged by sedzia ended, and at which step.
struct Werdykt {
    Koniec koniec;
    const char* krok;
    QString blad; // empty unless the core and the model disagree
    Stan stan;    // the core's values afterwards, numbered as on the page
};

class Sedzia {
public:
    // The operands a and b (the reduction reads a's numerator and denominator
    // only, as its page does).
    Sedzia(Dzialanie op, const Trojka& a, const Trojka& b) : m_op(op), m_model(m_s) {
        m_s[0] = m_k[0] = a;
        if (op == Dzialanie::Skracanie)
            m_s[0].c = m_k[0].c = 0;
        else
            m_s[1] = m_k[1] = b;
    }

    Werdykt osad() {
        try {
            lancuch();
        } catch (const Przerwanie& p) {
            return {p.koniec, p.krok, m_blad, m_k};
        }
        if (!m_blad.isEmpty())
            return {Koniec::Wynik, m_model.krok, m_blad, m_k};
        if (m_koniec == Koniec::Odmowa)
            return {Koniec::Odmowa, "the comparison", {}, m_k};
        // The steps do not judge their operands: a division by a number
        // whose denominator is 0 can run to its end (the window's zero test
        // keeps such numbers out), and has no exact value to compare.
        const bool redukcja = m_op == Dzialanie::Skracanie;
        if (m_s[0].m == 0 || (!redukcja && m_s[1].m == 0))
            return {Koniec::Wynik, "completion", {}, m_k};
        return {Koniec::Wynik, "completion",
                sprawdzWynik(m_op, m_s[0], m_s[1], m_k[redukcja ? 1 : 8]), m_k};
    }

private:
    // One step on both sides: `model` on the model's controls, `core` on the
    // core's, which then must hold what the model's hold. A failure of the
    // model ends the chain (Przerwanie) once the core has failed alike.
    void krok(const std::function<void()>& model, const std::function<void()>& core) {
        if (!m_blad.isEmpty())
            throw Przerwanie{Koniec::Wynik, m_model.krok};
        std::optional<Przerwanie> oczekiwane;
        try {
            model();
        } catch (const Przerwanie& p) {
            oczekiwane = p;
        }
        Koniec dostal = Koniec::Wynik;
        try {
            core();
        } catch (const rachunek::EDivByZero&) {
            dostal = Koniec::DzieleniePrzez0;
        } catch (const rachunek::EIntOverflow&) {
            dostal = Koniec::Przepelnienie;
        }
        const Koniec mial = oczekiwane ? oczekiwane->koniec : Koniec::Wynik;
        if (dostal != mial) {
            m_blad = QStringLiteral("%1: the core %2, the model %3")
                         .arg(QLatin1String(m_model.krok), QLatin1String(nazwa(dostal)),
                              QLatin1String(nazwa(mial)));
            throw Przerwanie{mial, m_model.krok};
        }
        if (oczekiwane)
            throw *oczekiwane;
        for (std::size_t i = 0; i < m_s.size(); ++i)
            if (m_k[i] != m_s[i]) {
                m_blad = QStringLiteral("%1: the core gives control %2 %3, the model %4")
                             .arg(QLatin1String(m_model.krok))
                             .arg(i + 1)
                             .arg(tekst(m_k[i]), tekst(m_s[i]));
                throw Przerwanie{Koniec::Wynik, m_model.krok};
            }
    }

    Trojka& k(int numer) { return m_k[std::size_t(numer - 1)]; }

    void lancuch() {
        using namespace rachunek;
        if (m_op == Dzialanie::Skracanie) {
            krok([&] { m_model.skroc(1, 2); }, [&] { k(2) = trojka(Skroc(rdzen(k(1)))); });
            krok([&] { m_model.wylaczCalosci(2, 2); },
                 [&] { k(2) = trojka(WylaczCalosci(rdzen(k(2)))); });
            return;
        }
        if (m_op == Dzialanie::Odejmowanie) {
            // Refused only when the first number is the smaller.
            bool model = false, core = false;
            krok([&] { model = m_model.wiekszy(2, 1); },
                 [&] { core = Wiekszy(rdzen(k(2)), rdzen(k(1))); });
            if (model != core) {
                m_blad = QStringLiteral("Wiekszy: the core says %1").arg(core);
                return;
            }
            if (model) {
                m_koniec = Koniec::Odmowa;
                return;
            }
        }
        krok([&] { m_model.doNiewlasciwego(1, 3); },
             [&] { k(3) = trojka(DoNiewlasciwego(rdzen(k(1)))); });
        krok([&] { m_model.doNiewlasciwego(2, 4); },
             [&] { k(4) = trojka(DoNiewlasciwego(rdzen(k(2)))); });
        const auto para = [&](const Para& p) {
            k(5) = trojka(p.a);
            k(6) = trojka(p.b);
        };
        switch (m_op) {
        case Dzialanie::Dodawanie:
        case Dzialanie::Odejmowanie: {
            const bool odejmij = m_op == Dzialanie::Odejmowanie;
            krok([&] { m_model.sprowadzDoWspolnego(); },
                 [&] { para(SprowadzDoWspolnego(rdzen(k(3)), rdzen(k(4)))); });
            krok([&] { m_model.licznikiRazem(odejmij); },
                 [&] {
                     k(7) = trojka(odejmij ? OdejmijLiczniki(rdzen(k(5)), rdzen(k(6)))
                                           : DodajLiczniki(rdzen(k(5)), rdzen(k(6))));
                 });
            break;
        }
        case Dzialanie::Mnozenie:
            krok([&] { m_model.skrocNaKrzyz(); },
                 [&] { para(SkrocNaKrzyz(rdzen(k(3)), rdzen(k(4)))); });
            krok([&] { m_model.pomnozUlamki(); },
                 [&] { k(7) = trojka(PomnozUlamki(rdzen(k(5)), rdzen(k(6)))); });
            break;
        case Dzialanie::Dzielenie:
            krok([&] { m_model.kopiujIOdwroc(); },
                 [&] {
                     k(5) = {0, k(3).l, k(3).m};
                     k(6) = trojka(Odwroc(rdzen(k(4))));
                 });
            krok([&] { m_model.pomnozUlamki(); },
                 [&] { k(7) = trojka(PomnozUlamki(rdzen(k(5)), rdzen(k(6)))); });
            break;
        case Dzialanie::Skracanie:
            break;
        }
        krok([&] { m_model.skroc(7, 8); }, [&] { k(8) = trojka(Skroc(rdzen(k(7)))); });
        krok([&] { m_model.wylaczCalosci(8, 9); },
             [&] { k(9) = trojka(WylaczCalosci(rdzen(k(8)))); });
    }

    Dzialanie m_op;
    Stan m_s{}; // the model's controls
    Stan m_k{}; // the core's
    Model m_model;
    Koniec m_koniec = Koniec::Wynik;
    QString m_blad;
};

// The chain of `op` on the operands a and b, judged.
inline Werdykt sedzia(Dzialanie op, const Trojka& a, const Trojka& b) {
    return Sedzia(op, a, b).osad();
}

} // namespace wyrocznia
