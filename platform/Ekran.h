// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display, while the application object connects to it. Qt ends a
// program whose display cannot be reached with a fatal message that blames the
// installation ("Reinstalling the application may fix this problem"), and an
// abort that leaves a core dump.

#include <QString>

namespace platform {

// Lives while the application object is made. Qt's messages of that time are
// held back; a fatal one ends the program at once with unreachableDisplayLine()
// on standard error and exit status 1. Otherwise release() hands the held
// messages on to the handler that was installed before.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard() { release(); }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void release();

private:
    bool m_active = true;
};

// The one line that names the display the environment asks for:
// "Frakcik cannot connect to the display DISPLAY=:5." and the like.
QString unreachableDisplayLine();

} // namespace platform
