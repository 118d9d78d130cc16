// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfKarty.h"

#include "Ulamkowy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>

namespace karty {
namespace {

using cwiczenia::Dzialanie;

// The page in pixels of 1/96 inch, as the screen's fractions are measured:
// the writer works at that resolution, so TUlamek picks its type sizes for
// the paper exactly as it does on the screen.
constexpr int kDpi = 96;
constexpr qreal kMargines = 48;
constexpr qreal kZnak = 16;     // the room for a sign between two fractions
constexpr qreal kWysokosc = 32; // a fraction's height, as on the page
constexpr qreal kOdstep = 16;   // between two rows
constexpr qreal kNumer = 32;    // the exercise's number before its row
constexpr qreal kStopka = 28;   // the page number's line

// The widths of the main window's fractions: the operands and the result
// hold a whole part, the steps between them do not.
qreal szerokosc(Dzialanie d, int i, int n) {
    if (d == Dzialanie::Skracanie && i == 0)
        return 43;
    return i == n - 1 || (d != Dzialanie::Skracanie && i < 2) ? 60 : 33;
}

QFont czcionka(int piksele, bool gruba = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(piksele);
    f.setBold(gruba);
    return f;
}

class Rysownik {
public:
    Rysownik(QPdfWriter& pdf, const Wybor& w) : m_pdf(pdf), m_wybor(w) {
        m_ulamek.setPalette(paletaJasna());
    }

    std::vector<Narysowany> rysuj(const std::vector<Pozycja>& pozycje) {
        m_painter.begin(&m_pdf);
        m_rozmiar = QSizeF(m_pdf.width(), m_pdf.height());
        strony(pozycje, false);
        m_pdf.newPage();
        ++m_strona;
        strony(pozycje, true);
        m_painter.end();
        return m_narysowane;
    }

private:
    static QPalette paletaJasna() {
        QPalette p;
        p.setColor(QPalette::WindowText, Qt::black);
        return p;
    }

    // The page numbers follow from the counts alone, so that every page can
    // say how many there are as it is drawn.
    int naStrone(bool klucz, bool pierwsza) const {
        const qreal skala = klucz ? 1 : kSkalaZadan;
        const qreal miejsce = m_rozmiar.height() - 2 * kMargines - kStopka - naglowek(pierwsza);
        return std::max(1, int(miejsce / ((kWysokosc + kOdstep) * skala)));
    }
    int stronDla(int liczba, bool klucz) const {
        const int pierwsza = naStrone(klucz, true);
        if (liczba <= pierwsza)
            return 1;
        const int dalsze = naStrone(klucz, false);
        return 1 + (liczba - pierwsza + dalsze - 1) / dalsze;
    }
    static qreal naglowek(bool pierwsza) { return pierwsza ? 96 : 40; }

    void strony(const std::vector<Pozycja>& pozycje, bool klucz) {
        const int n = int(pozycje.size());
        const int wszystkich = stronDla(n, false) + stronDla(n, true);
        const qreal skala = klucz ? 1 : kSkalaZadan;
        int i = 0;
        bool pierwsza = true;
        while (i < n) {
            if (!pierwsza) {
                m_pdf.newPage();
                ++m_strona;
            }
            qreal y = kMargines + tytul(klucz, pierwsza);
            const int ile = std::min(n - i, naStrone(klucz, pierwsza));
            for (int k = 0; k < ile; ++k, ++i) {
                wiersz(i, pozycje[std::size_t(i)], y, skala, klucz);
                y += (kWysokosc + kOdstep) * skala;
            }
            stopka(wszystkich);
            pierwsza = false;
        }
    }

