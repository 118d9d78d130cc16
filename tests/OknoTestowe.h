// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window, shown and active under the offscreen platform, with its
// message boxes taken by a hook that records them instead of blocking.

#include "Glowny.h"
#include "Ulamkowy.h"
#include "platform/Aplikacja.h"
#include "platform/Komunikaty.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <QToolButton>

struct OknoTestowe {
    // Every window doubles the application's hint pause; each test starts
    // from the program's own.
    int hintPause = platform::Aplikacja::instance()->hintPause();
    QStringList boxes; // "caption: text" of every box shown
    platform::MessageBoxHook previous;
    TGlowna w;

    OknoTestowe() {
        previous = platform::setMessageBoxHook([this](const platform::MessageBoxRequest& r) {
            boxes << r.caption + QStringLiteral(": ") + r.text;
        });
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }
    ~OknoTestowe() {
        platform::setMessageBoxHook(previous);
        platform::Aplikacja::instance()->setHintPause(hintPause);
    }

    bool ready() { return QTest::qWaitForWindowActive(&w); }

    template <class T = QWidget> T* get(const char* name) const {
        return w.findChild<T*>(QLatin1String(name));
    }
    QStackedWidget* strony() const { return get<QStackedWidget>("Strony"); }
    void click(const char* button) { QTest::mouseClick(get<QToolButton>(button), Qt::LeftButton); }
    QString focusName() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};

inline QString triple(const TUlamek* u) {
    return QStringLiteral("%1 %2/%3").arg(u->Calosc()).arg(u->Licznik()).arg(u->Mianownik());
}

// As the pupil pastes: into the edit, all selected, the edit's paste.
inline void wklej(QLineEdit* e, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    e->paste();
}
