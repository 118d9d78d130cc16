// SPDX-License-Identifier: GPL-3.0-or-later
#include "WlasnyRozmiar.h"

#include "Aplikacja.h"
#include "StalyRozmiar.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr Qt::WindowStates kStany = Qt::WindowMaximized | Qt::WindowFullScreen;

class Straznik : public QObject {
public:
    explicit Straznik(QWidget& okno) : QObject(&okno), m_okno(okno) {
        okno.installEventFilter(this);
    }

    bool eventFilter(QObject* obiekt, QEvent* e) override {
        guarded([&] {
            if (obiekt == &m_okno)
                oknoMowi(e->type());
            else if (obiekt == m_powierzchnia && e->type() == QEvent::WindowStateChange)
                stanPowierzchni();
        });
        return false;
    }

private:
    // The state as the compositor gave it: the widget's own changes already
    // when the program asks, the surface's only once Qt has applied the
    // compositor's configure.
    bool powierzchniaWStanie() const {
        return m_powierzchnia && (m_powierzchnia->windowStates() & kStany);
    }

    void oknoMowi(QEvent::Type typ) {
        if (typ == QEvent::Show && m_okno.windowHandle() != m_powierzchnia) {
            if (m_powierzchnia)
                m_powierzchnia->removeEventFilter(this);
            m_powierzchnia = m_okno.windowHandle();
            if (m_powierzchnia)
                m_powierzchnia->installEventFilter(this);
        } else if (typ == QEvent::Resize && !m_wraca && !powierzchniaWStanie() &&
                   !(m_okno.windowState() & kStany)) {
            m_wlasny = m_okno.size();
        }
    }

    void stanPowierzchni() {
        if (powierzchniaWStanie()) {
            m_wStanie = true;
        } else if (m_wStanie) {
            // The size that Qt gives back with the normal state comes after
            // the state, among the events of the same configure; it is looked
            // at once they have all been handled.
            m_wStanie = false;
            m_wraca = true;
            QMetaObject::invokeMethod(this, &Straznik::sprawdz, Qt::QueuedConnection);
        }
    }

    void sprawdz() {
        m_wraca = false;
        guarded([this] {
            // Not while a state is asked for again or given already.
            if (powierzchniaWStanie() || (m_okno.windowState() & kStany) || m_wlasny.isEmpty())
                return;
            if (m_okno.size() != m_wlasny)
                m_okno.resize(m_wlasny);
        });
    }

    QWidget& m_okno;
    QPointer<QWindow> m_powierzchnia;
    QSize m_wlasny;         // the size in the normal state, the last one seen
    bool m_wStanie = false; // maximised or full screen, as the compositor gave
    bool m_wraca = false;   // back in the normal state, its size not yet checked
};

} // namespace

void przywracajWlasnyRozmiar(QWidget& okno) {
    if (onWayland())
        new Straznik(okno);
}

} // namespace platform
