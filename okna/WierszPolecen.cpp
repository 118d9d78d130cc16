// SPDX-License-Identifier: GPL-3.0-or-later
#include "WierszPolecen.h"

#include "PdfKarty.h"
#include "karty/Cytat.h"
#include "platform/Aplikacja.h"
#include "platform/Jezyk.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
// after windows.h
#include <shellapi.h>
#endif

namespace karty {
namespace {

using cwiczenia::Dzialanie;

const QString kPlik = QStringLiteral("--karta-pracy");
const QString kDzialanie = QStringLiteral("--dzialanie");
const QString kPoziom = QStringLiteral("--poziom");
const QString kLiczba = QStringLiteral("--liczba");
const QString kNumer = QStringLiteral("--numer");
const QString kPapier = QStringLiteral("--papier");
const QString kRodzaj = QStringLiteral("--rodzaj");
const QString kWersje = QStringLiteral("--wersje");
const QString kPowtorka = QStringLiteral("--powtorka");
const QString kMetoda = QStringLiteral("--metoda");
const QString kNadpisz = QStringLiteral("--nadpisz");
const QString kPomoc = QStringLiteral("--help");
const QString kJezyk = QStringLiteral("--jezyk");

QStringList opcje() {
    return {kPlik, kDzialanie, kPoziom, kLiczba, kNumer, kPapier, kRodzaj, kWersje, kMetoda};
}

// The options that take no value.
QStringList przelaczniki() {
    return {kNadpisz, kPowtorka};
}

struct Nazwa {
    const char* nazwa;
    std::optional<Dzialanie> dzialanie;
    bool mieszane = false;
};
constexpr Nazwa kNazwy[] = {
    {"dodawanie", Dzialanie::Dodawanie}, {"odejmowanie", Dzialanie::Odejmowanie},
    {"mnozenie", Dzialanie::Mnozenie},   {"dzielenie", Dzialanie::Dzielenie},
    {"skracanie", Dzialanie::Skracanie}, {"wszystkie", std::nullopt},
    {"mieszane", std::nullopt, true},
};

// A whole number od..doKonca written in plain digits; anything else, a sign,
// a space or a line break anywhere, or a number too large for any range
// among them, is refused.
std::optional<int> liczba(const QString& tekst, int od, int doKonca) {
    static const QRegularExpression cyfry(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
    if (!cyfry.match(tekst).hasMatch())
        return std::nullopt;
    const int n = tekst.toInt();
    if (n < od || n > doKonca)
        return std::nullopt;
    return n;
}

Blad zakres(const QString& opcja, const QString& wartosc, int od, int doKonca) {
    return {
        QCoreApplication::translate("KartaPracy", "%1 przyjmuje liczbę od %2 do %3, a nie „%4”.")
            .arg(opcja)
            .arg(od)
            .arg(doKonca)
            .arg(widoczny(wartosc))};
}

// The arguments after the program's name. Windows gives them whole only in
// UTF-16, as Qt itself reads them; elsewhere they are bytes in the locale's
// encoding.
QStringList argumenty(int argc, char** argv) {
    QStringList wynik;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int n = 0;
    if (LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i)
            wynik << QString::fromWCharArray(w[i]);
        LocalFree(w);
    }
#else
    for (int i = 1; i < argc; ++i)
        wynik << QString::fromLocal8Bit(argv[i]);
#endif
    return wynik;
}

// The command's output is its own: Qt's notes about the session it runs in
// (no runtime folder, no display) would break the one-line rule of errors.
void tylkoKrytyczne(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
}

void wypisz(std::FILE* strumien, const QString& tekst) {
#ifdef Q_OS_WIN
    // A Windows console reads bytes in its OEM code page, which is not the
    // ANSI one of toLocal8Bit (852 and 1250 in Polish): it gets the text as
    // UTF-16. Redirected to a file or a pipe, the text stays in bytes.
    const HANDLE uchwyt = HANDLE(_get_osfhandle(_fileno(strumien)));
    DWORD tryb = 0;
    if (uchwyt != INVALID_HANDLE_VALUE && GetConsoleMode(uchwyt, &tryb)) {
        std::fflush(strumien);
        DWORD zapisane = 0;
        WriteConsoleW(uchwyt, reinterpret_cast<const wchar_t*>(tekst.utf16()), DWORD(tekst.size()),
                      &zapisane, nullptr);
        return;
    }
#endif
    const QByteArray bajty = tekst.toLocal8Bit();
    std::fwrite(bajty.constData(), 1, std::size_t(bajty.size()), strumien);
    std::fflush(strumien);
}

} // namespace

QString bladJezyka(const QString& wartosc) {
    return QCoreApplication::translate("KartaPracy", "%1 przyjmuje pl, en albo uk, a nie „%2”.")
        .arg(kJezyk, widoczny(wartosc));
}

bool dlaWierszaPolecen(int argc, char** argv) {
    const QStringList nasze = opcje() + przelaczniki() << kPomoc;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]).section(u'=', 0, 0);
        if (nasze.contains(a))
            return true;
    }
    return false;
}

