// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ulamkowy.h"

#include "platform/Aplikacja.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QToolTip>
#include <algorithm>
#include <charconv>

namespace {

// Qt stands for a plain widget with a "filler", which screen readers pass
// over; a fraction is read as text, under its accessible name.
QAccessibleInterface* dostepnosc(const QString& klasa, QObject* object) {
    if (klasa == QLatin1String("TUlamek") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

TUlamek::TUlamek(QWidget* parent) : QWidget(parent) {
    // Once, before any fraction can be asked for its interface.
    static const bool zarejestrowany = (QAccessible::installFactory(&dostepnosc), true);
    Q_UNUSED(zarejestrowany);
    // The control is not opaque: the parent's background shows around the
    // digits (and on the information page, the icon frame beneath).
    setAttribute(Qt::WA_NoSystemBackground);
    resize(60, 32);
    // The hint stays empty until a value is written; a screen reader hears
    // the "0" the new control draws.
    setAccessibleName(QStringLiteral("0"));
}

TUlamek::~TUlamek() = default;

void TUlamek::SetCalosc(std::int32_t Value) {
    FCalosc = Value;
    update();
    UstawPodpowiedz();
}

void TUlamek::SetLicznik(std::int32_t Value) {
    FLicznik = Value;
    update();
    UstawPodpowiedz();
}

void TUlamek::SetSkala(qreal skala) {
    if (skala != m_skala) {
        m_skala = skala;
        update();
    }
}

void TUlamek::SetMianownik(std::int32_t Value) {
    FMianownik = Value;
    update();
    UstawPodpowiedz();
}

namespace {

char16_t* cyfry(char16_t* cel, std::int32_t wartosc) {
    char znakiCyfr[12];
    const char* const koniec = std::to_chars(znakiCyfr, znakiCyfr + sizeof znakiCyfr, wartosc).ptr;
    for (const char* c = znakiCyfr; c != koniec; ++c)
        *cel++ = static_cast<char16_t>(*c);
    return cel;
}

} // namespace

QString TUlamek::Podpowiedz(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik) {
    // Every step of a calculation rebuilds two or three hints, so the text is
    // put together in place and allocated once. The longest is
    // "-2147483648 -2147483648/-2147483648".
    char16_t tekst[36];
    char16_t* koniec = tekst;
    if (calosc != 0)
        koniec = cyfry(koniec, calosc);
    if (calosc != 0 && licznik != 0)
        *koniec++ = u' ';
    if (licznik != 0) {
        koniec = cyfry(koniec, licznik);
        *koniec++ = u'/';
        koniec = cyfry(koniec, mianownik);
    }
    if (koniec == tekst)
        return QString();
    return QString(reinterpret_cast<const QChar*>(tekst), koniec - tekst);
}

void TUlamek::UstawPodpowiedz() {
    const QString tekst = Podpowiedz(FCalosc, FLicznik, FMianownik);
    // Qt sends its change events even for the text a control already has;
    // a write that leaves the value's text as it was spares them.
    if (const QString pokazany = toolTip(); pokazany != tekst) {
        setToolTip(tekst);
        nadazajZaPodpowiedzia(pokazany, tekst);
    }
    // A screen reader reads each step as the pupil would write it; where
    // the hint is empty the control draws "0", and that is what it hears.
    const QString czytany = tekst.isEmpty() ? QStringLiteral("0") : tekst;
    if (accessibleName() != czytany)
        setAccessibleName(czytany);
}

bool TUlamek::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: // Qt shows the hint now, if there is one
        if (!toolTip().isEmpty()) {
            m_miejscePodpowiedzi = static_cast<QHelpEvent*>(event)->globalPos();
            m_podpowiedzPokazana.start();
        }
        break;
    case QEvent::Leave: // Qt hides it
    case QEvent::Hide:
        m_podpowiedzPokazana.invalidate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TUlamek::nadazajZaPodpowiedzia(const QString& pokazany, const QString& tekst) {
    // Qt leaves a hint on the screen as it was shown, and the information
    // page's fraction changes every second under a resting pointer: this
    // control's hint follows its value for as long as Qt would show it
    // (10 s for texts as short as these).
    if (!m_podpowiedzPokazana.isValid() || !QToolTip::isVisible() || QToolTip::text() != pokazany)
        return;
    if (tekst.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const qint64 zostalo =
        (toolTipDuration() > 0 ? toolTipDuration() : 10000) - m_podpowiedzPokazana.elapsed();
    if (zostalo > 0)
        QToolTip::showText(m_miejscePodpowiedzi, tekst, this, QRect(), int(zostalo));
}

namespace {

// How far a text reaches in its font's design units: the advance of its
// glyphs and the horizontal extent of their outlines from the pen's start.
// Read from the font's own unhinted outlines and advances, so it is the same
// whatever the font engine has drawn before and on every platform; hinted
// metrics depend on the glyphs already cached and moved "21" between 21 and
// 22 pt from one run to the next.
struct Zasieg {
    qreal jednostekNaEm = 0;
    qreal przesuniecie = 0;
    qreal lewo = 0, prawo = 0;
    bool zTuszem = false;
};

Zasieg zasieg(const QFont& czcionka, const QString& tekst) {
    // Per face and character: the control draws digits and the minus sign.
    struct Kroj {
        QRawFont surowy;
        QHash<char16_t, Zasieg> glify;
    };
    static QHash<QString, Kroj> kroje;
    Kroj& kroj = kroje[czcionka.family()];
    if (!kroj.surowy.isValid()) {
        QFont bezHintingu(czcionka);
        bezHintingu.setHintingPreference(QFont::PreferNoHinting);
        kroj.surowy = QRawFont::fromFont(bezHintingu);
        kroj.surowy.setPixelSize(kroj.surowy.unitsPerEm()); // a pixel to a design unit
    }
    Zasieg razem;
    razem.jednostekNaEm = kroj.surowy.unitsPerEm();
    for (const QChar c : tekst) {
        auto glif = kroj.glify.find(c.unicode());
        if (glif == kroj.glify.end()) {
            Zasieg g;
            const QList<quint32> indeksy = kroj.surowy.glyphIndexesForString(QString(c));
            if (!indeksy.isEmpty()) {
                g.przesuniecie =
                    kroj.surowy.advancesForGlyphIndexes(indeksy, QRawFont::UseDesignMetrics)
                        .value(0)
                        .x();
                const QRectF tusz = kroj.surowy.pathForGlyph(indeksy.front()).boundingRect();
                g.zTuszem = !tusz.isEmpty();
                g.lewo = tusz.left();
                g.prawo = tusz.right();
            }
            glif = kroj.glify.insert(c.unicode(), g);
        }
        if (glif->zTuszem) {
            razem.lewo = razem.zTuszem ? std::min(razem.lewo, razem.przesuniecie + glif->lewo)
                                       : razem.przesuniecie + glif->lewo;
            razem.prawo = std::max(razem.prawo, razem.przesuniecie + glif->prawo);
            razem.zTuszem = true;
        }
        razem.przesuniecie += glif->przesuniecie;
    }
    return razem;
}

// How far the ink of a text may reach past either edge of its area: 1 pixel,
// so that "21" keeps its 22 pt (its "1" ends 1.001 px past its half of a
// step's control), and 1/64 px more, which keeps every text the control
// draws clear of the bound: in the program's font none ends between 1.012
// and 1.019 px past its area.
constexpr qreal kNawis = 1 + 1.0 / 64;

// The largest whole point size, at most `punkty`, at which `tekst` centred in
// an area `szerokosc` pixels wide keeps its ink within kNawis of both edges.
// Measured in logical pixels, so a screen of any pixel ratio picks the same
// size. Texts that fit at `punkty` keep it and are drawn as they always were.
int rozmiarDoSzerokosci(QFont czcionka, const QString& tekst, int szerokosc, int punkty,
                        const QPaintDevice* urzadzenie) {
    const Zasieg e = zasieg(czcionka, tekst);
    if (!e.zTuszem || e.jednostekNaEm <= 0)
        return punkty;
    for (int rozmiar = punkty; rozmiar > 1; --rozmiar) {
        czcionka.setPointSize(rozmiar);
        // Points to whole pixels at the device's resolution, as Qt takes them.
        const qreal skala = QFontInfo(QFont(czcionka, urzadzenie)).pixelSize() / e.jednostekNaEm;
        // drawText starts a centred line at half the room it leaves.
        const qreal poczatek = (szerokosc - e.przesuniecie * skala) / 2;
        if (poczatek + e.lewo * skala >= -kNawis &&
            poczatek + e.prawo * skala <= szerokosc + kNawis)
            return rozmiar;
    }
    return 1;
}

} // namespace

void TUlamek::paintEvent(QPaintEvent*) {
    platform::guarded([this] {
        const int W = width();
        const int H = height();
        const int R = FLicznik != 0 ? W / 2 : W;
        const int X = FCalosc != 0 ? W / 2 : 0;
        const QRect poleCalosci(0, 0, R, H);
        const QRect poleLicznika(X, 0, W - X, H / 2);
        const QRect poleMianownika(X, H / 2, W - X, H - H / 2);

        QPainter malarz(this);
        // Digits and bar in one colour, so the bar shows on a dark palette too.
        const QColor tusz = palette().color(QPalette::WindowText);
        malarz.setPen(tusz);
        QFont czcionka(QStringLiteral("Courier New"));
        // drawText clips each text to its own rectangle; the painter clips
        // everything to the control. A text too wide for its rectangle is
        // drawn smaller, so that no digit is cut off.
        constexpr int flagi = Qt::AlignCenter | Qt::TextSingleLine;
        if (!(FCalosc == 0 && FLicznik != 0)) {
            const QString calosc = QString::number(FCalosc);
            czcionka.setPointSize(rozmiarDoSzerokosci(czcionka, calosc, poleCalosci.width(),
                                                      std::max(1, qRound(22 * m_skala)), this));
            malarz.setFont(czcionka);
            malarz.drawText(poleCalosci, flagi, calosc);
        }

        if (FLicznik == 0)
            return;
        // Numerator and denominator share one size, the smaller of the two.
        const int punkty = std::max(1, qRound(10 * m_skala));
        const QString licznik = QString::number(FLicznik);
        const QString mianownik = QString::number(FMianownik);
        czcionka.setPointSize(std::min(
            rozmiarDoSzerokosci(czcionka, licznik, poleLicznika.width(), punkty, this),
            rozmiarDoSzerokosci(czcionka, mianownik, poleMianownika.width(), punkty, this)));
        malarz.setFont(czcionka);
        malarz.drawText(poleLicznika, flagi, licznik);
        malarz.drawText(poleMianownika, flagi, mianownik);

        // The bar is the numerator area's bottom row, a sixth of its width
        // shorter at each end: columns L + D to Rn - D - 1. A one-pixel-high
        // rectangle gives that span exactly and scales on high-DPI screens.
        const int L = poleLicznika.left();
        const int Rn = L + poleLicznika.width();
        const int D = (Rn - L) / 6;
        const int Y = H / 2 - 1;
        malarz.fillRect(QRect(L + D, Y, Rn - 2 * D - L, 1), tusz);
    });
}

void TUlamek::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}
