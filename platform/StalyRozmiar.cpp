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
        if (watched != &m_window)
            return false;
        guarded([&] {
            if (event->type() == QEvent::Show) {
                // Queued: a message box fixes its size again in its own
                // showEvent, which runs after this filter.
                QMetaObject::invokeMethod(this, &FixedSizeGuard::freeSurface, Qt::QueuedConnection);
            } else if (event->type() == QEvent::WindowStateChange &&
                       (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                // The compositor's configure that gave this state has been
                // applied; asking for the normal state brings one without a
                // size, and Qt then goes back to the size it had before.
                QMetaObject::invokeMethod(&m_window, &QWidget::showNormal, Qt::QueuedConnection);
            }
        });
        return false;
    }

private:
    // The widget keeps its fixed size; only its surface loses the upper
    // bound, so that Qt takes the size of a maximised or full-screen state as
    // the compositor sends it. (The bound also told the compositor that the
    // window cannot be resized; Qt 6.4 derives both from the same value.)
    void freeSurface() {
        if (QWindow* surface = m_window.windowHandle())
            surface->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    QWidget& m_window;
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
