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
#include "wyrocznia/ModelOsobno.h"

#include <QCheckBox>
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
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using cwiczenia::Dzialanie;
using karty::Wybor;
using rachunek::Ulamek;

Q_DECLARE_METATYPE(Wybor)
Q_DECLARE_METATYPE(karty::Rodzaj)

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
    // A reduction has a single operand, so this branch returns before z.y is read and before the
    // steps for two numbers.
    if (z.dzialanie == Dzialanie::Skracanie) {
        m.skroc(1, 2);
        // Control 2 is copied out here because the next call takes it as both source and target
        // and so overwrites the reduced value. For 10/4 the chain is 10/4, 5/2, 2 1/2.
        const Ulamek skrocony = jako(m.u(2));
        m.wylaczCalosci(2, 2);
        return {jako(m.u(1)), skrocony, jako(m.u(2))};
    }
    m.u(2) = {z.y.c, z.y.l, z.y.m};
    // Controls 3 and 4 take the operands as improper fractions, leaving 1 and 2 as given: 1 1/2
    // and 2/3 become 3/2 and 2/3. The calls in the switch name no controls, so these two have to
    // be filled first.
    m.doNiewlasciwego(1, 3);
    m.doNiewlasciwego(2, 4);
    switch (z.dzialanie) {
    case Dzialanie::Dodawanie:
    case Dzialanie::Odejmowanie:
        // The common denominator comes before the numerators are put together: 3/2 and 2/3 become
        // 9/6 and 4/6, then 13/6. The flag passed to licznikiRazem is true for a subtraction.
        m.sprowadzDoWspolnego();
        m.licznikiRazem(z.dzialanie == Dzialanie::Odejmowanie);
        break;
    case Dzialanie::Mnozenie:
        // A product is cancelled crosswise before it is multiplied. A quotient instead has its
        // second fraction inverted and then shares the same multiplication, with no cancelling in
        // between.
        m.skrocNaKrzyz();
        m.pomnozUlamki();
        break;
    case Dzialanie::Dzielenie:
        m.kopiujIOdwroc();
        m.pomnozUlamki();
        break;
    // A reduction has already returned above; the label keeps all five kinds named in the switch.
    case Dzialanie::Skracanie:
        break;
    }
    // The end is common to the four operations: control 7 holds the raw result, 8 the reduced one
    // and 9 the same with its whole part taken out, as in 13/6, 13/6, 2 1/6.
    m.skroc(7, 8);
    m.wylaczCalosci(8, 9);
    std::vector<Ulamek> lancuch;
    // The order of the controls is the order of the chain, so element k of the vector is control k
    // + 1, and the vector has 9 elements for two numbers.
    for (int k = 1; k <= 9; ++k)
        lancuch.push_back(jako(m.u(k)));
    return lancuch;
}

// Runs a tool to its end and returns its standard output read as UTF-8. A tool that cannot start
// or takes over 60 seconds ends the whole test program through qFatal. A tool that fails with a
// status does not: the caller has to notice from the output, or ask for the status through kod.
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
    // Counted from 0, as in karty::Narysowany, so that the two can be compared directly.
    int strona;
    QRectF prostokat;
    QString tekst;
};

