// SPDX-License-Identifier: GPL-3.0-or-later
#include "Szacunek.h"

#include "Obrazek.h"
#include "platform/Aplikacja.h"
#include "platform/SpeedButton.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

TSzacunek::TSzacunek(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Szacunek"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(24);
    m_pytanie = new QLabel(this);
    m_pytanie->setObjectName(QStringLiteral("PytanieSzacunku"));
    m_pytanie->setTextFormat(Qt::PlainText);
    // Ignoring the text's width keeps a long question from widening the window; the label gets
    // what the buttons leave.
    m_pytanie->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(4, 0, 2, 0);
    uklad->setSpacing(2);
    uklad->addWidget(m_pytanie, 1);
    for (int i = 1; i <= 3; ++i) {
        auto* b = new SpeedButton(this);
        b->setObjectName(QStringLiteral("Szacunek%1").arg(i));
        b->setText(QString::number(i));
        b->setFixedSize(24, 20);
        connect(b, &QAbstractButton::clicked, this,
                [this, i] { platform::guarded([this, i] { emit odpowiedziano(i); }); });
        uklad->addWidget(b);
        m_przyciski.push_back(b);
    }
    // Starts hidden, and ustaw does not show it: that is left to the caller.
    hide();
}

void TSzacunek::ustaw(const cwiczenia::Szacunek& s) {
    m_s = s;
    m_pytanie->setText(s.pytanie);
    setAccessibleName(s.pytanie);
    // With two answers the third button is hidden; the three made in the constructor are the most
    // there can be.
    for (int i = 0; i < 3; ++i)
        m_przyciski[i]->setVisible(i < s.odpowiedzi);
}

void TSzacunek::keyPressEvent(QKeyEvent* event) {
    // Digit key codes are consecutive, so Key_2 gives 2 and other keys fall outside the range. The
    // keypad's digits count too, but with Shift or Ctrl held the key goes on to QFrame.
    const int k = event->key() - Qt::Key_0;
    if (k >= 1 && k <= m_s.odpowiedzi && !(event->modifiers() & ~Qt::KeypadModifier)) {
        emit odpowiedziano(k);
        return;
    }
    QFrame::keyPressEvent(event);
}

// The question with the focus is outlined as the slot in hand is.
void TSzacunek::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    setFrameShape(QFrame::Box);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, TObrazek::kolorWyroznienia());
    setPalette(p);
    // The frame is drawn in WindowText, which the label would inherit; the parent's palette keeps
    // the question in its usual colour.
    m_pytanie->setPalette(parentWidget() ? parentWidget()->palette() : QPalette());
}

void TSzacunek::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    // Dropping the shape is enough to remove the outline; the highlight colour stays in the
    // palette.
    setFrameShape(QFrame::NoFrame);
}
