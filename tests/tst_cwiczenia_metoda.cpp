// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's method, offscreen: offered with its box and F4 at
// the mixed-number levels of addition and subtraction only, kept while the
// window is open, the first exercise shown worked by it, its own slots and
// signs, an exercise worked apart by keyboard, and fading kept per method.

#include "Cwiczenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"

#include <QComboBox>
#include <QLabel>

using cwiczenia::Dzialanie;
using cwiczenia::Krok;
using cwiczenia::Metoda;

namespace {

struct Okno : OknoTestowe {
    TCwiczenia* o = nullptr;
    bool otworz() {
        dolaczCwiczenia(w);
        if (!ready())
            return false;
        QTest::keyClick(&w, Qt::Key_F2);
        o = w.findChild<TCwiczenia*>();
        if (!o)
            return false;
        QApplication::setActiveWindow(o);
        return QTest::qWaitForWindowActive(o);
    }
    QComboBox* metoda() const { return o->findChild<QComboBox*>(QStringLiteral("Metoda")); }
    // F4 (or another key) from where the focus is.
    void klawisz(QKeySequence k) const { QTest::keySequence(QApplication::focusWidget(), k); }
};

Krok pierwsza(const TCwiczenia* o) {
    return o->sprawdzanie()->krok(0);
}

cwiczenia::Zadanie zadanie(Dzialanie d, cwiczenia::Liczba x, cwiczenia::Liczba y) {
    cwiczenia::Zadanie z;
    z.dzialanie = d;
    z.poziom = 4;
    z.x = x;
    z.y = y;
    return z;
}

// The signs drawn between the slots, in order.
QString znaki(const TCwiczenia* o) {
    QStringList z;
    const QWidget* pasek = o->kratki().front()->parentWidget();
    for (const QLabel* l : pasek->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        z << l->text();
    return z.join(u' ');
}

} // namespace

class TestCwiczeniaMetoda : public QObject {
    Q_OBJECT

private slots:
    void wybor() {
        Okno c;
        QVERIFY(c.otworz());
        TCwiczenia* o = c.o;
        // Level 1: nothing to choose, F4 changes nothing.
        QVERIFY(!c.metoda()->isVisible());
        c.klawisz(Qt::Key_F4);
        QCOMPARE(o->metoda(), Metoda::NajpierwNiewlasciwe);
        QCOMPARE(pierwsza(o), Krok::Niewlasciwy1);

        o->ustawPoziom(4);
        QVERIFY(c.metoda()->isVisible());
        QCOMPARE(c.metoda()->currentText(), QStringLiteral("Ułamki niewłaściwe"));
        QCOMPARE(o->kratki().size(), std::size_t(7));
        // F4 from inside a slot: a new exercise worked apart, shown worked
        // but its last slot, the focus there.
        c.klawisz(Qt::Key_F4);
        QCOMPARE(o->metoda(), Metoda::CalosciOsobno);
        QCOMPARE(c.metoda()->currentText(), QStringLiteral("Całości i ułamki osobno"));
        QCOMPARE(o->sprawdzanie()->zadanie().metoda, Metoda::CalosciOsobno);
        QCOMPARE(pierwsza(o), Krok::SumaCalosci);
        QCOMPARE(int(o->kratki().size()), o->sprawdzanie()->liczba());
        QCOMPARE(o->sprawdzanie()->przyjete(), o->sprawdzanie()->liczba() - 1);
        QVERIFY(o->kratki().back()->isAncestorOf(QApplication::focusWidget()));
        // The wholes' slot has a whole part alone.
        QVERIFY(o->kratki()[0]->calosc());
        QVERIFY(!o->kratki()[0]->licznik()->isVisibleTo(o->kratki()[0]));

        // Kept for subtraction, not offered at level 3, back at level 5.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(o->dzialanie(), Dzialanie::Odejmowanie);
        QCOMPARE(pierwsza(o), Krok::Wspolny1);
        o->ustawPoziom(3);
        QVERIFY(!c.metoda()->isVisible());
        QCOMPARE(pierwsza(o), Krok::Niewlasciwy1);
        QCOMPARE(o->sprawdzanie()->zadanie().metoda, Metoda::NajpierwNiewlasciwe);
        o->ustawPoziom(5);
        QCOMPARE(o->sprawdzanie()->zadanie().metoda, Metoda::CalosciOsobno);
        // Multiplication is worked by the improper fractions at every level.
        o->ustawDzialanie(Dzialanie::Mnozenie);
        QVERIFY(!c.metoda()->isVisible());
        QCOMPARE(pierwsza(o), Krok::Niewlasciwy1);
        // The box, as the pupil picks from it.
        o->ustawDzialanie(Dzialanie::Dodawanie);
        o->ustawPoziom(4);
        emit c.metoda()->activated(0);
        QCOMPARE(o->metoda(), Metoda::NajpierwNiewlasciwe);
        QCOMPARE(pierwsza(o), Krok::Niewlasciwy1);
    }

