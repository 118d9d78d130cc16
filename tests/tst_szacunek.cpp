// SPDX-License-Identifier: GPL-3.0-or-later
// The question about size before an exercise's first empty slot: the right
// answer and its why for each operation, and in the real window the keys,
// the line, the summary, which exercises ask, the switch and what a screen
// reader is told.

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "PrawyWpis.h"
#include "Szacunek.h"
#include "TestMain.h"
#include "cwiczenia/Szacunek.h"

#include <QCheckBox>
#include <QLabel>

using namespace cwiczenia;

namespace {

Zadanie zadanie(Dzialanie d, Liczba x, Liczba y) {
    return {d, 1, x, y};
}

struct Okno : OknoTestowe {
    TCwiczenia* o = nullptr;
    Okno() {
        dolaczCwiczenia(w);
        QTest::keyClick(&w, Qt::Key_F2);
        o = w.findChild<TCwiczenia*>();
        if (o)
            QApplication::setActiveWindow(o);
    }
    bool pyta() const { return o->szacunek()->isVisible() && o->szacunek()->hasFocus(); }
};

} // namespace

class TestSzacunek : public QObject {
    Q_OBJECT

private slots:
    // The right key and the line of why, each operation at and around its
    // bounds: 1 and 2 for a sum or a difference, 1 for a factor or divisor.
    void answer_data() {
        QTest::addColumn<Zadanie>("z");
        QTest::addColumn<int>("odpowiedzi");
        QTest::addColumn<int>("dobra");
        QTest::addColumn<QString>("dlaczego");
        const Dzialanie dod = Dzialanie::Dodawanie, odj = Dzialanie::Odejmowanie,
                        mno = Dzialanie::Mnozenie, dzi = Dzialanie::Dzielenie;
        QTest::newRow("1/4 + 1/2 below 1")
            << zadanie(dod, {0, 1, 4}, {0, 1, 2}) << 3 << 1 << "Na osi wynik 3/4 leży przed 1.";
        QTest::newRow("1/2 + 1/2 is 1: from 1 to 2")
            << zadanie(dod, {0, 1, 2}, {0, 1, 2}) << 3 << 2 << "Na osi wynik 1 leży od 1 do 2.";
        QTest::newRow("3/4 + 1/2")
            << zadanie(dod, {0, 3, 4}, {0, 1, 2}) << 3 << 2 << "Na osi wynik 1 1/4 leży od 1 do 2.";
        QTest::newRow("1 1/2 + 1/2 is 2: from 1 to 2")
            << zadanie(dod, {1, 1, 2}, {0, 1, 2}) << 3 << 2 << "Na osi wynik 2 leży od 1 do 2.";
        QTest::newRow("1 1/2 + 2/3 above 2")
            << zadanie(dod, {1, 1, 2}, {0, 2, 3}) << 3 << 3 << "Na osi wynik 2 1/6 leży za 2.";
        QTest::newRow("2 1/3 - 1/3")
            << zadanie(odj, {2, 1, 3}, {0, 1, 3}) << 3 << 2 << "Na osi wynik 2 leży od 1 do 2.";
        QTest::newRow("3/4 - 1/4")
            << zadanie(odj, {0, 3, 4}, {0, 1, 4}) << 3 << 1 << "Na osi wynik 1/2 leży przed 1.";
        QTest::newRow("x 2/3: smaller")
            << zadanie(mno, {2, 1, 2}, {0, 2, 3}) << 2 << 1
            << "Razy 2/3, mniej niż 1: bierzemy tylko część, więc wynik 1 2/3 jest mniejszy.";
        QTest::newRow("x 1: not smaller")
            << zadanie(mno, {0, 3, 4}, {0, 2, 2}) << 2 << 2
            << "Razy 2/2, co najmniej 1: bierzemy całość lub więcej, więc wynik 3/4 nie jest "
               "mniejszy.";
        QTest::newRow("x 1 1/2: not smaller")
            << zadanie(mno, {0, 3, 4}, {1, 1, 2}) << 2 << 2
            << "Razy 1 1/2, co najmniej 1: bierzemy całość lub więcej, więc wynik 1 1/8 nie "
               "jest mniejszy.";
        QTest::newRow(": 1/2: not smaller")
            << zadanie(dzi, {0, 3, 4}, {0, 1, 2}) << 2 << 2
            << "Przez 1/2, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik 1 1/2 nie "
               "jest mniejszy.";
        QTest::newRow(": 1: not smaller")
            << zadanie(dzi, {0, 3, 4}, {0, 3, 3}) << 2 << 2
            << "Przez 3/3, najwyżej 1: zmieści się tyle razy lub więcej, więc wynik 3/4 nie "
               "jest mniejszy.";
        QTest::newRow(": 1 1/2: smaller")
            << zadanie(dzi, {0, 3, 4}, {1, 1, 2}) << 2 << 1
            << "Przez 1 1/2, więcej niż 1: zmieści się mniej razy, więc wynik 1/2 jest mniejszy.";
    }
    void answer() {
        QFETCH(Zadanie, z);
        QFETCH(int, odpowiedzi);
        QFETCH(int, dobra);
        QFETCH(QString, dlaczego);
        const std::optional<Szacunek> s = szacunek(z);
        QVERIFY(s);
        QCOMPARE(s->odpowiedzi, odpowiedzi);
        QCOMPARE(s->dobra, dobra);
        QCOMPARE(s->dlaczego, dlaczego);
        QCOMPARE(ocenaSzacunku(*s, dobra), QStringLiteral("Dobrze oszacowane! ") + dlaczego);
        QCOMPARE(ocenaSzacunku(*s, dobra % odpowiedzi + 1),
                 QStringLiteral("Nie tym razem. ") + dlaczego);
    }
    void reductionHasNone() { QVERIFY(!szacunek({Dzialanie::Skracanie, 1, {0, 6, 8}, {}})); }

