// SPDX-License-Identifier: GPL-3.0-or-later
// The information page: its controls, the small fraction's timer, the two
// links and the help button.

#include "KonfiguracjaBudowy.h"
#include "OknoTestowe.h"
#include "OrvoURLLabel.h"
#include "Otwieracz.h"
#include "TestMain.h"
#include "platform/Kontrast.h"
#include "platform/Powloka.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <cstdio>

namespace {

// The small fraction of the first five ticks after the program's start, one
// a line: run as a child process by everyStartDrawsAfresh(), so that each
// start is a start of its own.
int ticks(int argc, char** argv) {
    platform::Aplikacja app(argc, argv);
    TGlowna w;
    for (int i = 0; i < 5; ++i) {
        w.CzasTimer();
        std::printf("%s\n", qPrintable(triple(w.findChild<TUlamek*>(QStringLiteral("Ulamek")))));
    }
    return 0;
}

} // namespace

class TestInformacje : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void frameAndFraction();
    void informacjeStartsTheTimerOnce();
    void pageButtonsStopTheTimer();
    void czasTimerDrawsFractions();
    void everyStartDrawsAfresh();
    void hintFollowsTheFraction();
    void links();
    void linksReadableOnADarkPalette_data();
    void linksReadableOnADarkPalette();
    void pomoc_data();
    void pomoc();
};

void TestInformacje::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("InfoPanel") << "InfoPanel" << QRect(0, 0, 465, 49) << "" << 11 << false;
    QTest::newRow("Image1") << "Image1" << QRect(24, 9, 32, 32) << "" << 11 << false;
    QTest::newRow("Ulamek") << "Ulamek" << QRect(25, 8, 31, 32) << "" << 0 << false;
    QTest::newRow("nazwa") << "nazwa" << QRect(96, 8, 85, 16) << "Frakcik" << 13 << true;
    QTest::newRow("wersja") << "wersja" << QRect(232, 10, 57, 13)
                            << QStringLiteral("Wersja " FRAKCIK_WERSJA) << 11 << false;
    QTest::newRow("autor") << "autor" << QRect(96, 28, 191, 13) << QString::fromUtf8(FRAKCIK_AUTOR)
                           << 11 << false;
    QTest::newRow("mail") << "mail" << QRect(348, 8, 78, 13) << "Napisz do mnie !" << 11 << false;
    QTest::newRow("www") << "www" << QRect(336, 28, 104, 13) << "Odwiedź moją stronę !" << 11
                         << false;
}

void TestInformacje::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    OknoTestowe o;
    QWidget* w = o.w.findChild<QWidget*>(name);
    QVERIFY(w);
    auto* label = qobject_cast<QLabel*>(w);
    if (label && name != u"Image1") {
        // Labels keep their place and size themselves to their captions.
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    if (label)
        QCOMPARE(label->text(), text);
    if (fontPixels) {
        QCOMPARE(QFontInfo(w->font()).pixelSize(), fontPixels);
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->font().bold(), bold);
    }
}

void TestInformacje::frameAndFraction() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Informacje");
    auto* u = o.get<TUlamek>("Ulamek");
    QCOMPARE(triple(u), QStringLiteral("0 34/67"));
    // The frame's corners, seen through the fraction, which paints no
    // background of its own.
    const QImage panel = o.get("InfoPanel")->grab().toImage();
    QCOMPARE(QColor(panel.pixel(24, 9)), QColor(128, 128, 128));
    QCOMPARE(QColor(panel.pixel(55, 9)), QColor(0, 0, 0));
    QCOMPARE(QColor(panel.pixel(24, 40)), QColor(0, 0, 0));
    QCOMPARE(QColor(panel.pixel(55, 40)), QColor(128, 128, 128));
    // The fraction bar of a 31-pixel control at 25, 8: row 8 + 15, columns
    // 25 + 5 to 25 + 25.
    QCOMPARE(QColor(panel.pixel(30, 23)), QColor(0, 0, 0));
    QCOMPARE(QColor(panel.pixel(50, 23)), QColor(0, 0, 0));
    QVERIFY(QColor(panel.pixel(51, 23)) != QColor(0, 0, 0));
}

void TestInformacje::informacjeStartsTheTimerOnce() {
    OknoTestowe o;
    QVERIFY(o.ready());
    QTimer* czas = o.w.Czas();
    o.click("Informacje");
    QCOMPARE(o.strony()->currentIndex(), 5);
    QVERIFY(czas->isActive());
    QCOMPARE(czas->interval(), 1000);
    const int id = czas->timerId();
    o.click("Informacje"); // running: its period goes on
    QCOMPARE(czas->timerId(), id);
    o.click("Nowe");
    o.click("KopiujWynik");
    o.click("Pomoc");
    QCOMPARE(czas->timerId(), id);
    QCOMPARE(o.strony()->currentIndex(), 5);
}

