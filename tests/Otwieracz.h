#pragma once
// Records what the desktop's opener is asked to open, instead of opening it.

#include "platform/Powloka.h"

#include <QList>
#include <QUrl>

struct Opener {
    QList<QUrl> opened;
    platform::ShellOpenHook previous;
    Opener() {
        previous = platform::setShellOpenHook([this](const QUrl& u) { opened << u; });
    }
    ~Opener() { platform::setShellOpenHook(previous); }
};
