// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: the sheet fixed by its choices, the PDF read back with
// poppler's tools (text, positions, pixels) against the sheet's numbers, and
// the command line as a teacher's script meets it.

#include "Cwiczenia.h"
#include "KartaCwiczen.h"
#include "OknoKarty.h"
#include "OknoTestowe.h"
#include "PdfKarty.h"
#include "TestMain.h"
#include "Ulamkowy.h"
#include "karty/Cytat.h"
#include "karty/Karta.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"
#include "platform/Komunikaty.h"
#include "platform/SpeedButton.h"
#include "wyrocznia/ModelKrokow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using cwiczenia::Dzialanie;
using karty::Wybor;
using rachunek::Ulamek;

Q_DECLARE_METATYPE(Wybor)

namespace {

// The chain of one exercise as the independent 128-bit model works it out on
// the main window's controls, in the sheet's order: for two numbers controls
// 1 to 9; for a reduction the fraction, then control 2 once reduced and once
// more with its whole part taken out.
std::vector<Ulamek> lancuchModelu(const cwiczenia::Zadanie& z) {
    wyrocznia::Stan stan{};
    wyrocznia::Model m(stan);
    m.u(1) = {z.x.c, z.x.l, z.x.m};
    const auto jako = [](const wyrocznia::Trojka& t) { return Ulamek{t.c, t.l, t.m}; };
    if (z.dzialanie == Dzialanie::Skracanie) {
        m.skroc(1, 2);
        const Ulamek skrocony = jako(m.u(2));
        m.wylaczCalosci(2, 2);
        return {jako(m.u(1)), skrocony, jako(m.u(2))};
    }
    m.u(2) = {z.y.c, z.y.l, z.y.m};
    m.doNiewlasciwego(1, 3);
    m.doNiewlasciwego(2, 4);
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie:
        m.sprowadzDoWspolnego();
        m.licznikiRazem(z.dzialanie == Dzialanie::Odejmowanie);
        break;
    case Dzialanie::Mnozenie:
        m.skrocNaKrzyz();
        m.pomnozUlamki();
        break;
    case Dzialanie::Dzielenie:
        m.kopiujIOdwroc();
        m.pomnozUlamki();
        break;
    case Dzialanie::Skracanie:
        break;
    }
    m.skroc(7, 8);
    m.wylaczCalosci(8, 9);
    std::vector<Ulamek> lancuch;
    for (int k = 1; k <= 9; ++k)
        lancuch.push_back(jako(m.u(k)));
    return lancuch;
}

