// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own pictures (the PNG files compiled in under :/obrazki).

#include <QIcon>
#include <QString>

namespace platform {

// The icon of one of the program's pictures, as QIcon(file) makes it: the
// drawing of the file, and the one made for the screen's density beside it
// ("ramka@2x.png" for "ramka.png" on a screen of two device pixels per
// pixel). Read as PNG, which Qt decodes by itself: Qt would otherwise load
// every image format plug-in it has (JPEG, GIF, ICO) at the first picture
// only to ask each whether it reads PNG.
QIcon ikona(const QString& plik);

} // namespace platform
