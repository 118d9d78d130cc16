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

void TUlamek::SetMianownik(std::int32_t Value) {
    FMianownik = Value;
    update();
    UstawPodpowiedz();
}

namespace {

char16_t* cyfry(char16_t* out, std::int32_t value) {
    char digits[12];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* c = digits; c != end; ++c)
        *out++ = static_cast<char16_t>(*c);
    return out;
}

} // namespace

QString TUlamek::Podpowiedz(std::int32_t calosc, std::int32_t licznik, std::int32_t mianownik) {
    // Every step of a calculation rebuilds two or three hints, so the text is
    // put together in place and allocated once. The longest is
    // "-2147483648 -2147483648/-2147483648".
    char16_t text[36];
    char16_t* end = text;
    if (calosc != 0)
        end = cyfry(end, calosc);
    if (calosc != 0 && licznik != 0)
        *end++ = u' ';
    if (licznik != 0) {
        end = cyfry(end, licznik);
        *end++ = u'/';
        end = cyfry(end, mianownik);
    }
    if (end == text)
        return QString();
    return QString(reinterpret_cast<const QChar*>(text), end - text);
}

void TUlamek::UstawPodpowiedz() {
    const QString text = Podpowiedz(FCalosc, FLicznik, FMianownik);
    // Qt sends its change events even for the text a control already has;
    // a write that leaves the value's text as it was spares them.
    if (const QString shown = toolTip(); shown != text) {
        setToolTip(text);
        followShownHint(shown, text);
    }
    // A screen reader reads each step as the pupil would write it; where
    // the hint is empty the control draws "0", and that is what it hears.
    const QString spoken = text.isEmpty() ? QStringLiteral("0") : text;
    if (accessibleName() != spoken)
        setAccessibleName(spoken);
}

bool TUlamek::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: // Qt shows the hint now, if there is one
        if (!toolTip().isEmpty()) {
            m_hintAt = static_cast<QHelpEvent*>(event)->globalPos();
            m_hintShown.start();
        }
        break;
    case QEvent::Leave: // Qt hides it
    case QEvent::Hide:
        m_hintShown.invalidate();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TUlamek::followShownHint(const QString& shown, const QString& text) {
    // Qt leaves a hint on the screen as it was shown, and the information
    // page's fraction changes every second under a resting pointer: this
    // control's hint follows its value for as long as Qt would show it
    // (10 s for texts as short as these).
    if (!m_hintShown.isValid() || !QToolTip::isVisible() || QToolTip::text() != shown)
        return;
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const qint64 left = (toolTipDuration() > 0 ? toolTipDuration() : 10000) - m_hintShown.elapsed();
    if (left > 0)
        QToolTip::showText(m_hintAt, text, this, QRect(), int(left));
}

namespace {

// How far a text reaches in its font's design units: the advance of its
// glyphs and the horizontal extent of their outlines from the pen's start.
// Read from the font's own unhinted outlines and advances, so it is the same
// whatever the font engine has drawn before and on every platform; hinted
// metrics depend on the glyphs already cached and moved "21" between 21 and
// 22 pt from one run to the next.
struct Extent {
    qreal unitsPerEm = 0;
    qreal advance = 0;
    qreal left = 0, right = 0;
    bool inked = false;
};

Extent extent(const QFont& font, const QString& text) {
    // Per face and character: the control draws digits and the minus sign.
    struct Face {
        QRawFont raw;
        QHash<char16_t, Extent> glyphs;
    };
    static QHash<QString, Face> faces;
    Face& face = faces[font.family()];
    if (!face.raw.isValid()) {
        QFont unhinted(font);
        unhinted.setHintingPreference(QFont::PreferNoHinting);
        face.raw = QRawFont::fromFont(unhinted);
        face.raw.setPixelSize(face.raw.unitsPerEm()); // a pixel to a design unit
    }
    Extent all;
    all.unitsPerEm = face.raw.unitsPerEm();
    for (const QChar c : text) {
        auto glyph = face.glyphs.find(c.unicode());
        if (glyph == face.glyphs.end()) {
            Extent g;
            const QList<quint32> index = face.raw.glyphIndexesForString(QString(c));
            if (!index.isEmpty()) {
                g.advance = face.raw.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics)
                                .value(0)
                                .x();
                const QRectF ink = face.raw.pathForGlyph(index.front()).boundingRect();
                g.inked = !ink.isEmpty();
                g.left = ink.left();
                g.right = ink.right();
            }
            glyph = face.glyphs.insert(c.unicode(), g);
        }
        if (glyph->inked) {
            all.left = all.inked ? std::min(all.left, all.advance + glyph->left)
                                 : all.advance + glyph->left;
            all.right = std::max(all.right, all.advance + glyph->right);
            all.inked = true;
        }
        all.advance += glyph->advance;
    }
    return all;
}

