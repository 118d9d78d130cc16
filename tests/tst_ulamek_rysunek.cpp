// SPDX-License-Identifier: GPL-3.0-or-later
// How the fraction control draws numbers too wide for their areas, and the
// colour of its bar. Run at pixel ratio 1 and, through CTest, once more on a
// screen of ratio 2 (ekran_2x.json): the same table holds on both. A value is
// drawn alike whatever was drawn before it, and at the same sizes with the
// same ink under X11 (tst_ulamek_rysunek_x11, in Xvfb) as offscreen.

#include "Dziecko.h"
#include "TestMain.h"
#include "UlamekTestowy.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <limits>

namespace {

using Fixture = UlamekTestowy;

qreal ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

QRect device(const QRect& r) {
    const int k = qRound(ratio());
    return QRect(r.topLeft() * k, r.size() * k);
}

// Room around an area, for a text drawn with no clipping at all.
constexpr int kMargin = 200;
constexpr int kAbove = 4;

// `text` at `points`, centred on an area of `size` logical pixels as the
// control centres it, but with room on every side, so that nothing is
// clipped. The area itself lies at kMargin, kAbove.
QImage unclipped(const QString& text, int points, QSize size) {
    const int k = qRound(ratio());
    QImage img((size.width() + 2 * kMargin) * k, (size.height() + 2 * kAbove) * k,
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(k);
    img.fill(Qt::transparent); // as the control, which fills no background
    QPainter p(&img);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(points);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, kAbove, size.width() + 2 * kMargin, size.height()),
               Qt::AlignCenter | Qt::TextSingleLine, text);
    return img;
}

int differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The point size at which the control drew `text` into `area` (logical
// pixels; `rows` of it are compared, from its top): the size whose unclipped
// drawing, seen through the area, differs least from the control's pixels.
// At pixel ratio 2 Qt may round a glyph's vertical position differently from
// one drawing to the next, which changes some of its edge pixels (at most a
// quarter of the inked ones); another size changes nearly all. 0 if no size
// comes that close.
int drawnSize(const QImage& control, const QString& text, const QRect& area, int rows, int base) {
    const QImage wanted = control.copy(device(QRect(area.topLeft(), QSize(area.width(), rows))));
    const QRect inFree = device(QRect(kMargin, kAbove, area.width(), rows));
    QImage blank(wanted.size(), wanted.format());
    blank.fill(Qt::transparent);
    const int inked = differing(wanted, blank);
    int best = 0, fewest = std::numeric_limits<int>::max();
    for (int points = base; points >= 1; --points) {
        const QImage free = unclipped(text, points, area.size())
                                .copy(inFree)
                                .convertToFormat(QImage::Format_ARGB32);
        if (const int d = differing(free, wanted); d < fewest) {
            fewest = d;
            best = points;
        }
    }
    return fewest * 4 <= inked ? best : 0;
}

// How far, in logical pixels, the unclipped ink of `text` at `points` reaches
// past the left or the right edge of an area of `size` (negative: inside).
qreal overhang(const QString& text, int points, QSize size) {
    const QImage drawn = unclipped(text, points, size);
    const QRect box = inkIn(drawn, drawn.rect());
    const QRect area = device(QRect(kMargin, kAbove, size.width(), size.height()));
    if (box.isEmpty())
        return -size.width();
    return std::max(area.left() - box.left(), box.right() - area.right()) / ratio();
}

struct Text {
    QString text;
    QRect area;
    int rows;
    int base;
};

// The texts the control draws and the areas they are centred in.
std::vector<Text> texts(int W, int c, int l, int m) {
    constexpr int H = 32;
    std::vector<Text> out;
    const int X = c != 0 ? W / 2 : 0;
    if (!(c == 0 && l != 0))
        out.push_back({QString::number(c), QRect(0, 0, l != 0 ? W / 2 : W, H), H, 22});
    if (l != 0) {
        // The numerator's bottom row is the bar's.
        out.push_back({QString::number(l), QRect(X, 0, W - X, H / 2), H / 2 - 1, 10});
        out.push_back({QString::number(m), QRect(X, H / 2, W - X, H - H / 2), H - H / 2, 10});
    }
    return out;
}

} // namespace

class TestUlamekRysunek : public QObject {
    Q_OBJECT
private slots:
    // First, so that its first drawing is the process's first.
    void drawnAlikeAfterOtherSizes_data();
    void drawnAlikeAfterOtherSizes();
    void fittingTextsAreDrawnAsBefore_data();
    void fittingTextsAreDrawnAsBefore();
    void everyDigitIsDrawn_data();
    void everyDigitIsDrawn();
    void barTakesTheDigitsColour();
    void sizesAndInkAsOffscreen_data();
    void sizesAndInkAsOffscreen();
};

