// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells a pupil who cannot see it beyond the worked
// calculation: the way back to new numbers when a key goes nowhere, the
// result again with F5, the copies.

#include "DomyslneObliczenia.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"

#include "platform/Jezyk.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

class TestGlownyMowa : public QObject {
    Q_OBJECT
private slots:
    // Once per result shown, for a digit or Return that reaches the window;
    // never while the numbers can be typed.
    void escapeIsToldOnce_data() {
        QTest::addColumn<int>("klawisz");
        QTest::newRow("digit") << int(Qt::Key_7);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void escapeIsToldOnce() {
        QFETCH(int, klawisz);
        OknoTestowe o;
        QVERIFY(o.ready());
        Ogloszenia heard;
        QTest::keyClick(&o.w, Qt::Key(klawisz)); // the input panel is up
        QCOMPARE(heard.take(), QStringList{});
        o.click("Dodaj");
        heard.take();
        QCOMPARE(o.focusName(), QStringLiteral("Glowna"));
        const QStringList rada{"Naciśnij Escape, aby wpisać nowe liczby."};
        QTest::keyClick(&o.w, Qt::Key(klawisz));
        QCOMPARE(heard.take(), rada);
        QTest::keyClick(&o.w, Qt::Key_5);
        QTest::keyClick(&o.w, Qt::Key_Return);
        QCOMPARE(heard.take(), QStringList{});
        // A new result, told once again.
        o.click("Nowe");
        o.click("Dodaj");
        heard.take();
        QTest::keyClick(&o.w, Qt::Key(klawisz));
        QCOMPARE(heard.take(), rada);
    }

    // F5: the sentence said after the calculation, again.
    void f5RepeatsTheResult() {
        OknoTestowe o;
        QVERIFY(o.ready());
        Ogloszenia heard;
        QTest::keyClick(&o.w, Qt::Key_F5); // nothing calculated yet
        QCOMPARE(heard.take(), QStringList{});
        o.click("Dodaj");
        const QStringList wynik = heard.take();
        QCOMPARE(wynik.size(), 1);
        QVERIFY(wynik[0].startsWith(
            QStringLiteral("dwanaście i osiem szesnastych plus sześć i sześć drugich równa się ")));
        QTest::keyClick(&o.w, Qt::Key_F5);
        QCOMPARE(heard.take(), wynik);
    }

    // The copies are confirmed; with no result shown nothing is copied or
    // said.
    void copiesAreConfirmed() {
        OknoTestowe o;
        QVERIFY(o.ready());
        Ogloszenia heard;
        o.click("KopiujWynik");
        QCOMPARE(heard.take(), QStringList{});
        o.click("Dodaj");
        heard.take();
        o.click("KopiujWynik");
        QCOMPARE(heard.take(), QStringList{"Skopiowano wynik."});
        o.click("KopiujObliczenia");
        QCOMPARE(heard.take(), QStringList{"Skopiowano obliczenia."});
    }

    // The zero warning names, for a reader, the edit it is about.
    void zeroBoxNamesTheEdit() {
        OknoTestowe o;
        QVERIFY(o.ready());
        QStringList opisy;
        const auto poprzedni = platform::setMessageBoxHook(
            [&](const platform::MessageBoxRequest& r) { opisy << r.description; });
        const auto przywroc = qScopeGuard([&] { platform::setMessageBoxHook(poprzedni); });
        auto* licznik = o.get<QLineEdit>("Skladnik1L");
        licznik->setFocus(Qt::TabFocusReason);
        licznik->setText(QStringLiteral("0"));
        o.get<QLineEdit>("Skladnik1M")->setFocus(Qt::TabFocusReason);
        QCOMPARE(opisy, QStringList{"Licznik pierwszej liczby"});
    }

    // A box quoting an empty text is read with words for the quotes; its
    // visible text stays.
    void emptyTextIsReadAsWords() {
        platform::useLanguage(QStringLiteral("pl"));
        const auto zrodlowy = qScopeGuard([] { platform::useLanguage({}); });
        const auto bezHaka = platform::setMessageBoxHook({});
        const auto przywroc = qScopeGuard([&] { platform::setMessageBoxHook(bezHaka); });
        QString widac, slychac, opis;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            const auto zamknij = qScopeGuard([box] { box->accept(); });
            auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(l);
            widac = l->text();
            slychac = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
            opis = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        });
        platform::showError(nullptr, QStringLiteral("'' nie jest poprawną liczbą całkowitą."),
                            QStringLiteral("Frakcik"), QStringLiteral("Licznik pierwszej liczby"));
        QCOMPARE(widac, QStringLiteral("'' nie jest poprawną liczbą całkowitą."));
        QCOMPARE(slychac, QStringLiteral("puste pole nie jest poprawną liczbą całkowitą."));
        QCOMPARE(opis, QStringLiteral("Licznik pierwszej liczby"));
    }
};

FRAKCIK_TEST_MAIN(TestGlownyMowa)
#include "tst_glowny_mowa.moc"
