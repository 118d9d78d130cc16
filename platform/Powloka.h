// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's opener for links and files. A target it cannot open (no
// opener at all, an opener that gives up, Windows' shell refusing it) is
// reported to the caller, who tells the pupil: a silent failure would look
// like a button that does nothing.

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// Hands target to the desktop's opener. failed runs once if it could not be
// opened: at once, or later from the event loop when the opener program
// (xdg-open) ends with a failure; by then only while context still exists,
// and inside the application's exception handling.
void shellOpen(const QUrl& target, QObject* context, std::function<void()> failed);

// Replaces the desktop's opener (tests record the calls); it returns
// whether the target opened. An empty hook restores the real opener.
// Returns the previous hook.
using ShellOpenHook = std::function<bool(const QUrl&)>;
ShellOpenHook setShellOpenHook(ShellOpenHook hook);

// The folder of the running program's own file (links resolved), where its
// help file lies. A test may point it elsewhere; an empty text restores it.
QString programFolder();
void setProgramFolderOverride(const QString& folder);

} // namespace platform
