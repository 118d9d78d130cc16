// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skalowanie.h"

#include "Ulamkowy.h"

#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

const char* const kRozmiar = "frakcikBazowyRozmiar";
const char* const kPunkty = "frakcikBazowePunkty";
const char* const kOdstep = "frakcikBazowyOdstep";
const char* const kMarginesy = "frakcikBazoweMarginesy";

int razy(int v, double s) {
    return v < 0 ? v : int(std::lround(v * s));
}

QSize staly(const QWidget* w) {
    const QSize od = w->minimumSize(), doR = w->maximumSize();
    return {od.width() == doR.width() ? od.width() : -1,
            od.height() == doR.height() ? od.height() : -1};
}

} // namespace

QSize Skalowanie::bazowy(const QWidget* w) {
    const QVariant v = w->property(kRozmiar);
    return v.isValid() ? v.toSize() : staly(w);
}

void Skalowanie::ustawBazowy(QWidget* w, QSize rozmiar) {
    w->setProperty(kRozmiar, rozmiar);
}

void Skalowanie::zastosuj(double s) {
    m_skala = s;
    const auto skaluj = [s](QWidget* w) {
        if (!w->property(kRozmiar).isValid())
            w->setProperty(kRozmiar, staly(w));
        const QSize b = w->property(kRozmiar).toSize();
        if (b.width() >= 0)
            w->setFixedWidth(razy(b.width(), s));
        if (b.height() >= 0)
            w->setFixedHeight(razy(b.height(), s));
        if (w->isWindow() || w->testAttribute(Qt::WA_SetFont)) {
            if (!w->property(kPunkty).isValid())
                w->setProperty(kPunkty, w->font().pointSizeF());
            QFont f = w->font();
            f.setPointSizeF(w->property(kPunkty).toDouble() * s);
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
    if (QLayout* l = m_okno.layout()) {
        l->invalidate();
        l->activate();
    }
}

void Skalowanie::skalujUklad(QLayout* l) {
    if (!l->property(kOdstep).isValid()) {
        l->setProperty(kOdstep, l->spacing());
        const QMargins m = l->contentsMargins();
        l->setProperty(kMarginesy, QRect(m.left(), m.top(), m.right(), m.bottom()));
    }
    if (const int o = l->property(kOdstep).toInt(); o >= 0)
        l->setSpacing(razy(o, m_skala));
    const QRect m = l->property(kMarginesy).toRect();
    l->setContentsMargins(razy(m.x(), m_skala), razy(m.y(), m_skala), razy(m.width(), m_skala),
                          razy(m.height(), m_skala));
    for (int i = 0; i < l->count(); ++i) {
        QSpacerItem* sp = l->itemAt(i)->spacerItem();
        if (!sp)
            continue;
        const QSize teraz = sp->sizeHint();
        auto it = m_odstepy.find(sp);
        if (it == m_odstepy.end() || it->second.ustawiony != teraz)
            it = m_odstepy.insert_or_assign(sp, Odstep{teraz, teraz}).first;
        const QSize nowy(razy(it->second.bazowy.width(), m_skala),
                         razy(it->second.bazowy.height(), m_skala));
        const QSizePolicy p = sp->sizePolicy();
        sp->changeSize(nowy.width(), nowy.height(), p.horizontalPolicy(), p.verticalPolicy());
        it->second.ustawiony = nowy;
        l->invalidate();
    }
}
