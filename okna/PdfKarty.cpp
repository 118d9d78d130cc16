// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfKarty.h"

#include "UkladKarty.h"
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
using namespace uklad;

QFont czcionka(qreal piksele, bool gruba = false, bool pochyla = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(int(piksele));
    f.setBold(gruba);
    f.setItalic(pochyla);
    return f;
}

// The pages of one part of the sheet (a version's pupils' pages or its key):
// which exercises each holds, and where each stands on it.
struct Strona {
    std::vector<int> zadania;
    std::vector<qreal> y; // each exercise's top
};

class Rysownik {
public:
    Rysownik(QPdfWriter& pdf, const Wybor& w, const std::vector<std::vector<Pozycja>>& wersje)
        : m_pdf(pdf), m_wybor(w), m_wersje(wersje), m_rozmiary(wersje, &pdf) {
        QPalette p;
        p.setColor(QPalette::WindowText, Qt::black);
        m_ulamek.setPalette(p);
    }

    std::vector<Narysowany> rysuj() {
        m_painter.begin(&m_pdf);
        m_rozmiar = QSizeF(m_pdf.width(), m_pdf.height());
        const Styl zadania = stylZadan(m_wybor.rodzaj);
        const Styl klucz = stylKlucza();
        for (int v = 0; v < int(m_wersje.size()); ++v)
            czesc(v, zadania);
        for (int v = 0; v < int(m_wersje.size()); ++v)
            czesc(v, klucz);
        m_painter.end();
        return m_narysowane;
    }

private:
    qreal szerokosc() const { return m_rozmiar.width() - 2 * kMargines; }

    // The header's height: its lines, and on the first page the operation,
    // the level and (for the pupil) what to do.
    static qreal naglowek(const Styl& s, bool pierwsza) {
        const qreal linie = s.klucz ? 28 : 56;
        return pierwsza ? linie + (s.klucz ? 24 : 50) : linie;
    }

    // The pages follow from the layout alone, so that every page can say how
    // many there are as it is drawn.
    std::vector<Strona> strony(const std::vector<Pozycja>& pozycje, const Styl& s,
                               std::vector<std::vector<Element>>& elementy) const {
        std::vector<Strona> wynik(1);
        qreal y = kMargines + naglowek(s, true);
        const qreal dol = m_rozmiar.height() - kMargines;
        elementy.resize(pozycje.size());
        for (int i = 0; i < int(pozycje.size()); ++i) {
            const int wiersze = uloz(pozycje[std::size_t(i)], i + 1, s, m_rozmiary, szerokosc(),
                                     elementy[std::size_t(i)]);
            const qreal h = s.miedzyZadaniami + wysokosc(s, wiersze);
            if (y + h > dol && !wynik.back().zadania.empty()) {
                wynik.emplace_back();
                y = kMargines + naglowek(s, false);
            }
            wynik.back().zadania.push_back(i);
            wynik.back().y.push_back(y + s.miedzyZadaniami);
            y += h;
        }
        return wynik;
    }

    void czesc(int wersja, const Styl& s) {
        const std::vector<Pozycja>& pozycje = m_wersje[std::size_t(wersja)];
        std::vector<std::vector<Element>> elementy;
        const std::vector<Strona> podzial = strony(pozycje, s, elementy);
        for (int n = 0; n < int(podzial.size()); ++n) {
            if (m_strona >= 0)
                m_pdf.newPage();
            ++m_strona;
            tytul(wersja, s, n, int(podzial.size()));
            const Strona& st = podzial[std::size_t(n)];
            for (std::size_t k = 0; k < st.zadania.size(); ++k) {
                const int i = st.zadania[k];
                zadanie(wersja, i, pozycje[std::size_t(i)], elementy[std::size_t(i)], st.y[k], s);
            }
        }
    }

