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

    // Every box about one edit names it for a reader, in the box and, once
    // the window itself has the focus back (as after a calculation's box),
    // aloud; a box left by Tab leaves the focus on the next edit, which the
    // reader names itself.
    void boxNamesTheEdit_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byTab");    // else "Oblicz"
        QTest::addColumn<bool>("byReader"); // the window back as the reader's focus, else active
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        const QString zero = QStringLiteral("Błąd: Wpisz liczbę różną od zera !");
        QTest::newRow("zero, by Tab") << "Skladnik1L"
                                      << "0" << true << false << zero << "Licznik pierwszej liczby";
        QTest::newRow("zero, by Tab, reader")
            << "Skladnik1L"
            << "0" << true << true << zero << "Licznik pierwszej liczby";
        QTest::newRow("zero, by Oblicz")
            << "Skladnik2M"
            << "00" << false << false << zero << "Mianownik drugiej liczby";
        QTest::newRow("zero, by Oblicz, reader")
            << "Skladnik2M"
            << "00" << false << true << zero << "Mianownik drugiej liczby";
        QTest::newRow("negative") << "Skladnik2C"
                                  << "-3" << false << false
                                  << "Błąd: Liczby ujemne nie są obsługiwane."
                                  << "Całości drugiej liczby";
        QTest::newRow("empty") << "Skladnik1C"
                               << "" << false << true
                               << "Frakcik: '' nie jest poprawną liczbą całkowitą."
                               << "Całości pierwszej liczby";
        QTest::newRow("not a number")
            << "Skladnik2L"
            << "12a" << false << false << "Frakcik: '12a' nie jest poprawną liczbą całkowitą."
            << "Licznik drugiej liczby";
    }
    void boxNamesTheEdit() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, byTab);
        QFETCH(bool, byReader);
        QFETCH(QString, box);
        QFETCH(QString, name);
        platform::useLanguage(QStringLiteral("pl"));
        const auto zrodlowy = qScopeGuard([] { platform::useLanguage({}); });
        OknoTestowe o;
        QVERIFY(o.ready());
        QStringList pudla, opisy;
        const auto poprzedni =
            platform::setMessageBoxHook([&](const platform::MessageBoxRequest& r) {
                pudla << r.caption + QStringLiteral(": ") + r.text;
                opisy << r.description;
            });
        const auto przywroc = qScopeGuard([&] { platform::setMessageBoxHook(poprzedni); });
        Ogloszenia heard;
        auto* e = o.get<QLineEdit>(qPrintable(edit));
        e->setFocus(Qt::TabFocusReason);
        e->setText(text);
        if (byTab)
            QTest::keyClick(e, Qt::Key_Tab);
        else
            o.click("Dodaj");
        QCOMPARE(pudla, QStringList{box});
        QCOMPARE(opisy, QStringList{name});
        QCOMPARE(heard.take(), QStringList{});
        // The window back, as once a box has gone: active again, or, where
        // no window manager activates it, told to the reader as the focus.
        // The edit is named if the window itself has the focus (after
        // "Oblicz"), not when Tab has put it into the next edit. The
        // offscreen platform has no reader, so Qt sends the window's filter
        // no events: they are given to it as a reader's bridge gets them.
        const QAccessible::UpdateHandler filtr = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(filtr);
        QVERIFY(filtr);
        if (byReader && byTab) {
            QAccessibleEvent dalej(QApplication::focusWidget(), QAccessible::Focus);
            filtr(&dalej);
        }
        const auto wraca = [&] {
            if (byReader) {
                QAccessibleEvent okno(&o.w, QAccessible::Focus);
                filtr(&okno);
            } else {
                QApplication::setActiveWindow(nullptr);
                QApplication::setActiveWindow(&o.w);
            }
            QCoreApplication::processEvents(); // the name is told from a queued call
        };
        wraca();
        QCOMPARE(heard.take(), byTab ? QStringList{} : QStringList{name});
        // Said once: the window's next activation is silent.
        wraca();
        QCOMPARE(heard.take(), QStringList{});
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
