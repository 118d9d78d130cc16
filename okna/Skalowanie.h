// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything in a window drawn at one scale: every fixed width and height of
// its controls, the fonts set on them, the spacing, margins and fixed gaps
// of its layouts, each taken from the value it had when first seen (the
// window's design at scale 1) times the scale. A control made later (a new
// exercise's slots) is taken at its design size the next time the scale is
// applied.

#include <QMargins>
#include <QSize>
#include <memory>
#include <unordered_map>

class QLayout;
class QObject;
class QSpacerItem;
class QWidget;

class Skalowanie {
public:
    explicit Skalowanie(QWidget& okno);
    ~Skalowanie();

    void zastosuj(double skala);
    double skala() const { return m_skala; }
    // Whether every control of the window has been seen (none made since
    // the scale was last applied).
    bool wszystkieZnane() const;

    // A control's design size (as at scale 1); -1 for a side that is not
    // fixed. Set for a control whose design changes (the slot row wrapped
    // onto two rows).
    QSize bazowy(const QWidget* w) const;
    void ustawBazowy(QWidget* w, QSize rozmiar);

private:
    struct Kontrolka {
        QSize rozmiar;
        double punkty = -1; // the font's, where the control sets its own
    };
    struct Uklad {
        int odstep;
        QMargins marginesy;
    };
    struct Odstep {
        QSize bazowy, ustawiony;
    };
    Kontrolka& kontrolka(QWidget* w);
    void skalujUklad(QLayout* uklad);

    QWidget& m_okno;
    // The context of the connections that drop a gone object's entry: they
    // end with it, before the tables go (the window's controls are deleted
    // after the window's own members).
    std::unique_ptr<QObject> m_kontekst;
    double m_skala = 1;
    // By their objects, each entry dropped when its object goes.
    std::unordered_map<const QObject*, Kontrolka> m_kontrolki;
    std::unordered_map<const QObject*, Uklad> m_uklady;
    // Gaps by their item; a gap whose size is not the one set last is new
    // (an item freed and another made in its place) and taken anew.
    std::unordered_map<QSpacerItem*, Odstep> m_odstepy;
};
