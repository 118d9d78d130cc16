// SPDX-License-Identifier: GPL-3.0-or-later
#include "Powloka.h"

#include "Aplikacja.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <utility>
#include <vector>

namespace platform {
namespace {
QString& folderOverride() {
    static QString instance;
    return instance;
}

ShellOpenHook& hook() {
    static ShellOpenHook instance;
    return instance;
}

void report(const QPointer<QObject>& context, const std::function<void()>& failed) {
    if (context && failed)
        guarded(failed);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Openers still running. They are never destroyed while they run (a
// QProcess destroyed kills its program, and with it an editor or browser
// that the opener started in its place), and stay reachable, so the program
// may end before them without a leak.
std::vector<QProcess*>& running() {
    static auto* instance = new std::vector<QProcess*>;
    return *instance;
}

// On a Linux desktop Qt's own opener is xdg-open, started and left to
// itself; here it is started the same way but watched, since it reports
// with its exit status that nothing could open the target. Returns false
// where there is no xdg-open or no desktop, for Qt's own opener to try.
bool openWithXdgOpen(const QUrl& target, QObject* context, std::function<void()> failed) {
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb" && !platform.startsWith(u"wayland"))
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    auto* process = new QProcess;
    running().push_back(process);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    const QPointer<QObject> watched(context);
    const auto finish = [process, watched, failed = std::move(failed)](bool ok) {
        std::erase(running(), process);
        process->disconnect();
        process->deleteLater();
        if (!ok)
            report(watched, failed);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [finish](int code, QProcess::ExitStatus status) {
                         finish(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [finish](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             finish(false);
                     });
    // As Qt hands it over: the URL in its encoded form.
    process->start(opener, {QString::fromLatin1(target.toEncoded())});
    return true;
}
#endif
} // namespace

void shellOpen(const QUrl& target, QObject* context, std::function<void()> failed) {
    const QPointer<QObject> watched(context);
    if (hook()) {
        if (!hook()(target))
            report(watched, failed);
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (openWithXdgOpen(target, context, failed))
        return;
#endif
    // Windows: the shell's verdict (ShellExecute) comes back at once.
    if (!QDesktopServices::openUrl(target))
        report(watched, failed);
}

ShellOpenHook setShellOpenHook(ShellOpenHook newHook) {
    return std::exchange(hook(), std::move(newHook));
}

QString programFolder() {
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderOverride(const QString& folder) {
    folderOverride() = folder;
}

} // namespace platform
