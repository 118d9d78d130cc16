#pragma once
// The desktop's opener for links and files. Its result is never read: a
// target nobody can open gives no message of the program's own.

#include <QUrl>
#include <functional>

namespace platform {

void shellOpen(const QUrl& target);

// Replaces the desktop's opener (tests record the calls); an empty hook
// restores it. Returns the previous hook.
using ShellOpenHook = std::function<void(const QUrl&)>;
ShellOpenHook setShellOpenHook(ShellOpenHook hook);

} // namespace platform
