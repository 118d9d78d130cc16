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
    // One drawing a file; a "@2x" file name gives it its density, as QIcon's
    // own reading does.
    const QImage obraz = czytnik.read();
    if (!obraz.isNull())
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