    // The header of every page: the sheet, its version and the page; on the
    // pupil's, the blanks for the name, the class and the date; on the first
    // page the operation and level, and for the pupil what to do.
    void tytul(int wersja, const Styl& s, int strona, int stron) {
        const QString numer = QString::number(m_wybor.numer);
        QString nazwa;
        if (m_wersje.size() > 1)
            nazwa =
                (s.klucz ? QCoreApplication::translate("KartaPracy",
                                                       "Odpowiedzi do karty pracy %1, wersja %2")
                         : QCoreApplication::translate("KartaPracy", "Karta pracy %1, wersja %2"))
                    .arg(numer, literaWersji(wersja));
        else
            nazwa =
                (s.klucz ? QCoreApplication::translate("KartaPracy", "Odpowiedzi do karty pracy %1")
                         : QCoreApplication::translate("KartaPracy", "Karta pracy %1"))
                    .arg(numer);
        const qreal szer = szerokosc();
        m_painter.setPen(Qt::black);
        m_painter.setFont(czcionka(16, true));
        m_painter.drawText(QRectF(kMargines, kMargines, szer, 22), Qt::AlignLeft | Qt::AlignTop,
                           nazwa);
        m_painter.setFont(czcionka(12));
        m_painter.drawText(
            QRectF(kMargines, kMargines, szer, 22), Qt::AlignRight | Qt::AlignTop,
            QCoreApplication::translate("KartaPracy", "strona %1 z %2").arg(strona + 1).arg(stron));
        qreal y = kMargines + 28;
        if (!s.klucz) {
            // Three blanks on one line: the name takes the most room.
            m_painter.setFont(czcionka(13));
            const struct {
                const char* etykieta;
                qreal od, doKonca; // parts of the line
            } kPola[] = {{QT_TRANSLATE_NOOP("KartaPracy", "Imię i nazwisko:"), 0, 0.56},
                         {QT_TRANSLATE_NOOP("KartaPracy", "Klasa:"), 0.59, 0.74},
                         {QT_TRANSLATE_NOOP("KartaPracy", "Data:"), 0.77, 1}};
            for (const auto& p : kPola) {
                const QString e = QCoreApplication::translate("KartaPracy", p.etykieta);
                const qreal x = kMargines + p.od * szer;
                m_painter.drawText(QRectF(x, y, szer, 20), Qt::AlignLeft, e);
                const qreal od = x + m_painter.fontMetrics().horizontalAdvance(e) + 6;
                m_painter.setPen(QPen(Qt::black, 0.75));
                m_painter.drawLine(QPointF(od, y + 18),
                                   QPointF(kMargines + p.doKonca * szer, y + 18));
                m_painter.setPen(Qt::black);
            }
            y += 28;
        }
        if (strona != 0)
            return;
        m_painter.setFont(czcionka(14));
        m_painter.drawText(QRectF(kMargines, y, szer, 20), Qt::AlignLeft,
                           QCoreApplication::translate("KartaPracy", "%1, poziom %2")
                               .arg(nazwaWyboru(m_wybor))
                               .arg(m_wybor.poziom));
        if (s.klucz)
            return;
        m_painter.setFont(czcionka(14, true));
        m_painter.drawText(
            QRectF(kMargines, y + 24, szer, 20), Qt::AlignLeft,
            s.rodzaj == Rodzaj::Kroki
                ? QCoreApplication::translate("KartaPracy",
                                              "Oblicz. Zapisz każdy krok w okienkach.")
                : QCoreApplication::translate("KartaPracy", "Oblicz. Wpisz wynik w okienka."));
    }

