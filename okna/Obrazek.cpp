// SPDX-License-Identifier: GPL-3.0-or-later
#include "Obrazek.h"

#include "platform/Aplikacja.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using cwiczenia::Czesc;
using cwiczenia::Rysunek;

TObrazek::TObrazek(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Obrazek"));
    setFocusPolicy(Qt::NoFocus);
}

QColor TObrazek::kolorWyroznienia() {
    return QColor(0x00, 0x5a, 0xc8); // blue, 6.5 : 1 on white
}

QPen TObrazek::piorkoWyroznienia(qreal grubosc) {
    QPen p(kolorWyroznienia(), grubosc, Qt::DashLine);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

double TObrazek::wiersz() const {
    return QFontMetricsF(font()).height();
}

void TObrazek::ustaw(const cwiczenia::Sprawdzanie* s, int fokus) {
    if (s)
        m_spr = *s;
    else
        m_spr.reset();
    m_fokus = fokus;
    przelicz();
}

void TObrazek::przelicz() {
    m_plan = m_spr ? cwiczenia::rysunek(*m_spr, m_fokus, width(), height(), wiersz()) : Rysunek{};
    update();
}

void TObrazek::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    przelicz();
}

void TObrazek::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        przelicz();
}

void TObrazek::paintEvent(QPaintEvent*) {
    platform::guarded([this] {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor tusz = palette().color(QPalette::WindowText);
        p.setPen(tusz);
        if (m_spr) {
            const QRectF linia(0, 0, width(), m_plan.wiersz > 0 ? m_plan.wiersz : wiersz());
            p.drawText(
                linia, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetricsF(font()).elidedText(
                    cwiczenia::liniaRysunku(m_spr->zadanie().dzialanie), Qt::ElideRight, width()));
        }
        if (m_plan.rodzaj == Rysunek::Rodzaj::Os)
            rysujOs(p);
        else if (m_plan.rodzaj == Rysunek::Rodzaj::Pole)
            rysujPole(p);
    });
}

