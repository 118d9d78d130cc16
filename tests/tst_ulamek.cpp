// SPDX-License-Identifier: GPL-3.0-or-later
// The fraction control: its hint, its drawing (checked by pixels) and its
// repaint on every write.

#include "TestMain.h"
#include "UlamekTestowy.h"

#include <QImage>
#include <QPainter>

namespace {

using Fixture = UlamekTestowy;

} // namespace

class TestUlamek : public QObject {
    Q_OBJECT
private slots:
    void newControl();
    void hint_data();
    void hint();
    void hintReplacesFormHint();
    void bar_data();
    void bar();
    void layoutOfTheFourCases();
    void textsAreClippedToTheirAreas();
    void everyWriteRepaints();
    void resizeRedrawsAtTheNewWidth();
};

void TestUlamek::newControl() {
    TUlamek u;
    QCOMPARE(u.size(), QSize(60, 32));
    QCOMPARE(u.Calosc(), 0);
    QCOMPARE(u.Licznik(), 0);
    QCOMPARE(u.Mianownik(), 0);
    QVERIFY(u.toolTip().isEmpty());
    QCOMPARE(u.accessibleName(), QStringLiteral("0")); // what it draws
    QVERIFY(!u.testAttribute(Qt::WA_OpaquePaintEvent));

    // A large "0" centred over the whole control, and no bar.
    Fixture f(60, 0, 0, 0);
    const QImage img = f.image();
    const QRect ink = inkIn(img, img.rect());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.center().x() - 30) <= 2, qPrintable(QString::number(ink.center().x())));
    QVERIFY(qAbs(ink.center().y() - 16) <= 3);
    QVERIFY2(ink.height() >= 16, "the whole part is drawn in the large size");
}

void TestUlamek::hint_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::addColumn<QString>("hint");
    QTest::newRow("mixed") << 6 << 8 << 16 << "6 8/16";
    QTest::newRow("fraction only") << 0 << 34 << 67 << "34/67";
    QTest::newRow("whole only, denominator ignored") << 2 << 0 << 5 << "2";
    QTest::newRow("zero") << 0 << 0 << 5 << "";
    QTest::newRow("zero denominator") << 0 << 3 << 0 << "3/0";
    QTest::newRow("negatives") << -2 << -1 << 2 << "-2 -1/2";
    QTest::newRow("extremes") << -2147483647 - 1 << 2147483647 << -1 << "-2147483648 2147483647/-1";
}

void TestUlamek::hint() {
    QFETCH(int, c);
    QFETCH(int, l);
    QFETCH(int, m);
    QFETCH(QString, hint);
    TUlamek u;
    u.SetCalosc(c);
    u.SetLicznik(l);
    u.SetMianownik(m);
    QCOMPARE(u.toolTip(), hint);
    QCOMPARE(u.accessibleName(), hint.isEmpty() ? QStringLiteral("0") : hint);
    QCOMPARE(u.property("Calosc").toInt(), c);
    QCOMPARE(u.property("Licznik").toInt(), l);
    QCOMPARE(u.property("Mianownik").toInt(), m);
}

void TestUlamek::hintReplacesFormHint() {
    TUlamek u;
    u.setToolTip(QStringLiteral("z formularza"));
    u.setProperty("Licznik", 3); // as a form loads a value
    QCOMPARE(u.toolTip(), QStringLiteral("3/0"));
    u.SetLicznik(0); // dropping the numerator drops the fraction from the hint
    QCOMPARE(u.toolTip(), QString());
}

void TestUlamek::bar_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("calosc");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("width 60 with a whole part") << 60 << 2 << 35 << 54;
    QTest::newRow("width 33 without") << 33 << 0 << 5 << 27;
    QTest::newRow("width 31 without") << 31 << 0 << 5 << 25;
    QTest::newRow("width 43 without") << 43 << 0 << 7 << 35;
}

void TestUlamek::bar() {
    QFETCH(int, width);
    QFETCH(int, calosc);
    QFETCH(int, first);
    QFETCH(int, last);
    Fixture f(width, calosc, 1, 1);
    const QImage img = f.image();
    for (int x = first; x <= last; ++x)
        QVERIFY2(dark(img, x, 15), qPrintable(QStringLiteral("column %1").arg(x)));
    QVERIFY(!dark(img, first - 1, 15));
    QVERIFY(!dark(img, last + 1, 15));
    // One pixel high: the rows beside it are clear at the bar's ends.
    for (const int x : {first, last}) {
        QVERIFY(!dark(img, x, 14));
        QVERIFY(!dark(img, x, 16));
    }
}