std::variant<Polecenie, Pomoc, Blad> czytaj(const QStringList& argumenty) {
    Polecenie p;
    p.wybor.papier = papierDomyslny();
    QString rodzajKarty = QStringLiteral("wszystkie"); // the kind as given, for the review's check
    QStringList podane;
    for (int i = 0; i < argumenty.size(); ++i) {
        QString opcja = argumenty[i];
        std::optional<QString> wartosc;
        if (opcja.startsWith(QStringLiteral("--")) && opcja.contains(u'=')) {
            wartosc = opcja.section(u'=', 1);
            opcja = opcja.section(u'=', 0, 0);
        }
        if (opcja == kPomoc)
            return Pomoc{};
        // Anything else, Qt's own options (-platform, -style, -reverse)
        // among them: the sheet's command line has no use for it.
        if (!opcje().contains(opcja) && !przelaczniki().contains(opcja) && opcja != kJezyk)
            return Blad{QCoreApplication::translate("KartaPracy",
                                                    "Nieznana opcja „%1” (--help podaje opcje).")
                            .arg(widoczny(opcja))};
        if (podane.contains(opcja))
            return Blad{
                QCoreApplication::translate("KartaPracy", "Opcja %1 podana dwa razy.").arg(opcja)};
        podane << opcja;
        if (przelaczniki().contains(opcja)) {
            if (wartosc)
                return Blad{
                    QCoreApplication::translate("KartaPracy", "Opcja %1 nie przyjmuje wartości.")
                        .arg(opcja)};
            (opcja == kNadpisz ? p.nadpisz : p.wybor.powtorka) = true;
            continue;
        }
        if (!wartosc) {
            if (i + 1 >= argumenty.size())
                return Blad{
                    QCoreApplication::translate("KartaPracy", "Po %1 brak wartości.").arg(opcja)};
            wartosc = argumenty[++i];
        }
        const QString& v = *wartosc;
        if (opcja == kPlik) {
            if (v.isEmpty())
                return Blad{QCoreApplication::translate("KartaPracy", "Po %1 brak nazwy pliku.")
                                .arg(opcja)};
            // "--karta-pracy --poziom 2" forgot the name; one that truly
            // starts with "--" is written ./--name.
            if (v.startsWith(QStringLiteral("--")))
                return Blad{QCoreApplication::translate(
                                "KartaPracy",
                                "Po %1 brak nazwy pliku (nazwę zaczynającą się od -- poprzedź ./).")
                                .arg(opcja)};
            p.plik = v;
        } else if (opcja == kDzialanie) {
            const Nazwa* znaleziona = nullptr;
            for (const Nazwa& n : kNazwy)
                if (v == QLatin1String(n.nazwa))
                    znaleziona = &n;
            if (!znaleziona)
                return Blad{QCoreApplication::translate(
                                "KartaPracy",
                                "%1 przyjmuje dodawanie, odejmowanie, mnozenie, dzielenie, "
                                "skracanie, wszystkie albo mieszane, a nie „%2”.")
                                .arg(opcja, widoczny(v))};
            p.wybor.dzialanie = znaleziona->dzialanie;
            p.wybor.mieszane = znaleziona->mieszane;
            rodzajKarty = v;
        } else if (opcja == kRodzaj) {
            if (v == QLatin1String("kroki"))
                p.wybor.rodzaj = Rodzaj::Kroki;
            else if (v == QLatin1String("odpowiedzi"))
                p.wybor.rodzaj = Rodzaj::Odpowiedzi;
            else
                return Blad{QCoreApplication::translate(
                                "KartaPracy", "%1 przyjmuje kroki albo odpowiedzi, a nie „%2”.")
                                .arg(opcja, widoczny(v))};
        } else if (opcja == kJezyk) {
            // Already in use: wierszPolecen() installs it before reading.
            if (!platform::programLanguages().contains(v))
                return Blad{bladJezyka(v)};
        } else if (opcja == kMetoda) {
            if (v == QLatin1String("osobno"))
                p.wybor.metoda = rachunek::Metoda::CalosciOsobno;
            else if (v == QLatin1String("niewlasciwe"))
                p.wybor.metoda = rachunek::Metoda::NajpierwNiewlasciwe;
            else
                return Blad{QCoreApplication::translate(
                                "KartaPracy", "%1 przyjmuje osobno albo niewlasciwe, a nie „%2”.")
                                .arg(opcja, widoczny(v))};
        } else if (opcja == kPapier) {
            if (v == QLatin1String("a4"))
                p.wybor.papier = Papier::A4;
            else if (v == QLatin1String("letter"))
                p.wybor.papier = Papier::Letter;
            else
                return Blad{QCoreApplication::translate("KartaPracy",
                                                        "%1 przyjmuje a4 albo letter, a nie „%2”.")
                                .arg(opcja, widoczny(v))};
        } else {
            const int od = 1;
            const int doKonca = opcja == kPoziom   ? cwiczenia::kPoziomow
                                : opcja == kLiczba ? kNajwiecejZadan
                                : opcja == kWersje ? kNajwiecejWersji
                                                   : kNajwiekszyNumer;
            const std::optional<int> n = liczba(v, od, doKonca);
            if (!n)
                return zakres(opcja, v, od, doKonca);
            (opcja == kPoziom   ? p.wybor.poziom
             : opcja == kLiczba ? p.wybor.liczba
             : opcja == kWersje ? p.wybor.wersje
                                : p.wybor.numer) = *n;
        }
    }
    if (p.plik.isEmpty())
        return Blad{QCoreApplication::translate(
            "KartaPracy",
            "Brak nazwy pliku: frakcik --karta-pracy PLIK.pdf (--help podaje opcje).")};
    // The review is of the other operations: a sheet of one operation alone.
    if (p.wybor.powtorka && !jednoDzialanie(p.wybor))
        return Blad{QCoreApplication::translate("KartaPracy",
                                                "%1 potrzebuje jednego działania (%2), a nie „%3”.")
                        .arg(kPowtorka, kDzialanie, widoczny(rodzajKarty))};
    return p;
}