namespace {

// A label centred on x within the control, its box outlined when it stands
// for the slot in hand.
void napis(QPainter& p, const QString& tekst, double x, double gora, double wiersz,
           double szerokosc, bool wyrozniony, const QColor& tusz) {
    const QFontMetricsF m(p.font());
    const double w = m.horizontalAdvance(tekst) + 0.6 * wiersz;
    const double lewy = std::clamp(x - w / 2, 0.0, std::max(szerokosc - w, 0.0));
    const QRectF pole(lewy, gora, w, wiersz);
    p.setPen(wyrozniony ? TObrazek::kolorWyroznienia() : tusz);
    p.drawText(pole, Qt::AlignCenter, tekst);
    if (wyrozniony) {
        p.setPen(TObrazek::piorkoWyroznienia(1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pole.adjusted(-1, -1, 1, 1));
    }
}

// A rectangle outlined inside its edges with the pen p has, each side drawn
// on its own so that its dashes start at its corner: the outline then
// shows at every corner, exactly where the rectangle begins and ends.
void obwodka(QPainter& p, const QRectF& pole) {
    const double w = p.pen().widthF() / 2;
    const QRectF r = pole.adjusted(w, w, -w, -w);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void TObrazek::rysujOs(QPainter& p) const {
    const Rysunek& r = m_plan;
    const QColor tusz = palette().color(QPalette::WindowText);
    const double t = r.wiersz, y = r.yOsi;
    const double prawy = r.lewy + r.calych * r.skala;
    p.setPen(QPen(tusz, 1.5));
    p.drawLine(QPointF(r.lewy, y), QPointF(prawy, y));
    // Ticks: the wholes across the line, the parts above, below or across.
    for (const cwiczenia::Kreska& k : r.kreski) {
        const double dl = k.calosc ? 0.45 * t : 0.3 * t;
        const double od = k.rzad == 1 ? y : y - dl, doY = k.rzad == 0 ? y : y + dl;
        p.setPen(k.wyrozniona ? QPen(kolorWyroznienia(), 2) : QPen(tusz, k.calosc ? 1.5 : 1));
        p.drawLine(QPointF(k.x, od), QPointF(k.x, doY));
    }
    for (const std::int32_t c : r.podpisaneCalosci)
        napis(p, QString::number(c), r.lewy + c * r.skala, y + 0.45 * t, t, width(), false, tusz);
    rysujPaski(p);
    // Jumps: arcs above the line, an arrowhead at their end.
    for (const cwiczenia::Skok& s : r.skoki) {
        QPainterPath luk({s.od, y});
        luk.quadTo({(s.od + s.doX) / 2, y - 1.6 * t}, {s.doX, y});
        p.setBrush(Qt::NoBrush);
        p.setPen(s.wyrozniony ? piorkoWyroznienia(2.5) : QPen(tusz, 1.2));
        p.drawPath(luk);
        const double kier = s.doX >= s.od ? -1 : 1, g = 0.3 * t;
        p.setPen(QPen(s.wyrozniony ? kolorWyroznienia() : tusz, 1.5));
        p.drawLine(QPointF(s.doX, y), QPointF(s.doX + kier * g, y - 1.4 * g));
        p.drawLine(QPointF(s.doX, y), QPointF(s.doX + kier * 1.4 * g, y - 0.3 * g));
    }
    // The points, their labels above the arcs or below the wholes' labels;
    // a label that would overlap the one before it goes one line further.
    std::vector<QRectF> zajete;
    const QFontMetricsF m(font());
    for (const cwiczenia::Punkt& pt : r.punkty) {
        const QString tekst = cwiczenia::etykieta(pt);
        const double w = m.horizontalAdvance(tekst) + 0.4 * t;
        // Over the bars when there are two.
        const double nad = r.paskow > 1 ? r.yPaska(r.paskow - 1) - 0.2 * t : y - 1.7 * t;
        double gora = pt.nad ? nad - t : y + 1.5 * t;
        for (int proba = 0; proba < 3; ++proba) {
            const QRectF pole(pt.x - w / 2, gora, w, t);
            if (std::none_of(zajete.begin(), zajete.end(),
                             [&](const QRectF& z) { return z.intersects(pole); }))
                break;
            gora += pt.nad ? -t : t;
        }
        zajete.emplace_back(pt.x - w / 2, gora, w, t);
        const QColor kolor = pt.wyrozniony ? kolorWyroznienia() : tusz;
        p.setPen(QPen(kolor, pt.wyrozniony ? 2 : 1));
        p.drawLine(QPointF(pt.x, pt.nad ? gora + t : y), QPointF(pt.x, pt.nad ? y : gora));
        p.setPen(Qt::NoPen);
        p.setBrush(kolor);
        const double rr = (pt.wyrozniony ? 0.32 : 0.22) * t;
        p.drawEllipse(QPointF(pt.x, y), rr, rr);
        napis(p, tekst, pt.x, gora, t, width(), pt.wyrozniony, tusz);
    }
}

void TObrazek::rysujPaski(QPainter& p) const {
    const Rysunek& r = m_plan;
    if (r.paskow == 0)
        return;
    const QColor tusz = palette().color(QPalette::WindowText);
    const double h = r.wysokoscPaska;
    // The first number's hatched one way, the second's the other, as on the
    // area picture; the whole carried or borrowed grey, the parts left
    // after the carry grey with a cross; whole units outlined thick, parts
    // thin; what is taken away crossed out.
    for (const cwiczenia::Klocek& k : r.klocki) {
        const QRectF pole(k.x0, r.yPaska(k.pasek), k.x1 - k.x0, h);
        p.setPen(Qt::NoPen);
        switch (k.czesc) {
        case Czesc::Pierwsza:
            p.fillRect(pole, QBrush(tusz, Qt::BDiagPattern));
            break;
        case Czesc::Druga:
            p.fillRect(pole, QBrush(tusz, Qt::FDiagPattern));
            break;
        case Czesc::Przejscie:
            p.fillRect(pole, QColor(0xbb, 0xbb, 0xbb));
            break;
        case Czesc::Wynik:
            p.fillRect(pole, QColor(0xbb, 0xbb, 0xbb));
            p.fillRect(pole, QBrush(tusz, Qt::DiagCrossPattern));
            break;
        default:
            break;
        }
        const double kawalek = (k.x1 - k.x0) / k.kawalki;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tusz, k.calosc ? 2 : 1));
        for (std::int32_t i = 0; i < k.kawalki; ++i)
            p.drawRect(QRectF(k.x0 + i * kawalek, pole.top(), kawalek, h));
        if (k.skreslony) {
            // A cross in the middle of each piece, as a pupil crosses out.
            p.setPen(QPen(tusz, 2.5));
            const double a = 0.35 * std::min(kawalek, h);
            for (std::int32_t i = 0; i < k.kawalki; ++i) {
                const QPointF c(k.x0 + (i + 0.5) * kawalek, pole.center().y());
                p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
                p.drawLine(c + QPointF(-a, a), c + QPointF(a, -a));
            }
        }
    }
    // The whole moved: outlined on its bars, an arrow from the one before to
    // the one after.
    if (const auto& j = r.przejscie) {
        const QPen pioro = j->wyrozniony ? piorkoWyroznienia(3) : QPen(tusz, 3);
        p.setPen(pioro);
        const int paski = j->zrobione ? 2 : 1;
        for (int b = 0; b < paski; ++b)
            obwodka(p, QRectF(j->x0, r.yPaska(b), j->x1 - j->x0, h));
        if (j->zrobione) {
            const double sx = (j->x0 + j->x1) / 2, od = r.yPaska(1) + h, doY = r.yPaska(0),
                         g = 0.25 * r.wiersz;
            p.setPen(QPen(pioro.color(), 2));
            p.drawLine(QPointF(sx, od), QPointF(sx, doY));
            p.drawLine(QPointF(sx, doY), QPointF(sx - g, doY - g));
            p.drawLine(QPointF(sx, doY), QPointF(sx + g, doY - g));
        }
    }
    // The part the slot in hand stands for, over all.
    p.setPen(piorkoWyroznienia(2.5));
    p.setBrush(Qt::NoBrush);
    for (const cwiczenia::Klocek& k : r.klocki)
        if (k.wyrozniony)
            obwodka(p, QRectF(k.x0, r.yPaska(k.pasek), k.x1 - k.x0, h));
}

void TObrazek::rysujPole(QPainter& p) const {
    const Rysunek& r = m_plan;
    const QColor tusz = palette().color(QPalette::WindowText);
    const double t = r.wiersz, bok = r.bok;
    const QRectF calosc(r.lewy, r.gora, r.kolumn * bok, r.wierszy * bok);
    const QRectF pierwsza(r.lewy, r.gora, r.szerokoscPierwszej, calosc.height());
    const QRectF druga(r.lewy, r.gora, calosc.width(), r.wysokoscDrugiej);
    const QRectF wspolna = pierwsza.intersected(druga);
    // The first number's strips hatched one way, the second's the other; the
    // overlap grey beneath both, so it reads without colour.
    p.setPen(Qt::NoPen);
    p.fillRect(wspolna, QColor(0xbb, 0xbb, 0xbb));
    p.fillRect(pierwsza, QBrush(tusz, Qt::BDiagPattern));
    p.fillRect(druga, QBrush(tusz, Qt::FDiagPattern));
    // The cells, then the wholes' squares over them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int i = 0; i <= r.kolumn * r.b; ++i)
        p.drawLine(QPointF(r.lewy + i * bok / r.b, calosc.top()),
                   QPointF(r.lewy + i * bok / r.b, calosc.bottom()));
    for (int j = 0; j <= r.wierszy * r.d; ++j)
        p.drawLine(QPointF(calosc.left(), r.gora + j * bok / r.d),
                   QPointF(calosc.right(), r.gora + j * bok / r.d));
    p.setPen(QPen(tusz, 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < r.kolumn; ++i)
        for (int j = 0; j < r.wierszy; ++j)
            p.drawRect(QRectF(r.lewy + i * bok, r.gora + j * bok, bok, bok));
    p.setRenderHint(QPainter::Antialiasing);
    // The part the slot in hand stands for, outlined.
    const QRectF* wyr = r.wyroznionaCzesc == Czesc::Pierwsza ? &pierwsza
                        : r.wyroznionaCzesc == Czesc::Druga  ? &druga
                        : r.wyroznionaCzesc == Czesc::Wynik  ? &wspolna
                                                             : nullptr;
    if (wyr) {
        p.setPen(piorkoWyroznienia(3));
        p.drawRect(wyr->adjusted(1.5, 1.5, -1.5, -1.5));
    }
    // The labels: the first number above its strips, the second left of
    // its, the product right of the picture.
    napis(p, cwiczenia::napis(r.pierwsza), r.lewy + r.szerokoscPierwszej / 2, r.gora - 1.1 * t, t,
          width(), r.wyroznionaCzesc == Czesc::Pierwsza, tusz);
    const QFontMetricsF m(font());
    const QString druga2 = cwiczenia::napis(r.druga);
    napis(p, druga2, std::max(r.lewy - m.horizontalAdvance(druga2) / 2 - 0.5 * t, 0.0),
          r.gora + r.wysokoscDrugiej / 2 - t / 2, t, width(), r.wyroznionaCzesc == Czesc::Druga,
          tusz);
    if (r.iloczyn)
        napis(p, QStringLiteral("= ") + cwiczenia::napis(*r.iloczyn),
              calosc.right() + 0.8 * t + m.horizontalAdvance(QStringLiteral("= 99/99")) / 2,
              r.gora + wspolna.height() / 2 - t / 2, t, width(), r.wyroznionaCzesc == Czesc::Wynik,
              tusz);
}

// ---- the slot's outline ----

TRamkaKratki::TRamkaKratki(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RamkaKratki"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TRamkaKratki::ustaw(QWidget* kratka) {
    if (m_kratka)
        m_kratka->removeEventFilter(this);
    m_kratka = kratka;
    if (m_kratka)
        m_kratka->installEventFilter(this);
    dopasuj();
}

void TRamkaKratki::dopasuj() {
    if (!m_kratka || !m_kratka->isVisible()) {
        hide();
        return;
    }
    setGeometry(m_kratka->geometry());
    raise();
    show();
    update();
}

bool TRamkaKratki::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_kratka && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                event->type() == QEvent::Show || event->type() == QEvent::Hide))
        dopasuj();
    return QWidget::eventFilter(watched, event);
}

void TRamkaKratki::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(TObrazek::piorkoWyroznienia(2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
