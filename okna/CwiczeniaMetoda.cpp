// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's choice of method: addition and subtraction of mixed
// numbers worked by the improper fractions or with the wholes and the
// fractions apart, the slots and signs each method's chain has, and the
// fading kept for each method apart.

#include "Cwiczenia.h"

#include "CwiczeniaMowa.h"
#include "cwiczenia/Teksty.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"
#include "rachunek/Znaki.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QShortcut>

using cwiczenia::Dzialanie;
using cwiczenia::Krok;
using cwiczenia::Metoda;
using cwiczenia::t;

namespace {

bool dodawanie(Dzialanie d) {
    return d == Dzialanie::Dodawanie || d == Dzialanie::Odejmowanie;
}

// The most slots a chain worked apart has: the carry's or the borrow's.
int najwiecejKratek(Dzialanie d) {
    return d == Dzialanie::Dodawanie ? 6 : 5;
}

} // namespace

void TKratka::samaCalosc() {
    m_samaCalosc = true;
    m_licznik->hide();
    m_mianownik->hide();
    m_kreska->hide();
    setFixedWidth(30);
}

bool TCwiczenia::metodaOferowana(Dzialanie d, int poziom) {
    return dodawanie(d) && poziom >= 4;
}

Metoda TCwiczenia::metodaDla(Dzialanie d, int poziom) const {
    return metodaOferowana(d, poziom) ? m_metoda : Metoda::NajpierwNiewlasciwe;
}

void TCwiczenia::zbudujWyborMetody() {
    m_wyborMetody = new QComboBox(this);
    m_wyborMetody->setObjectName(QStringLiteral("Metoda"));
    m_wyborMetody->setFixedSize(180, 22);
    // In the order of Metoda.
    m_wyborMetody->addItems({t(QT_TRANSLATE_NOOP("Cwiczenia", "Ułamki niewłaściwe")),
                             t(QT_TRANSLATE_NOOP("Cwiczenia", "Całości i ułamki osobno"))});
    m_wyborMetody->setAccessibleName(t(QT_TRANSLATE_NOOP("Cwiczenia", "metoda (F4)")));
    m_wyborMetody->hide();
    QObject::connect(m_wyborMetody, &QComboBox::activated, this,
                     [this](int i) { platform::guarded([this, i] { ustawMetode(Metoda(i)); }); });
    QObject::connect(
        new QShortcut(QKeySequence(Qt::Key_F4), this), &QShortcut::activated, this, [this] {
            platform::guarded([this] {
                ustawMetode(m_metoda == Metoda::NajpierwNiewlasciwe ? Metoda::CalosciOsobno
                                                                    : Metoda::NajpierwNiewlasciwe);
            });
        });
    for (Dzialanie d : {Dzialanie::Dodawanie, Dzialanie::Odejmowanie})
        for (int p = 0; p < cwiczenia::kPoziomow; ++p)
            m_zanikanieOsobno.emplace_back(najwiecejKratek(d));
}

void TCwiczenia::ustawMetode(Metoda m) {
    const auto wybor = qScopeGuard([this] { pokazWybor(); });
    if (!metodaOferowana(m_dzialanie, m_poziom) || m == m_metoda)
        return;
    const Metoda byla = m_metoda;
    m_metoda = m;
    // The method stays as it was if the exercise cannot be formed.
    auto wstecz = qScopeGuard([this, byla] { m_metoda = byla; });
    Nowe nowe = wylosuj(m_dzialanie, m_poziom);
    // F4 changes nothing the focus is on: a reader is told the method before
    // the new task, in the task's announcement.
    m_mowa->przedZadaniem(m_wyborMetody->itemText(int(m)) + u'.');
    zacznij(std::move(nowe));
    wstecz.dismiss();
}

void TCwiczenia::pokazMetode() {
    m_wyborMetody->setVisible(metodaOferowana(m_dzialanie, m_poziom));
    m_wyborMetody->setCurrentIndex(int(m_metoda));
}

cwiczenia::Zanikanie& TCwiczenia::zanikanieDla(Dzialanie d, int poziom, Metoda m) {
    if (m == Metoda::CalosciOsobno && dodawanie(d))
        return m_zanikanieOsobno.at(int(d) * cwiczenia::kPoziomow + poziom - 1);
    return m_zanikanie.at(int(d) * cwiczenia::kPoziomow + poziom - 1);
}

const cwiczenia::Zanikanie& TCwiczenia::zanikanie(Dzialanie d, int poziom, Metoda m) const {
    return const_cast<TCwiczenia*>(this)->zanikanieDla(d, poziom, m);
}

cwiczenia::Kratki TCwiczenia::ukladKratek() const {
    if (!m_spr)
        return cwiczenia::kratki(m_dzialanie);
    cwiczenia::Kratki k{};
    k.liczba = m_spr->liczba();
    for (int i = 0; i < k.liczba; ++i)
        k.krok[i] = m_spr->krok(i);
    return k;
}

QStringList TCwiczenia::znakiKratek(const cwiczenia::Kratki& k) const {
    const Krok pierwszy = k.krok[0];
    if (k.liczba < 2 || (pierwszy != Krok::SumaCalosci && !(pierwszy == Krok::Wspolny1)))
        return {}; // by the improper fractions: the operation's own signs
    // The wholes plus the two fraction parts (less, in a subtraction); an
    // arrow where the next slot goes on with what the one before gave, "="
    // before the result, which is the same number.
    const auto znak = [](rachunek::Znak z) {
        return rachunek::tekst(z, rachunek::Styl::Cwiczenia);
    };
    QStringList z;
    for (int i = 0; i + 1 < k.liczba; ++i) {
        switch (k.krok[i]) {
        case Krok::SumaCalosci:
            z << znak(rachunek::Znak::Plus);
            break;
        case Krok::Wspolny1:
            z << znak(m_dzialanie == Dzialanie::Dodawanie ? rachunek::Znak::Plus
                                                          : rachunek::Znak::Minus);
            break;
        case Krok::Przeniesienie:
        case Krok::RoznicaOsobno:
            z << znak(rachunek::Znak::Rowna);
            break;
        default:
            z << QStringLiteral("→");
            break;
        }
    }
    return z;
}
