// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's question about size: asked before the first empty
// slot of the exercises that get it, answered with 1, 2 or 3, its line of why
// on the message line, counted in the summary; "Szacuj" switches it off and
// on for as long as the window is open.
#include "Cwiczenia.h"

#include "Szacunek.h"
#include "cwiczenia/Teksty.h"
#include "platform/Aplikacja.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

using cwiczenia::t;

void TCwiczenia::zbudujSzacunek() {
    m_szacunek = new TSzacunek(this);
    connect(m_szacunek, &TSzacunek::odpowiedziano, this,
            [this](int k) { platform::guarded([this, k] { odpowiedzSzacunku(k); }); });
    m_szacuj = new QCheckBox(t(QT_TRANSLATE_NOOP("Cwiczenia", "Szacuj")), this);
    m_szacuj->setObjectName(QStringLiteral("Szacuj"));
    m_szacuj->setFixedSize(80, 22);
    m_szacuj->setChecked(true);
    m_szacuj->setFocusPolicy(Qt::NoFocus);
    m_szacuj->setShortcut(Qt::CTRL | Qt::Key_E);
    m_szacuj->setAccessibleName(t(QT_TRANSLATE_NOOP("Cwiczenia", "najpierw szacuj")));
    connect(m_szacuj, &QCheckBox::toggled, this, [this](bool tak) {
        if (!tak && m_szacunek->isVisible())
            porzucSzacunek();
    });
    m_pierwszeNaPoziomie.assign(std::size_t(cwiczenia::kDzialan) * cwiczenia::kPoziomow, true);
}

void TCwiczenia::zadajSzacunek() {
    m_wynikSzacunku = 0;
    m_szacunek->hide();
    if (!m_spr || m_spr->gotowe() || !m_szacuj->isChecked())
        return;
    const std::optional<cwiczenia::Szacunek> s = cwiczenia::szacunek(m_spr->zadanie());
    if (!s)
        return;
    bool pierwsze = false;
    if (!m_moje) {
        const std::size_t i = std::size_t(m_dzialanie) * cwiczenia::kPoziomow + m_poziom - 1;
        pierwsze = m_pierwszeNaPoziomie.at(i);
        m_pierwszeNaPoziomie.at(i) = false;
    }
    if (!cwiczenia::pytacOSzacunek(m_moje ? 0 : m_poziom, pierwsze))
        return;
    m_szacunek->ustaw(*s);
    m_szacunek->show();
    dopasujSkale();
    m_szacunek->setFocus(Qt::OtherFocusReason);
}

void TCwiczenia::odpowiedzSzacunku(int odpowiedz) {
    if (!m_szacunek->isVisible())
        return;
    m_wynikSzacunku = odpowiedz == m_szacunek->szacunek().dobra ? 1 : -1;
    ustawKomunikat(cwiczenia::ocenaSzacunku(m_szacunek->szacunek(), odpowiedz));
    m_szacunek->hide();
    dopasujSkale();
    fokusNa(m_spr->przyjete());
    oglos();
}

bool TCwiczenia::czekaNaSzacunek() {
    if (!m_szacunek->isVisible())
        return false;
    if (m_szacunek->hasFocus()) {
        ustawKomunikat(t(QT_TRANSLATE_NOOP("Cwiczenia", "Najpierw wybierz 1, 2 lub 3.")));
        oglos();
        return true;
    }
    // The pupil went on to the slots: the question is left unanswered.
    porzucSzacunek();
    return false;
}

void TCwiczenia::porzucSzacunek() {
    m_szacunek->hide();
    dopasujSkale();
}

QString TCwiczenia::podsumowanieSzacunku() const {
    if (m_wynikSzacunku == 0)
        return {};
    return u' ' + (m_wynikSzacunku > 0
                       ? t(QT_TRANSLATE_NOOP("Cwiczenia", "Szacunek: trafiony."))
                       : t(QT_TRANSLATE_NOOP("Cwiczenia", "Szacunek: nietrafiony.")));
}
