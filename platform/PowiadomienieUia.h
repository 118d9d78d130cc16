// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Announcements for Windows screen readers (NVDA, Narrator, JAWS) as UI
// Automation notification events, raised from our own code: Qt 6.4's UI
// Automation bridge raises one only for a changed string value, with no
// activity id, and only once a client has asked for the window's provider.
// Built on Windows alone.

#include <QString>

class QWidget;

namespace platform {

// Raises a notification with `tekst` for the top-level window of `okno`,
// processed "most recent" within the activity `idCzynnosci` (a newer line of
// the same activity replaces one still waiting). UiaRaiseNotificationEvent
// is looked up at run time: where Windows has none (before Windows 10 1709,
// Wine's own UI Automation), nothing is raised. Returns whether it was.
bool powiadomienieUia(QWidget& okno, const QString& tekst, const QString& idCzynnosci);

} // namespace platform
