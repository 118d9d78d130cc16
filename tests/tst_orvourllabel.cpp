// SPDX-License-Identifier: GPL-3.0-or-later
// The link label: its starting values and form properties, the colour of its
// text in the three modes under real enter, leave and click events, and what
// a click hands to the shell.

#include "OrvoURLLabel.h"
#include "TestMain.h"
#include "platform/Komunikaty.h"
#include "platform/Powloka.h"
#include "rachunek/Wyjatki.h"

#include <QCursor>
#include <QImage>

namespace {

using Mode = TOrvoURLLabel::THighlightingModes;

// Distinct colours, so that every step tells which one was applied.
const QColor kStart(0, 128, 0);
const QColor kOver(0, 0, 255);
const QColor kOut(128, 0, 128);
const QColor kAfter(255, 0, 0);

// Stands in for the desktop's opener and the message box while it lives, and
// writes down in one log what reached them and in which order.
struct Witness {
    QStringList log;
    QList<QUrl> opened;
    QList<platform::MessageBoxRequest> boxes;
    platform::ShellOpenHook previousShell;
    platform::MessageBoxHook previousBox;

    Witness() {
        previousShell = platform::setShellOpenHook([this](const QUrl& url) {
            opened << url;
            log << QStringLiteral("shell");
            return true;
        });
        previousBox = platform::setMessageBoxHook(
            [this](const platform::MessageBoxRequest& request) { boxes << request; });
    }
    ~Witness() {
        platform::setShellOpenHook(std::move(previousShell));
        platform::setMessageBoxHook(std::move(previousBox));
    }
};

// A link on a shown white window whose text starts green, as a form that
// gives its labels a font colour. The pointer starts outside the window.
struct Fixture {
    Witness witness;
    QWidget window;
    TOrvoURLLabel* link;

    explicit Fixture(Mode mode) {
        window.resize(240, 80);
        window.move(100, 100);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, kStart);
        window.setPalette(p);

        link = new TOrvoURLLabel(&window);
        QFont font = link->font();
        font.setPixelSize(24);
        font.setBold(true);
        link->setFont(font);
        link->setText(QStringLiteral("Napisz do mnie !"));
        link->move(20, 20);
        link->adjustSize();
        link->setOverColor(kOver);
        link->setOutColor(kOut);
        link->setURL(QStringLiteral("mailto:uczen@example.org"));
        link->setHighlight(mode);

        QCursor::setPos(5, 5);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the test window was never shown");
    }
    ~Fixture() { QCursor::setPos(5, 5); }

    void enter() {
        QTest::mouseMove(link, link->rect().center());
        if (!link->underMouse())
            qFatal("the pointer did not come over the link");
    }
    void leave() {
        QTest::mouseMove(&window, QPoint(window.width() - 5, window.height() - 5));
        if (link->underMouse())
            qFatal("the pointer did not leave the link");
    }
    void click() { QTest::mouseClick(link, Qt::LeftButton); }

    // The colour the text is drawn in: the text's strongest pixel, the one
    // farthest from the white behind it (the edges are blended with white).
    QColor shown() const {
        const QImage img = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QColor strongest(Qt::white);
        int best = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                const int d = (255 - c.red()) + (255 - c.green()) + (255 - c.blue());
                if (d > best) {
                    best = d;
                    strongest = c;
                }
            }
        return strongest;
    }
};

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
           qAbs(a.blue() - b.blue()) <= 8;
}

QByteArray describe(const QColor& c) {
    return QStringLiteral("drawn in (%1, %2, %3)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .toUtf8();
}

#define COMPARE_SHOWN(f, expected)                                                                 \
    do {                                                                                           \
        const QColor drawn = (f).shown();                                                          \
        QVERIFY2(near(drawn, expected), describe(drawn).constData());                              \
        QCOMPARE((f).link->palette().color(QPalette::WindowText), expected);                       \
    } while (false)

} // namespace

class TestOrvoURLLabel : public QObject {
    Q_OBJECT
private slots:
    void newLabel();
    void formSetsPropertiesByName();
    void modes_data();
    void modes();
    void writingAColourOnlyStoresIt();
    void emptyUrlStillAsksTheShell();
    void onClickRunsBeforeTheShell();
    void throwingOnClickEndsTheClick();
    void gestures_data();
    void gestures();
};

