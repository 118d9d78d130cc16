// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fraction control on a white parent, as on a result panel, and the tests
// for the pixels its digits and bar leave.

#include "Ulamkowy.h"

#include <QColor>
#include <QImage>
#include <QWidget>

struct UlamekTestowy {
    QWidget parent;
    TUlamek* u;
    // `text` invalid: the palette's own window text colour.
    UlamekTestowy(int width, int c, int l, int m, QColor window = Qt::white, QColor text = {}) {
        parent.resize(100, 40);
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, window);
        if (text.isValid())
            p.setColor(QPalette::WindowText, text);
        parent.setPalette(p);
        u = new TUlamek(&parent);
        u->resize(width, 32);
        u->SetCalosc(c);
        u->SetLicznik(l);
        u->SetMianownik(m);
    }
    // The control alone: transparent where it draws nothing.
    QImage image() const { return u->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

inline bool dark(const QImage& img, int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.alpha() > 128 && c.lightness() < 128;
}

// The smallest rectangle holding every dark pixel within `area`.
inline QRect inkIn(const QImage& img, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}
