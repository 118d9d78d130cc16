#include "Powloka.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <utility>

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
} // namespace

void shellOpen(const QUrl& target) {
    if (hook()) {
        hook()(target);
        return;
    }
    QDesktopServices::openUrl(target);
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