void TestOrvoURLLabel::newLabel() {
    QWidget parent;
    QPalette p = parent.palette();
    p.setColor(QPalette::WindowText, kStart);
    parent.setPalette(p);
    TOrvoURLLabel link(&parent);

    QCOMPARE(link.Aftercolor(), QColor(255, 0, 0));
    QCOMPARE(link.OverColor(), QColor(128, 0, 128));
    QCOMPARE(link.Highlight(), TOrvoURLLabel::hmOverOut);
    const QUrl url(link.URL());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QVERIFY2(!url.path().isEmpty(), qPrintable(link.URL()));
    QVERIFY(link.OnClick == nullptr);

    // OutColor is the system's window-text colour, not the parent's green.
    QCOMPARE(link.OutColor(), QApplication::palette(&link).color(QPalette::WindowText));
    QVERIFY(link.OutColor() != kStart);

    // The text keeps the colour it inherits, and the cursor is the parent's.
    QVERIFY(!link.testAttribute(Qt::WA_SetPalette));
    QCOMPARE(link.palette().color(QPalette::WindowText), kStart);
    QVERIFY(!link.testAttribute(Qt::WA_SetCursor));
}

// The window's form sets the link's own properties by name, the way uic
// writes them for a form that marks them stdset="0". A misspelt name would
// only make a dynamic property that nobody reads.
void TestOrvoURLLabel::formSetsPropertiesByName() {
    TOrvoURLLabel link;
    QVERIFY(link.setProperty("Highlight", QVariant::fromValue(TOrvoURLLabel::hmAfter)));
    QVERIFY(link.setProperty("Aftercolor", QVariant(QColor(1, 2, 3))));
    QVERIFY(link.setProperty("OutColor", QVariant(QColor(4, 5, 6))));
    QVERIFY(link.setProperty("OverColor", QVariant(QColor(0, 0, 255))));
    QVERIFY(link.setProperty("URL", QVariant(QStringLiteral("https://example.org/frakcik"))));
    QVERIFY(link.dynamicPropertyNames().isEmpty());

    QCOMPARE(link.Highlight(), TOrvoURLLabel::hmAfter);
    QCOMPARE(link.Aftercolor(), QColor(1, 2, 3));
    QCOMPARE(link.OutColor(), QColor(4, 5, 6));
    QCOMPARE(link.OverColor(), QColor(0, 0, 255));
    QCOMPARE(link.URL(), QStringLiteral("https://example.org/frakcik"));

    // Qt Designer stores the mode as its name.
    QVERIFY(link.setProperty("Highlight", QStringLiteral("hmNone")));
    QCOMPARE(link.Highlight(), TOrvoURLLabel::hmNone);
}

void TestOrvoURLLabel::modes_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QColor>("afterEnter");
    QTest::addColumn<QColor>("afterClick");
    QTest::addColumn<QColor>("afterLeave");
    QTest::addColumn<QColor>("afterEnterAgain");

    QTest::newRow("hmOverOut") << TOrvoURLLabel::hmOverOut << kOver << kOver << kOut << kOver;
    QTest::newRow("hmAfter") << TOrvoURLLabel::hmAfter << kStart << kAfter << kAfter << kAfter;
    QTest::newRow("hmNone") << TOrvoURLLabel::hmNone << kStart << kStart << kStart << kStart;
}

