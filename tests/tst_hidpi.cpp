// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of twice the pixel density, as CTest runs this
// suite: the offscreen platform reads from ekran_2x.json a screen of 192 dots
// per inch against its base of 96, which Qt turns into a device pixel ratio
// of 2 for the screen, the window and every widget, as on an X11 desktop set
// to 192 dpi. Everything keeps its layout, each pixel of the form becomes two
// by two, and the pictures come from their doubled drawings instead of being
// blown up.

#include "OknoTestowe.h"
#include "TestMain.h"
#include "UlamekTestowy.h"
#include "platform/SpeedButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <optional>

namespace {

constexpr qreal kRatio = 2.0;

QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The window as the screen shows it, in device pixels.
QImage shot(QWidget& w) {
    return argb(w.grab().toImage());
}

// Whether every opaque pixel of `picture` stands at `at` in `img`: the
// transparent ones show the button face, whatever it is.
bool drawnAt(const QImage& img, const QImage& picture, QPoint at) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) == 255 && img.pixel(at.x() + x, at.y() + y) != p)
                return false;
        }
    return true;
}

// Where within `area` of `img` the picture is drawn pixel for pixel, if
// anywhere.
std::optional<QPoint> find(const QImage& img, const QImage& picture, const QRect& area) {
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x)
            if (drawnAt(img, picture, {x, y}))
                return QPoint(x, y);
    return std::nullopt;
}

// Where a line edit lays out its text: inside its frame, its text margins
// and the edit's own margin of 2 pixels on each side.
QRect textRoom(const QLineEdit* edit) {
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->rect();
    panel.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

QRect inWindow(const QWidget* w, const QWidget& window) {
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

QRect device(const QRect& r) {
    return QRect(r.topLeft() * kRatio, r.size() * kRatio);
}

} // namespace

class TestHidpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowIsDoubled();
    void fractionBar_data();
    void fractionBar();
    void nothingIsClipped();
    void buttonPictures_data();
    void buttonPictures();
    void iconFrameIsTheDoubledDrawing();
};

void TestHidpi::initTestCase() {
    QVERIFY2(qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), kRatio),
             "run through CTest, which gives the offscreen platform a 192 dpi screen");
}

void TestHidpi::windowIsDoubled() {
    OknoTestowe o;
    QVERIFY(o.ready());
    QCOMPARE(o.w.size(), QSize(489, 168));
    QCOMPARE(o.w.devicePixelRatioF(), kRatio);
    const QPixmap pixmap = o.w.grab();
    QCOMPARE(pixmap.devicePixelRatio(), kRatio);
    QCOMPARE(pixmap.size(), QSize(978, 336));
    QCOMPARE(o.w.windowHandle()->devicePixelRatio(), kRatio);
}

void TestHidpi::fractionBar_data() {
    // The bar's first and last column at the form's size (as on a screen
    // of ratio 1); its row is 15 on every 32-pixel-high control.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("width 60, with a whole part") << "PDodaj"
                                                 << "Dodaj"
                                                 << "Dodawanie9" << 35 << 54;
    QTest::newRow("width 33, without") << "PDodaj"
                                       << "Dodaj"
                                       << "Dodawanie3" << 5 << 27;
    QTest::newRow("width 43, without") << "PSkracanie"
                                       << "SkrocTeraz"
                                       << "Skracanie1" << 7 << 35;
    QTest::newRow("width 31, over the icon frame") << "Informacje"
                                                   << ""
                                                   << "Ulamek" << 5 << 25;
}

void TestHidpi::fractionBar() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, control);
    QFETCH(int, first);
    QFETCH(int, last);
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click(qPrintable(page));
    if (!button.isEmpty())
        o.click(qPrintable(button));
    auto* u = o.w.findChild<TUlamek*>(control);
    QVERIFY(u && u->isVisible() && u->Licznik() != 0);

    const QImage img = shot(o.w);
    const QPoint origin = device(inWindow(u, o.w)).topLeft();
    auto at = [&](int x, int y) { return dark(img, origin.x() + x, origin.y() + y); };
    // Two device rows, over exactly the doubled columns.
    for (const int y : {30, 31}) {
        for (int x = 2 * first; x <= 2 * last + 1; ++x)
            QVERIFY2(at(x, y), qPrintable(QStringLiteral("column %1, row %2").arg(x).arg(y)));
        QVERIFY(!at(2 * first - 1, y));
        QVERIFY(!at(2 * last + 2, y));
    }
    for (const int x : {2 * first, 2 * last + 1}) {
        QVERIFY(!at(x, 29));
        QVERIFY(!at(x, 32));
    }
}

