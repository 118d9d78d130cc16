#pragma once
// The desktop's opener for links and files. Its result is never read: a
// target nobody can open gives no message of the program's own.

#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

void shellOpen(const QUrl& target);

// Replaces the desktop's opener (tests record the calls); an empty hook
// restores it. Returns the previous hook.
using ShellOpenHook = std::function<void(const QUrl&)>;
ShellOpenHook setShellOpenHook(ShellOpenHook hook);

// The folder of the running program's own file (links resolved), where its
// help file lies. A test may point it elsewhere; an empty text restores it.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

} // namespace platform
