// The information page: its controls, the small fraction's timer, the two
// links and the help button.

#include "KonfiguracjaBudowy.h"
#include "OknoTestowe.h"
#include "OrvoURLLabel.h"
#include "Otwieracz.h"
#include "TestMain.h"
#include "platform/Powloka.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

class TestInformacje : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void frameAndFraction();
    void informacjeStartsTheTimerOnce();
    void pageButtonsStopTheTimer();
    void czasTimerDrawsFractions();
    void links();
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
    QTest::newRow("wersja") << "wersja" << QRect(232, 10, 57, 13) << QStringLiteral("Wersja " FRAKCIK_WERSJA) << 11
                           << false;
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

FRAKCIK_TEST_MAIN(TestInformacje)
#include "tst_informacje.moc"
