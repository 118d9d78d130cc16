#include "Powloka.h"

#include <QDesktopServices>
#include <utility>

namespace platform {
namespace {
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

} // namespace platform
