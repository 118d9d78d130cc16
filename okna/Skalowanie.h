// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything in a window drawn at one scale: every fixed width and height of
// its controls, the fonts set on them, the spacing, margins and fixed gaps
// of its layouts, each taken from the value it had when first seen (the
// window's design at scale 1) times the scale. A control made later (a new
// exercise's slots) is taken at its design size the next time the scale is
// applied.

#include <QSize>
#include <unordered_map>

class QLayout;
class QSpacerItem;
class QWidget;

class Skalowanie {
public:
    explicit Skalowanie(QWidget& okno) : m_okno(okno) {}

    void zastosuj(double skala);
    double skala() const { return m_skala; }

    // A control's design size (as at scale 1); -1 for a side that is not
    // fixed. Sets it for a control whose design changes (the slot row
    // wrapped onto two rows).
    static QSize bazowy(const QWidget* w);
    static void ustawBazowy(QWidget* w, QSize rozmiar);

private:
    void skalujUklad(QLayout* uklad);

    QWidget& m_okno;
    double m_skala = 1;
    struct Odstep {
        QSize bazowy, ustawiony;
    };
    // Gaps by their item; a gap whose size is not the one set last is new
    // (an item freed and another made in its place) and taken anew.
    std::unordered_map<QSpacerItem*, Odstep> m_odstepy;
};
