// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, its error box and the practice window as a Wayland
// client, run by tests/weston.sh under a private weston: the platform is
// Wayland, and a maximised or full-screen state leaves the program running at
// its size.
// Qt's Wayland plug-in ends the program on a protocol error, so surviving is
// itself the check that the connection stayed up.

#include "Cwiczenia.h"
#include "Glowny.h"
#include "TestMain.h"
#include "platform/Komunikaty.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

const QSize kWindow(489, 168);

// The largest size a widget was given while it was watched.
class LargestSize : public QObject {
public:
    explicit LargestSize(QWidget& w) : m_w(w) { w.installEventFilter(this); }
    ~LargestSize() override { m_w.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            largest = largest.expandedTo(m_w.size());
        return false;
    }
    QSize largest;

private:
    QWidget& m_w;
};

// Generous: a loaded machine with two cores runs the whole suite at once.
constexpr int kTimeout = 20000;

// The update requests that Qt delivers to a surface. On Wayland one asked
// for after a commit comes only with the compositor's frame callback for it.
class UpdateRequests : public QObject {
public:
    explicit UpdateRequests(QWindow& w) : m_w(w) { w.installEventFilter(this); }
    ~UpdateRequests() override { m_w.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
    int count = 0;

private:
    QWindow& m_w;
};

// Draws the window and waits for the compositor to have shown the frame, the
// commit that it checks against the state; a protocol error would end the
// program first. Twice: the first callback may be that of an earlier frame,
// the second is asked for only after the first frame went out.
bool framesShown(QWidget& w) {
    QWindow* surface = w.windowHandle();
    if (!surface)
        return false;
    UpdateRequests seen(*surface);
    for (int i = 0; i < 2; ++i) {
        w.repaint();
        const int before = seen.count;
        surface->requestUpdate();
        if (!QTest::qWaitFor([&] { return seen.count > before; }, kTimeout))
            return false;
    }
    return true;
}

// Asks for a state and waits until the compositor has given it (the widget
// took the compositor's larger size) and the window is back to normal.
// Returns the size the compositor gave, or an empty size when none came.
QSize throughState(QWidget& w, void (QWidget::*show)()) {
    LargestSize seen(w);
    (w.*show)();
    const bool back = QTest::qWaitFor(
        [&] {
            return seen.largest.width() > w.minimumWidth() &&
                   w.windowState() == Qt::WindowNoState && w.size() == w.minimumSize();
        },
        kTimeout);
    if (!back)
        qWarning("largest size seen %dx%d; now %dx%d, state %d", seen.largest.width(),
                 seen.largest.height(), w.width(), w.height(), int(w.windowState()));
    if (back && !framesShown(w)) {
        qWarning("the compositor showed no frame of the window");
        return QSize();
    }
    return back ? seen.largest : QSize();
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void runsOnWayland();
    void windowKeepsItsSize_data();
    void windowKeepsItsSize();
    void errorBoxKeepsItsSize();
    void practiceWindowTakesTheState_data();
    void practiceWindowTakesTheState();
};

void TestWayland::runsOnWayland() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // The compositor places the window; the program asks for no place of
    // its own (elsewhere it centres the window on the screen).
    TGlowna w;
    QCOMPARE(w.pos(), QPoint(0, 0));
}

void TestWayland::windowKeepsItsSize_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("showMaximized") << false;
    QTest::newRow("showFullScreen") << true;
}

void TestWayland::windowKeepsItsSize() {
    QFETCH(bool, fullScreen);
    TGlowna w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kTimeout));
    QCOMPARE(w.size(), kWindow);
    const auto state = fullScreen ? &QWidget::showFullScreen : &QWidget::showMaximized;
    const QSize given = throughState(w, state);
    QVERIFY2(!given.isEmpty(), "the compositor's state never came, or the window did not return");
    qInfo("the compositor gave %dx%d", given.width(), given.height());
    QCOMPARE(w.size(), kWindow);
    QCOMPARE(w.windowState(), Qt::WindowNoState);
    // Asked twice, the same again: nothing is left over from the first time.
    QVERIFY(!throughState(w, state).isEmpty());
    QCOMPARE(w.size(), kWindow);
}

void TestWayland::errorBoxKeepsItsSize() {
    TGlowna w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kTimeout));
    QSize before, given, after;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QTest::qWaitForWindowExposed(box, kTimeout)) {
            before = box->size();
            given = throughState(*box, &QWidget::showMaximized);
            after = box->size();
        }
        box->accept();
    });
    platform::showError(&w, QStringLiteral("Wpisz liczbę różną od zera !"), QStringLiteral("Błąd"));
    QVERIFY2(!before.isEmpty(), "no box was shown");
    QVERIFY2(!given.isEmpty(), "the compositor's state never came, or the box did not return");
    QCOMPARE(after, before);
}

void TestWayland::practiceWindowTakesTheState_data() {
    windowKeepsItsSize_data();
}

// Opened by F2, as the pupil opens it; a second toplevel, whose parent is the
// main window. Unlike the main window it grows: maximised or full screen it
// takes the compositor's size, drawn at a larger scale, and back in the
// normal state it has its own size again, also when it was drawn while the
// compositor's full-screen state was on its way (Qt then remembers its size
// without the frame).
void TestWayland::practiceWindowTakesTheState() {
    QFETCH(bool, fullScreen);
    TGlowna w;
    dolaczCwiczenia(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kTimeout));
    // Weston's headless output has no seat, so no window is ever active
    // there, and the window's F2 needs its window active.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F2);
    auto* o = w.findChild<TCwiczenia*>();
    QVERIFY2(o, "F2 opened no practice window");
    QVERIFY(QTest::qWaitForWindowExposed(o, kTimeout));
    const QSize own = o->size();
    const double scale = o->skala();
    QVERIFY(own.width() >= 500 && own.height() >= 340);
    const auto state = fullScreen ? &QWidget::showFullScreen : &QWidget::showMaximized;
    const Qt::WindowState wanted = fullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
    for (int i = 0; i < 2; ++i) {
        // As on a slow machine: the request sent, the program busy for a
        // while, in which Qt's reading thread takes the compositor's answer
        // and queues its dispatch; a paint queued after that falls between
        // the configure's dispatch and its application, which Qt queues
        // too. That paint must not cost the window its own size afterwards.
        // (Should the answer come later, the paint falls before it.)
        (o->*state)();
        QCoreApplication::processEvents();
        QTest::qSleep(100);
        QMetaObject::invokeMethod(
            o, [o] { o->repaint(); }, Qt::QueuedConnection);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return o->windowState() == wanted && o->width() > own.width() &&
                                o->skala() > scale;
                     },
                     kTimeout),
                 qPrintable(QStringLiteral("%1x%2, state %3")
                                .arg(o->width())
                                .arg(o->height())
                                .arg(int(o->windowState()))));
        if (i == 0)
            qInfo("the compositor gave %dx%d", o->width(), o->height());
        QVERIFY2(framesShown(*o), "the compositor showed no frame of the window");
        o->showNormal();
        QVERIFY(QTest::qWaitFor([&] { return o->windowState() == Qt::WindowNoState; }, kTimeout));
        QTRY_COMPARE_WITH_TIMEOUT(o->size(), own, kTimeout);
    }
    // The main window's own size is untouched, and closing it closes this
    // one, down to its surface.
    QCOMPARE(w.size(), kWindow);
    w.close();
    QVERIFY(QTest::qWaitFor([&] { return !o->isVisible() && !o->windowHandle()->isVisible(); },
                            kTimeout));
}

FRAKCIK_TEST_MAIN(TestWayland)
#include "tst_wayland.moc"
