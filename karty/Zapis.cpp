// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zapis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace karty {
namespace {

// The permission bits as the file has them. Qt adds the ones the running
// user has ("User"), which setPermissions gives to the owner: as root, a
// read-only file would come back writable.
QFile::Permissions bity(const QFileInfo& info) {
    constexpr QFile::Permissions kUzytkownika = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    return info.permissions() & ~kUzytkownika;
}

// Every byte handed to the kernel, and to the disk where the system can
// say: QSaveFile keeps the last part in its buffer until commit(), which
// writes it but never looks at whether that worked.
bool naDysku(QSaveFile& plik, const QByteArray& dane) {
    if (plik.write(dane) != dane.size() || !plik.flush() || plik.error() != QFileDevice::NoError)
        return false;
#ifdef Q_OS_UNIX
    // A network or delayed-allocation file system may say only here that
    // the disk is full. A system that cannot sync says EINVAL.
    if (::fsync(plik.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return false;
#endif
    return true;
}

} // namespace

Zapis sprawdzCel(const QString& plik, TylkoDoOdczytu ro) {
    const QFileInfo cel(plik); // through any links
    if (!cel.exists())
        return cel.isSymLink() ? Zapis::ZleDowiazanie : Zapis::Zapisany;
    if (!cel.isFile())
        return Zapis::NieZwyklyPlik;
    // Read-only as its owner set it, or for the user running the program.
    const bool tylkoDoOdczytu = !cel.permission(QFile::WriteOwner) || !cel.isWritable();
    if (tylkoDoOdczytu && ro == TylkoDoOdczytu::Odmow)
        return Zapis::TylkoDoOdczytu;
    return Zapis::Zapisany;
}

Zapis zapiszPlik(const QString& plik, const QByteArray& dane, TylkoDoOdczytu ro) {
    const Zapis cel = sprawdzCel(plik, ro);
    if (cel != Zapis::Zapisany)
        return cel;
    const QFileInfo stary(plik);
    const bool byl = stary.exists();
    const QFile::Permissions prawa = byl ? bity(stary) : QFile::Permissions();
    // QSaveFile refuses a file it may not write; leave to replace a
    // read-only one lets it write for the moment, and whatever happens the
    // file keeps its old bits.
    const QString sciezka = stary.canonicalFilePath();
    const bool odblokowany =
        byl && !stary.isWritable() && QFile::setPermissions(sciezka, prawa | QFile::WriteOwner);
    QSaveFile nowy(plik);
    bool dobrze = nowy.open(QIODevice::WriteOnly) && naDysku(nowy, dane);
    if (dobrze && byl)
        dobrze = nowy.setPermissions(prawa);
    if (dobrze)
        dobrze = nowy.commit();
    else
        nowy.cancelWriting(); // the temporary file goes with nowy
    if (!dobrze && odblokowany)
        QFile::setPermissions(sciezka, prawa);
    return dobrze ? Zapis::Zapisany : Zapis::Blad;
}

QString opis(Zapis z, const QString& nazwa) {
    switch (z) {
    case Zapis::Zapisany:
        return {};
    case Zapis::NieZwyklyPlik:
        return QCoreApplication::translate("KartaPracy", "%1 nie jest zwykłym plikiem.").arg(nazwa);
    case Zapis::ZleDowiazanie:
        return QCoreApplication::translate("KartaPracy",
                                           "%1 jest dowiązaniem, które nie prowadzi do pliku.")
            .arg(nazwa);
    case Zapis::TylkoDoOdczytu:
        return QCoreApplication::translate(
                   "KartaPracy", "Plik %1 jest tylko do odczytu (--nadpisz zastąpi go mimo to).")
            .arg(nazwa);
    case Zapis::Blad:
        break;
    }
    return QCoreApplication::translate("KartaPracy", "Nie można zapisać pliku %1.").arg(nazwa);
}

} // namespace karty
