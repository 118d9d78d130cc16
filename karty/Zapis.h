// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet's bytes written to the teacher's file: through a temporary file
// beside it that takes the file's place only once every byte is on the disk,
// and only in place of a plain file. A FIFO, a device, a folder or a link
// that leads nowhere is never replaced by a file; a read-only file only when
// the teacher says so.

#include <QByteArray>
#include <QString>

namespace karty {

enum class Zapis {
    Zapisany,
    NieZwyklyPlik,  // a FIFO, a device, a folder, a socket
    ZleDowiazanie,  // a link to nothing, or a loop of links
    TylkoDoOdczytu, // a read-only file, and no leave to replace it
    Blad,           // the folder or the disk refused: nothing changed
};

enum class TylkoDoOdczytu { Odmow, Nadpisz };

// What stands at plik now, as zapisz would find it: Zapisany when the sheet
// may be written there.
Zapis sprawdzCel(const QString& plik, TylkoDoOdczytu ro = TylkoDoOdczytu::Odmow);

// Writes dane to plik, complete or not at all: the old file, if any, stays
// as it was unless Zapisany is returned. A link to a plain file is followed
// and kept; a file replaced keeps its permission bits.
Zapis zapiszPlik(const QString& plik, const QByteArray& dane,
                 TylkoDoOdczytu ro = TylkoDoOdczytu::Odmow);

// The reason as one translated line, naming the file as nazwa (the caller
// shows it quoted or with native separators); empty for Zapisany.
QString opis(Zapis z, const QString& nazwa);

} // namespace karty