QString uruchom(const QString& program, const QStringList& args, int* kod = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    if (kod)
        *kod = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A word of `pdftotext -raw -bbox` (in the order drawn: without -raw poppler
// joins a numerator and its denominator into one word): its page, its box in pixels of 1/96 inch.
struct Slowo {
    int strona;
    QRectF prostokat;
    QString tekst;
};

std::vector<Slowo> slowa(const QString& pdf) {
    const QString html =
        uruchom(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Slowo> wynik;
    QXmlStreamReader xml(html);
    int strona = -1;
    constexpr qreal px = 96.0 / 72.0; // poppler measures in points
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page"))
            ++strona;
        if (xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const QPointF od(a.value("xMin").toDouble() * px, a.value("yMin").toDouble() * px);
        const QPointF doK(a.value("xMax").toDouble() * px, a.value("yMax").toDouble() * px);
        wynik.push_back({strona, QRectF(od, doK), xml.readElementText()});
    }
    return wynik;
}

// What a fraction drawn in `pole` reads as, from the words inside it: a word
// centred on the middle is the whole part, one centred above it the
// numerator, one below it the denominator. The whole part must stand to the left of the
// numerator and the denominator, and these one above the other.
struct Odczyt {
    QString calosc, licznik, mianownik;
    bool operator==(const Odczyt&) const = default;
};

Odczyt odczytaj(const std::vector<Slowo>& s, int strona, const QRectF& pole) {
    Odczyt o;
    const qreal srodek = pole.center().y();
    QRectF l, m, c;
    for (const Slowo& w : s) {
        if (w.strona != strona || !pole.contains(w.prostokat.center()))
            continue;
        const qreal y = w.prostokat.center().y();
        if (std::abs(y - srodek) < pole.height() / 8) {
            o.calosc += w.tekst;
            c = w.prostokat;
        } else if (y < srodek) {
            o.licznik += w.tekst;
            l = w.prostokat;
        } else {
            o.mianownik += w.tekst;
            m = w.prostokat;
        }
    }
    if (!c.isNull() && !l.isNull() && c.right() > l.left())
        o.calosc = QStringLiteral("(whole part right of the numerator)") + o.calosc;
    if (!l.isNull() && !m.isNull() && l.bottom() > m.top() + 1)
        o.licznik = QStringLiteral("(numerator not above the denominator)") + o.licznik;
    return o;
}

// What TUlamek shows for a value: the whole part unless it is 0 beside a
// fraction, the fraction unless its numerator is 0.
Odczyt oczekiwany(const Ulamek& u) {
    Odczyt o;
    if (!(u.Calosc == 0 && u.Licznik != 0))
        o.calosc = QString::number(u.Calosc);
    if (u.Licznik != 0) {
        o.licznik = QString::number(u.Licznik);
        o.mianownik = QString::number(u.Mianownik);
    }
    return o;
}

QString tekst(const QString& pdf) {
    return uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

// The dark pixels' bounding box in an area of an image.
QRect atrament(const QImage& obraz, const QRect& obszar) {
    QRect box;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A script's surroundings: no display of any kind (and a platform asked for
// that would need one), English.
QProcessEnvironment bezEkranu() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    return env;
}

// One entry of a folder as the target tests see it, not following a link:
// "-> target", "FIFO", "device 1,7", "folder", or a file's content ("sheet"
// for a whole PDF, "old" for the test's own text) and permission bits.
QString opisWpisu(const QString& sciezka) {
    struct stat st {};
    if (::lstat(QFile::encodeName(sciezka), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("-> ") + QFileInfo(sciezka).symLinkTarget().section(u'/', -1);
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device %1,%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable");
    const QByteArray b = f.readAll();
    const QString tresc = b == "old" ? QStringLiteral("old")
                          : b.startsWith("%PDF-") && b.endsWith("%%EOF\n")
                              ? QStringLiteral("sheet")
                              : QStringLiteral("other");
    return tresc + u' ' + QString::number(st.st_mode & 07777, 8);
}

// A limit on the size of the files this process writes, as prlimit --fsize
// sets it; SIGXFSZ ignored, a write past it fails with EFBIG.
class LimitPliku {
public:
    explicit LimitPliku(qint64 bajty) {
        ::getrlimit(RLIMIT_FSIZE, &m_stary);
        m_sygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nowy = m_stary;
        nowy.rlim_cur = rlim_t(bajty);
        ::setrlimit(RLIMIT_FSIZE, &nowy);
    }
    ~LimitPliku() {
        ::setrlimit(RLIMIT_FSIZE, &m_stary);
        std::signal(SIGXFSZ, m_sygnal);
    }
    LimitPliku(const LimitPliku&) = delete;
    LimitPliku& operator=(const LimitPliku&) = delete;

private:
    rlimit m_stary{};
    void (*m_sygnal)(int) = nullptr;
};

// Fills the open dialog through its controls and presses one of its buttons.
void wypelnij(int dzialanie, int poziom, int liczba, int numer, int papier, bool zapisz) {
    QTimer::singleShot(0, [=] {
        auto* okno = qobject_cast<karty::OknoKarty*>(QApplication::activeModalWidget());
        QVERIFY(okno);
        okno->dzialanie()->setCurrentIndex(dzialanie);
        okno->poziom()->setValue(poziom);
        okno->liczba()->setValue(liczba);
        okno->numer()->setValue(numer);
        okno->papier()->setCurrentIndex(papier);
        auto* przyciski = okno->findChild<QDialogButtonBox*>();
        const auto rola = zapisz ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole;
        for (QAbstractButton* b : przyciski->buttons())
            if (przyciski->buttonRole(b) == rola)
                QTest::mouseClick(b, Qt::LeftButton);
    });
}

} // namespace

class TestKarty : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString sciezka(const QString& nazwa) const { return m_dir.filePath(nazwa); }

    QString zapisz(const Wybor& w, const QString& nazwa,
                   std::vector<karty::Narysowany>* n = nullptr) {
        const QString plik = sciezka(nazwa);
        if (karty::zapisz(plik, w, n) != karty::Zapis::Zapisany)
            qFatal("cannot write %s", qPrintable(plik));
        return plik;
    }

private slots:
    void cleanup() { platform::useLanguage(QString()); }

    // The seed's rule is a promise to teachers who print a key later: this
    // figure may never change.
    void seedIsFixed() {
        Wybor w;
        w.dzialanie = Dzialanie::Dzielenie;
        w.poziom = 4;
        w.liczba = 12;
        w.numer = 1234;
        w.papier = karty::Papier::Letter;
        QCOMPARE(karty::ziarno(w), Q_UINT64_C(8208304199826994002));
    }

    void sameChoicesSameSheet_data() {
        QTest::addColumn<Wybor>("w");
        for (int d = 0; d <= cwiczenia::kDzialan; ++d) {
            Wybor w;
            if (d < cwiczenia::kDzialan)
                w.dzialanie = Dzialanie(d);
            w.poziom = 1 + d % 5;
            w.liczba = karty::kNajwiecejZadan;
            w.numer = 77 + d;
            QTest::addRow("%s", qPrintable(karty::nazwaDzialania(w.dzialanie))) << w;
        }
    }
    // Every choice takes part in the seed; all five kinds take turns; every
    // chain is the main window's, step for step as the 128-bit model works it,
    // and ends in the exact result.
    void sameChoicesSameSheet() {
        QFETCH(Wybor, w);
        const auto a = karty::karta(w);
        QCOMPARE(int(a.size()), w.liczba);
        const auto zadania = [](const std::vector<karty::Pozycja>& p) {
            std::vector<cwiczenia::Zadanie> z;
            for (const auto& x : p)
                z.push_back(x.zadanie);
            return z;
        };
        QVERIFY(zadania(karty::karta(w)) == zadania(a));
        for (auto zmien :
             {+[](Wybor& v) { v.numer += 1; }, +[](Wybor& v) { v.poziom = v.poziom % 5 + 1; },
              +[](Wybor& v) { v.papier = karty::Papier::Letter; }}) {
            Wybor inny = w;
            zmien(inny);
            QVERIFY(zadania(karty::karta(inny)) != zadania(a));
        }
        for (int i = 0; i < w.liczba; ++i) {
            const auto& p = a[std::size_t(i)];
            const Dzialanie d = w.dzialanie ? *w.dzialanie : Dzialanie(i % 5);
            QCOMPARE(p.zadanie.dzialanie, d);
            QCOMPARE(p.zadanie.poziom, w.poziom);
            QCOMPARE(int(p.lancuch.size()), d == Dzialanie::Skracanie ? 3 : 9);
            // Every step against the 128-bit model, which shares no code with
            // the core that worked the sheet out.
            const std::vector<Ulamek> model = lancuchModelu(p.zadanie);
            for (std::size_t k = 0; k < model.size(); ++k)
                QVERIFY2(
                    p.lancuch[k] == model[k],
                    qPrintable(QStringLiteral("exercise %1, fraction %2: %3 %4/%5, model %6 %7/%8")
                                   .arg(i + 1)
                                   .arg(k + 1)
                                   .arg(p.lancuch[k].Calosc)
                                   .arg(p.lancuch[k].Licznik)
                                   .arg(p.lancuch[k].Mianownik)
                                   .arg(model[k].Calosc)
                                   .arg(model[k].Licznik)
                                   .arg(model[k].Mianownik)));
            // The last fraction against the exact value of x op y.
            const auto& z = p.zadanie;
            const std::int64_t xl = std::int64_t(z.x.c) * z.x.m + z.x.l, xm = z.x.m;
            const std::int64_t yl = std::int64_t(z.y.c) * z.y.m + z.y.l, ym = z.y.m;
            std::int64_t l = 0, m = 1;
            switch (d) {
            case Dzialanie::Dodawanie:
                l = xl * ym + yl * xm;
                m = xm * ym;
                break;
            case Dzialanie::Odejmowanie:
                l = xl * ym - yl * xm;
                m = xm * ym;
                break;
            case Dzialanie::Mnozenie:
                l = xl * yl;
                m = xm * ym;
                break;
            case Dzialanie::Dzielenie:
                l = xl * ym;
                m = xm * yl;
                break;
            case Dzialanie::Skracanie:
                l = xl;
                m = xm;
                break;
            }
            const Ulamek& r = p.lancuch.back();
            QCOMPARE((std::int64_t(r.Calosc) * r.Mianownik + r.Licznik) * m, l * r.Mianownik);
            QVERIFY(r.Licznik == 0 || std::gcd(r.Licznik, r.Mianownik) == 1);
            QVERIFY(r.Licznik < r.Mianownik);
        }
    }

    void pdfMatchesTheSheet_data() {
        QTest::addColumn<Wybor>("w");
        for (int d = 0; d <= cwiczenia::kDzialan; ++d) {
            for (int liczba : {1, karty::kNajwiecejZadan}) {
                Wybor w;
                if (d < cwiczenia::kDzialan)
                    w.dzialanie = Dzialanie(d);
                w.poziom = 5 - d % 5;
                w.liczba = liczba;
                w.numer = 4321;
                w.papier = d % 2 ? karty::Papier::Letter : karty::Papier::A4;
                QTest::addRow("%s %d", qPrintable(karty::nazwaDzialania(w.dzialanie)), liczba) << w;
            }
        }
    }
    // Every fraction rebuilt from the words' positions equals the sheet's
    // value; the pupil's boxes hold nothing; no picture anywhere.
    void pdfMatchesTheSheet() {
        QFETCH(Wybor, w);
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("karta.pdf"), &narysowane);
        const auto s = slowa(plik);
        int klucza = 0, pustych = 0;
        for (const auto& n : narysowane) {
            const Odczyt o = odczytaj(s, n.strona, n.prostokat);
            if (!n.wartosc) {
                ++pustych;
                QCOMPARE(o, Odczyt{});
                continue;
            }
            klucza += n.klucz;
            if (o != oczekiwany(*n.wartosc))
                QFAIL(qPrintable(QStringLiteral("page %1 at %2,%3: read %4|%5/%6, drawn %7 %8/%9")
                                     .arg(n.strona + 1)
                                     .arg(n.prostokat.x())
                                     .arg(n.prostokat.y())
                                     .arg(o.calosc, o.licznik, o.mianownik)
                                     .arg(n.wartosc->Calosc)
                                     .arg(n.wartosc->Licznik)
                                     .arg(n.wartosc->Mianownik)));
        }
        // The key draws every chain whole; the pupil's page every operand.
        std::size_t lancuchy = 0;
        for (const auto& p : karty::karta(w))
            lancuchy += p.lancuch.size();
        QCOMPARE(std::size_t(klucza), lancuchy);
        QVERIFY(pustych > 0);
        const QStringList obrazy =
            uruchom(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plik})
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(obrazy.size(), 2); // the table's heading alone
        const QString pdfinfo = uruchom(QStringLiteral("pdfinfo"), {plik});
        QVERIFY2(pdfinfo.contains(w.papier == karty::Papier::Letter ? QStringLiteral("612 x 792")
                                                                    : QStringLiteral("595 x 842")),
                 qPrintable(pdfinfo));
    }

    // The whole text of one sheet, word for word, as stored; the same choices
    // write it again, another number does not.
    void textIsStored() {
        Wybor w;
        w.poziom = 4;
        w.liczba = 10;
        w.numer = 1234;
        const QString t = tekst(zapisz(w, QStringLiteral("a.pdf")));
        QFile wzorzec(QStringLiteral(FRAKCIK_WZORCE "/karta_1234.txt"));
        if (qEnvironmentVariableIsSet("FRAKCIK_NOWE_WZORCE")) {
            QVERIFY(wzorzec.open(QIODevice::WriteOnly));
            wzorzec.write(t.toUtf8());
            wzorzec.close();
        }
        QVERIFY(wzorzec.open(QIODevice::ReadOnly));
        QCOMPARE(t, QString::fromUtf8(wzorzec.readAll()));
        QCOMPARE(tekst(zapisz(w, QStringLiteral("b.pdf"))), t);
        w.numer = 1235;
        QVERIFY(tekst(zapisz(w, QStringLiteral("c.pdf"))) != t);
    }

    void languages_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QStringList>("teksty");
        QTest::newRow("pl") << "pl"
                            << QStringList{"Karta pracy 7",
                                           "Imię i nazwisko:", "Odpowiedzi do karty pracy 7",
                                           "strona 2 z 2"};
        QTest::newRow("en") << "en"
                            << QStringList{"Worksheet 7", "Name:", "Answers to worksheet 7",
                                           "page 2 of 2"};
        QTest::newRow("uk") << "uk"
                            << QStringList{"Аркуш 7", "Ім’я та прізвище:", "Відповіді до аркуша 7",
                                           "сторінка 2 з 2"};
    }
    void languages() {
        QFETCH(QString, jezyk);
        QFETCH(QStringList, teksty);
        platform::useLanguage(jezyk);
        Wybor w;
        w.liczba = 5;
        w.numer = 7;
        const QString t = tekst(zapisz(w, QStringLiteral("j.pdf")));
        for (const QString& s : teksty)
            QVERIFY2(t.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + t));
    }

    // Rasterised at the paper's own 96 pixels to the inch, each fraction of
    // the key has the ink of TUlamek drawn on its own at that size, within a
    // pixel, and its bar.
    void inkAsOnScreen() {
        Wybor w;
        w.dzialanie = Dzialanie::Dodawanie;
        w.poziom = 4;
        w.liczba = 6;
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("r.pdf"), &narysowane);
        uruchom(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                 QStringLiteral("2"), QStringLiteral("-png"), QStringLiteral("-singlefile"), plik,
                 sciezka(QStringLiteral("r"))});
        const QImage strona(sciezka(QStringLiteral("r.png")));
        QVERIFY(!strona.isNull());
        TUlamek u;
        QPalette p;
        p.setColor(QPalette::WindowText, Qt::black);
        u.setPalette(p);
        int kresek = 0;
        for (const auto& n : narysowane) {
            if (!n.klucz || n.strona != 1)
                continue;
            const QRect pole = n.prostokat.toRect();
            u.resize(pole.size());
            u.SetCalosc(n.wartosc->Calosc);
            u.SetLicznik(n.wartosc->Licznik);
            u.SetMianownik(n.wartosc->Mianownik);
            QImage wlasny(pole.size(), QImage::Format_RGB32);
            wlasny.fill(Qt::white);
            {
                QPainter painter(&wlasny);
                u.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            const QRect a =
                atrament(strona, pole.adjusted(-2, -2, 2, 2)).translated(-pole.topLeft());
            const QRect b = atrament(wlasny, wlasny.rect());
            const auto blisko = [](int x, int y) { return std::abs(x - y) <= 1; };
            QVERIFY2(
                blisko(a.left(), b.left()) && blisko(a.right(), b.right()) &&
                    blisko(a.top(), b.top()) && blisko(a.bottom(), b.bottom()),
                qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 on paper, %6,%7 %8x%9 on screen")
                               .arg(u.toolTip())
                               .arg(a.x())
                               .arg(a.y())
                               .arg(a.width())
                               .arg(a.height())
                               .arg(b.x())
                               .arg(b.y())
                               .arg(b.width())
                               .arg(b.height())));
            if (n.wartosc->Licznik == 0)
                continue;
            // The bar: the numerator area's bottom row, a sixth shorter at
            // each end, dark along its whole length on the paper.
            const int W = pole.width(), H = pole.height();
            const int L = n.wartosc->Calosc != 0 ? W / 2 : 0;
            const int D = (W - L) / 6;
            int ciemnych = 0;
            for (int x = L + D; x < W - D; ++x)
                ciemnych += qGray(strona.pixel(pole.left() + x, pole.top() + H / 2 - 1)) < 160;
            QVERIFY2(ciemnych >= W - L - 2 * D - 1, qPrintable(u.toolTip()));
            ++kresek;
        }
        QVERIFY(kresek >= 6 * 9 - 6); // every step but a whole result's
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("blad");
        QTest::addColumn<QString>("plik");    // the file written, in the test's folder
        QTest::addColumn<QString>("wyjscie"); // standard output
        // A row that writes k.pdf and prints its name, or one that fails.
        const auto dobry = [](const char* nazwa, const QStringList& args) {
            QTest::newRow(nazwa) << args << 0 << QString() << "k.pdf"
                                 << "@/k.pdf\n";
        };
        const auto zly = [](const char* nazwa, const QStringList& args, const QString& blad) {
            QTest::newRow(nazwa) << args << 2 << blad << QString() << QString();
        };
        const QString bezPliku =
            "frakcik: No file name: frakcik --karta-pracy FILE.pdf (--help lists "
            "the options).\n";
        const QString bezNazwy = "frakcik: No file name after --karta-pracy (write ./ before a "
                                 "name that starts with --).\n";
        dobry("default", {"--karta-pracy", "@/k.pdf"});
        dobry("every option",
              {"--dzialanie", "skracanie", "--poziom", "5", "--liczba", "40", "--numer", "9999",
               "--papier", "letter", "--karta-pracy", "@/k.pdf"});
        dobry("with =", {"--karta-pracy=@/k.pdf", "--liczba=1"});
        zly("no file", {"--poziom", "2"}, bezPliku);
        zly("no value", {"--karta-pracy"}, "frakcik: No value after --karta-pracy.\n");
        zly("missing folder", {"--karta-pracy", "@/nie/ma/k.pdf"},
            "frakcik: Cannot write the file @/nie/ma/k.pdf.\n");
        zly("unwritable folder", {"--karta-pracy", "/proc/k.pdf"},
            "frakcik: Cannot write the file /proc/k.pdf.\n");
        zly("a folder", {"--karta-pracy", "@"}, "frakcik: @ is not a regular file.\n");
        zly("--liczba 0", {"--karta-pracy", "@/k.pdf", "--liczba", "0"},
            "frakcik: --liczba takes a number from 1 to 40, not \u201c0\u201d.\n");
        zly("--liczba 41", {"--karta-pracy", "@/k.pdf", "--liczba", "41"},
            "frakcik: --liczba takes a number from 1 to 40, not \u201c41\u201d.\n");
        zly("--poziom 6", {"--karta-pracy", "@/k.pdf", "--poziom", "6"},
            "frakcik: --poziom takes a number from 1 to 5, not \u201c6\u201d.\n");
        zly("too large", {"--karta-pracy", "@/k.pdf", "--numer", "99999999999999999999"},
            "frakcik: --numer takes a number from 1 to 9999, not "
            "\u201c99999999999999999999\u201d.\n");
        zly("a sign", {"--karta-pracy", "@/k.pdf", "--numer", "+5"},
            "frakcik: --numer takes a number from 1 to 9999, not \u201c+5\u201d.\n");
        // Digits alone: white space anywhere is refused alike, and shown.
        for (const char* v : {"3\n", "3 ", " 3", "\t3", "3\r"}) {
            const QString wartosc = QString::fromLatin1(v);
            QString widziana = wartosc;
            widziana.replace(u'\n', QStringLiteral("\\n"))
                .replace(u'\t', QStringLiteral("\\t"))
                .replace(u'\r', QStringLiteral("\\r"));
            zly(qPrintable("--poziom " + widziana),
                {"--karta-pracy", "@/k.pdf", "--poziom", wartosc},
                "frakcik: --poziom takes a number from 1 to 5, not \u201c" + widziana +
                    "\u201d.\n");
        }
        zly("unknown option", {"--karta-pracy", "@/k.pdf", "--kolor", "red"},
            "frakcik: Unknown option \u201c--kolor\u201d (--help lists the options).\n");
        zly("unknown option with a line break", {"--karta-pracy", "@/k.pdf", "--x\nfrakcik: y"},
            "frakcik: Unknown option \u201c--x\\nfrakcik: y\u201d (--help lists the options).\n");
        zly("unknown operation", {"--karta-pracy", "@/k.pdf", "--dzialanie", "potegowanie"},
            "frakcik: --dzialanie takes dodawanie, odejmowanie, mnozenie, dzielenie, "
            "skracanie or wszystkie, not \u201cpotegowanie\u201d.\n");
        zly("unknown paper", {"--karta-pracy", "@/k.pdf", "--papier", "a3"},
            "frakcik: --papier takes a4 or letter, not \u201ca3\u201d.\n");
        zly("twice", {"--karta-pracy", "@/k.pdf", "--poziom", "1", "--poziom", "2"},
            "frakcik: The option --poziom is given twice.\n");
        zly("--nadpisz with a value", {"--karta-pracy", "@/k.pdf", "--nadpisz=1"},
            "frakcik: The option --nadpisz takes no value.\n");
        // Qt's own options are not the sheet's: refused before Qt could
        // read them (-platform xcb with no display would end the process).
        for (const QStringList& qt :
             {QStringList{"-platform", "xcb"}, QStringList{"-platform", "wayland"},
              QStringList{"-platform", "nic"}, QStringList{"-reverse"},
              QStringList{"-style", "Fusion"}, QStringList{"-session", "x"},
              QStringList{"-qwindowgeometry", "10x10"}}) {
            zly(qPrintable(qt.join(u' ')), QStringList{"--karta-pracy", "@/k.pdf"} + qt,
                "frakcik: Unknown option \u201c" + qt[0] + "\u201d (--help lists the options).\n");
        }
        zly("-platform xcb first", {"-platform", "xcb", "--karta-pracy", "@/k.pdf"},
            "frakcik: Unknown option \u201c-platform\u201d (--help lists the options).\n");
        // A name starting with -- is an option forgotten its value, unless
        // written ./--name.
        zly("--karta-pracy --liczba=3", {"--karta-pracy", "--liczba=3"}, bezNazwy);
        zly("--karta-pracy --poziom 2", {"--karta-pracy", "--poziom", "2"}, bezNazwy);
        zly("--karta-pracy=--k.pdf", {"--karta-pracy=--k.pdf"}, bezNazwy);
        QTest::newRow("./--k.pdf")
            << QStringList{"--karta-pracy", "./--k.pdf"} << 0 << QString() << "--k.pdf"
            << "./--k.pdf\n";
        // A name's line breaks and escape sequences are printed as a shell
        // would read them back, never as themselves.
        QTest::newRow("name with controls") << QStringList{"--karta-pracy", "@/a\nb\x1b[31m.pdf"}
                                            << 0 << QString() << "a\nb\x1b[31m.pdf"
                                            << "'@/a'$'\\n''b'$'\\x1b''[31m.pdf'\n";
        zly("unwritable name with controls", {"--karta-pracy", "@/nie/\x1b]0;x\a.pdf"},
            "frakcik: Cannot write the file '@/nie/'$'\\x1b'']0;x'$'\\x07''.pdf'.\n");
    }
    // As a script meets it: no display of any kind (and a platform asked for
    // that would need one), English, the exact line and status, and after an
    // error no file at all, not even a temporary one.
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, kod);
        QFETCH(QString, blad);
        QFETCH(QString, plik);
        QFETCH(QString, wyjscie);
        QTemporaryDir dir;
        for (QString& a : args)
            a.replace(u'@', dir.path());
        blad.replace(u'@', dir.path());
        wyjscie.replace(u'@', dir.path());
        QProcess p;
        p.setProcessEnvironment(bezEkranu());
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(FRAKCIK_PROGRAM), args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), blad);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), kod);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), wyjscie);
        if (kod == 0)
            QVERIFY(tekst(dir.filePath(plik)).contains(QStringLiteral("Worksheet")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 kod == 0 ? QStringList{plik} : QStringList{});
    }

    void targetKinds_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<bool>("obcy"); // run as nobody (65534), the folder and files its own
        QTest::addColumn<bool>("nadpisz");
        QTest::addColumn<QString>("blad");
        QTest::addColumn<QStringList>("potem"); // the folder afterwards
        const QString ro =
            "frakcik: The file @/k.pdf is read-only (--nadpisz replaces it anyway).\n";
        const QString dowiazanie = "frakcik: @/k.pdf is a link that leads to no file.\n";
        const QString nieZwykly = "frakcik: @/k.pdf is not a regular file.\n";
        for (const bool obcy : {false, true}) {
            const auto wiersz = [obcy](const char* rodzaj, bool nadpisz, const QString& blad,
                                       const QStringList& potem) {
                QTest::addRow("%s%s, %s", rodzaj, nadpisz ? " --nadpisz" : "",
                              obcy ? "nobody" : "this user")
                    << rodzaj << obcy << nadpisz << blad << potem;
            };
            wiersz("missing", false, "", {"k.pdf: sheet 644"});
            wiersz("regular", false, "", {"k.pdf: sheet 640"});
            wiersz("read-only", false, ro, {"k.pdf: old 444"});
            wiersz("read-only", true, "", {"k.pdf: sheet 444"});
            wiersz("link to a file", false, "", {"cel.pdf: sheet 640", "k.pdf: -> cel.pdf"});
            wiersz("dangling link", false, dowiazanie, {"k.pdf: -> nic.pdf"});
            wiersz("loop", false, dowiazanie, {"k.pdf: -> l.pdf", "l.pdf: -> k.pdf"});
            wiersz("FIFO", false, nieZwykly, {"k.pdf: FIFO"});
            wiersz("FIFO", true, nieZwykly, {"k.pdf: FIFO"});
            wiersz("device", false, nieZwykly, {"k.pdf: device 1,7"});
            wiersz("device", true, nieZwykly, {"k.pdf: device 1,7"});
            wiersz("folder", false, nieZwykly, {"k.pdf: folder"});
            if (obcy) { // root's file in nobody's folder: read-only to nobody
                wiersz("root's file", false, ro, {"k.pdf: old 644"});
                wiersz("root's file", true, "frakcik: Cannot write the file @/k.pdf.\n",
                       {"k.pdf: old 644"});
            }
        }
    }
    // What stands at the target decides: a missing or plain file gets the
    // sheet (through a link, which stays), its permission bits kept; a
    // read-only one only with --nadpisz; anything else is left as it was,
    // with one line. As root and as a user with no rights but its own.
    void targetKinds() {
        QFETCH(QString, rodzaj);
        QFETCH(bool, obcy);
        QFETCH(bool, nadpisz);
        QFETCH(QString, blad);
        QFETCH(QStringList, potem);
        const bool root = ::geteuid() == 0;
        if (obcy && (!root || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()))
            QSKIP("running as another user needs root and setpriv");
        if (rodzaj == QLatin1String("device") && !root)
            QSKIP("a device node needs root");
        const mode_t maska = ::umask(022);
        QTemporaryDir dir, dom; // dom: the home of nobody's font cache
        const QString k = dir.filePath(QStringLiteral("k.pdf"));
        const QByteArray kb = QFile::encodeName(k);
        const auto stary = [&](const QString& nazwa, QFile::Permissions prawa) {
            QFile f(dir.filePath(nazwa));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            QVERIFY(f.setPermissions(prawa));
        };
        constexpr QFile::Permissions r = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        constexpr QFile::Permissions rw6 = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        if (rodzaj == QLatin1String("regular"))
            stary(QStringLiteral("k.pdf"), rw6);
        if (rodzaj == QLatin1String("link to a file"))
            stary(QStringLiteral("cel.pdf"), rw6);
        if (rodzaj == QLatin1String("read-only"))
            stary(QStringLiteral("k.pdf"), r);
        if (rodzaj == QLatin1String("root's file"))
            stary(QStringLiteral("k.pdf"), r | QFile::WriteOwner);
        if (rodzaj == QLatin1String("link to a file"))
            QVERIFY(QFile::link(QStringLiteral("cel.pdf"), k));
        if (rodzaj == QLatin1String("dangling link"))
            QVERIFY(QFile::link(QStringLiteral("nic.pdf"), k));
        if (rodzaj == QLatin1String("loop")) {
            QVERIFY(QFile::link(QStringLiteral("l.pdf"), k));
            QVERIFY(QFile::link(QStringLiteral("k.pdf"), dir.filePath(QStringLiteral("l.pdf"))));
        }
        if (rodzaj == QLatin1String("FIFO"))
            QVERIFY(::mkfifo(kb, 0644) == 0);
        if (rodzaj == QLatin1String("device"))
            QVERIFY(::mknod(kb, S_IFCHR | 0644, makedev(1, 7)) == 0);
        if (rodzaj == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(k));
        QStringList args{QStringLiteral("--karta-pracy"), k, QStringLiteral("--liczba"),
                         QStringLiteral("1")};
        if (nadpisz)
            args << QStringLiteral("--nadpisz");
        QString program = QStringLiteral(FRAKCIK_PROGRAM);
        QProcessEnvironment env = bezEkranu();
        if (obcy) {
            // The folder and everything in it nobody's, but root's own file.
            for (const QString& p :
                 QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
                if (rodzaj != QLatin1String("root's file"))
                    QVERIFY(::lchown(QFile::encodeName(dir.filePath(p)), 65534, 65534) == 0);
            for (const QString& d : {dir.path(), dom.path()})
                QVERIFY(::chown(QFile::encodeName(d), 65534, 65534) == 0);
            env.insert(QStringLiteral("HOME"), dom.path());
            args.prepend(program);
            args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")} +
                   args;
            program = QStringLiteral("setpriv");
        }
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        QVERIFY(p.waitForFinished(60000));
        ::umask(maska);
        blad.replace(u'@', dir.path());
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), blad);
        QCOMPARE(p.exitCode(), blad.isEmpty() ? 0 : 2);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 blad.isEmpty() ? k + u'\n' : QString());
        QStringList stan;
        for (const QString& n :
             QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
            stan << n + QStringLiteral(": ") + opisWpisu(dir.filePath(n));
        QCOMPARE(stan, potem);
    }

    void cutShort_data() {
        QTest::addColumn<int>("zapas");  // the file size limit, from the sheet's size
        QTest::addColumn<bool>("stary"); // an old file at the target
        for (const int zapas : {-100000, -1, 0, 1})
            for (const bool stary : {false, true})
                QTest::addRow("%s%d%s", zapas > 0 ? "+" : "", zapas, stary ? ", old file" : "")
                    << zapas << stary;
    }
    // A file size limit cuts the sheet short at any byte (the write fails
    // with EFBIG as on a full disk): the sheet is then not in place, the old
    // file is as it was and nothing else is left; at the sheet's own size it
    // is written whole.
    void cutShort() {
        QFETCH(int, zapas);
        QFETCH(bool, stary);
        Wybor w;
        w.liczba = 3;
        const QByteArray calosc = karty::pdf(w);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        if (stary) {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        karty::Zapis z;
        {
            const LimitPliku limit(std::max<qint64>(0, calosc.size() + zapas));
            z = karty::zapisz(plik, w);
        }
        QCOMPARE(z, zapas >= 0 ? karty::Zapis::Zapisany : karty::Zapis::Blad);
        QFile f(plik);
        if (z == karty::Zapis::Zapisany || stary) {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), z == karty::Zapis::Zapisany ? calosc : QByteArray("old"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 z == karty::Zapis::Zapisany || stary ? QStringList{"k.pdf"} : QStringList{});
    }

    void dialogAsksOrTells_data() {
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("odpowiedz"); // to the question: -1 none expected, 0 no, 1 yes
        QTest::addColumn<QString>("pudlo"); // the box's text after "Błąd|"
        QTest::addColumn<QString>("potem");
        QTest::newRow("read-only, kept") << "read-only" << 0 << ""
                                         << "old 444";
        QTest::newRow("read-only, replaced") << "read-only" << 1 << ""
                                             << "sheet 444";
        QTest::newRow("there, kept") << "writable" << 0 << ""
                                     << "old 640";
        QTest::newRow("there, replaced") << "writable" << 1 << ""
                                         << "sheet 640";
        QTest::newRow("FIFO") << "FIFO" << -1 << "@ nie jest zwykłym plikiem."
                              << "FIFO";
        QTest::newRow("cut short") << "cut short" << 1 << "Nie można zapisać pliku @."
                                   << "old 640";
    }
    // The dialog asks before a file that is there is replaced, and a sheet
    // it could not write, cut short or refused, gets the box naming the file.
    void dialogAsksOrTells() {
        QFETCH(QString, rodzaj);
        QFETCH(int, odpowiedz);
        QFETCH(QString, pudlo);
        QFETCH(QString, potem);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        if (rodzaj == QLatin1String("FIFO")) {
            QVERIFY(::mkfifo(QFile::encodeName(plik), 0644) == 0);
        } else {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            QVERIFY(
                f.setPermissions(rodzaj == QLatin1String("read-only")
                                     ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        karty::ustawWyborPliku([&](QWidget*, const QString&) { return plik; });
        QStringList pytania, pudla;
        karty::ustawPytanieONadpisanie([&](QWidget*, const QString& t) {
            pytania << t;
            return odpowiedz == 1;
        });
        const auto hak = platform::setMessageBoxHook(
            [&](const platform::MessageBoxRequest& r) { pudla << r.caption + u'|' + r.text; });
        wypelnij(0, 1, 5, 1, 0, true);
        QString wynik;
        {
            std::optional<LimitPliku> limit;
            if (rodzaj == QLatin1String("cut short"))
                limit.emplace(10000);
            wynik = karty::zrobKarte(nullptr, std::nullopt, 1);
        }
        platform::setMessageBoxHook(hak);
        karty::ustawWyborPliku({});
        karty::ustawPytanieONadpisanie({});
        const QString pytanie = rodzaj == QLatin1String("read-only")
                                    ? " jest tylko do odczytu. Zastąpić go mimo to?"
                                    : " już jest. Zastąpić go?";
        QCOMPARE(pytania, odpowiedz < 0 ? QStringList{} : QStringList{"Plik " + plik + pytanie});
        pudlo.replace(u'@', plik);
        QCOMPARE(pudla, pudlo.isEmpty() ? QStringList{} : QStringList{"Błąd|" + pudlo});
        QCOMPARE(wynik, potem.startsWith(QLatin1String("sheet")) ? plik : QString());
        QCOMPARE(opisWpisu(plik), potem);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList{"k.pdf"});
    }

    // The same choices give the same bytes: run after run, in this process
    // (the dialog's) as on the command line, with no time in them unless
    // SOURCE_DATE_EPOCH gives one.
    void sameChoicesSameBytes() {
        QTemporaryDir dir;
        Wybor w;
        w.liczba = 40;
        w.numer = 321;
        const QStringList args{"--liczba", "40", "--numer",      "321",
                               "--papier", "a4", "--karta-pracy"};
        QProcessEnvironment env = bezEkranu();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
        const auto uruchomZ = [&](const QString& nazwa, const QProcessEnvironment& e) {
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(QStringLiteral(FRAKCIK_PROGRAM), args + QStringList{dir.filePath(nazwa)});
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                return QByteArray("failed");
            QFile f(dir.filePath(nazwa));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
        };
        platform::useLanguage(QStringLiteral("pl"));
        const QByteArray tutaj = karty::pdf(w);
        QVERIFY(!tutaj.contains("/CreationDate"));
        QVERIFY(tutaj.endsWith("%%EOF\n"));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(uruchomZ(QStringLiteral("k%1.pdf").arg(i), env) == tutaj,
                     qPrintable(QStringLiteral("run %1").arg(i)));
        env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1709208000"));
        const QByteArray zData = uruchomZ(QStringLiteral("d1.pdf"), env);
        QVERIFY(zData.contains("/CreationDate (D:20240229120000Z)"));
        QCOMPARE(uruchomZ(QStringLiteral("d2.pdf"), env), zData);
        QCOMPARE(zData.size(), tutaj.size());
        QVERIFY(uruchom(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("d1.pdf"))})
                    .contains(QStringLiteral("2024")));
    }

    void quotedNamesReadBack_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("jakJest"); // printed as it is
        QTest::newRow("plain") << "/tmp/Karta_pracy-1.2,a=b@c%d+e:f.pdf" << true;
        QTest::newRow("Polish and Ukrainian") << "zażółć/Аркуш ї.pdf" << false;
        QTest::newRow("letters only") << "zażółćАркуш.pdf" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space and quote") << "it's a sheet.pdf" << false;
        QTest::newRow("shell characters")
            << "$HOME `x` *?[a] ~ ! \\ \" ; & | < > ( ) # {}" << false;
        QTest::newRow("line break") << "a\nfrakcik: b.pdf" << false;
        QTest::newRow("escape sequence") << "\x1b]0;title\x07\x1b[2J.pdf" << false;
        QTest::newRow("tab, CR, DEL") << "a\tb\rc\x7f" << false;
        QTest::newRow("C1 controls") << QString::fromUtf16(u"a\u009b31m\u0085b") << false;
        QTest::newRow("direction and width marks")
            << QString::fromUtf16(u"kar\u202eta\u200b\u2066x\u2028y\u00a0z") << false;
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U0001F600\U000E0041") << false;
    }
    // cytat() leaves nothing that a terminal reads as a command or a line
    // break, and bash reads what it gives back as the very name.
    void quotedNamesReadBack() {
        QFETCH(QString, nazwa);
        QFETCH(bool, jakJest);
        const QString c = karty::cytat(nazwa);
        QCOMPARE(c == nazwa, jakJest);
        for (const char32_t z : c.toUcs4())
            QVERIFY2(z >= 0x20 && z != 0x7f && !(z >= 0x80 && z < 0xa0) && z != 0x2028 &&
                         QChar::category(z) != QChar::Other_Format,
                     qPrintable(QString::number(uint(z), 16)));
        QProcess bash;
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("printf %s ") + c});
        QVERIFY(bash.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()), nazwa);
    }

    void dialog_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("zapisz");
        QTest::newRow("pl") << "pl"
                            << "Karta pracy 1234.pdf"
                            << "Zapisz…";
        QTest::newRow("en") << "en"
                            << "Worksheet 1234.pdf"
                            << "Save…";
        QTest::newRow("uk") << "uk"
                            << "Аркуш 1234.pdf"
                            << "Зберегти…";
    }
    // The dialog's choices make the sheet the command line makes from the
    // same choices; the save dialog suggests the translated name.
    void dialog() {
        QFETCH(QString, jezyk);
        QFETCH(QString, nazwa);
        QFETCH(QString, zapisz);
        platform::useLanguage(jezyk);
        {
            karty::OknoKarty okno(nullptr, Dzialanie::Mnozenie, 3);
            QCOMPARE(okno.wybor().dzialanie, std::optional(Dzialanie::Mnozenie));
            QCOMPARE(okno.wybor().poziom, 3);
            QStringList napisy;
            for (auto* b : okno.findChildren<QPushButton*>())
                napisy << b->text();
            QVERIFY2(napisy.contains(zapisz), qPrintable(napisy.join(u',')));
        }
        QString proponowana;
        const QString plik = sciezka(QStringLiteral("okno.pdf"));
        QFile::remove(plik);
        karty::ustawWyborPliku([&](QWidget*, const QString& p) {
            proponowana = p;
            return plik;
        });
        wypelnij(cwiczenia::kDzialan, 4, 10, 1234, 0, true);
        QCOMPARE(karty::zrobKarte(nullptr, Dzialanie::Dodawanie, 1), plik);
        QCOMPARE(QFileInfo(proponowana).fileName(), nazwa);
        Wybor w;
        w.poziom = 4;
        w.liczba = 10;
        w.numer = 1234;
        QFile zapisany(plik);
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        QCOMPARE(zapisany.readAll(), karty::pdf(w)); // byte for byte
        karty::ustawWyborPliku({});
    }

    // Cancelled in either dialog, nothing is written; a file that cannot be
    // written gets the box, and leaves nothing behind.
    void dialogWritesNothingElse() {
        QTemporaryDir dir;
        int pytan = 0;
        QString cel;
        karty::ustawWyborPliku([&](QWidget*, const QString&) {
            ++pytan;
            return cel;
        });
        wypelnij(0, 1, 5, 1, 0, false);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        QCOMPARE(pytan, 0);
        wypelnij(0, 1, 5, 1, 0, true);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        QCOMPARE(pytan, 1);
        cel = dir.filePath(QStringLiteral("nie/ma/k.pdf"));
        QStringList pudla;
        const auto hak = platform::setMessageBoxHook(
            [&](const platform::MessageBoxRequest& r) { pudla << r.caption + u'|' + r.text; });
        wypelnij(0, 1, 5, 1, 0, true);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        platform::setMessageBoxHook(hak);
        karty::ustawWyborPliku({});
        QCOMPARE(pudla, QStringList{"Błąd|Nie można zapisać pliku " + cel + u'.'});
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
    }

    void practiceWindow_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("napis");
        QTest::newRow("pl") << "pl"
                            << "Karta pracy";
        QTest::newRow("en") << "en"
                            << "Worksheet";
        QTest::newRow("uk") << "uk"
                            << "Аркуш";
    }
    // The practice window opened by F2 has the button, in a free place, its
    // caption fitting; the button and Ctrl+P from inside a slot open the
    // dialog for the window's operation and level.
    void practiceWindow() {
        QFETCH(QString, jezyk);
        QFETCH(QString, napis);
        platform::useLanguage(jezyk);
        OknoTestowe t;
        dolaczCwiczenia(t.w);
        karty::dolaczDoCwiczen(t.w);
        QTest::keyClick(&t.w, Qt::Key_F2);
        auto* okno = t.w.findChild<TCwiczenia*>();
        QVERIFY(okno);
        QApplication::setActiveWindow(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
        okno->ustawDzialanie(Dzialanie::Dzielenie);
        okno->ustawPoziom(3);
        auto* przycisk = okno->findChild<SpeedButton*>(QStringLiteral("KartaPracy"));
        QVERIFY(przycisk);
        QCOMPARE(okno->findChildren<SpeedButton*>(QStringLiteral("KartaPracy")).size(), 1);
        QCOMPARE(przycisk->text(), napis);
        QVERIFY(przycisk->isVisible());
        QVERIFY(przycisk->contentFits());
        QVERIFY(okno->rect().contains(przycisk->geometry()));
        for (QWidget* inny : okno->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (inny != przycisk && inny->isVisible() && !inny->isWindow())
                QVERIFY2(!inny->geometry().intersects(przycisk->geometry()),
                         qPrintable(inny->objectName()));

        // The key shows the button pressed for a moment before the click,
        // so the dialog is looked for until it is there.
        std::optional<Wybor> widziany;
        QTimer szukaj;
        szukaj.setInterval(10);
        QObject::connect(&szukaj, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<karty::OknoKarty*>(QApplication::activeModalWidget())) {
                widziany = d->wybor();
                d->reject();
            }
        });
        const auto zobacz = [&] { szukaj.start(); };
        zobacz();
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QTRY_VERIFY(widziany);
        QCOMPARE(widziany->dzialanie, std::optional(Dzialanie::Dzielenie));
        QCOMPARE(widziany->poziom, 3);

        widziany.reset();
        okno->ustawDzialanie(Dzialanie::Skracanie);
        QApplication::setActiveWindow(okno);
        QVERIFY(QTest::qWaitForWindowActive(okno));
        Edit* slot = okno->kratki().back()->licznik(); // the first exercise leaves only it empty
        slot->setFocus(Qt::TabFocusReason);
        QVERIFY(slot->hasFocus());
        zobacz();
        QTest::keySequence(slot, QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_VERIFY(widziany);
        QCOMPARE(widziany->dzialanie, std::optional(Dzialanie::Skracanie));
        QVERIFY(t.boxes.isEmpty());
    }

    void help_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<QString>("papier");
        QTest::newRow("pl") << "pl_PL.UTF-8"
                            << "Użycie: frakcik --karta-pracy PLIK.pdf"
                            << "a4";
        QTest::newRow("en US") << "en_US.UTF-8"
                               << "Usage: frakcik --karta-pracy FILE.pdf"
                               << "letter";
        QTest::newRow("en GB") << "en_GB.UTF-8"
                               << "Usage: frakcik --karta-pracy FILE.pdf"
                               << "a4";
        QTest::newRow("uk") << "uk_UA.UTF-8"
                            << "Використання: frakcik --karta-pracy ФАЙЛ.pdf"
                            << "a4";
    }
    // The help in the locale's language, the option names as they are; the
    // paper by default follows the locale, in the help and on the sheet.
    void help() {
        QFETCH(QString, locale);
        QFETCH(QString, poczatek);
        QFETCH(QString, papier);
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), locale);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(FRAKCIK_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        const QString t = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(t.startsWith(poczatek), qPrintable(t));
        for (const char* o :
             {"--dzialanie", "--poziom", "--liczba", "--numer", "--papier", "--nadpisz"})
            QVERIFY(t.contains(QLatin1String(o)));
        QVERIFY2(t.contains(QStringLiteral(" ") + papier + u'\n'), qPrintable(t));
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        p.start(QStringLiteral(FRAKCIK_PROGRAM), {QStringLiteral("--karta-pracy"), plik});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(uruchom(QStringLiteral("pdfinfo"), {plik})
                    .contains(papier == QLatin1String("letter") ? QStringLiteral("612 x 792")
                                                                : QStringLiteral("595 x 842")));
    }
};

FRAKCIK_TEST_MAIN(TestKarty)
#include "tst_karty.moc"