    // The sheet's title, and on the first page of each part its operation,
    // level and (for the pupil) the name line; gives the height used.
    qreal tytul(bool klucz, bool pierwsza) {
        const QString numer = QString::number(m_wybor.numer);
        const QString nazwa =
            klucz ? QCoreApplication::translate("KartaPracy", "Odpowiedzi do karty pracy %1")
                        .arg(numer)
                  : QCoreApplication::translate("KartaPracy", "Karta pracy %1").arg(numer);
        const qreal szer = m_rozmiar.width() - 2 * kMargines;
        m_painter.setPen(Qt::black);
        m_painter.setFont(czcionka(pierwsza ? 20 : 14, true));
        m_painter.drawText(QRectF(kMargines, kMargines, szer, 28), Qt::AlignLeft | Qt::AlignTop,
                           nazwa);
        if (!pierwsza)
            return naglowek(false);
        m_painter.setFont(czcionka(14));
        m_painter.drawText(QRectF(kMargines, kMargines + 32, szer, 20), Qt::AlignLeft,
                           QCoreApplication::translate("KartaPracy", "%1, poziom %2")
                               .arg(nazwaWyboru(m_wybor))
                               .arg(m_wybor.poziom));
        if (!klucz) {
            const QString imie = QCoreApplication::translate("KartaPracy", "Imię i nazwisko:");
            const qreal y = kMargines + 58;
            m_painter.drawText(QRectF(kMargines, y, szer, 20), Qt::AlignLeft, imie);
            const qreal od = kMargines + m_painter.fontMetrics().horizontalAdvance(imie) + 8;
            m_painter.drawLine(QPointF(od, y + 18), QPointF(kMargines + szer, y + 18));
        }
        return naglowek(true);
    }

    void stopka(int wszystkich) {
        m_painter.setPen(Qt::black);
        m_painter.setFont(czcionka(12));
        const QRectF linia(kMargines, m_rozmiar.height() - kMargines - 16,
                           m_rozmiar.width() - 2 * kMargines, 16);
        m_painter.drawText(
            linia, Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("KartaPracy", "Karta pracy %1, strona %2 z %3")
                .arg(m_wybor.numer)
                .arg(m_strona + 1)
                .arg(wszystkich));
    }

    // One exercise: its number, then its chain, the operands drawn and the
    // steps drawn (the key) or left as boxes (the pupil's page).
    void wiersz(int i, const Pozycja& p, qreal y, qreal skala, bool klucz) {
        const Dzialanie d = p.zadanie.dzialanie;
        const int n = int(p.lancuch.size());
        m_painter.save();
        m_painter.translate(kMargines, y);
        m_painter.scale(skala, skala);
        m_painter.setPen(Qt::black);
        m_painter.setFont(czcionka(14));
        m_painter.drawText(QRectF(0, 0, kNumer - 8, kWysokosc), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(i + 1) + u'.');
        qreal x = kNumer;
        for (int k = 0; k < n; ++k) {
            const qreal w = szerokosc(d, k, n);
            const QRectF pole(x, 0, w, kWysokosc);
            const QRectF naStronie(kMargines + x * skala, y, w * skala, kWysokosc * skala);
            if (klucz || !jestKrokiem(d, k)) {
                ulamek(p.lancuch[std::size_t(k)], pole);
                m_narysowane.push_back({m_strona, naStronie, p.lancuch[std::size_t(k)], klucz});
            } else {
                m_painter.setPen(QPen(Qt::black, 0.75));
                m_painter.drawRect(pole.adjusted(1, 1, -1, -1));
                m_narysowane.push_back({m_strona, naStronie, std::nullopt, klucz});
            }
            x += w;
            if (k + 1 < n) {
                m_painter.setPen(Qt::black);
                m_painter.setFont(czcionka(14));
                m_painter.drawText(QRectF(x, 0, kZnak, kWysokosc), Qt::AlignCenter, znak(d, k));
                x += kZnak;
            }
        }
        m_painter.restore();
    }

    // The fraction is drawn by the screen's own control, at the screen's
    // size, into the painter as it stands (translated and scaled).
    void ulamek(const rachunek::Ulamek& u, const QRectF& pole) {
        m_ulamek.resize(int(pole.width()), int(pole.height()));
        m_ulamek.SetCalosc(u.Calosc);
        m_ulamek.SetLicznik(u.Licznik);
        m_ulamek.SetMianownik(u.Mianownik);
        m_painter.save();
        m_painter.translate(pole.topLeft());
        m_ulamek.render(&m_painter, QPoint(), QRegion(), QWidget::DrawChildren);
        m_painter.restore();
    }

