// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skalowanie.h"

#include "Ulamkowy.h"

#include <QLayout>
#include <QWidget>
#include <cmath>

namespace {

// A negative value marks a side that is not fixed or a spacing without a single value, and passes
// through unscaled. Others round to the nearest pixel: 25 at 1.5 is 37.5, so 38.
int razy(int v, double s) {
    return v < 0 ? v : int(std::lround(v * s));
}

// A side counts as fixed when its minimum equals its maximum, as setFixedWidth leaves it; a free
// side gives -1.
QSize staly(const QWidget* w) {
    const QSize od = w->minimumSize(), doR = w->maximumSize();
    return {od.width() == doR.width() ? od.width() : -1,
            od.height() == doR.height() ? od.height() : -1};
}

} // namespace

Skalowanie::Skalowanie(QWidget& okno) : m_okno(okno), m_kontekst(std::make_unique<QObject>()) {}

Skalowanie::~Skalowanie() = default;

// The first call for a control stores its present size and font as the design, so it must come
// before anything scales that control.
Skalowanie::Kontrolka& Skalowanie::kontrolka(QWidget* w) {
    auto it = m_kontrolki.find(w);
    if (it == m_kontrolki.end()) {
        Kontrolka k{staly(w)};
        // Other controls inherit their font, so they follow the scaled parent without an entry.
        if (w->isWindow() || w->testAttribute(Qt::WA_SetFont))
            k.punkty = w->font().pointSizeF();
        it = m_kontrolki.emplace(w, k).first;
        // Without this, a new control at a freed address would get the old one's design size.
        QObject::connect(w, &QObject::destroyed, m_kontekst.get(),
                         [this](QObject* o) { m_kontrolki.erase(o); });
    }
    return it->second;
}

bool Skalowanie::wszystkieZnane() const {
    for (const QWidget* w : m_okno.findChildren<QWidget*>())
        if (w->window() == &m_okno && !m_kontrolki.count(w))
            return false;
    return true;
}

QSize Skalowanie::bazowy(const QWidget* w) const {
    const auto it = m_kontrolki.find(w);
    return it != m_kontrolki.end() ? it->second.rozmiar : staly(w);
}

// Takes effect at the next zastosuj; kontrolka first records the font of a control not seen
// before.
void Skalowanie::ustawBazowy(QWidget* w, QSize rozmiar) {
    kontrolka(w).rozmiar = rozmiar;
}

// Each size comes from the stored design, never from the present one, so rounding does not build
// up: 25 goes to 38 at 1.5 and back to 25 at 1.
void Skalowanie::zastosuj(double s) {
    m_skala = s;
    const auto skaluj = [this, s](QWidget* w) {
        const Kontrolka& k = kontrolka(w);
        const QSize b = k.rozmiar;
        if (b.width() >= 0)
            w->setFixedWidth(razy(b.width(), s));
        if (b.height() >= 0)
            w->setFixedHeight(razy(b.height(), s));
        if (k.punkty > 0 && w->font().pointSizeF() != k.punkty * s) {
            QFont f = w->font();
            f.setPointSizeF(k.punkty * s);
            w->setFont(f);
        }
        if (auto* u = qobject_cast<TUlamek*>(w))
            u->SetSkala(s);
    };
    skaluj(&m_okno);
    // Only the window's own controls: not the lists that a box pops up.
    for (QWidget* w : m_okno.findChildren<QWidget*>())
        if (w->window() == &m_okno)
            skaluj(w);
    for (QLayout* l : m_okno.findChildren<QLayout*>())
        if (!l->parentWidget() || l->parentWidget()->window() == &m_okno)
            skalujUklad(l);
    // Lays the window out at once instead of waiting for a posted event.
    if (QLayout* l = m_okno.layout()) {
        l->invalidate();
        l->activate();
    }
}

void Skalowanie::skalujUklad(QLayout* l) {
    auto it = m_uklady.find(l);
    if (it == m_uklady.end()) {
        it = m_uklady.emplace(l, Uklad{l->spacing(), l->contentsMargins()}).first;
        QObject::connect(l, &QObject::destroyed, m_kontekst.get(),
                         [this](QObject* o) { m_uklady.erase(o); });
    }
    const Uklad& u = it->second;
    if (u.odstep >= 0)
        l->setSpacing(razy(u.odstep, m_skala));
    const QMargins& m = u.marginesy;
    l->setContentsMargins(razy(m.left(), m_skala), razy(m.top(), m_skala), razy(m.right(), m_skala),
                          razy(m.bottom(), m_skala));
    for (int i = 0; i < l->count(); ++i) {
        QSpacerItem* sp = l->itemAt(i)->spacerItem();
        if (!sp)
            continue;
        const QSize teraz = sp->sizeHint();
        auto o = m_odstepy.find(sp);
        // With a design gap of 10 set to 15 at 1.5, finding 15 again keeps 10 as the base, so
        // scale 2 gives 20 and not 30.
        if (o == m_odstepy.end() || o->second.ustawiony != teraz)
            o = m_odstepy.insert_or_assign(sp, Odstep{teraz, teraz}).first;
        const QSize nowy(razy(o->second.bazowy.width(), m_skala),
                         razy(o->second.bazowy.height(), m_skala));
        if (nowy != teraz) {
            const QSizePolicy p = sp->sizePolicy();
            // The policies are passed again because changeSize would otherwise reset them to
            // Minimum; the layout notices the new size only once invalidated.
            sp->changeSize(nowy.width(), nowy.height(), p.horizontalPolicy(), p.verticalPolicy());
            l->invalidate();
        }
        o->second.ustawiony = nowy;
    }
}