// The pointer comes over the link, clicks it, leaves and comes back; in every
// mode the click hands the URL to the shell exactly once.
void TestOrvoURLLabel::modes() {
    QFETCH(Mode, mode);
    QFETCH(QColor, afterEnter);
    QFETCH(QColor, afterClick);
    QFETCH(QColor, afterLeave);
    QFETCH(QColor, afterEnterAgain);

    Fixture f(mode);
    COMPARE_SHOWN(f, kStart);
    f.enter();
    COMPARE_SHOWN(f, afterEnter);
    QVERIFY(f.witness.opened.isEmpty());

    f.click();
    COMPARE_SHOWN(f, afterClick);
    QCOMPARE(f.witness.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:uczen@example.org"))});

    f.leave();
    COMPARE_SHOWN(f, afterLeave);
    f.enter();
    COMPARE_SHOWN(f, afterEnterAgain);
    QCOMPARE(f.witness.opened.size(), 1);
    QVERIFY(f.witness.boxes.isEmpty());
}

void TestOrvoURLLabel::writingAColourOnlyStoresIt() {
    Fixture f(TOrvoURLLabel::hmOverOut);
    const QColor grey(96, 96, 96);
    const QColor orange(255, 128, 0);

    f.link->setOutColor(grey);
    COMPARE_SHOWN(f, kStart);
    f.enter();
    COMPARE_SHOWN(f, kOver);
    f.link->setOverColor(orange);
    COMPARE_SHOWN(f, kOver);
    f.leave();
    COMPARE_SHOWN(f, grey);
    f.enter();
    COMPARE_SHOWN(f, orange);

    // The mode too is read afresh at each event.
    f.link->setHighlight(TOrvoURLLabel::hmNone);
    f.leave();
    COMPARE_SHOWN(f, orange);
}

void TestOrvoURLLabel::emptyUrlStillAsksTheShell() {
    Fixture f(TOrvoURLLabel::hmAfter);
    f.link->setURL(QString());
    f.enter();
    f.click();
    QCOMPARE(f.witness.opened.size(), 1);
    QVERIFY(f.witness.opened.front().isEmpty());
    QVERIFY(f.witness.boxes.isEmpty());
    COMPARE_SHOWN(f, kAfter);
}

void TestOrvoURLLabel::onClickRunsBeforeTheShell() {
    Fixture f(TOrvoURLLabel::hmAfter);
    QColor colourDuringOnClick;
    f.link->OnClick = [&] {
        f.witness.log << QStringLiteral("OnClick");
        colourDuringOnClick = f.link->palette().color(QPalette::WindowText);
    };
    f.enter();
    f.click();
    QCOMPARE(f.witness.log, (QStringList{QStringLiteral("OnClick"), QStringLiteral("shell")}));
    QCOMPARE(colourDuringOnClick, kStart);
    COMPARE_SHOWN(f, kAfter);
}

// The exception ends the click at the handler: the link is not opened, the
// colour stays, and the standard error box tells the message.
void TestOrvoURLLabel::throwingOnClickEndsTheClick() {
    Fixture f(TOrvoURLLabel::hmAfter);
    f.link->OnClick = [] { throw rachunek::Error(QStringLiteral("Boom")); };
    f.enter();
    f.click();
    QVERIFY(f.witness.opened.isEmpty());
    COMPARE_SHOWN(f, kStart);
    QCOMPARE(f.witness.boxes.size(), 1);
    QCOMPARE(f.witness.boxes.front().text, QStringLiteral("Boom."));
    QCOMPARE(f.witness.boxes.front().caption, QStringLiteral("Frakcik"));

    // The next click, with the handler gone, opens the link as usual.
    f.link->OnClick = nullptr;
    f.click();
    QCOMPARE(f.witness.opened.size(), 1);
    COMPARE_SHOWN(f, kAfter);
}

enum Gesture { LeftClick, ReleasedOutside, RightClick, ReleaseWithoutPress, DoubleClick };

void TestOrvoURLLabel::gestures_data() {
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << int(LeftClick) << 1;
    QTest::newRow("pressed inside, released outside") << int(ReleasedOutside) << 0;
    QTest::newRow("right click") << int(RightClick) << 0;
    QTest::newRow("release without a press") << int(ReleaseWithoutPress) << 0;
    QTest::newRow("double click opens once") << int(DoubleClick) << 1;
}

// Only the left button pressed and released over the link is a click.
void TestOrvoURLLabel::gestures() {
    QFETCH(int, gesture);
    QFETCH(int, clicks);

    Fixture f(TOrvoURLLabel::hmAfter);
    int onClicks = 0;
    f.link->OnClick = [&] { ++onClicks; };
    f.enter();
    TOrvoURLLabel* l = f.link;
    const QPoint inside = l->rect().center();
    switch (gesture) {
    case LeftClick:
        QTest::mouseClick(l, Qt::LeftButton, {}, inside);
        break;
    case ReleasedOutside:
        QTest::mousePress(l, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() + 10, inside.y()));
        break;
    case RightClick:
        QTest::mousePress(l, Qt::RightButton, {}, inside);
        QTest::mouseRelease(l, Qt::RightButton, {}, inside);
        break;
    case ReleaseWithoutPress:
        QTest::mouseRelease(l, Qt::LeftButton, {}, inside);
        break;
    case DoubleClick:
        // What the platform delivers for a double click: the second press
        // comes again as a press, followed by the double-click event.
        QTest::mousePress(l, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(l, Qt::LeftButton, {}, inside);
        QTest::mousePress(l, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(l, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(l, Qt::LeftButton, {}, inside);
        break;
    }
    QCOMPARE(onClicks, clicks);
    QCOMPARE(f.witness.opened.size(), clicks);
    COMPARE_SHOWN(f, clicks ? kAfter : kStart);
}

FRAKCIK_TEST_MAIN(TestOrvoURLLabel)
#include "tst_orvourllabel.moc"