    QPdfWriter& m_pdf;
    const Wybor& m_wybor;
    QPainter m_painter;
    TUlamek m_ulamek;
    QSizeF m_rozmiar;
    int m_strona = 0;
    std::vector<Narysowany> m_narysowane;
};

// Qt's PDF writer keeps the document's fonts in a hash and writes them in
// the hash's order, which the process's random seed changes from run to run:
// for one sheet the seed is fixed, so the same choices give the same bytes.
class StalaKolejnosc {
public:
    StalaKolejnosc() : m_losowe(QHashSeed::globalSeed() != 0) {
        QHashSeed::setDeterministicGlobalSeed();
    }
    ~StalaKolejnosc() {
        if (m_losowe)
            QHashSeed::resetRandomGlobalSeed();
    }
    StalaKolejnosc(const StalaKolejnosc&) = delete;
    StalaKolejnosc& operator=(const StalaKolejnosc&) = delete;

private:
    bool m_losowe;
};

// The writer stamps the document with the time it was written, and has no
// setting for it: the stamp is overwritten in place, by the same number of
// bytes so that every offset stays right. With SOURCE_DATE_EPOCH (seconds
// since 1970, as reproducible builds set it) it becomes that moment in UTC;
// without it, blanks, so the sheet says nothing of when it was made.
void ustawDate(QByteArray& pdf) {
    static const QByteArray kKlucz = QByteArrayLiteral("\n/CreationDate (D:");
    const qsizetype od = pdf.indexOf(kKlucz);
    const qsizetype koniecInfo = pdf.indexOf("endobj");
    if (od < 0 || od > koniecInfo)
        return;
    const qsizetype doKonca = pdf.indexOf(')', od);
    if (doKonca < 0 || doKonca > koniecInfo)
        return;
    const qsizetype dlugosc = doKonca + 1 - (od + 1);
    QByteArray nowa;
    bool ok = false;
    const qint64 epoka = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok && epoka >= 0 && epoka <= Q_INT64_C(253402300799)) { // to 9999-12-31
        using namespace std::chrono;
        const sys_seconds chwila{seconds{epoka}};
        const sys_days dzien = floor<days>(chwila);
        const year_month_day data{dzien};
        const hh_mm_ss czas{chwila - dzien};
        nowa = QStringLiteral("/CreationDate (D:%1%2%3%4%5%6Z)")
                   .arg(int(data.year()), 4, 10, QChar(u'0'))
                   .arg(unsigned(data.month()), 2, 10, QChar(u'0'))
                   .arg(unsigned(data.day()), 2, 10, QChar(u'0'))
                   .arg(czas.hours().count(), 2, 10, QChar(u'0'))
                   .arg(czas.minutes().count(), 2, 10, QChar(u'0'))
                   .arg(qint64(czas.seconds().count()), 2, 10, QChar(u'0'))
                   .toLatin1();
    }
    if (nowa.size() > dlugosc)
        nowa.clear();
    pdf.replace(od + 1, dlugosc, nowa.leftJustified(dlugosc, ' '));
}

} // namespace

std::vector<Narysowany> rysuj(QPdfWriter& pdf, const Wybor& w, const std::vector<Pozycja>& p) {
    pdf.setResolution(kDpi);
    pdf.setPageSize(QPageSize(w.papier == Papier::Letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QCoreApplication::translate("KartaPracy", "Karta pracy %1").arg(w.numer));
    pdf.setCreator(QStringLiteral("Frakcik"));
    return Rysownik(pdf, w).rysuj(p);
}

QByteArray pdf(const Wybor& w, std::vector<Narysowany>* narysowane) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        const StalaKolejnosc kolejnosc;
        QPdfWriter pdf(&bufor);
        std::vector<Narysowany> wszystkie = rysuj(pdf, w, karta(w));
        if (narysowane)
            *narysowane = std::move(wszystkie);
    } // the writer ends the document as it goes
    ustawDate(bajty);
    return bajty;
}

Zapis zapisz(const QString& plik, const Wybor& w, std::vector<Narysowany>* narysowane,
             TylkoDoOdczytu ro) {
    // Nothing is drawn for a target that would be refused anyway.
    if (const Zapis cel = sprawdzCel(plik, ro); cel != Zapis::Zapisany)
        return cel;
    return zapiszPlik(plik, pdf(w, narysowane), ro);
}

} // namespace karty