    // An exercise worked apart by keyboard, all slots empty, then the next
    // one of the method fades one more slot while the other method's
    // fading is untouched.
    void praca_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QStringList>("wpisy");
        QTest::addColumn<QString>("znaki");
        QTest::newRow("carry") << int(Dzialanie::Dodawanie)
                               << QStringList{"3", "3 4", "2 4", "5 4", "4 1 4", "4 1 4"}
                               << QStringLiteral("+ + → → =");
        QTest::newRow("borrow") << int(Dzialanie::Odejmowanie)
                                << QStringList{"1 4", "3 4", "2 5 4", "1 2 4", "1 1 2"}
                                << QStringLiteral("− → → =");
    }
    void praca() {
        QFETCH(int, dzialanie);
        QFETCH(QStringList, wpisy);
        QFETCH(QString, znaki);
        const auto d = Dzialanie(dzialanie);
        Okno c;
        QVERIFY(c.otworz());
        TCwiczenia* o = c.o;
        o->ustawZrodlo([](Dzialanie d, int) {
            return d == Dzialanie::Dodawanie ? zadanie(d, {2, 3, 4}, {1, 1, 2})
                                             : zadanie(d, {3, 1, 4}, {1, 3, 4});
        });
        o->ustawDzialanie(d);
        o->ustawPoziom(4);
        o->ustawMetode(Metoda::CalosciOsobno);
        QCOMPARE(::znaki(o), znaki);
        QCOMPARE(o->sprawdzanie()->przyjete(), o->sprawdzanie()->liczba() - 1);
        // Slot i typed with Return from its first edit: "Dobrze!".
        const auto wpisz = [&](int i) {
            const QStringList t = wpisy[i].split(u' ');
            TKratka* s = o->kratki()[std::size_t(i)];
            QList<Edit*> e;
            if (s->calosc())
                e << s->calosc();
            if (t.size() > 1 || !s->calosc())
                e << s->licznik() << s->mianownik();
            for (int j = 0; j < e.size(); ++j)
                e[j]->setText(t.value(j));
            e.front()->setFocus();
            o->komunikat()->clear();
            QTest::keyClick(e.front(), Qt::Key_Return);
            QTRY_COMPARE(o->komunikat()->text(), QStringLiteral("Dobrze!"));
        };
        // Worked as the first exercise shows it: the last slot, where the
        // focus waits.
        QVERIFY(o->kratki().back()->isAncestorOf(QApplication::focusWidget()));
        wpisz(int(wpisy.size()) - 1);
        QTRY_VERIFY(o->sprawdzanie()->gotowe());
        QCOMPARE(o->zanikanie(d, 4, Metoda::CalosciOsobno).puste(), 2);
        QCOMPARE(o->zanikanie(d, 4, Metoda::NajpierwNiewlasciwe).puste(), 1);
        // The next one: two slots empty; each typed and checked with Return.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!o->sprawdzanie()->gotowe());
        const int od = o->sprawdzanie()->przyjete();
        QCOMPARE(od, o->sprawdzanie()->liczba() - 2);
        for (int i = od; i < o->sprawdzanie()->liczba(); ++i)
            wpisz(i);
        QVERIFY(o->sprawdzanie()->gotowe());
        QCOMPARE(o->raport()->text(), QStringLiteral("Kroki: 2, za pierwszym razem: 2, podpowiedzi: 0, pokazane: 0."));
    }

    // The method's names and every line of the path worked apart fit, and
    // are translated, in each language.
    void jezyki_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("pl") << QString() << QStringLiteral("Całości i ułamki osobno");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Wholes and fractions apart");
        QTest::newRow("uk") << QStringLiteral("uk") << QStringLiteral("Цілі й дроби окремо");
    }
    void jezyki() {
        QFETCH(QString, jezyk);
        QFETCH(QString, nazwa);
        platform::useLanguage(jezyk);
        {
            Okno c;
            QVERIFY(c.otworz());
            QCOMPARE(c.metoda()->itemText(1), nazwa);
            const QFontMetrics fm = c.o->komunikat()->fontMetrics();
            using cwiczenia::Blad;
            QStringList linie;
            for (int b = int(Blad::PrzeniesienieZgubione); b <= int(Blad::NieDokonczone); ++b)
                linie << cwiczenia::tekstBledu(Blad(b), Krok::Pozyczka, Dzialanie::Odejmowanie);
            for (int k = int(Krok::SumaCalosci); k <= int(Krok::WynikMieszany); ++k)
                linie << cwiczenia::tekstBledu(Blad::Neutralny, Krok(k), Dzialanie::Odejmowanie);
            for (const QString& t : linie) {
                QVERIFY2(fm.horizontalAdvance(t) <= c.o->komunikat()->width(), qPrintable(t));
                QVERIFY2(jezyk.isEmpty() || !t.contains(QStringLiteral("ł")), qPrintable(t));
            }
        }
        platform::useLanguage({});
    }
};

FRAKCIK_TEST_MAIN(TestCwiczeniaMetoda)
#include "tst_cwiczenia_metoda.moc"
