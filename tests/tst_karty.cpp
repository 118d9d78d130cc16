// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: the sheet fixed by its choices, the PDF read back with
// poppler's tools (text, positions, pixels) against the sheet's numbers, and
// the command line as a teacher's script meets it.

#include "Cwiczenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "Ulamkowy.h"
#include "karty/Karta.h"
#include "karty/KartaCwiczen.h"
#include "karty/OknoKarty.h"
#include "karty/PdfKarty.h"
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
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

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
        const QString bezPliku =
            "frakcik: No file name: frakcik --karta-pracy FILE.pdf (--help lists "
            "the options).\n";
        QTest::newRow("default") << QStringList{"--karta-pracy", "@/k.pdf"} << 0 << "";
        QTest::newRow("every option")
            << QStringList{"--dzialanie", "skracanie", "--poziom",      "5",
                           "--liczba",    "40",        "--numer",       "9999",
                           "--papier",    "letter",    "--karta-pracy", "@/k.pdf"}
            << 0 << "";
        QTest::newRow("with =") << QStringList{"--karta-pracy=@/k.pdf", "--liczba=1"} << 0 << "";
        QTest::newRow("no file") << QStringList{"--poziom", "2"} << 2 << bezPliku;
        QTest::newRow("no value") << QStringList{"--karta-pracy"} << 2
                                  << "frakcik: No value after --karta-pracy.\n";
        QTest::newRow("missing folder") << QStringList{"--karta-pracy", "@/nie/ma/k.pdf"} << 2
                                        << "frakcik: Cannot write the file @/nie/ma/k.pdf.\n";
        QTest::newRow("unwritable folder") << QStringList{"--karta-pracy", "/proc/k.pdf"} << 2
                                           << "frakcik: Cannot write the file /proc/k.pdf.\n";
        QTest::newRow("a folder") << QStringList{"--karta-pracy", "@"} << 2
                                  << "frakcik: @ is not a regular file.\n";
        QTest::newRow("--liczba 0") << QStringList{"--karta-pracy", "@/k.pdf", "--liczba", "0"} << 2
                                    << "frakcik: --liczba takes a number from 1 to 40, not "
                                       "\u201c0\u201d.\n";
        QTest::newRow("--liczba 41")
            << QStringList{"--karta-pracy", "@/k.pdf", "--liczba", "41"} << 2
            << "frakcik: --liczba takes a number from 1 to 40, not "
               "\u201c41\u201d.\n";
        QTest::newRow("--poziom 6") << QStringList{"--karta-pracy", "@/k.pdf", "--poziom", "6"} << 2
                                    << "frakcik: --poziom takes a number from 1 to 5, not "
                                       "\u201c6\u201d.\n";
        QTest::newRow("too large")
            << QStringList{"--karta-pracy", "@/k.pdf", "--numer", "99999999999999999999"} << 2
            << "frakcik: --numer takes a number from 1 to 9999, not "
               "\u201c99999999999999999999\u201d.\n";
        QTest::newRow("a sign") << QStringList{"--karta-pracy", "@/k.pdf", "--numer", "+5"} << 2
                                << "frakcik: --numer takes a number from 1 to 9999, not "
                                   "\u201c+5\u201d.\n";
        QTest::newRow("unknown option")
            << QStringList{"--karta-pracy", "@/k.pdf", "--kolor", "red"} << 2
            << "frakcik: Unknown option \u201c--kolor\u201d (--help lists the options).\n";
        QTest::newRow("unknown operation")
            << QStringList{"--karta-pracy", "@/k.pdf", "--dzialanie", "potegowanie"} << 2
            << "frakcik: --dzialanie takes dodawanie, odejmowanie, mnozenie, dzielenie, "
               "skracanie or wszystkie, not \u201cpotegowanie\u201d.\n";
        QTest::newRow("unknown paper")
            << QStringList{"--karta-pracy", "@/k.pdf", "--papier", "a3"} << 2
            << "frakcik: --papier takes a4 or letter, not "
               "\u201ca3\u201d.\n";
        QTest::newRow("twice") << QStringList{"--karta-pracy", "@/k.pdf", "--poziom", "1",
                                              "--poziom",      "2"}
                               << 2 << "frakcik: The option --poziom is given twice.\n";
    }
    // As a script meets it: no display of any kind (and a platform asked for
    // that would need one), English, the exact line and status, and after an
    // error no file at all, not even a temporary one.
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, kod);
        QFETCH(QString, blad);
        QTemporaryDir dir;
        for (QString& a : args)
            a.replace(u'@', dir.path());
        blad.replace(u'@', dir.path());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
        env.remove(QStringLiteral("LANGUAGE"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(FRAKCIK_PROGRAM), args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), blad);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), kod);
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        if (kod == 0) {
            QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), plik + u'\n');
            QVERIFY(tekst(plik).contains(QStringLiteral("Worksheet")));
        } else {
            QCOMPARE(p.readAllStandardOutput(), QByteArray());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 kod == 0 ? QStringList{"k.pdf"} : QStringList{});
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
        QCOMPARE(tekst(plik), tekst(this->zapisz(w, QStringLiteral("wzor.pdf"))));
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
        for (const char* o : {"--dzialanie", "--poziom", "--liczba", "--numer", "--papier"})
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