    void zadanie(int wersja, int i, const Pozycja& p, const std::vector<Element>& elementy, qreal y,
                 const Styl& s) {
        const QPointF poczatek(kMargines, y);
        if (p.powtorka) {
            // The review's mark, in the room above the exercise.
            m_painter.setPen(Qt::black);
            m_painter.setFont(czcionka(11, false, true));
            m_painter.drawText(
                QRectF(kMargines + s.numer, y - s.miedzyZadaniami, szerokosc(), s.miedzyZadaniami),
                Qt::AlignLeft | Qt::AlignBottom,
                QCoreApplication::translate("KartaPracy", "Powtórka"));
        }
        for (const Element& e : elementy) {
            const QRectF pole = e.pole.translated(poczatek);
            Narysowany n;
            n.strona = m_strona;
            n.prostokat = pole;
            n.klucz = s.klucz;
            n.co = e.co;
            n.wersja = wersja;
            n.zadanie = i;
            n.wiersz = e.wiersz;
            n.krok = e.krok;
            switch (e.co) {
            case Co::Znak:
                m_painter.setPen(Qt::black);
                if (&e == &elementy.front()) {
                    m_painter.setFont(czcionka(s.czcionkaNumeru));
                    m_painter.drawText(pole.adjusted(0, 0, -kLuz, 0),
                                       Qt::AlignRight | Qt::AlignVCenter, e.znak);
                } else {
                    m_painter.setFont(czcionka(s.czcionkaZnaku));
                    m_painter.drawText(pole, Qt::AlignCenter, e.znak);
                }
                n.znak = e.znak;
                break;
            case Co::Ulamek:
                // In the middle of its line, which a box may make taller.
                ulamek(e.wartosc,
                       pole.topLeft() + QPointF(0, (pole.height() - kWysokoscUlamka * s.skala) / 2),
                       e.szerokosc / s.skala, s.skala);
                n.wartosc = e.wartosc;
                break;
            case Co::Pole:
                puste(e.rodzaj, pole, n);
                break;
            }
            m_narysowane.push_back(std::move(n));
        }
    }

    // An empty box: a whole-part box where the kind has one, then the
    // fraction's box with its bar, each as wide as the kind's digits need.
    void puste(int rodzaj, const QRectF& pole, Narysowany& n) {
        m_painter.setPen(QPen(Qt::black, 0.75));
        m_painter.setBrush(Qt::NoBrush);
        qreal x = pole.left() + kLuz;
        const int c = m_rozmiary.cyfryCalosci(rodzaj);
        if (c > 0) {
            n.poleCalosci = QRectF(x, pole.top(), c * kCyfra + 2, pole.height());
            m_painter.drawRect(n.poleCalosci);
            x = n.poleCalosci.right() + 4;
        }
        if (m_rozmiary.cyfryUlamka(rodzaj) == 0)
            return; // a whole number alone
        n.poleUlamka =
            QRectF(x, pole.top(), m_rozmiary.cyfryUlamka(rodzaj) * kCyfra + 2, pole.height());
        m_painter.drawRect(n.poleUlamka);
        const qreal srodek = n.poleUlamka.center().y();
        m_painter.setPen(QPen(Qt::black, 1.25));
        m_painter.drawLine(QPointF(n.poleUlamka.left() + 6, srodek),
                           QPointF(n.poleUlamka.right() - 6, srodek));
    }

    // The fraction is drawn by the screen's own control, at the screen's
    // size, into the painter scaled to the paper's.
    void ulamek(const rachunek::Ulamek& u, const QPointF& gdzie, qreal szer, qreal skala) {
        m_ulamek.resize(int(std::lround(szer)), int(kWysokoscUlamka));
        m_ulamek.SetCalosc(u.Calosc);
        m_ulamek.SetLicznik(u.Licznik);
        m_ulamek.SetMianownik(u.Mianownik);
        m_painter.save();
        m_painter.translate(gdzie);
        m_painter.scale(skala, skala);
        m_ulamek.render(&m_painter, QPoint(), QRegion(), QWidget::DrawChildren);
        m_painter.restore();
    }

    QPdfWriter& m_pdf;
    const Wybor& m_wybor;
    const std::vector<std::vector<Pozycja>>& m_wersje;
    Rozmiary m_rozmiary;
    QPainter m_painter;
    TUlamek m_ulamek;
    QSizeF m_rozmiar;
    int m_strona = -1;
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

std::vector<Narysowany> rysuj(QPdfWriter& pdf, const Wybor& w,
                              const std::vector<std::vector<Pozycja>>& wersje) {
    pdf.setResolution(uklad::kDpi);
    pdf.setPageSize(QPageSize(w.papier == Papier::Letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QCoreApplication::translate("KartaPracy", "Karta pracy %1").arg(w.numer));
    pdf.setCreator(QStringLiteral("Frakcik"));
    return Rysownik(pdf, w, wersje).rysuj();
}

QByteArray pdf(const Wybor& w, std::vector<Narysowany>* narysowane) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        const StalaKolejnosc kolejnosc;
        QPdfWriter pdf(&bufor);
        std::vector<Narysowany> wszystkie = rysuj(pdf, w, wersje(w));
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
