// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's picture of the exercise: made with the window, and
// redrawn for the slot in hand whenever the slots or the focus change.
#include "Cwiczenia.h"

#include "Obrazek.h"

#include <QApplication>
#include <QLabel>

void TCwiczenia::zbudujObrazek() {
    m_obrazek = new TObrazek(this);
    m_ramka = new TRamkaKratki(m_pasek);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nowy) {
        if (nowy && isAncestorOf(nowy) && m_spr)
            pokazObrazek();
    });
}

int TCwiczenia::kratkaWRece() const {
    if (!m_spr || m_spr->gotowe())
        return -1;
    return kratkaDoSprawdzenia();
}

void TCwiczenia::pokazObrazek() {
    const int k = kratkaWRece();
    m_obrazek->ustaw(m_spr.get(), k);
    m_ramka->ustaw(k >= 0 && k < int(m_kratki.size()) ? m_kratki[k] : nullptr);
}

QString TCwiczenia::zdanieObrazka(bool zawsze) {
    const QString z = cwiczenia::zdanieRysunku(m_obrazek->plan());
    if (z.isEmpty() || (!zawsze && z == m_ogloszoneZdanie))
        return {};
    m_ogloszoneZdanie = z;
    // After a line that ends without a full stop ("…, więc 18/2"), one.
    const QString linia = m_komunikat->text();
    const bool kropka = !linia.isEmpty() && !QStringLiteral(".!?").contains(linia.back());
    return (kropka ? QStringLiteral(". ") : QStringLiteral(" ")) + z;
}