    // In the window, each operation: the question has the focus before the
    // first empty slot; its key answers it, the line says whether it was
    // right and why, the focus goes to the slot, and the summary counts it.
    void window_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<bool>("dobrze");
        for (int d = 0; d < 4; ++d)
            for (const bool dobrze : {true, false})
                QTest::addRow("%d, %s", d, dobrze ? "right" : "wrong") << d << dobrze;
    }
    void window() {
        QFETCH(int, dzialanie);
        QFETCH(bool, dobrze);
        Okno t;
        QVERIFY(t.o);
        t.o->ustawPoziom(1);
        t.o->ustawDzialanie(Dzialanie(dzialanie));
        QVERIFY(t.pyta());
        const Szacunek& s = t.o->szacunek()->szacunek();
        QCOMPARE(t.o->szacunek()->pytanie()->text(), s.pytanie);
        // Return waits for the answer; a key beyond the answers is no answer.
        QTest::keyClick(t.o->szacunek(), Qt::Key_Return);
        QTRY_COMPARE(t.o->komunikat()->text(), QStringLiteral("Najpierw wybierz 1, 2 lub 3."));
        QCOMPARE(t.o->sprawdzanie()->przyjete(), t.o->sprawdzanie()->liczba() - 1);
        QTest::keyClick(t.o->szacunek(), Qt::Key_4);
        QVERIFY(t.pyta());
        Ogloszenia heard;
        const int k = dobrze ? s.dobra : s.dobra % s.odpowiedzi + 1;
        const QString linia = ocenaSzacunku(s, k);
        QTest::keyClick(t.o->szacunek(), Qt::Key(Qt::Key_0 + k));
        QCOMPARE(t.o->komunikat()->text(), linia);
        QCOMPARE(heard.take(), QStringList{::dostepnosc::Mowiony(linia)});
        QVERIFY(!t.o->szacunek()->isVisible());
        QTRY_VERIFY(t.o->kratki().back()->maFokus());
        wpiszPrawy(t.o, t.o->sprawdzanie()->przyjete());
        QVERIFY(t.o->sprawdzanie()->gotowe());
        QVERIFY2(t.o->raport()->text().endsWith(dobrze ? " Szacunek: trafiony."
                                                       : " Szacunek: nietrafiony."),
                 qPrintable(t.o->raport()->text()));
    }

    // Which exercises ask: every one of levels 1 and 2, the first of the
    // others, never the reduction or the pupil's own; a reader reads the
    // question by its name as the focus goes to it. Unanswered, going on to the slot
    // drops it, uncounted. "Szacuj" (Ctrl+E) off, none asks until it is on.
    void whichAsk() {
        Okno t;
        QVERIFY(t.o);
        t.o->ustawPoziom(2);
        QVERIFY(t.pyta());
        // A reader reads it as the focus goes to it.
        QCOMPARE(t.o->szacunek()->accessibleName(), t.o->szacunek()->szacunek().pytanie);
        t.o->NoweClick();
        QVERIFY(t.pyta());
        t.o->ustawPoziom(3);
        QVERIFY(t.pyta());
        // Unanswered: the pupil checks the slot instead.
        t.o->kratki().back()->licznik()->setFocus();
        wpiszPrawy(t.o, t.o->sprawdzanie()->przyjete());
        QVERIFY(!t.o->szacunek()->isVisible());
        QVERIFY(!t.o->raport()->text().contains(QStringLiteral("Szacunek")));
        t.o->NoweClick();
        QVERIFY(!t.o->szacunek()->isVisible()); // the level's second
        t.o->ustawDzialanie(Dzialanie::Skracanie);
        QVERIFY(!t.o->szacunek()->isVisible());
        t.o->ustawDzialanie(Dzialanie::Dodawanie);
        t.o->ustawPoziom(1);
        QVERIFY(t.pyta());
        QTest::keyClick(t.o, Qt::Key_E, Qt::ControlModifier);
        auto* szacuj = t.o->findChild<QCheckBox*>(QStringLiteral("Szacuj"));
        QTRY_VERIFY(!szacuj->isChecked());
        QVERIFY(!t.o->szacunek()->isVisible());
        QTRY_VERIFY(t.o->kratki().back()->maFokus());
        t.o->NoweClick();
        QVERIFY(!t.o->szacunek()->isVisible());
        szacuj->click();
        t.o->NoweClick();
        QVERIFY(t.pyta());
    }
};

FRAKCIK_TEST_MAIN(TestSzacunek)
#include "tst_szacunek.moc"
