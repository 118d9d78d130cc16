// SPDX-License-Identifier: GPL-3.0-or-later
#include "StalyRozmiar.h"

#include "Aplikacja.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

class FixedSizeGuard : public QObject {
public:
    explicit FixedSizeGuard(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window) {
            if (watched != m_window.windowHandle())
                return false;
            if (event->type() == QEvent::Show) {
                // The surface is about to be shown: the widget's showEvent,
                // which may have fixed the size again, has run.
                freeSurface();
            } else if (event->type() == QEvent::WindowStateChange) {
                // Only the platform tells the surface of a new state: this is
                // the compositor's, whoever asked for it. (The widget's own
                // state changes already when the program asks, and the
                // normal state asked for at once would race the answer.)
                guarded([this] { stateChanged(); });
            }
            return false;
        }
        guarded([&] {
            if (event->type() == QEvent::Show) {
                if (QWindow* surface = m_window.windowHandle(); surface && !m_watching) {
                    surface->installEventFilter(this);
                    m_watching = true;
                }
                freeSurface();
            } else if (event->type() == QEvent::Resize) {
                // A new fixed size comes with a resize to it, sent at once.
                freeSurface();
                resized();
            }
        });
        return false;
    }

private:
    QSize fixedSize() const {
        return m_window.minimumSize() == m_window.maximumSize() ? m_window.maximumSize() : QSize();
    }

    bool inState() const {
        return m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    void stateChanged() {
        if (!(m_window.windowHandle()->windowStates() &
              (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        // The compositor's configure that gave this state has been applied;
        // asking for the normal state brings one without a size, and Qt then
        // goes back to the size it had before.
        m_leaving = true;
        m_stateSize = QSize();
        QMetaObject::invokeMethod(&m_window, &QWidget::showNormal, Qt::QueuedConnection);
    }

    void resized() {
        const QSize fixed = fixedSize();
        const QSize size = m_window.size();
        if (fixed.isEmpty())
            return;
        if (m_leaving) {
            // While the state lasts the surface must keep the size it gave;
            // a size other than that one comes with the normal state again.
            if (size != fixed && (m_stateSize.isEmpty() || size == m_stateSize)) {
                m_stateSize = size;
                return;
            }
            m_leaving = false;
            m_stateSize = QSize();
        }
        // In the normal state the size is the window's own choice: one that a
        // drag on the frame's edge gave goes back to the fixed size.
        if (size != fixed)
            QMetaObject::invokeMethod(this, &FixedSizeGuard::backToFixedSize, Qt::QueuedConnection);
    }

    void backToFixedSize() {
        guarded([this] {
            if (!m_leaving && !inState() && !fixedSize().isEmpty())
                m_window.resize(fixedSize());
        });
    }

    // The widget keeps its fixed size; only its surface loses the upper
    // bound, so that Qt takes the size of a maximised or full-screen state as
    // the compositor sends it. (The bound also told the compositor that the
    // window cannot be resized; Qt 6.4 derives both from the same value.)
    // The widget sets the bound again, without telling its surface's
    // signals, whenever it fixes a new size (a message box does in its
    // showEvent and on a new layout); so it is lifted after each.
    void freeSurface() {
        guarded([this] {
            const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            if (QWindow* surface = m_window.windowHandle();
                surface && surface->maximumSize() != unbounded)
                surface->setMaximumSize(unbounded);
        });
    }

    QWidget& m_window;
    bool m_watching = false; // the surface's own show is seen too
    bool m_leaving = false;  // asked for the normal state, not yet in it
    QSize m_stateSize;       // the size of the maximised or full-screen state
};

} // namespace

bool onWayland() {
    // "wayland", or "wayland-egl" when that plug-in is asked for by name.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void keepFixedSize(QWidget& window) {
    if (onWayland())
        new FixedSizeGuard(window);
}

} // namespace platform