void TestInformacje::pageButtonsStopTheTimer() {
    OknoTestowe o;
    QVERIFY(o.ready());
    for (const char* button : {"PDodaj", "POdejmij", "PMnoz", "PDziel", "PSkracanie"}) {
        o.click("Informacje");
        QVERIFY(o.w.Czas()->isActive());
        o.click(button);
        QVERIFY2(!o.w.Czas()->isActive(), button);
    }
    // The fraction keeps its last value while the timer is off.
    o.click("Informacje");
    o.w.CzasTimer();
    const QString last = triple(o.get<TUlamek>("Ulamek"));
    o.click("PDodaj");
    o.click("Informacje");
    QCOMPARE(triple(o.get<TUlamek>("Ulamek")), last);
}

void TestInformacje::czasTimerDrawsFractions() {
    OknoTestowe o;
    auto* u = o.get<TUlamek>("Ulamek");
    int low = 1000, high = 0;
    bool unreduced = false, improper = false;
    for (int i = 0; i < 20000; ++i) {
        o.w.CzasTimer();
        QCOMPARE(u->Calosc(), 0);
        low = std::min({low, u->Licznik(), u->Mianownik()});
        high = std::max({high, u->Licznik(), u->Mianownik()});
        unreduced |= u->Licznik() % 2 == 0 && u->Mianownik() % 2 == 0;
        improper |= u->Licznik() > u->Mianownik();
    }
    QCOMPARE(low, 1);
    QCOMPARE(high, 98);
    QVERIFY(unreduced && improper); // shown as drawn, never reduced
    QCOMPARE(u->toolTip(), QStringLiteral("%1/%2").arg(u->Licznik()).arg(u->Mianownik()));
    QCOMPARE(o.w.Czas()->interval(), 1000);
}

void TestInformacje::everyStartDrawsAfresh() {
    // One draw alone is the same in two starts once in about 9,600; five in
    // a row are never the same unless the draws start from the same seed.
    QStringList starts;
    for (int i = 0; i < 2; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ticks")});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        starts << QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(starts.back().count(u'\n'), 5);
    }
    QVERIFY2(starts[0] != starts[1], qPrintable(starts[0]));
}

// The pointer resting on the ticking fraction: the hint on the screen
// follows the value drawn (Qt leaves a hint it shows as it was), and only
// while it shows.
void TestInformacje::hintFollowsTheFraction() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Informacje");
    auto* u = o.get<TUlamek>("Ulamek");
    const QPoint at = u->mapToGlobal(QPoint(15, 16));
    QHelpEvent rest(QEvent::ToolTip, QPoint(15, 16), at); // Qt's, after the hint pause
    QApplication::sendEvent(u, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("34/67"));
    // What the pupil reads: Qt's hint window.
    const auto shown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return qobject_cast<QLabel*>(w);
        return static_cast<QLabel*>(nullptr);
    };
    QVERIFY(shown());
    const QPoint where = shown()->pos();
    for (int tick = 0; tick < 5; ++tick) {
        o.w.CzasTimer();
        QVERIFY(QToolTip::isVisible());
        QVERIFY(shown());
        QCOMPARE(shown()->text(), u->toolTip());
        QCOMPARE(shown()->pos(), where);
    }
    // Another control's hint is left alone...
    QToolTip::showText(at, QStringLiteral("Frakcik"), o.get("nazwa"));
    o.w.CzasTimer();
    QCOMPARE(QToolTip::text(), QStringLiteral("Frakcik"));
    // ...and a hint no longer shown is not shown again.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    o.w.CzasTimer();
    QVERIFY(!QToolTip::isVisible());
}

void TestInformacje::links() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Informacje");
    Opener opener;
    auto* mail = o.get<TOrvoURLLabel>("mail");
    auto* www = o.get<TOrvoURLLabel>("www");
    for (TOrvoURLLabel* link : {mail, www}) {
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QCOMPARE(link->Highlight(), TOrvoURLLabel::hmOverOut);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(link, &enter);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 128));
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QCOMPARE(opener.opened, (QList<QUrl>{QUrl(QString::fromUtf8(FRAKCIK_MAIL)),
                                         QUrl(QString::fromUtf8(FRAKCIK_WWW))}));
    QVERIFY(opener.opened[0].scheme() == u"mailto");
    QVERIFY(o.boxes.isEmpty());

    // A desktop with nothing for mail or the web: each link says which.
    opener.opens = false;
    for (TOrvoURLLabel* link : {mail, www})
        QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(o.boxes, (QStringList{QStringLiteral("Błąd: Nie można otworzyć odnośnika %1 !")
                                       .arg(QString::fromUtf8(FRAKCIK_MAIL)),
                                   QStringLiteral("Błąd: Nie można otworzyć odnośnika %1 !")
                                       .arg(QString::fromUtf8(FRAKCIK_WWW))}));
}

