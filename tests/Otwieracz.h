// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what the desktop's opener is asked to open, instead of opening it,
// and points the program's folder (where the help files are looked for)
// elsewhere.

#include "platform/Powloka.h"

#include <QList>
#include <QUrl>

struct Opener {
    QList<QUrl> opened;
    bool opens = true; // what the opener answers
    platform::ShellOpenHook previous;
    Opener() {
        previous = platform::setShellOpenHook([this](const QUrl& u) {
            opened << u;
            return opens;
        });
    }
    ~Opener() { platform::setShellOpenHook(previous); }
};

// Points the program's folder elsewhere for one test.
struct ProgramFolder {
    explicit ProgramFolder(const QString& folder) { platform::setProgramFolderOverride(folder); }
    ~ProgramFolder() { platform::setProgramFolderOverride({}); }
};
