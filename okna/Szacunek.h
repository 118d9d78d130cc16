// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSzacunek, the practice window's question about size before the first
// empty slot (cwiczenia/Szacunek.h): its line and one button per answer;
// while it has the focus the keys 1, 2 (and 3) answer it.

#include "cwiczenia/Szacunek.h"

#include <QFrame>
#include <vector>

class QLabel;
class SpeedButton;

class TSzacunek : public QFrame {
    Q_OBJECT

public:
    explicit TSzacunek(QWidget* parent);

    void ustaw(const cwiczenia::Szacunek& s);
    const cwiczenia::Szacunek& szacunek() const { return m_s; }
    QLabel* pytanie() const { return m_pytanie; }

signals:
    void odpowiedziano(int odpowiedz);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    cwiczenia::Szacunek m_s;
    QLabel* m_pytanie;
    std::vector<SpeedButton*> m_przyciski;
};