void TestInformacje::linksReadableOnADarkPalette_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("visited");
    // Qt's own link colours on Adwaita's dark grey, and a desktop whose
    // link colours are already light enough, which stay as they are.
    QTest::newRow("Qt's links") << QColor(0x32, 0x32, 0x32) << QColor(0, 0, 255)
                                << QColor(255, 0, 255);
    QTest::newRow("black, dark links")
        << QColor(0, 0, 0) << QColor(0x1a, 0x5f, 0xb4) << QColor(0x61, 0x35, 0x83);
    QTest::newRow("light links") << QColor(0x24, 0x24, 0x24) << QColor(0x99, 0xc1, 0xf1)
                                 << QColor(0xdc, 0x8a, 0xdd);
}

void TestInformacje::linksReadableOnADarkPalette() {
    QFETCH(QColor, window);
    QFETCH(QColor, link);
    QFETCH(QColor, visited);
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Link, link);
    dark.setColor(QPalette::LinkVisited, visited);
    QApplication::setPalette(dark);
    {
        OknoTestowe o;
        QVERIFY(o.ready());
        o.click("Informacje");
        auto* panel = o.get("InfoPanel");
        QCOMPARE(panel->palette().color(panel->backgroundRole()), window);
        for (auto* l : {o.get<TOrvoURLLabel>("mail"), o.get<TOrvoURLLabel>("www")}) {
            const QColor out = l->OutColor(), over = l->OverColor();
            QVERIFY2(platform::contrast(out, window) >= 4.5, qPrintable(out.name()));
            QVERIFY2(platform::contrast(over, window) >= 4.5, qPrintable(over.name()));
            // Derived from the desktop's colours: the same where they read.
            if (platform::contrast(visited, window) >= 4.5)
                QCOMPARE(out, visited);
            if (platform::contrast(link, window) >= 4.5)
                QCOMPARE(over, link);
            QVERIFY(out != over);
            // Drawn so from the start, and under the pointer: the pixel that
            // stands out most from the window, the core of a stroke, is in
            // the link's colour.
            const auto strongest = [&] {
                const QImage img = l->grab().toImage();
                QColor best = window;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (platform::contrast(img.pixelColor(x, y), window) >
                            platform::contrast(best, window))
                            best = img.pixelColor(x, y);
                return best;
            };
            QCOMPARE(strongest(), out);
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(l, &enter);
            QCOMPARE(strongest(), over);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(l, &leave);
            QCOMPARE(l->palette().color(QPalette::WindowText), out);
        }
    }
    QApplication::setPalette(before);
}

void TestInformacje::pomoc_data() {
    QTest::addColumn<QString>("beside"); // what lies beside the program
    QTest::newRow("the help file") << "file";
    QTest::newRow("nothing") << "";
    QTest::newRow("a folder named Info.txt") << "folder";
    QTest::newRow("a folder with # in its name") << "file#";
    QTest::newRow("the help file, which the desktop cannot open") << "file, refused";
}

void TestInformacje::pomoc() {
    QFETCH(QString, beside);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QString folder = tmp.path();
    if (beside.endsWith(u'#')) {
        folder = tmp.filePath(QStringLiteral("klasa #5"));
        QVERIFY(QDir().mkpath(folder));
    }
    const QString help = QDir(folder).filePath(QStringLiteral("Info.txt"));
    if (beside.startsWith(QStringLiteral("file"))) {
        QFile f(help);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (beside == u"folder") {
        QVERIFY(QDir().mkpath(help));
    }
    ProgramFolder programFolder(folder);
    Opener opener;
    opener.opens = !beside.endsWith(u"refused");
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("PMnoz");
    o.click("Mnoz");
    o.click("Pomoc");
    if (beside.startsWith(QStringLiteral("file"))) {
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(help)});
        QCOMPARE(opener.opened[0].toLocalFile(), help);
        if (opener.opens)
            QVERIFY(o.boxes.isEmpty());
        else
            QCOMPARE(o.boxes, QStringList{QStringLiteral("Błąd: Nie można otworzyć pliku %1 !")
                                              .arg(QDir::toNativeSeparators(help))});
    } else {
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(o.boxes, QStringList{QStringLiteral("Błąd: Nie można odnaleźć pliku Info.txt !")});
    }
    // Neither the page nor its panels nor the timer change.
    QCOMPARE(o.strony()->currentIndex(), 2);
    QVERIFY(o.get("WynikMnozenia")->isVisible());
    QVERIFY(!o.w.Czas()->isActive());
}

FRAKCIK_TEST_MAIN_WITH_CHILD(TestInformacje, "--ticks", ticks)
#include "tst_informacje.moc"
