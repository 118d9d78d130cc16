// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <utility>

// What the window announces to a screen reader while it lives: the name of
// its notification each time it shows. (The offscreen platform has no
// accessibility bridge, so the show is watched as an event; the mowa_*_x11
// tests hear Orca read it.)
class Ogloszenia : public QObject {
public:
    Ogloszenia() { qApp->installEventFilter(this); }
    ~Ogloszenia() override { qApp->removeEventFilter(this); }
    // What was announced since the last call.
    QStringList take() { return std::exchange(m_texts, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            QAccessible::queryAccessibleInterface(watched)->role() == QAccessible::Notification)
            m_texts << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }

private:
    QStringList m_texts;
};
