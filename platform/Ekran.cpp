// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ekran.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Queues Qt's messages from a guard's construction until its release, then replays them in arrival
// order through the handler installed before. A fatal message skips the queue: one line built from
// the environment variables replaces it and the process exits. Queue and previous handler are
// globals, so only one guard may be active at a time.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
std::vector<Held> held;
QtMessageHandler previous = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's warnings before it (no connection, the plug-in not loaded)
        // say the same at more length, so they stay unsaid.
        const QByteArray line = unreachableDisplayLine().toUtf8() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    // The category is copied because the context's pointer need not outlive this call.
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard() {
    previous = qInstallMessageHandler(holdBack);
}

void DisplayGuard::release() {
    if (!std::exchange(m_active, false))
        return;
    // Restored before the replay, or the messages would return to holdBack and be queued again.
    qInstallMessageHandler(previous);
    std::vector<Held> messages;
    {
        const std::lock_guard lock(heldMutex);
        // Swapped out so that the mutex is free while the handler runs.
        messages.swap(held);
    }
    for (const Held& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text); // through the restored handler
    }
}

QString unreachableDisplayLine() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString x = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    // With only WAYLAND_DISPLAY=wayland-1 set, this names wayland-1; with DISPLAY=:0 set as well,
    // the last line names :0 instead.
    if (platform.startsWith(u"wayland") ||
        (platform.isEmpty() && x.isEmpty() && !wayland.isEmpty()))
        return QStringLiteral("Frakcik cannot connect to the display WAYLAND_DISPLAY=%1.")
            .arg(wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland);
    if (!platform.isEmpty() && !platform.startsWith(u"xcb"))
        return QStringLiteral("Frakcik cannot start on the platform QT_QPA_PLATFORM=%1.")
            .arg(platform);
    if (x.isEmpty())
        return QStringLiteral("Frakcik needs a graphical display: DISPLAY is not set.");
    return QStringLiteral("Frakcik cannot connect to the display DISPLAY=%1.").arg(x);
}

} // namespace platform