// Reads poppler's markup as a stream, so the words come back in the order they were drawn. Should
// the markup be malformed, atEnd() turns true at the error and the words read so far are returned.
std::vector<Slowo> slowa(const QString& pdf) {
    const QString html =
        uruchom(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Slowo> wynik;
    QXmlStreamReader xml(html);
    int strona = -1;
    // There are 72 points to the inch, so an A4 page 595 points wide becomes about 793 pixels. The
    // rectangles that karty::zapisz reports are in the same pixels.
    constexpr qreal px = 96.0 / 72.0; // poppler measures in points
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A page's element opens before those of its words, so the first page moves the counter
        // from -1 to 0. A page without words is counted too, which keeps the later numbers right.
        if (xml.name() == QLatin1String("page"))
            ++strona;
        if (xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const QPointF od(a.value("xMin").toDouble() * px, a.value("yMin").toDouble() * px);
        const QPointF doK(a.value("xMax").toDouble() * px, a.value("yMax").toDouble() * px);
        // The box has to be taken before this line, since readElementText moves the reader on to
        // the closing tag, where the word's attributes are gone.
        wynik.push_back({strona, QRectF(od, doK), xml.readElementText()});
    }
    return wynik;
}

// What a fraction drawn in `pole` reads as, from the words inside it: a word
// centred on the middle is the whole part, one centred above it the
// numerator, one below it the denominator. The whole part must stand to the left of the
// numerator and the denominator, and these one above the other.
struct Odczyt {
    // Kept as text, so that a part which is missing (empty) differs from a printed 0, and so that
    // a misplaced part can carry a remark into the failure message.
    QString calosc, licznik, mianownik;
    bool operator==(const Odczyt&) const = default;
};

// Sorts the words whose centre lies in the field into the three parts by height alone, then checks
// how the parts stand to each other. A field with no words gives an empty Odczyt, which is what a
// pupil's box has to read as.
Odczyt odczytaj(const std::vector<Slowo>& s, int strona, const QRectF& pole) {
    Odczyt o;
    const qreal srodek = pole.center().y();
    QRectF l, m, c;
    for (const Slowo& w : s) {
        // The centre decides and not the whole box, because a word's box may reach a little beyond
        // the field it was drawn in.
        if (w.strona != strona || !pole.contains(w.prostokat.center()))
            continue;
        const qreal y = w.prostokat.center().y();
        // The middle band reaches an eighth of the height to either side: in a field 48 pixels
        // high with its middle at 24, centres between 18 and 30 count as the whole part.
        if (std::abs(y - srodek) < pole.height() / 8) {
            // Text is appended, so a number that poppler splits into several words is still read
            // whole, and a stray extra word spoils the match instead of being lost.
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
    // A part that was not found leaves its rectangle null and is not checked. A wrong position is
    // written into the text itself, so the comparison with the expected reading fails and the
    // message says why.
    if (!c.isNull() && !l.isNull() && c.right() > l.left())
        o.calosc = QStringLiteral("(whole part right of the numerator)") + o.calosc;
    // The two boxes may overlap by up to one pixel before the order counts as wrong.
    if (!l.isNull() && !m.isNull() && l.bottom() > m.top() + 1)
        o.licznik = QStringLiteral("(numerator not above the denominator)") + o.licznik;
    return o;
}

// What TUlamek shows for a value: the whole part unless it is 0 beside a
// fraction, the fraction unless its numerator is 0.
Odczyt oczekiwany(const Ulamek& u) {
    Odczyt o;
    // Three cases: 0 3/4 shows 3 and 4 without a whole part, 2 with numerator 0 shows just 2, and
    // a plain zero still shows 0, so that no value comes out as an empty field.
    if (!(u.Calosc == 0 && u.Licznik != 0))
        o.calosc = QString::number(u.Calosc);
    if (u.Licznik != 0) {
        o.licznik = QString::number(u.Licznik);
        o.mianownik = QString::number(u.Mianownik);
    }
    return o;
}

// The text in drawing order, without positions. It serves to compare two sheets with each other or
// with a stored text.
QString tekst(const QString& pdf) {
    return uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

// The dark pixels' bounding box in an area of an image.
QRect atrament(const QImage& obraz, const QRect& obszar) {
    // A null rectangle is the neutral start for the union: the first dark pixel sets the box, and
    // an area without dark pixels gives a null one. Grey below 160 of 255 counts as dark, so the
    // faint edge of a smoothed line is left out. The area has to lie inside the image.
    QRect box;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            if (qGray(obraz.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A page of `pdf` rasterised at 300 dpi, in grey.
QImage strona300(const QString& pdf, int strona, const QString& nazwa) {
    const QString n = QString::number(strona + 1);
    uruchom(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
             QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, nazwa});
    return QImage(nazwa + QStringLiteral(".png"));
}

constexpr qreal k300 = 300.0 / 96.0;       // from the sheet's pixels to the raster's
constexpr qreal kMmPiksela = 25.4 / 300.0; // a raster pixel in millimetres
constexpr qreal kMm96 = 96.0 / 25.4;       // a millimetre in the sheet's pixels

QRect na300(const QRectF& r) {
    return QRectF(r.topLeft() * k300, r.size() * k300).toRect();
}

// From (x, y), how many steps of (dx, dy) reach ink; 0 for none within `do`.
int doTuszu(const QImage& o, int x, int y, int dx, int dy, int doKonca) {
    for (int k = 1; k <= doKonca; ++k) {
        const int X = x + k * dx, Y = y + k * dy;
        if (!o.valid(X, Y))
            return 0;
        if (qGray(o.pixel(X, Y)) < 128)
            return k;
    }
    return 0;
}

// A box's room inside its lines, in millimetres: across a quarter of the way
// down, and up and down from there and from three quarters of the way (for a
// fraction's box the bar stops both); where the bar is found.
struct Wymiar {
    qreal szerokosc = 0, nad = 0, pod = 0;
    int kreska = -1; // the bar's row from the box's middle, in raster pixels
};
Wymiar zmierz(const QImage& o, const QRectF& pole, bool zKreska) {
    const QRect r = na300(pole);
    const int cx = r.center().x();
    const int wys = r.height(), szer = r.width();
    Wymiar w;
    if (!zKreska) {
        const int y = r.center().y();
        w.szerokosc =
            (doTuszu(o, cx, y, -1, 0, szer) + doTuszu(o, cx, y, 1, 0, szer) - 1) * kMmPiksela;
        w.nad = (doTuszu(o, cx, y, 0, -1, wys) + doTuszu(o, cx, y, 0, 1, wys) - 1) * kMmPiksela;
        return w;
    }
    const int gora = r.top() + wys / 4, dol = r.top() + 3 * wys / 4;
    w.szerokosc =
        (doTuszu(o, cx, gora, -1, 0, szer) + doTuszu(o, cx, gora, 1, 0, szer) - 1) * kMmPiksela;
    const int doKreski = doTuszu(o, cx, gora, 0, 1, wys);
    w.nad = (doTuszu(o, cx, gora, 0, -1, wys) + doKreski - 1) * kMmPiksela;
    w.pod = (doTuszu(o, cx, dol, 0, 1, wys) + doTuszu(o, cx, dol, 0, -1, wys) - 1) * kMmPiksela;
    if (doKreski > 0)
        w.kreska = gora + doKreski - r.center().y();
    return w;
}

// How a sheet made by method m must work the exercise: apart only an
// addition or a subtraction of numbers with wholes whose fraction parts are
// proper, as the practice window offers it.
rachunek::Metoda metodaArkusza(const cwiczenia::Zadanie& z, rachunek::Metoda m) {
    const auto wlasciwy = [](const cwiczenia::Liczba& x) { return x.l > 0 && x.l < x.m; };
    const bool osobno =
        m == rachunek::Metoda::CalosciOsobno &&
        (z.dzialanie == Dzialanie::Dodawanie || z.dzialanie == Dzialanie::Odejmowanie) &&
        (z.x.c > 0 || z.y.c > 0) && wlasciwy(z.x) && wlasciwy(z.y);
    return osobno ? m : rachunek::Metoda::NajpierwNiewlasciwe;
}

// The digits a box of each step kind must hold: the kind's most on the sheet
// (every version) plus one, at least 2; a whole-part box for the answer, the
// mixed numbers of the path apart and wherever a value of the kind has a
// whole part; the wholes' sum a whole-part box alone.
struct CyfryPola {
    int ulamka = 0, calosci = 0;
};
std::map<rachunek::RodzajKroku, CyfryPola>
cyfryPol(const std::vector<std::vector<karty::Pozycja>>& wersje,
         rachunek::Metoda metoda = rachunek::Metoda::NajpierwNiewlasciwe) {
    using R = rachunek::RodzajKroku;
    const auto cyfr = [](std::int32_t n) { return int(QString::number(n).size()); };
    std::map<rachunek::RodzajKroku, int> l, c;
    std::set<rachunek::RodzajKroku> zCaloscia{R::Calosci, R::Przeniesienie, R::Pozyczka,
                                              R::RoznicaOsobno, R::WynikMieszany};
    for (const auto& v : wersje)
        for (const auto& p : v) {
            const auto& z = p.zadanie;
            const auto o = rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m},
                                            {z.y.c, z.y.l, z.y.m}, metodaArkusza(z, metoda));

            for (const auto& k : o.kroki) {
                std::vector<Ulamek> u{k.wynik};
                if (rachunek::dajePare(k.rodzaj))
                    u.push_back(k.drugi);
                for (const Ulamek& x : u) {
                    int& ll = l[k.rodzaj];
                    if (x.Licznik != 0)
                        ll = std::max({ll, cyfr(x.Licznik), cyfr(x.Mianownik)});
                    int& cc = c[k.rodzaj];
                    if (x.Calosc != 0 || k.rodzaj == R::SumaCalosci) {
                        cc = std::max(cc, cyfr(x.Calosc));
                        zCaloscia.insert(k.rodzaj);
                    }
                }
            }
        }
    std::map<rachunek::RodzajKroku, CyfryPola> wynik;
    for (const auto& [r, n] : l)
        wynik[r] = {r == R::SumaCalosci ? 0 : std::max(2, n + 1),
                    zCaloscia.count(r) ? std::max(2, c[r] + 1) : 0};
    return wynik;
}

// The items of one line of an exercise on one page, left to right.
std::map<std::tuple<int, int, int, int>, std::vector<karty::Narysowany>>
linie(const std::vector<karty::Narysowany>& n) {
    std::map<std::tuple<int, int, int, int>, std::vector<karty::Narysowany>> wynik;
    for (const auto& x : n)
        wynik[{x.strona, x.wersja, x.zadanie, x.wiersz}].push_back(x);
    for (auto& [k, v] : wynik)
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return a.prostokat.left() < b.prostokat.left();
        });
    return wynik;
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
void wypelnij(int dzialanie, int poziom, int liczba, int numer, int papier, bool zapisz,
              const std::function<void(karty::OknoKarty*)>& dalej = {}) {
    QTimer::singleShot(0, [=] {
        auto* okno = qobject_cast<karty::OknoKarty*>(QApplication::activeModalWidget());
        QVERIFY(okno);
        okno->dzialanie()->setCurrentIndex(dzialanie);
        okno->poziom()->setValue(poziom);
        okno->liczba()->setValue(liczba);
        okno->numer()->setValue(numer);
        okno->papier()->setCurrentIndex(papier);
        if (dalej)
            dalej(okno);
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

    // The folder is shared by all tests and rows of the run, so a file name used again is written
    // over. A test that has to prove a file is new must remove the old one first.
    QString sciezka(const QString& nazwa) const { return m_dir.filePath(nazwa); }

    QString zapisz(const Wybor& w, const QString& nazwa,
                   std::vector<karty::Narysowany>* n = nullptr) {
        const QString plik = sciezka(nazwa);
        if (karty::zapisz(plik, w, n) != karty::Zapis::Zapisany)
            qFatal("cannot write %s", qPrintable(plik));
        return plik;
    }

private slots:
    // QTest calls this after each test and each data row, a failed one included, so a language
    // chosen in one does not reach the next. dialogWritesNothingElse relies on it: it expects
    // Polish texts without choosing a language.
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
        // How the pupil's pages are drawn does not change the numbers; the
        // version and the review do.
        Wybor anders = w;
        anders.rodzaj = karty::Rodzaj::Odpowiedzi;
        anders.wersje = 4;
        QCOMPARE(karty::ziarno(anders), karty::ziarno(w));
        std::set<std::uint64_t> ziarna;
        for (const bool powtorka : {false, true})
            for (int v = 0; v < karty::kNajwiecejWersji; ++v) {
                anders.powtorka = powtorka;
                ziarna.insert(karty::ziarno(anders, v));
            }
        QCOMPARE(ziarna.size(), std::size_t(2 * karty::kNajwiecejWersji));
        QCOMPARE(karty::ziarno(anders, 3), Q_UINT64_C(11073598061450788426));
        // Mixed kinds are kind 6, beside 5 for all in turn.
        w.dzialanie.reset();
        w.mieszane = true;
        QCOMPARE(karty::ziarno(w), Q_UINT64_C(16538621709016638989));
    }

    void sameChoicesSameSheet_data() {
        QTest::addColumn<Wybor>("w");
        for (int d = 0; d <= cwiczenia::kDzialan + 1; ++d) {
            Wybor w;
            if (d < cwiczenia::kDzialan)
                w.dzialanie = Dzialanie(d);
            w.mieszane = d == cwiczenia::kDzialan + 1;
            w.poziom = 1 + d % 5;
            w.liczba = karty::kNajwiecejZadan;
            w.numer = 77 + d;
            QTest::addRow("%s", qPrintable(karty::nazwaWyboru(w))) << w;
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
        int rodzajow[cwiczenia::kDzialan] = {};
        for (int i = 0; i < w.liczba; ++i) {
            const auto& p = a[std::size_t(i)];
            const Dzialanie d = w.mieszane    ? p.zadanie.dzialanie
                                : w.dzialanie ? *w.dzialanie
                                              : Dzialanie(i % 5);
            QCOMPARE(p.zadanie.dzialanie, d);
            ++rodzajow[int(d)];
            if (w.mieszane && i > 0) // mixed: never the same kind twice in a row
                QVERIFY(d != a[std::size_t(i - 1)].zadanie.dzialanie);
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
        if (!w.dzialanie) // all in turn or mixed: each of the five kinds
            for (int ile : rodzajow)
                QVERIFY(ile > 0);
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
        Wybor w;
        w.dzialanie = Dzialanie::Odejmowanie;
        w.poziom = 3;
        w.liczba = 9;
        w.wersje = 3;
        w.powtorka = true;
        QTest::newRow("3 versions with review") << w;
        w.rodzaj = karty::Rodzaj::Odpowiedzi;
        QTest::newRow("answers only") << w;
        w = Wybor{};
        w.dzialanie = Dzialanie::Dodawanie;
        w.poziom = 5;
        w.liczba = 10;
        w.wersje = 2;
        w.metoda = rachunek::Metoda::CalosciOsobno;
        QTest::newRow("addition apart, 2 versions") << w;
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
            if (n.co == karty::Co::Znak)
                continue;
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
        // Each version's key draws its chains whole, in order; its pupil's
        // pages every operand.
        std::map<std::pair<bool, int>, std::vector<Ulamek>> wCzesci, oczekiwane;
        for (const auto& n : narysowane)
            if (n.wartosc)
                wCzesci[{n.klucz, n.wersja}].push_back(*n.wartosc);
        const auto wersje = karty::wersje(w);
        for (int v = 0; v < int(wersje.size()); ++v)
            for (const auto& p : wersje[std::size_t(v)]) {
                auto& k = oczekiwane[{true, v}];
                k.insert(k.end(), p.lancuch.begin(), p.lancuch.end());
                auto& z = oczekiwane[{false, v}];
                z.insert(z.end(), p.lancuch.begin(),
                         p.lancuch.begin() + (p.zadanie.dzialanie == Dzialanie::Skracanie ? 1 : 2));
            }
        QVERIFY(wCzesci == oczekiwane);
        std::size_t lancuchy = 0;
        for (const auto& v : wersje)
            for (const auto& p : v)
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
        // With the variable set, to any value, the stored text is replaced by the present one and
        // the comparison below then passes by itself. The new file has to be read through before
        // it is kept.
        if (qEnvironmentVariableIsSet("FRAKCIK_NOWE_WZORCE")) {
            QVERIFY(wzorzec.open(QIODevice::WriteOnly));
            wzorzec.write(t.toUtf8());
            // Closed so that the text is flushed to disk and the same QFile can be opened again
            // for reading.
            wzorzec.close();
        }
        QVERIFY(wzorzec.open(QIODevice::ReadOnly));
        QCOMPARE(t, QString::fromUtf8(wzorzec.readAll()));
        // Written under another name, so the text compared is that of a second file and not of the
        // first one read again.
        QCOMPARE(tekst(zapisz(w, QStringLiteral("b.pdf"))), t);
        w.numer = 1235;
        QVERIFY(tekst(zapisz(w, QStringLiteral("c.pdf"))) != t);
    }

    void headerOnEveryPage_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<karty::Rodzaj>("rodzaj");
        QTest::addColumn<QStringList>("teksty"); // title, key's title, page, blanks, instruction
        const QStringList pl{"Karta pracy 7, wersja %1",
                             "Odpowiedzi do karty pracy 7, wersja %1",
                             "strona %1 z %2",
                             "Imię i nazwisko:",
                             "Klasa:",
                             "Data:"};
        QTest::newRow("pl") << "pl" << karty::Rodzaj::Kroki
                            << pl + QStringList{"Oblicz. Zapisz każdy krok w okienkach."};
        QTest::newRow("pl answers") << "pl" << karty::Rodzaj::Odpowiedzi
                                    << pl + QStringList{"Oblicz. Wpisz wynik w okienka."};
        QTest::newRow("en") << "en" << karty::Rodzaj::Kroki
                            << QStringList{"Worksheet 7, version %1",
                                           "Answers to worksheet 7, version %1",
                                           "page %1 of %2",
                                           "Name:",
                                           "Class:",
                                           "Date:",
                                           "Work it out. Write every step in the boxes."};
        QTest::newRow("uk") << "uk" << karty::Rodzaj::Odpowiedzi
                            << QStringList{"Аркуш 7, варіант %1",
                                           "Відповіді до аркуша 7, варіант %1",
                                           "сторінка %1 з %2",
                                           "Ім’я та прізвище:",
                                           "Клас:",
                                           "Дата:",
                                           "Обчисли. Запиши відповідь у віконця."};
    }
    // Every page names the sheet, its version and its place among the
    // version's pages; every pupil's page has the blanks for the name, the
    // class and the date; a version's first page says what to do.
    void headerOnEveryPage() {
        QFETCH(QString, jezyk);
        QFETCH(karty::Rodzaj, rodzaj);
        QFETCH(QStringList, teksty);
        platform::useLanguage(jezyk);
        Wybor w;
        w.liczba = 12;
        w.numer = 7;
        w.wersje = 2;
        w.rodzaj = rodzaj;
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("j.pdf"), &narysowane);
        // Each page's part (key or not, version), from what is drawn on it.
        std::map<int, std::pair<bool, int>> czesci;
        for (const auto& n : narysowane)
            czesci[n.strona] = {n.klucz, n.wersja};
        const int stron = uruchom(QStringLiteral("pdfinfo"), {plik})
                              .section(QStringLiteral("Pages:"), 1)
                              .section(u'\n', 0, 0)
                              .trimmed()
                              .toInt();
        QCOMPARE(int(czesci.size()), stron);
        std::map<std::pair<bool, int>, int> wCzesci;
        for (const auto& [strona, c] : czesci)
            ++wCzesci[c];
        QCOMPARE(int(wCzesci.size()), 4); // two versions, each with its key
        std::map<std::pair<bool, int>, int> ktora;
        for (const auto& [strona, c] : czesci) {
            const QString t =
                uruchom(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(strona + 1), QStringLiteral("-l"),
                         QString::number(strona + 1), plik, QStringLiteral("-")});
            const int nr = ++ktora[c];
            QStringList oczekiwane{
                (c.first ? teksty[1] : teksty[0]).arg(karty::literaWersji(c.second)),
                teksty[2].arg(nr).arg(wCzesci[c])};
            if (!c.first)
                oczekiwane << teksty[3] << teksty[4] << teksty[5];
            if (!c.first && nr == 1)
                oczekiwane << teksty[6];
            for (const QString& o : oczekiwane)
                QVERIFY2(t.contains(o),
                         qPrintable(
                             QStringLiteral("page %1: %2 not in:\n%3").arg(strona + 1).arg(o, t)));
            QCOMPARE(t.contains(teksty[6]), !c.first && nr == 1);
        }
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
        const int klucza = std::find_if(narysowane.begin(), narysowane.end(), [](const auto& n) {
                               return n.klucz;
                           })->strona;
        uruchom(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                 QString::number(klucza + 1), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 plik, sciezka(QStringLiteral("r"))});
        const QImage strona(sciezka(QStringLiteral("r.png")));
        QVERIFY(!strona.isNull());
        TUlamek u;
        QPalette p;
        p.setColor(QPalette::WindowText, Qt::black);
        u.setPalette(p);
        int kresek = 0;
        for (const auto& n : narysowane) {
            if (!n.klucz || n.strona != klucza || n.co != karty::Co::Ulamek)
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

    void boxesFitHandwriting_data() {
        QTest::addColumn<Wybor>("w");
        const auto wiersz = [](const char* nazwa, std::optional<Dzialanie> d, int poziom,
                               int liczba, karty::Rodzaj r, int wersje, bool powtorka) {
            Wybor w;
            w.dzialanie = d;
            w.poziom = poziom;
            w.liczba = liczba;
            w.rodzaj = r;
            w.wersje = wersje;
            w.powtorka = powtorka;
            QTest::newRow(nazwa) << w;
        };
        wiersz("addition 5", Dzialanie::Dodawanie, 5, 6, karty::Rodzaj::Kroki, 1, false);
        wiersz("division 5", Dzialanie::Dzielenie, 5, 6, karty::Rodzaj::Kroki, 1, false);
        wiersz("reduction 1", Dzialanie::Skracanie, 1, 8, karty::Rodzaj::Kroki, 1, false);
        wiersz("multiplication 4, review, 2 versions", Dzialanie::Mnozenie, 4, 8,
               karty::Rodzaj::Kroki, 2, true);
        wiersz("all 3, answers", std::nullopt, 3, 10, karty::Rodzaj::Odpowiedzi, 1, false);
        wiersz("addition 5 apart", Dzialanie::Dodawanie, 5, 6, karty::Rodzaj::Kroki, 1, false);
        wiersz("subtraction 4 apart, 2 versions", Dzialanie::Odejmowanie, 4, 8,
               karty::Rodzaj::Kroki, 2, false);
        wiersz("addition 4 apart, answers", Dzialanie::Dodawanie, 4, 8, karty::Rodzaj::Odpowiedzi,
               1, false);
    }
    // Rasterised at 300 dpi, every box of the first pupil's page has room
    // for its step kind's most digits on the sheet plus one (6 to 7 mm a
    // digit), 8 mm above and below its printed bar, and a whole-part box
    // beside it where the kind has whole parts; no item leaves the margins.
    void boxesFitHandwriting() {
        QFETCH(Wybor, w);
        if (QByteArray(QTest::currentDataTag()).contains("apart"))
            w.metoda = rachunek::Metoda::CalosciOsobno;
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("p.pdf"), &narysowane);
        const auto cyfry = cyfryPol(karty::wersje(w), w.metoda);
        std::set<rachunek::RodzajKroku> rodzaje;
        const QImage strona = strona300(plik, 0, sciezka(QStringLiteral("p300")));
        QVERIFY(!strona.isNull());
        const qreal prawa = strona.width() / k300 - 48, dol = strona.height() / k300 - 48;
        int pol = 0;
        for (const auto& n : narysowane) {
            QVERIFY(n.prostokat.left() >= 48 - 0.01 && n.prostokat.right() <= prawa + 0.01);
            QVERIFY(n.prostokat.top() >= 48 && n.prostokat.bottom() <= dol + 0.01);
            if (n.co != karty::Co::Pole || n.strona != 0)
                continue;
            QVERIFY(n.krok);
            if (w.rodzaj == karty::Rodzaj::Odpowiedzi)
                QCOMPARE(*n.krok, w.metoda == rachunek::Metoda::CalosciOsobno
                                      ? rachunek::RodzajKroku::WynikMieszany
                                      : rachunek::RodzajKroku::Calosci);
            rodzaje.insert(*n.krok);
            const CyfryPola c = cyfry.at(*n.krok);
            const QString gdzie = QStringLiteral("exercise %1, line %2, at %3: ")
                                      .arg(n.zadanie + 1)
                                      .arg(n.wiersz + 1)
                                      .arg(n.prostokat.left());
            QCOMPARE(n.poleUlamka.isNull(), c.ulamka == 0);
            const Wymiar u = c.ulamka ? zmierz(strona, n.poleUlamka, true) : Wymiar{};
            QVERIFY2(
                !c.ulamka || (u.szerokosc >= 6 * c.ulamka && u.szerokosc <= 7 * c.ulamka),
                qPrintable(gdzie +
                           QStringLiteral("%1 mm for %2 digits").arg(u.szerokosc).arg(c.ulamka)));
            QVERIFY2(!c.ulamka || (u.nad >= 8 && u.pod >= 8 && std::abs(u.kreska) <= 4),
                     qPrintable(gdzie + QStringLiteral("%1 mm above, %2 below, bar at %3")
                                            .arg(u.nad)
                                            .arg(u.pod)
                                            .arg(u.kreska)));
            QCOMPARE(!n.poleCalosci.isNull(), c.calosci > 0);
            if (c.calosci > 0) {
                const Wymiar k = zmierz(strona, n.poleCalosci, false);
                QVERIFY2(k.szerokosc >= 6 * c.calosci && k.szerokosc <= 7 * c.calosci &&
                             k.nad >= 16,
                         qPrintable(gdzie + QStringLiteral("whole part %1 x %2 mm for %3 digits")
                                                .arg(k.szerokosc)
                                                .arg(k.nad)
                                                .arg(c.calosci)));
                QVERIFY(!c.ulamka || n.poleCalosci.right() < n.poleUlamka.left());
            }
            ++pol;
        }
        QVERIFY(pol > 0);
        // The pupil's boxes are the method's steps: apart, never an improper
        // fraction's.
        if (w.metoda == rachunek::Metoda::CalosciOsobno && w.rodzaj == karty::Rodzaj::Kroki) {
            QVERIFY(rodzaje.count(rachunek::RodzajKroku::WynikMieszany));
            QVERIFY(!rodzaje.count(rachunek::RodzajKroku::Niewlasciwy1));
            QCOMPARE(bool(rodzaje.count(rachunek::RodzajKroku::SumaCalosci)),
                     w.dzialanie == Dzialanie::Dodawanie);
        }
    }

    void inkApart_data() {
        QTest::addColumn<Wybor>("w");
        QTest::addColumn<bool>("klucz");
        Wybor w;
        w.poziom = 5;
        w.liczba = 10;
        QTest::newRow("all 5, pupil") << w << false;
        QTest::newRow("all 5, key") << w << true;
        w.dzialanie = Dzialanie::Mnozenie;
        w.poziom = 4;
        QTest::newRow("multiplication 4, key") << w << true;
        w.dzialanie = Dzialanie::Dzielenie;
        w.rodzaj = karty::Rodzaj::Odpowiedzi;
        QTest::newRow("division 4, answers") << w << false;
    }
    // Neighbouring items of a line, the key's as the pupil's, keep their ink
    // more than 1 mm apart: every word poppler finds lies inside its item's
    // cell with half a millimetre to spare at each side, and at 300 dpi the
    // millimetre around each border between two cells holds no ink.
    void inkApart() {
        QFETCH(Wybor, w);
        QFETCH(bool, klucz);
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("o.pdf"), &narysowane);
        const int nr = std::find_if(narysowane.begin(), narysowane.end(), [&](const auto& n) {
                           return n.klucz == klucz;
                       })->strona;
        std::vector<karty::Narysowany> naStronie;
        for (const auto& n : narysowane)
            if (n.strona == nr)
                naStronie.push_back(n);
        constexpr qreal pol = 0.5 * kMm96;
        int slow = 0;
        for (const Slowo& s : slowa(plik)) {
            if (s.strona != nr)
                continue;
            for (const auto& n : naStronie)
                if (n.prostokat.contains(s.prostokat.center())) {
                    ++slow;
                    QVERIFY2(s.prostokat.left() >= n.prostokat.left() + pol &&
                                 s.prostokat.right() <= n.prostokat.right() - pol,
                             qPrintable(QStringLiteral("“%1” at %2 to %3, its cell %4 to %5")
                                            .arg(s.tekst)
                                            .arg(s.prostokat.left())
                                            .arg(s.prostokat.right())
                                            .arg(n.prostokat.left())
                                            .arg(n.prostokat.right())));
                }
        }
        QVERIFY(slow > 20);
        const QImage obraz = strona300(plik, nr, sciezka(QStringLiteral("o300")));
        QVERIFY(!obraz.isNull());
        int granic = 0;
        for (const auto& [klucz, linia] : linie(naStronie)) {
            for (std::size_t i = 0; i < linia.size(); ++i) {
                const QRect komorka = na300(linia[i].prostokat);
                QVERIFY(atrament(obraz, komorka).isValid()); // every item is drawn
                if (i + 1 == linia.size())
                    continue;
                const qreal x = linia[i].prostokat.right();
                QCOMPARE(linia[i + 1].prostokat.left(), x);
                const QRect pas = na300(QRectF(x - pol, linia[i].prostokat.top(), 2 * pol,
                                               linia[i].prostokat.height()));
                const QRect tusz = atrament(obraz, pas);
                QVERIFY2(!tusz.isValid(),
                         qPrintable(QStringLiteral("exercise %1, line %2: ink between “%3” and "
                                                   "“%4” at %5 mm")
                                        .arg(linia[i].zadanie + 1)
                                        .arg(linia[i].wiersz + 1)
                                        .arg(linia[i].znak)
                                        .arg(linia[i + 1].znak)
                                        .arg(tusz.left() * kMmPiksela)));
                ++granic;
            }
        }
        QVERIFY(granic > 20);
    }

    void signsOnPaper_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QStringList>("znaki"); // between the chain's fractions
        // Worked apart (level 4) the chains differ by a carry or a borrow:
        // the signs joined by spaces match a pattern.
        QTest::addColumn<QString>("wzor");
        QTest::newRow("addition") << 0 << QStringList{"+", "=", "=", "=", "+", "=", "=", "="}
                                  << QString();
        QTest::newRow("subtraction")
            << 1 << QStringList{"\u2212", "=", "=", "=", "\u2212", "=", "=", "="} << QString();
        QTest::newRow("multiplication")
            << 2 << QStringList{"\u00b7", "=", "=", "=", "\u00b7", "=", "=", "="} << QString();
        QTest::newRow("division") << 3 << QStringList{":", "=", "=", "=", "\u00b7", "=", "=", "="}
                                  << QString();
        QTest::newRow("reduction") << 4 << QStringList{"=", "="} << QString();
        // The wholes plus the fraction parts, an arrow on to their sum and
        // on, "=" before the result where it follows the carry or the
        // difference: as the practice window.
        QTest::newRow("addition apart")
            << 0 << QStringList() << "^\\+ = \\+ \\+ \u2192 \u2192( =)?$";
        QTest::newRow("subtraction apart")
            << 1 << QStringList() << "^\u2212 = \u2212 \u2192( \u2192)? =$";
    }
    // On the pupil's page and in the key the signs are the school's: "·"
    // (also once the divisor is turned over), "−", ":"; the text has no "x".
    void signsOnPaper() {
        QFETCH(int, dzialanie);
        QFETCH(QStringList, znaki);
        QFETCH(QString, wzor);
        Wybor w;
        w.dzialanie = Dzialanie(dzialanie);
        w.poziom = wzor.isEmpty() ? 3 : 4;
        w.liczba = wzor.isEmpty() ? 2 : 6;
        if (!wzor.isEmpty())
            w.metoda = rachunek::Metoda::CalosciOsobno;
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("z.pdf"), &narysowane);
        const auto s = slowa(plik);
        std::map<std::pair<bool, int>, QStringList> przeczytane;
        for (const auto& n : narysowane) {
            if (n.co != karty::Co::Znak || n.znak.endsWith(u'.'))
                continue;
            QString t;
            for (const Slowo& x : s)
                if (x.strona == n.strona && n.prostokat.contains(x.prostokat.center()))
                    t += x.tekst;
            przeczytane[{n.klucz, n.zadanie}] << t;
        }
        QCOMPARE(int(przeczytane.size()), 2 * w.liczba);
        std::set<int> dlugosci;
        for (const auto& [gdzie, t] : przeczytane) {
            if (wzor.isEmpty()) {
                QCOMPARE(t, znaki);
                continue;
            }
            QVERIFY2(QRegularExpression(wzor).match(t.join(u' ')).hasMatch(),
                     qPrintable(t.join(u' ')));
            dlugosci.insert(int(t.size()));
        }
        if (!wzor.isEmpty())
            QCOMPARE(int(dlugosci.size()), 2); // with a carry (a borrow) and without
        for (const Slowo& x : s)
            QVERIFY2(x.tekst != QLatin1String("x") && x.tekst != QLatin1String("-"),
                     qPrintable(x.tekst));
    }

    void versions_data() {
        QTest::addColumn<Wybor>("w");
        Wybor w;
        w.poziom = 2;
        w.liczba = 10;
        w.numer = 55;
        QTest::newRow("all 2") << w;
        w.dzialanie = Dzialanie::Skracanie;
        w.poziom = 1;
        w.liczba = karty::kNajwiecejZadan;
        QTest::newRow("reduction 1, 40") << w;
        w.dzialanie = Dzialanie::Dodawanie;
        w.poziom = 5;
        w.liczba = 12;
        w.powtorka = true;
        w.papier = karty::Papier::Letter;
        QTest::newRow("addition 5, review, Letter") << w;
    }
    // Four versions share the structure (operation, level and review at
    // every place) and no exercise at any place; version A is the sheet of
    // one version; every chain is the 128-bit model's; the PDF holds the
    // pupils' pages of A to D, then their keys in the same order; the same
    // choices give the same bytes.
    void versions() {
        QFETCH(Wybor, w);
        Wybor jedna = w;
        w.wersje = karty::kNajwiecejWersji;
        const auto wersje = karty::wersje(w);
        QCOMPARE(int(wersje.size()), karty::kNajwiecejWersji);
        const auto a = karty::karta(jedna);
        for (int v = 0; v < karty::kNajwiecejWersji; ++v) {
            const auto& p = wersje[std::size_t(v)];
            QCOMPARE(int(p.size()), w.liczba);
            for (int i = 0; i < w.liczba; ++i) {
                const auto& z = p[std::size_t(i)];
                QCOMPARE(z.zadanie.dzialanie, a[std::size_t(i)].zadanie.dzialanie);
                QCOMPARE(z.zadanie.poziom, a[std::size_t(i)].zadanie.poziom);
                QCOMPARE(z.powtorka, a[std::size_t(i)].powtorka);
                QVERIFY(z.lancuch == lancuchModelu(z.zadanie));
                if (v == 0)
                    QVERIFY(z.zadanie == a[std::size_t(i)].zadanie);
                for (int u = 0; u < v; ++u)
                    QVERIFY2(!(wersje[std::size_t(u)][std::size_t(i)].zadanie == z.zadanie),
                             qPrintable(QStringLiteral("versions %1 and %2 share exercise %3")
                                            .arg(u)
                                            .arg(v)
                                            .arg(i + 1)));
            }
        }
        std::vector<karty::Narysowany> narysowane;
        const QByteArray bajty = karty::pdf(w, &narysowane);
        std::pair<bool, int> poprzednia{false, 0};
        std::set<std::pair<bool, int>> czesci;
        for (const auto& n : narysowane) {
            const std::pair<bool, int> c{n.klucz, n.wersja};
            QVERIFY(c >= poprzednia);
            poprzednia = c;
            czesci.insert(c);
        }
        QCOMPARE(int(czesci.size()), 2 * karty::kNajwiecejWersji);
        QCOMPARE(karty::pdf(w), bajty);
        QVERIFY(karty::pdf(jedna) != bajty);
    }

    void methodInTheKey_data() {
        QTest::addColumn<Wybor>("w");
        QTest::addColumn<bool>("osobno"); // some exercises are worked apart
        const auto wiersz = [](const char* nazwa, std::optional<Dzialanie> d, int poziom,
                               int wersje, bool powtorka, bool osobno) {
            Wybor w;
            w.dzialanie = d;
            w.poziom = poziom;
            w.liczba = 12;
            w.numer = 77;
            w.wersje = wersje;
            w.powtorka = powtorka;
            w.metoda = rachunek::Metoda::CalosciOsobno;
            QTest::newRow(nazwa) << w << osobno;
        };
        wiersz("addition 5, 2 versions", Dzialanie::Dodawanie, 5, 2, false, true);
        wiersz("subtraction 4", Dzialanie::Odejmowanie, 4, 1, false, true);
        // No wholes below level 4: nothing changes.
        wiersz("addition 3", Dzialanie::Dodawanie, 3, 1, false, false);
        wiersz("subtraction 1, review", Dzialanie::Odejmowanie, 1, 1, true, false);
        // The review's addition and subtraction at level 4.
        wiersz("multiplication 5, review", Dzialanie::Mnozenie, 5, 1, true, true);
        wiersz("all 4, 3 versions", std::nullopt, 4, 3, false, true);
        Wybor w;
        w.mieszane = true;
        w.poziom = 5;
        w.liczba = 12;
        w.metoda = rachunek::Metoda::CalosciOsobno;
        QTest::newRow("mixed 5") << w << true;
    }
    // The method changes the chains, never the exercises nor the seed: each
    // chain is the core's for the method the practice window would use; worked
    // apart it is the independent model's; every other one is the improper
    // fractions' chain.
    void methodInTheKey() {
        QFETCH(Wybor, w);
        QFETCH(bool, osobno);
        Wybor niewlasciwe = w;
        niewlasciwe.metoda = rachunek::Metoda::NajpierwNiewlasciwe;
        QCOMPARE(karty::ziarno(w, 1), karty::ziarno(niewlasciwe, 1));
        const auto wersje = karty::wersje(w);
        const auto dawne = karty::wersje(niewlasciwe);
        QCOMPARE(wersje.size(), dawne.size());
        int osobnych = 0;
        for (std::size_t v = 0; v < wersje.size(); ++v)
            for (std::size_t i = 0; i < wersje[v].size(); ++i) {
                const karty::Pozycja& p = wersje[v][i];
                const cwiczenia::Zadanie& z = p.zadanie;
                QCOMPARE(z, dawne[v][i].zadanie);
                const rachunek::Metoda m = metodaArkusza(z, w.metoda);
                const auto o =
                    rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m}, m);
                QCOMPARE(p.obliczenie.kroki, o.kroki);
                QCOMPARE(p.lancuch, o.ulamki());
                if (m != rachunek::Metoda::CalosciOsobno) {
                    QCOMPARE(p.lancuch, dawne[v][i].lancuch);
                    continue;
                }
                ++osobnych;
                // The model's entries in the same order; it leaves a
                // denominator out where nothing is left of a fraction.
                const ::osobno::Model model(z);
                QCOMPARE(p.lancuch.size(), model.kroki.size() + 2);
                for (std::size_t k = 0; k < model.kroki.size(); ++k) {
                    const Ulamek& u = p.lancuch[k + 2];
                    const model::Wpis& e = model.kroki[k];
                    QVERIFY2(u.Calosc == e.c && u.Licznik == e.l &&
                                 (e.l == 0 || u.Mianownik == e.m),
                             qPrintable(QStringLiteral("exercise %1, step %2: %3 %4/%5")
                                            .arg(i + 1)
                                            .arg(k + 1)
                                            .arg(u.Calosc)
                                            .arg(u.Licznik)
                                            .arg(u.Mianownik)));
                }
            }
        QCOMPARE(osobnych > 0, osobno);
    }

    void answersOnly_data() {
        QTest::addColumn<Wybor>("w");
        Wybor w;
        w.poziom = 4;
        w.liczba = 10;
        QTest::newRow("all 4") << w;
        w.dzialanie = Dzialanie::Dzielenie;
        w.wersje = 2;
        w.powtorka = true;
        QTest::newRow("division 4, review, 2 versions") << w;
    }
    // An answers-only sheet has the same numbers and the same key as the
    // sheet of steps, and one box for each exercise's answer.
    void answersOnly() {
        QFETCH(Wybor, w);
        Wybor odpowiedzi = w;
        odpowiedzi.rodzaj = karty::Rodzaj::Odpowiedzi;
        std::vector<karty::Narysowany> kroki, same;
        karty::pdf(w, &kroki);
        karty::pdf(odpowiedzi, &same);
        const auto klucz = [](const std::vector<karty::Narysowany>& n) {
            QStringList t;
            int pierwsza = -1;
            for (const auto& x : n)
                if (x.klucz) {
                    if (pierwsza < 0)
                        pierwsza = x.strona;
                    t << QStringLiteral("%1 %2,%3 %4 %5")
                             .arg(x.strona - pierwsza)
                             .arg(x.prostokat.x())
                             .arg(x.prostokat.y())
                             .arg(x.wartosc
                                      ? TUlamek::Podpowiedz(x.wartosc->Calosc, x.wartosc->Licznik,
                                                            x.wartosc->Mianownik)
                                      : x.znak)
                             .arg(x.wersja);
                }
            return t;
        };
        QCOMPARE(klucz(same), klucz(kroki));
        std::map<std::pair<int, int>, int> pola;
        for (const auto& x : same)
            if (x.co == karty::Co::Pole) {
                QCOMPARE(*x.krok, rachunek::RodzajKroku::Calosci);
                ++pola[{x.wersja, x.zadanie}];
            }
        QCOMPARE(int(pola.size()), w.liczba * w.wersje);
        for (const auto& [gdzie, ile] : pola)
            QCOMPARE(ile, 1);
    }

    void review_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<int>("poziom");
        QTest::addColumn<int>("liczba");
        QTest::addColumn<QList<int>>("rodzaje"); // the review's kinds, in order
        QTest::newRow("addition 1, one exercise") << 0 << 1 << 1 << QList<int>{1};
        QTest::newRow("multiplication 3, 10") << 2 << 3 << 10 << QList<int>{0, 1, 3};
        QTest::newRow("reduction 5, 40")
            << 4 << 5 << 40 << QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    }
    // With review the last ⌈n/4⌉ exercises are of the four other kinds in
    // turn, a level lower (not below 1), each marked on the pupil's page and
    // in the key just above it.
    void review() {
        QFETCH(int, dzialanie);
        QFETCH(int, poziom);
        QFETCH(int, liczba);
        QFETCH(QList<int>, rodzaje);
        Wybor w;
        w.dzialanie = Dzialanie(dzialanie);
        w.poziom = poziom;
        w.liczba = liczba;
        w.powtorka = true;
        const auto p = karty::karta(w);
        const int od = liczba - int(rodzaje.size());
        for (int i = 0; i < liczba; ++i) {
            const auto& z = p[std::size_t(i)];
            QCOMPARE(z.powtorka, i >= od);
            QCOMPARE(int(z.zadanie.dzialanie), i >= od ? rodzaje[i - od] : dzialanie);
            QCOMPARE(z.zadanie.poziom, i >= od ? std::max(1, poziom - 1) : poziom);
        }
        std::vector<karty::Narysowany> narysowane;
        const QString plik = zapisz(w, QStringLiteral("p.pdf"), &narysowane);
        std::vector<Slowo> znaczniki;
        for (const Slowo& s : slowa(plik))
            if (s.tekst == QStringLiteral("Powtórka"))
                znaczniki.push_back(s);
        QCOMPARE(int(znaczniki.size()), 2 * int(rodzaje.size()));
        for (const auto& n : narysowane) {
            if (n.co != karty::Co::Znak || !n.znak.endsWith(u'.'))
                continue; // the exercise's number
            const bool oznaczone =
                std::any_of(znaczniki.begin(), znaczniki.end(), [&](const Slowo& s) {
                    return s.strona == n.strona && s.prostokat.bottom() <= n.prostokat.top() + 2 &&
                           s.prostokat.top() > n.prostokat.top() - 26 &&
                           s.prostokat.left() >= n.prostokat.right() - 1;
                });
            QCOMPARE(oznaczone, n.zadanie >= od);
        }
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
        dobry("versions, answers, review",
              {"--dzialanie", "dzielenie", "--wersje", "4", "--rodzaj", "odpowiedzi", "--powtorka",
               "--liczba", "8", "--karta-pracy", "@/k.pdf"});
        dobry("--rodzaj=kroki --wersje=1",
              {"--rodzaj=kroki", "--wersje=1", "--karta-pracy=@/k.pdf"});
        dobry("--metoda osobno", {"--dzialanie", "odejmowanie", "--poziom", "4", "--metoda",
                                  "osobno", "--karta-pracy", "@/k.pdf"});
        dobry("--metoda=niewlasciwe", {"--karta-pracy", "@/k.pdf", "--metoda=niewlasciwe"});
        const QString metoda =
            "frakcik: --metoda takes osobno or niewlasciwe, not \u201c%1\u201d.\n";
        zly("--metoda Osobno", {"--karta-pracy", "@/k.pdf", "--metoda", "Osobno"},
            metoda.arg("Osobno"));
        zly("--metoda=", {"--metoda=", "--karta-pracy", "@/k.pdf"}, metoda.arg(""));
        zly("--metoda without a value", {"--karta-pracy", "@/k.pdf", "--metoda"},
            "frakcik: No value after --metoda.\n");
        const QString jedno = "frakcik: --powtorka needs one operation (--dzialanie), not "
                              "\u201cwszystkie\u201d.\n";
        zly("--powtorka alone", {"--karta-pracy", "@/k.pdf", "--powtorka"}, jedno);
        zly("--powtorka with all",
            {"--powtorka", "--dzialanie", "wszystkie", "--karta-pracy", "@/k.pdf"}, jedno);
        zly("--powtorka with mixed",
            {"--karta-pracy", "@/k.pdf", "--dzialanie", "mieszane", "--powtorka"},
            QString(jedno).replace(QStringLiteral("wszystkie"), QStringLiteral("mieszane")));
        zly("--powtorka with a value",
            {"--karta-pracy", "@/k.pdf", "--dzialanie", "dodawanie", "--powtorka=tak"},
            "frakcik: The option --powtorka takes no value.\n");
        zly("--powtorka twice",
            {"--karta-pracy", "@/k.pdf", "--dzialanie", "dodawanie", "--powtorka", "--powtorka"},
            "frakcik: The option --powtorka is given twice.\n");
        zly("--wersje 0", {"--karta-pracy", "@/k.pdf", "--wersje", "0"},
            "frakcik: --wersje takes a number from 1 to 4, not \u201c0\u201d.\n");
        zly("--wersje 5", {"--karta-pracy", "@/k.pdf", "--wersje=5"},
            "frakcik: --wersje takes a number from 1 to 4, not \u201c5\u201d.\n");
        zly("--wersje with no value", {"--karta-pracy", "@/k.pdf", "--wersje"},
            "frakcik: No value after --wersje.\n");
        zly("unknown kind of sheet", {"--karta-pracy", "@/k.pdf", "--rodzaj", "test"},
            "frakcik: --rodzaj takes kroki or odpowiedzi, not \u201ctest\u201d.\n");
        zly("--rodzaj twice",
            {"--karta-pracy", "@/k.pdf", "--rodzaj", "kroki", "--rodzaj", "odpowiedzi"},
            "frakcik: The option --rodzaj is given twice.\n");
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
            "skracanie, wszystkie or mieszane, not \u201cpotegowanie\u201d.\n");
        dobry("mixed kinds", {"--karta-pracy", "@/k.pdf", "--dzialanie", "mieszane"});
        zly("mixed, in English", {"--karta-pracy", "@/k.pdf", "--dzialanie", "mixed"},
            "frakcik: --dzialanie takes dodawanie, odejmowanie, mnozenie, dzielenie, "
            "skracanie, wszystkie or mieszane, not \u201cmixed\u201d.\n");
        zly("unknown paper", {"--karta-pracy", "@/k.pdf", "--papier", "a3"},
            "frakcik: --papier takes a4 or letter, not \u201ca3\u201d.\n");
        zly("twice", {"--karta-pracy", "@/k.pdf", "--poziom", "1", "--poziom", "2"},
            "frakcik: The option --poziom is given twice.\n");
        zly("--nadpisz with a value", {"--karta-pracy", "@/k.pdf", "--nadpisz=1"},
            "frakcik: The option --nadpisz takes no value.\n");
        // The command line's language comes before the user's (English here);
        // one the program lacks is refused, in the language that follows it.
        zly("--jezyk pl", {"--karta-pracy", "@/k.pdf", "--jezyk", "pl", "--liczba", "0"},
            "frakcik: --liczba przyjmuje liczbę od 1 do 40, a nie \u201e0\u201d.\n");
        zly("--jezyk xx", {"--karta-pracy", "@/k.pdf", "--jezyk=xx"},
            "frakcik: --jezyk takes pl, en or uk, not \u201cxx\u201d.\n");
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
        const auto uruchomZ = [&](const QString& nazwa, const QProcessEnvironment& e,
                                  const QStringList& dalsze = {}) {
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(QStringLiteral(FRAKCIK_PROGRAM),
                    dalsze + args + QStringList{dir.filePath(nazwa)});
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
        // One version of steps is the sheet as it always was.
        QVERIFY(uruchomZ(QStringLiteral("w1.pdf"), env, {"--wersje", "1", "--rodzaj", "kroki"}) ==
                tutaj);
        // The method changes nothing where the numbers have no wholes; with
        // them it is the sheet of that method, its numbers the same.
        QVERIFY(uruchomZ(QStringLiteral("m1.pdf"), env, {"--metoda", "osobno"}) == tutaj);
        const QStringList dodawanie4{"--dzialanie", "dodawanie", "--poziom", "4"};
        w.dzialanie = Dzialanie::Dodawanie;
        w.poziom = 4;
        w.metoda = rachunek::Metoda::CalosciOsobno;
        const QByteArray osobno = karty::pdf(w);
        QVERIFY(uruchomZ(QStringLiteral("m2.pdf"), env,
                         dodawanie4 + QStringList{"--metoda", "osobno"}) == osobno);
        QVERIFY(uruchomZ(QStringLiteral("m3.pdf"), env, dodawanie4) != osobno);
        w = Wybor{};
        w.liczba = 40;
        w.numer = 321;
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
            QCOMPARE(okno.wybor().metoda, rachunek::Metoda::NajpierwNiewlasciwe);
            karty::OknoKarty mieszane(nullptr, Dzialanie::Dzielenie, 2, true,
                                      rachunek::Metoda::CalosciOsobno);
            QVERIFY(mieszane.wybor().mieszane);
            QCOMPARE(mieszane.wybor().dzialanie, std::nullopt);
            QCOMPARE(mieszane.wybor().metoda, rachunek::Metoda::CalosciOsobno);
        }
        QString proponowana;
        const QString plik = sciezka(QStringLiteral("okno.pdf"));
        QFile::remove(plik);
        karty::ustawWyborPliku([&](QWidget*, const QString& p) {
            proponowana = p;
            return plik;
        });
        wypelnij(cwiczenia::kDzialan, 4, 10, 1234, 0, true, [](karty::OknoKarty* o) {
            o->rodzaj()->setCurrentIndex(1);
            o->wersje()->setValue(3);
            o->metoda()->setCurrentIndex(1);
        });
        QCOMPARE(karty::zrobKarte(nullptr, Dzialanie::Dodawanie, 1), plik);
        QCOMPARE(QFileInfo(proponowana).fileName(), nazwa);
        Wybor w;
        w.poziom = 4;
        w.liczba = 10;
        w.numer = 1234;
        w.rodzaj = karty::Rodzaj::Odpowiedzi;
        w.wersje = 3;
        w.metoda = rachunek::Metoda::CalosciOsobno;
        QFile zapisany(plik);
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        QCOMPARE(zapisany.readAll(), karty::pdf(w)); // byte for byte
        zapisany.close();
        // Mixed kinds, the box's last choice, over the sheet just written.
        wypelnij(cwiczenia::kDzialan + 1, 4, 10, 1234, 0, true);
        karty::ustawPytanieONadpisanie([](QWidget*, const QString&) { return true; });
        const auto bezPytania = qScopeGuard([] { karty::ustawPytanieONadpisanie({}); });
        QCOMPARE(karty::zrobKarte(nullptr, Dzialanie::Dodawanie, 1), plik);
        w.mieszane = true;
        w.rodzaj = karty::Rodzaj::Kroki;
        w.wersje = 1;
        w.metoda = rachunek::Metoda::NajpierwNiewlasciwe;
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        QCOMPARE(zapisany.readAll(), karty::pdf(w));
        karty::ustawWyborPliku({});
    }

    // The review can be asked for only while one operation is chosen; a
    // choice of all drops it. Asked for, it is on the sheet written.
    void dialogReview() {
        karty::OknoKarty okno(nullptr, Dzialanie::Odejmowanie, 2);
        QVERIFY(okno.powtorka()->isEnabled());
        QVERIFY(!okno.wybor().powtorka);
        QCOMPARE(okno.wybor().wersje, 1);
        QCOMPARE(okno.wybor().rodzaj, karty::Rodzaj::Kroki);
        okno.powtorka()->setChecked(true);
        QVERIFY(okno.wybor().powtorka);
        okno.dzialanie()->setCurrentIndex(cwiczenia::kDzialan);
        QVERIFY(!okno.powtorka()->isEnabled());
        QVERIFY(!okno.wybor().powtorka);
        okno.dzialanie()->setCurrentIndex(int(Dzialanie::Skracanie));
        QVERIFY(okno.powtorka()->isEnabled());
        QVERIFY(!okno.wybor().powtorka);

        const QString plik = sciezka(QStringLiteral("powtorka.pdf"));
        QFile::remove(plik);
        karty::ustawWyborPliku([&](QWidget*, const QString&) { return plik; });
        wypelnij(int(Dzialanie::Mnozenie), 3, 8, 42, 0, true,
                 [](karty::OknoKarty* o) { o->powtorka()->setChecked(true); });
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), plik);
        karty::ustawWyborPliku({});
        Wybor w;
        w.dzialanie = Dzialanie::Mnozenie;
        w.poziom = 3;
        w.liczba = 8;
        w.numer = 42;
        w.powtorka = true;
        QFile zapisany(plik);
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        QCOMPARE(zapisany.readAll(), karty::pdf(w));
    }

    // Cancelled in either dialog, nothing is written; a file that cannot be
    // written gets the box, and leaves nothing behind.
    void dialogWritesNothingElse() {
        QTemporaryDir dir;
        int pytan = 0;
        QString cel;
        // An empty cel answers as a cancelled file dialog does. The counter shows whether the file
        // was asked for at all.
        karty::ustawWyborPliku([&](QWidget*, const QString&) {
            ++pytan;
            return cel;
        });
        // The sheet's own dialog is cancelled, so the file dialog must not appear: the counter
        // stays at 0. In the next case it is accepted and the counter goes to 1.
        wypelnij(0, 1, 5, 1, 0, false);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        QCOMPARE(pytan, 0);
        wypelnij(0, 1, 5, 1, 0, true);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        QCOMPARE(pytan, 1);
        // The folders nie and ma do not exist, so the write has to fail; the last check shows that
        // they were not created either.
        cel = dir.filePath(QStringLiteral("nie/ma/k.pdf"));
        QStringList pudla;
        // The call returns the hook that was set before, and that one is put back as soon as the
        // case is over, since this one refers to the local list.
        const auto hak = platform::setMessageBoxHook(
            [&](const platform::MessageBoxRequest& r) { pudla << r.caption + u'|' + r.text; });
        wypelnij(0, 1, 5, 1, 0, true);
        QCOMPARE(karty::zrobKarte(nullptr, std::nullopt, 1), QString());
        platform::setMessageBoxHook(hak);
        karty::ustawWyborPliku({});
        // The list has to hold exactly one entry, so a second box for the same failure would be
        // noticed as well.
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
        // The method chosen at an addition of mixed numbers stays the
        // window's, and the sheet's default, at other operations too.
        okno->ustawDzialanie(Dzialanie::Dodawanie);
        okno->ustawPoziom(4);
        okno->ustawMetode(cwiczenia::Metoda::CalosciOsobno);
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
        QCOMPARE(widziany->metoda, rachunek::Metoda::CalosciOsobno);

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
        QTest::addColumn<QString>("bezCalosci"); // what the method changes
        QTest::newRow("pl") << "pl_PL.UTF-8"
                            << "Użycie: frakcik --karta-pracy PLIK.pdf"
                            << "a4"
                            << "nic nie zmienia w zadaniach bez całości";
        QTest::newRow("en US") << "en_US.UTF-8"
                               << "Usage: frakcik --karta-pracy FILE.pdf"
                               << "letter"
                               << "changes nothing for exercises without wholes";
        QTest::newRow("en GB") << "en_GB.UTF-8"
                               << "Usage: frakcik --karta-pracy FILE.pdf"
                               << "a4"
                               << "changes nothing for exercises without wholes";
        QTest::newRow("uk") << "uk_UA.UTF-8"
                            << "Використання: frakcik --karta-pracy ФАЙЛ.pdf"
                            << "a4"
                            << "нічого не змінює у вправах без цілих";
    }
    // The help in the locale's language, the option names as they are; the
    // paper by default follows the locale, in the help and on the sheet.
    void help() {
        QFETCH(QString, locale);
        QFETCH(QString, poczatek);
        QFETCH(QString, papier);
        QFETCH(QString, bezCalosci);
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
             {"--dzialanie", "--poziom", "--liczba", "--numer", "--papier", "--rodzaj", "--wersje",
              "--powtorka", "--metoda", "--jezyk", "--nadpisz"})
            QVERIFY(t.contains(QLatin1String(o)));
        QVERIFY2(t.contains(bezCalosci), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral(" ") + papier + u'\n'), qPrintable(t));
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        p.start(QStringLiteral(FRAKCIK_PROGRAM), {QStringLiteral("--karta-pracy"), plik});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(uruchom(QStringLiteral("pdfinfo"), {plik})
                    .contains(papier == QLatin1String("letter") ? QStringLiteral("612 x 792")
                                                                : QStringLiteral("595 x 842")));
    }
};

// Supplies the program's entry point for the class. The moc output is included after it because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same translation unit.
FRAKCIK_TEST_MAIN(TestKarty)
#include "tst_karty.moc"