QString pomoc() {
    const QString papier =
        papierDomyslny() == Papier::Letter ? QStringLiteral("letter") : QStringLiteral("a4");
    return QCoreApplication::translate(
               "KartaPracy",
               "Użycie: frakcik --karta-pracy PLIK.pdf [opcje]\n"
               "Zapisuje kartę pracy (zadania i odpowiedzi z każdym krokiem) jako PDF,\n"
               "bez otwierania okna.\n"
               "\n"
               "  --dzialanie D  dodawanie, odejmowanie, mnozenie, dzielenie, skracanie,\n"
               "                 wszystkie (na zmianę) albo mieszane (każde zadanie losuje\n"
               "                 działanie, nigdy to samo dwa razy z rzędu); domyślnie\n"
               "                 wszystkie\n"
               "  --poziom N     poziom od 1 do 5; domyślnie 1\n"
               "  --liczba N     liczba zadań od 1 do %1; domyślnie 20\n"
               "  --numer N      numer karty od 1 do %2; domyślnie 1; te same wybory\n"
               "                 dają w tej samej wersji programu tę samą kartę\n"
               "  --papier P     a4 albo letter; domyślnie %3\n"
               "  --rodzaj R     kroki (okienko na każdy krok) albo odpowiedzi (okienko\n"
               "                 na sam wynik); odpowiedzi zawsze mają każdy krok;\n"
               "                 domyślnie kroki\n"
               "  --wersje N     wersje od 1 do %4 (A, B, C, D): te same działania\n"
               "                 w tych samych miejscach, inne liczby; domyślnie 1\n"
               "  --powtorka     przy jednym działaniu ostatnia ćwiartka zadań powtarza\n"
               "                 pozostałe działania, poziom niżej\n"
               "  --metoda M     dodawanie i odejmowanie liczb mieszanych: osobno (całości\n"
               "                 i ułamki osobno) albo niewlasciwe (najpierw ułamki\n"
               "                 niewłaściwe); nic nie zmienia w zadaniach bez całości;\n"
               "                 domyślnie niewlasciwe\n"
               "  --jezyk J      pl, en albo uk: język karty i komunikatów; domyślnie\n"
               "                 ustawienie komputera, potem język użytkownika\n"
               "  --nadpisz      zastępuje też plik tylko do odczytu\n"
               "  --help         ten opis\n"
               "\n"
               "Nazwę pliku zaczynającą się od -- poprzedź ./ (./--karta.pdf).\n")
        .arg(kNajwiecejZadan)
        .arg(kNajwiekszyNumer)
        .arg(papier)
        .arg(kNajwiecejWersji);
}