void TestUlamek::layoutOfTheFourCases() {
    // Whole part and fraction: the whole part in the left half, the small
    // digits in the right half above and below the bar.
    {
        Fixture f(60, 2, 3, 4);
        const QImage img = f.image();
        const QRect whole = inkIn(img, QRect(0, 0, 30, 32));
        const QRect top = inkIn(img, QRect(30, 0, 30, 15));
        const QRect bottom = inkIn(img, QRect(30, 16, 30, 16));
        QVERIFY(!whole.isEmpty() && !top.isEmpty() && !bottom.isEmpty());
        QVERIFY(qAbs(whole.center().x() - 15) <= 2);
        QVERIFY(qAbs(top.center().x() - 45) <= 2);
        QVERIFY(qAbs(bottom.center().x() - 45) <= 2);
        QVERIFY2(whole.height() > top.height() + 4, "the whole part is larger");
    }
    // Whole part alone (the denominator is not drawn): centred over all.
    {
        Fixture f(60, 5, 0, 7);
        const QImage img = f.image();
        const QRect ink = inkIn(img, img.rect());
        QVERIFY(qAbs(ink.center().x() - 30) <= 2);
        QVERIFY(!dark(img, 45, 15));
    }
    // Fraction alone: across the full width.
    {
        Fixture f(60, 0, 3, 4);
        const QImage img = f.image();
        const QRect top = inkIn(img, QRect(0, 0, 60, 15));
        const QRect bottom = inkIn(img, QRect(0, 16, 60, 16));
        QVERIFY(qAbs(top.center().x() - 30) <= 2);
        QVERIFY(qAbs(bottom.center().x() - 30) <= 2);
        QVERIFY(dark(img, 10, 15) && dark(img, 49, 15));
    }
    // Negative numbers carry their signs: "-2" is wider than "2".
    {
        Fixture neg(60, -2, -1, 2);
        Fixture pos(60, 2, 1, 2);
        const QRect negWhole = inkIn(neg.image(), QRect(0, 0, 30, 32));
        const QRect posWhole = inkIn(pos.image(), QRect(0, 0, 30, 32));
        QVERIFY(negWhole.width() > posWhole.width());
        const QRect negTop = inkIn(neg.image(), QRect(30, 0, 30, 15));
        const QRect posTop = inkIn(pos.image(), QRect(30, 0, 30, 15));
        QVERIFY(negTop.width() > posTop.width());
    }
}

void TestUlamek::textsAreClippedToTheirAreas() {
    // A whole part far wider than the left half stays left of column 30 (it
    // is drawn smaller): the right half below the bar holds only the centred
    // denominator "1".
    {
        Fixture f(60, -2147483647 - 1, 1, 1);
        const QImage img = f.image();
        QVERIFY(!inkIn(img, QRect(0, 0, 30, 32)).isEmpty());
        QVERIFY(inkIn(img, QRect(30, 17, 8, 15)).isEmpty());
    }
    // A numerator far wider than the right half stays out of the left half
    // above the bar, where only the whole part's small "1" stands.
    {
        Fixture f(60, 1, 2147483647, 1);
        const QImage img = f.image();
        QVERIFY(!inkIn(img, QRect(30, 0, 30, 15)).isEmpty());
        QVERIFY(inkIn(img, QRect(26, 0, 4, 15)).isEmpty());
    }
}

namespace {
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

void TestUlamek::everyWriteRepaints() {
    Fixture f(60, 1, 2, 3);
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
    PaintCounter counter;
    f.u->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    f.u->SetLicznik(2); // the value it already holds
    QTRY_VERIFY(counter.paints > 0);
    counter.paints = 0;
    f.u->SetCalosc(1);
    QTRY_VERIFY(counter.paints > 0);
    counter.paints = 0;
    f.u->SetMianownik(3);
    QTRY_VERIFY(counter.paints > 0);
}

void TestUlamek::resizeRedrawsAtTheNewWidth() {
    Fixture f(60, 0, 1, 1);
    f.u->resize(31, 32);
    const QImage img = f.image();
    QCOMPARE(img.width(), 31);
    QVERIFY(dark(img, 5, 15) && dark(img, 25, 15));
    QVERIFY(!dark(img, 26, 15));
}

FRAKCIK_TEST_MAIN(TestUlamek)
#include "tst_ulamek.moc"