namespace {

void values() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    const int min = -2147483647 - 1;
    // The default addition's result and first operand: each text 1 pixel
    // from its fit.
    QTest::newRow("21 1/2") << 60 << 21 << 1 << 2;
    QTest::newRow("12 8/16") << 60 << 12 << 8 << 16;
    QTest::newRow("123 beside a fraction") << 60 << 123 << 1 << 3;
    QTest::newRow("-2147483648 alone") << 60 << min << 0 << 0;
    QTest::newRow("1000000/3000001 on 33") << 33 << 0 << 1000000 << 3000001;
    QTest::newRow("extremes on 43") << 43 << 0 << min << -2147483647;
    QTest::newRow("67/75 on 31") << 31 << 0 << 67 << 75;
}

// The point size of each text and the ink box of the whole control.
QString seen(int width, int c, int l, int m) {
    Fixture f(width, c, l, m);
    const QImage img = f.image();
    QStringList sizes;
    for (const Text& t : texts(width, c, l, m))
        sizes << QString::number(drawnSize(img, t.text, t.area, t.rows, t.base));
    const QRect ink = inkIn(img, img.rect());
    return QStringLiteral("sizes %1, ink %2,%3 %4x%5")
        .arg(sizes.join(u' '))
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height());
}

} // namespace

void TestUlamekRysunek::drawnAlikeAfterOtherSizes_data() {
    values();
}

// The size chosen for a text depended on the glyphs the font engine had
// cached: "21 1/2" came out at 21 pt on a fresh start and at 22 pt after
// other calculations.
void TestUlamekRysunek::drawnAlikeAfterOtherSizes() {
    QFETCH(int, width);
    QFETCH(int, c);
    QFETCH(int, l);
    QFETCH(int, m);
    const QImage before = Fixture(width, c, l, m).image();
    // Every digit at every size, freely and in the controls of the table.
    for (int points = 1; points <= 30; ++points)
        unclipped(QStringLiteral("-0123456789"), points, QSize(60, 32));
    for (const int w : {31, 33, 43, 60})
        for (const int whole : {0, 7, 123, 99999})
            for (const int numerator : {1, 98, 1000000, -2147483647})
                Fixture(w, whole, numerator, 3000001).image();
    QVERIFY(Fixture(width, c, l, m).image() == before);
}

void TestUlamekRysunek::sizesAndInkAsOffscreen_data() {
    values();
}