// How far the ink of a text may reach past either edge of its area: 1 pixel,
// so that "21" keeps its 22 pt (its "1" ends 1.001 px past its half of a
// step's control), and 1/64 px more, which keeps every text the control
// draws clear of the bound: in the program's font none ends between 1.012
// and 1.019 px past its area.
constexpr qreal kOverhang = 1 + 1.0 / 64;

// The largest whole point size, at most `points`, at which `text` centred in
// an area `width` pixels wide keeps its ink within kOverhang of both edges.
// Measured in logical pixels, so a screen of any pixel ratio picks the same
// size. Texts that fit at `points` keep it and are drawn as they always were.
int pointSizeToFit(QFont font, const QString& text, int width, int points,
                   const QPaintDevice* device) {
    const Extent e = extent(font, text);
    if (!e.inked || e.unitsPerEm <= 0)
        return points;
    for (int size = points; size > 1; --size) {
        font.setPointSize(size);
        // Points to whole pixels at the device's resolution, as Qt takes them.
        const qreal scale = QFontInfo(QFont(font, device)).pixelSize() / e.unitsPerEm;
        // drawText starts a centred line at half the room it leaves.
        const qreal origin = (width - e.advance * scale) / 2;
        if (origin + e.left * scale >= -kOverhang && origin + e.right * scale <= width + kOverhang)
            return size;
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
        const QRect wholeArea(0, 0, R, H);
        const QRect numeratorArea(X, 0, W - X, H / 2);
        const QRect denominatorArea(X, H / 2, W - X, H - H / 2);

        QPainter painter(this);
        // Digits and bar in one colour, so the bar shows on a dark palette too.
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setPen(ink);
        QFont font(QStringLiteral("Courier New"));
        // drawText clips each text to its own rectangle; the painter clips
        // everything to the control. A text too wide for its rectangle is
        // drawn smaller, so that no digit is cut off.
        constexpr int flags = Qt::AlignCenter | Qt::TextSingleLine;
        if (!(FCalosc == 0 && FLicznik != 0)) {
            const QString whole = QString::number(FCalosc);
            font.setPointSize(pointSizeToFit(font, whole, wholeArea.width(), 22, this));
            painter.setFont(font);
            painter.drawText(wholeArea, flags, whole);
        }

        if (FLicznik == 0)
            return;
        // Numerator and denominator share one size, the smaller of the two.
        const QString numerator = QString::number(FLicznik);
        const QString denominator = QString::number(FMianownik);
        font.setPointSize(
            std::min(pointSizeToFit(font, numerator, numeratorArea.width(), 10, this),
                     pointSizeToFit(font, denominator, denominatorArea.width(), 10, this)));
        painter.setFont(font);
        painter.drawText(numeratorArea, flags, numerator);
        painter.drawText(denominatorArea, flags, denominator);

        // The bar is the numerator area's bottom row, a sixth of its width
        // shorter at each end: columns L + D to Rn - D - 1. A one-pixel-high
        // rectangle gives that span exactly and scales on high-DPI screens.
        const int L = numeratorArea.left();
        const int Rn = L + numeratorArea.width();
        const int D = (Rn - L) / 6;
        const int Y = H / 2 - 1;
        painter.fillRect(QRect(L + D, Y, Rn - 2 * D - L, 1), ink);
    });
}

void TUlamek::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}
