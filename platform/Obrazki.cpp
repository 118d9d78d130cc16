// SPDX-License-Identifier: GPL-3.0-or-later
#include "Obrazki.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace platform {
namespace {

void dodaj(QIcon& ikona, const QString& plik) {
    QImageReader czytnik(plik, "png");
    czytnik.setAutoDetectImageFormat(false);
    QImage obraz;
    // A "@2x" file name gives the image its density, as QIcon's own reading
    // does.
    while (czytnik.read(&obraz))
        ikona.addPixmap(QPixmap::fromImage(obraz));
}

} // namespace

QIcon ikona(const QString& plik) {
    QIcon wynik;
    dodaj(wynik, plik);
    const QString gestszy = qt_findAtNxFile(plik, qApp->devicePixelRatio());
    if (gestszy != plik)
        dodaj(wynik, gestszy);
    return wynik;
}

} // namespace platform
