// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrvoURLLabel.h"

#include "platform/Aplikacja.h"
#include "platform/Powloka.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

TOrvoURLLabel::TOrvoURLLabel(QWidget* parent) : QLabel(parent) {
    // Neither the text colour nor the cursor is touched here: the text starts
    // in whatever colour the label inherits or its form gives, and a form that
    // wants a hand cursor sets one on each link.
    FAftercolor = QColor(255, 0, 0);
    // The system's window-text colour, as the application's palette gives it
    // to labels, whatever colour the parent has chosen for its own text.
    FOutColor = QApplication::palette(this).color(QPalette::WindowText);
    FOverColor = QColor(128, 0, 128);
    FURL = QStringLiteral("mailto:frakcik@example.org");
    FHighlight = hmOverOut;
}

void TOrvoURLLabel::UstawKolor(const QColor& Kolor) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Kolor);
    setPalette(p);
}

void TOrvoURLLabel::Click() {
    if (OnClick)
        OnClick();
    // Tolerant, because a link typed into a form may hold spaces or other
    // characters a strict URL would refuse.
    platform::shellOpen(QUrl(FURL, QUrl::TolerantMode), this, [this] {
        if (OnOpenFailed)
            OnOpenFailed();
    });
    if (FHighlight == hmAfter)
        UstawKolor(FAftercolor);
}

void TOrvoURLLabel::enterEvent(QEnterEvent* event) {
    platform::guarded([&] {
        QLabel::enterEvent(event);
        if (FHighlight == hmOverOut)
            UstawKolor(FOverColor);
    });
}

void TOrvoURLLabel::leaveEvent(QEvent* event) {
    platform::guarded([&] {
        QLabel::leaveEvent(event);
        if (FHighlight == hmOverOut)
            UstawKolor(FOutColor);
    });
}

void TOrvoURLLabel::mousePressEvent(QMouseEvent* event) {
    platform::guarded([&] {
        if (event->button() != Qt::LeftButton) {
            QLabel::mousePressEvent(event);
            return;
        }
        // Accepted, so that the release comes back here even when the
        // pointer has left the label by then.
        FWcisniety = true;
        event->accept();
    });
}

void TOrvoURLLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    platform::guarded([&] {
        if (event->button() != Qt::LeftButton) {
            QLabel::mouseDoubleClickEvent(event);
            return;
        }
        // The second press of a double click has already armed a click; a
        // double click opens the link once, not twice.
        FWcisniety = false;
        event->accept();
    });
}

void TOrvoURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    platform::guarded([&] {
        if (event->button() != Qt::LeftButton) {
            QLabel::mouseReleaseEvent(event);
            return;
        }
        const bool klik = FWcisniety && rect().contains(event->position().toPoint());
        FWcisniety = false;
        event->accept();
        if (klik)
            Click();
    });
}