// Under X11 the same sizes and ink box as offscreen, from a child process
// run offscreen; their pixels may differ by antialiasing and hinting.
void TestUlamekRysunek::sizesAndInkAsOffscreen() {
    QFETCH(int, width);
    QFETCH(int, c);
    QFETCH(int, l);
    QFETCH(int, m);
    const QString here = seen(width, c, l, m);
    if (inChild()) {
        qInfo("seen: %s", qPrintable(here));
        return;
    }
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("compares X11 with offscreen; tst_ulamek_rysunek_x11 runs this in Xvfb");
    const Dziecko d =
        runInChild(QStringLiteral("sizesAndInkAsOffscreen:") + QTest::currentDataTag(), 0, 60000,
                   {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    const qsizetype at = d.out.indexOf("seen: ");
    QVERIFY2(d.finished && d.code == 0 && at >= 0, d.all().constData());
    const QByteArray offscreen = d.out.mid(at + 6, d.out.indexOf('\n', at) - at - 6);
    QCOMPARE(here, QString::fromUtf8(offscreen));
}

void TestUlamekRysunek::everyDigitIsDrawn_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("shrinks"); // is any text drawn below its size
    const int min = -2147483647 - 1;
    QTest::newRow("123 beside a fraction") << 60 << 123 << 1 << 3 << true;
    QTest::newRow("223 beside a fraction") << 60 << 223 << 1 << 2 << true;
    QTest::newRow("-2147483648 beside a fraction") << 60 << min << 1 << 2 << true;
    QTest::newRow("-2147483648 alone") << 60 << min << 0 << 0 << true;
    QTest::newRow("1000000/3000001 on 33") << 33 << 0 << 1000000 << 3000001 << true;
    QTest::newRow("1000000/3000001 on 43") << 43 << 0 << 1000000 << 3000001 << true;
    QTest::newRow("extremes on 33") << 33 << 0 << min << -2147483647 << true;
    QTest::newRow("extremes on 43") << 43 << 0 << min << -2147483647 << true;
    QTest::newRow("control 9, large fraction") << 60 << 5 << 1000000 << 3000001 << true;
    QTest::newRow("one small over a large") << 33 << 0 << 1 << 3000001 << true;
    QTest::newRow("12 8/16") << 60 << 12 << 8 << 16 << false;
    QTest::newRow("21 1/2") << 60 << 21 << 1 << 2 << false;
    QTest::newRow("-2 -1/2") << 60 << -2 << -1 << 2 << false;
    QTest::newRow("344/16 on 33") << 33 << 0 << 344 << 16 << false;
    QTest::newRow("whole 12 alone") << 60 << 12 << 0 << 0 << false;
}

void TestUlamekRysunek::everyDigitIsDrawn() {
    QFETCH(int, width);
    QFETCH(int, c);
    QFETCH(int, l);
    QFETCH(int, m);
    QFETCH(bool, shrinks);
    Fixture f(width, c, l, m);
    const QImage img = f.image();
    bool shrunk = false;
    std::vector<int> sizes;
    const std::vector<Text> all = texts(width, c, l, m);
    for (const Text& t : all) {
        const int points = drawnSize(img, t.text, t.area, t.rows, t.base);
        QVERIFY2(points > 0, qPrintable(t.text + QStringLiteral(": not drawn whole at any size")));
        sizes.push_back(points);
        const qreal over = overhang(t.text, points, t.area.size());
        QVERIFY2(over <= 1, qPrintable(QStringLiteral("%1 at %2 pt reaches %3 px past its area")
                                           .arg(t.text)
                                           .arg(points)
                                           .arg(over)));
        shrunk = shrunk || points < t.base;
    }
    QCOMPARE(shrunk, shrinks);
    // The largest size that fits: one point more and some text would not
    // (the numerator and the denominator count as one).
    const bool pair = l != 0;
    const std::size_t groups = all.size() - (pair ? 1 : 0);
    for (std::size_t g = 0; g < groups; ++g) {
        const int points = sizes[g];
        if (points == all[g].base)
            continue;
        qreal worst = overhang(all[g].text, points + 1, all[g].area.size());
        if (pair && g + 1 == groups)
            worst = std::max(worst, overhang(all.back().text, points + 1, all.back().area.size()));
        QVERIFY2(worst > 0, qPrintable(all[g].text));
    }
    if (pair) {
        // Numerator and denominator share the smaller size.
        QCOMPARE(sizes[sizes.size() - 2], sizes.back());
        // The bar stays where it was, in full.
        const int X = c != 0 ? width / 2 : 0;
        const int D = (width - X) / 6;
        const QRect bar = device(QRect(X + D, 15, width - X - 2 * D, 1));
        for (int x = bar.left(); x <= bar.right(); ++x)
            QVERIFY2(dark(img, x, bar.top()), qPrintable(QString::number(x)));
        QVERIFY(!dark(img, bar.left() - 1, bar.top()));
        QVERIFY(!dark(img, bar.right() + 1, bar.top()));
    }
}

void TestUlamekRysunek::fittingTextsAreDrawnAsBefore_data() {
    QTest::addColumn<QString>("file"); // drawn by the program before texts shrank
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::newRow("12 8/16") << "12_8_16" << 60 << 12 << 8 << 16;
    QTest::newRow("21 1/2") << "21_1_2" << 60 << 21 << 1 << 2;
    QTest::newRow("-2 -1/2") << "m2_m1_2" << 60 << -2 << -1 << 2;
    QTest::newRow("344/16 on 33") << "344_16" << 33 << 0 << 344 << 16;
    QTest::newRow("158/12 on 43") << "158_12" << 43 << 0 << 158 << 12;
    QTest::newRow("whole 12 alone") << "12" << 60 << 12 << 0 << 0;
}

void TestUlamekRysunek::fittingTextsAreDrawnAsBefore() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, c);
    QFETCH(int, l);
    QFETCH(int, m);
    const QString suffix =
        qRound(ratio()) == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
    const QString path = QFINDTESTDATA(QStringLiteral("wzorce/") + file + suffix);
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    const QImage before = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!before.isNull());
    Fixture f(width, c, l, m);
    QImage now = f.image();
    now.setDevicePixelRatio(1);
    QCOMPARE(now.size(), before.size());
    QVERIFY(now == before);
}

void TestUlamekRysunek::barTakesTheDigitsColour() {
    // A dark desktop theme: light text on a dark window.
    const QColor window(0x32, 0x32, 0x32), text(0xf0, 0xf0, 0xf0);
    Fixture f(60, 2, 3, 4, window, text);
    // The parent as well, for the window colour around the bar.
    const QImage img =
        f.parent.grab(f.u->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect bar = device(QRect(35, 15, 20, 1));
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            QCOMPARE(img.pixelColor(x, y), text);
    QCOMPARE(img.pixelColor(device(QRect(34, 15, 1, 1)).topLeft()), window);
    // The digits in the same colour: their strokes' cores hold it exactly.
    int lit = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < device(QRect(0, 0, 30, 1)).width(); ++x)
            lit += img.pixelColor(x, y) == text;
    QVERIFY2(lit > 10, qPrintable(QString::number(lit)));
}

FRAKCIK_TEST_MAIN(TestUlamekRysunek)
#include "tst_ulamek_rysunek.moc"