int wierszPolecen(int argc, char** argv) {
    // No window is opened, so no display is needed: a teacher's script may
    // run where there is none. Windows always has its desktop, and there Qt's
    // offscreen platform finds no fonts (every letter of the sheet a box):
    // its own platform draws the sheet, and opens no window either.
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qInstallMessageHandler(tylkoKrytyczne);
    // Qt takes its own options (-platform, -style, -reverse, -session) from
    // the arguments it is given, and -platform xcb without a display ends the
    // process: it gets the program's name alone, and every other argument is
    // the sheet's to read or refuse.
    int argcQt = 1;
    char* argvQt[] = {argv[0], nullptr};
    platform::Aplikacja app(argcQt, argvQt);
    const QStringList a = argumenty(argc, argv);
    platform::installTranslations(platform::languageArgument(a));
    const auto wynik = czytaj(a);
    if (std::holds_alternative<Pomoc>(wynik)) {
        wypisz(stdout, pomoc());
        return 0;
    }
    if (const Blad* b = std::get_if<Blad>(&wynik)) {
        wypisz(stderr, QStringLiteral("frakcik: ") + b->linia + u'\n');
        return 2;
    }
    const Polecenie& p = std::get<Polecenie>(wynik);
    const Zapis z = zapisz(p.plik, p.wybor, nullptr,
                           p.nadpisz ? TylkoDoOdczytu::Nadpisz : TylkoDoOdczytu::Odmow);
    if (z != Zapis::Zapisany) {
        wypisz(stderr, QStringLiteral("frakcik: ") + opis(z, cytat(p.plik)) + u'\n');
        return 2;
    }
    wypisz(stdout, cytat(p.plik) + u'\n');
    return 0;
}

} // namespace karty