void TestHidpi::nothingIsClipped() {
    // Fonts are measured at the screen's density: each caption still fits
    // its control, and each control its parent.
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Dodaj");
    QStackedWidget* strony = o.strony();
    // The page of Strony that a widget lies on, if any.
    auto pageOf = [strony](QWidget* w) -> QWidget* {
        for (; w; w = w->parentWidget())
            if (w->parentWidget() == strony)
                return w;
        return nullptr;
    };
    const QList<QWidget*> all = o.w.findChildren<QWidget*>();
    QVERIFY(all.size() > 100);
    // The page container lays out the page it shows, so each page is
    // measured while it is shown.
    for (int page = 0; page < strony->count(); ++page) {
        strony->setCurrentIndex(page);
        for (QWidget* w : all) {
            const QString name = w->objectName();
            if (name.startsWith(QLatin1String("qt_")))
                continue; // the page container's own parts
            if (QWidget* p = pageOf(w); p && p != strony->currentWidget())
                continue;
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name));
            if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
                const QSize hint = label->sizeHint();
                QVERIFY2(
                    hint.width() <= w->width() && hint.height() <= w->height(),
                    qPrintable(name +
                               QStringLiteral(": %1x%2").arg(hint.width()).arg(hint.height())));
            } else if (auto* button = qobject_cast<SpeedButton*>(w)) {
                // Picture and caption stay inside the raised edge.
                const QSize content = button->sizeHint() - QSize(8, 8);
                QVERIFY2(content.width() <= w->width() - 2 && content.height() <= w->height() - 2,
                         qPrintable(name));
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // The form's texts show whole, with no scrolling.
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <=
                             textRoom(edit).width(),
                         qPrintable(name));
            }
        }
    }
}

void TestHidpi::buttonPictures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("PDodaj") << "PDodaj"
                            << "dodaj";
    QTest::newRow("POdejmij") << "POdejmij"
                              << "odejmij";
    QTest::newRow("PMnoz") << "PMnoz"
                           << "mnoz";
    QTest::newRow("PDziel") << "PDziel"
                            << "dziel";
    QTest::newRow("PSkracanie") << "PSkracanie"
                                << "skracanie";
    QTest::newRow("KopiujWynik") << "KopiujWynik"
                                 << "kopiuj_wynik";
    QTest::newRow("KopiujObliczenia") << "KopiujObliczenia"
                                      << "kopiuj_obliczenia";
    QTest::newRow("Nowe") << "Nowe"
                          << "nowe";
    QTest::newRow("Informacje") << "Informacje"
                                << "informacje";
    QTest::newRow("Pomoc") << "Pomoc"
                           << "pomoc";
}

void TestHidpi::buttonPictures() {
    QFETCH(QString, button);
    QFETCH(QString, picture);
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* b = o.w.findChild<SpeedButton*>(button);
    QVERIFY(b);
    const QImage plain = argb(QImage(QStringLiteral(":/obrazki/%1.png").arg(picture)));
    const QImage sharp = argb(QImage(QStringLiteral(":/obrazki/%1@2x.png").arg(picture)));
    QCOMPARE(argb(b->icon().pixmap(b->iconSize(), 1.0).toImage()), plain);
    QCOMPARE(sharp.size(), b->iconSize() * kRatio);
    // The blown-up 1x picture differs from the doubled drawing, so finding
    // the latter on the button tells them apart.
    QVERIFY(plain.scaled(sharp.size()) != sharp);
    QVERIFY2(find(shot(o.w), sharp, device(inWindow(b, o.w))), "the doubled drawing is not shown");
}

void TestHidpi::iconFrameIsTheDoubledDrawing() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Informacje");
    o.w.Czas()->stop();
    auto* frame = o.get<QLabel>("Image1");
    const QImage sharp = argb(QImage(QStringLiteral(":/obrazki/ramka@2x.png")));
    QCOMPARE(sharp.size(), QSize(64, 64));
    QVERIFY(argb(QImage(QStringLiteral(":/obrazki/ramka.png"))).scaled(sharp.size()) != sharp);
    const QImage img = shot(o.w);
    QVERIFY(drawnAt(img, sharp, device(inWindow(frame, o.w)).topLeft()));
}

FRAKCIK_TEST_MAIN(TestHidpi)
#include "tst_hidpi.moc"
