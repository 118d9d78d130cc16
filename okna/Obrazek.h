// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TObrazek, the practice window's picture of the exercise in hand: a number
// line or an area picture, painted from cwiczenia::rysunek (Rysunek.h), with
// the part that the slot in hand stands for marked as TRamkaKratki marks the
// slot itself: the same colour and the same thick dashed outline, so the two
// are seen to belong together in black and white as well.

#include "cwiczenia/Rysunek.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class TObrazek : public QWidget {
    Q_OBJECT

public:
    explicit TObrazek(QWidget* parent = nullptr);

    // The exercise as it stands (none: an empty picture), kept as a copy,
    // and the slot in hand (-1: none).
    void ustaw(const cwiczenia::Sprawdzanie* s, int fokus);
    const cwiczenia::Rysunek& plan() const { return m_plan; }
    // The text lines' height the plan is worked out with.
    double wiersz() const;

    // The marking colour of the slot in hand and its part of the picture.
    static QColor kolorWyroznienia();
    // The outline both are marked with.
    static QPen piorkoWyroznienia(qreal grubosc);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void przelicz();
    void rysujOs(QPainter& p) const;
    void rysujPaski(QPainter& p) const;
    void rysujPole(QPainter& p) const;

    std::optional<cwiczenia::Sprawdzanie> m_spr;
    int m_fokus = -1;
    cwiczenia::Rysunek m_plan;
};

// The outline around the slot in hand, over the slot row; it takes no keys
// and no clicks.
class TRamkaKratki : public QWidget {
    Q_OBJECT

public:
    explicit TRamkaKratki(QWidget* parent);
    // Around `kratka` (a child of this control's parent), or hidden.
    void ustaw(QWidget* kratka);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dopasuj();
    QPointer<QWidget> m_kratka;
};
