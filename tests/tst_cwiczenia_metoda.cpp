// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's method, offscreen: offered with its box and F4 at
// the mixed-number levels of addition and subtraction only, kept while the
// window is open, the first exercise shown worked by it, its own slots and
// signs, an exercise worked apart by keyboard, and fading kept per method.
// Then the keys every method shares: Return on an empty slot confirming
// that nothing changes, "Pokaż krok" asking before it shows, the summary.

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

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
    // The pupil's own exercise from the addition page's six texts.
    void moje(const QStringList& teksty) {
        const TStronaDzialania& s = w.Strona(0);
        for (int e = 0; e < 6; ++e)
            s.edycje[e]->setText(teksty.value(e));
        o->MojeClick();
    }
    // Slot k typed (whole, numerator, denominator as it has them) and Return
    // pressed in it; the message line after.
    QString wpisz(int k, const QStringList& t) const {
        TKratka* s = o->kratki()[std::size_t(k)];
        QList<Edit*> e;
        if (s->calosc())
            e << s->calosc();
        e << s->licznik() << s->mianownik();
        for (int j = 0; j < e.size(); ++j)
            e[j]->setText(t.value(j));
        e.front()->setFocus();
        o->komunikat()->clear();
        QTest::keyClick(e.front(), Qt::Key_Return);
        // The button's key shows it pressed a moment before its click.
        if (!QTest::qWaitFor([this] { return !o->komunikat()->text().isEmpty(); }, 5000))
            return QStringLiteral("(no line)");
        return o->komunikat()->text();
    }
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
        // but its last slot, the focus there; a reader hears the method.
        Ogloszenia heard;
        c.klawisz(Qt::Key_F4);
        const cwiczenia::Zadanie& z = o->sprawdzanie()->zadanie();
        // The method before the task's sentence, in one announcement.
        const QString ogloszenie = heard.take().last();
        QVERIFY2(ogloszenie.startsWith(
                     QStringLiteral("Całości i ułamki osobno. Zadanie: %1 plus %2. Poziom 4. ")
                         .arg(dostepnosc::Slownie(z.x.c, z.x.l, z.x.m),
                              dostepnosc::Slownie(z.y.c, z.y.l, z.y.m))),
                 qPrintable(ogloszenie));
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

        // "Moje zadanie" at this level takes the method too.
        c.moje({"2", "3", "4", "1", "1", "2"});
        QCOMPARE(o->sprawdzanie()->zadanie().metoda, Metoda::CalosciOsobno);
        QCOMPARE(pierwsza(o), Krok::SumaCalosci);
        QCOMPARE(o->sprawdzanie()->przyjete(), 0);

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
        QCOMPARE(o->raport()->text(),
                 QStringLiteral("Kroki: 2, za pierwszym razem: 2, podpowiedzi: 0, pokazane: 0."));
    }

    // Return on an empty slot: "nothing changes" taken where it is so, its
    // own mistake where it is not, the summary counting it as a step.
    void potwierdzenie() {
        Okno c;
        QVERIFY(c.otworz());
        c.moje({"0", "1", "4", "0", "1", "6"});
        TCwiczenia* o = c.o;
        QCOMPARE(o->sprawdzanie()->przyjete(), 0);
        const QString nic = QStringLiteral("Dobrze! Tu nic się nie zmienia.");
        // Empty slots: the improper forms of two proper fractions.
        QCOMPARE(c.wpisz(0, {}), nic);
        QCOMPARE(c.wpisz(1, {}), nic);
        QCOMPARE(o->sprawdzanie()->przyjete(), 2);
        QVERIFY(o->kratki()[2]->isAncestorOf(QApplication::focusWidget()));
        // The common denominator always changes something.
        QCOMPARE(c.wpisz(2, {}), QStringLiteral("To okienko jest jeszcze puste."));
        // A wrong try, then "Pokaż krok": first the question, nothing filled,
        // then the step with its why.
        QCOMPARE(
            c.wpisz(2, {"1", "10"}),
            QStringLiteral("Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba."));
        o->komunikat()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QTRY_COMPARE(o->komunikat()->text(),
                     QStringLiteral("Szukamy liczby, która dzieli się przez 4 i przez 6."));
        QCOMPARE(o->sprawdzanie()->przyjete(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QTRY_COMPARE(o->komunikat()->text(), QStringLiteral("12 : 4 = 3, więc 1·3 / 4·3"));
        QCOMPARE(o->sprawdzanie()->przyjete(), 3);
        QCOMPARE(c.wpisz(3, {"2", "12"}), QStringLiteral("Dobrze!"));
        QCOMPARE(c.wpisz(4, {"5", "12"}), QStringLiteral("Dobrze!"));
        // 5/12 is in lowest terms, and a proper fraction has no whole part.
        QCOMPARE(c.wpisz(5, {}), nic);
        QCOMPARE(c.wpisz(6, {}), nic);
        QVERIFY(o->sprawdzanie()->gotowe());
        QCOMPARE(o->raport()->text(),
                 QStringLiteral("Kroki: 7, za pierwszym razem: 6, podpowiedzi: 1, pokazane: 1."));

        // Confirmed where something changes: its own line, the slot open.
        c.moje({"1", "1", "4", "0", "3", "4"});
        QCOMPARE(c.wpisz(0, {}), QStringLiteral("Tu są całości: zamień je na ułamek."));
        QCOMPARE(o->sprawdzanie()->przyjete(), 0);
        o->ustawZrodlo([](Dzialanie d, int) { return zadanie(d, {0, 3, 4}, {0, 3, 4}); });
        o->NoweClick(); // the first of its level: the whole part's slot left
        QCOMPARE(c.wpisz(6, {}), QStringLiteral("W tym ułamku jest całość: wyłącz ją."));
        QCOMPARE(c.wpisz(6, {"1", "1", "2"}), QStringLiteral("Dobrze!"));
        QCOMPARE(o->raport()->text(),
                 QStringLiteral("Kroki: 1, za pierwszym razem: 0, podpowiedzi: 0, pokazane: 0."));

        // 1/6 + 1/3: 6 already is a common denominator, so 1/6 stays.
        c.moje({"0", "1", "6", "0", "1", "3"});
        QCOMPARE(c.wpisz(0, {}), nic);
        QCOMPARE(c.wpisz(1, {}), nic);
        QCOMPARE(c.wpisz(2, {}), nic);
        QCOMPARE(c.wpisz(3, {}), QStringLiteral("To okienko jest jeszcze puste."));
        QCOMPARE(o->sprawdzanie()->przyjete(), 3);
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
            for (int b = int(Blad::PrzeniesienieZgubione); b <= int(Blad::TylkoSkrocony); ++b)
                linie << cwiczenia::tekstBledu(Blad(b), Krok::Pozyczka, Dzialanie::Odejmowanie);
            for (int k = int(Krok::SumaCalosci); k <= int(Krok::WynikMieszany); ++k)
                linie << cwiczenia::tekstBledu(Blad::Neutralny, Krok(k), Dzialanie::Odejmowanie);
            // Every slot's question, of every operation and both methods.
            for (int d = 0; d < cwiczenia::kDzialan; ++d)
                for (Metoda m : {Metoda::NajpierwNiewlasciwe, Metoda::CalosciOsobno}) {
                    cwiczenia::Zadanie z = zadanie(Dzialanie(d), {2, 3, 4}, {1, 1, 2});
                    z.metoda = m;
                    if (z.dzialanie == Dzialanie::Skracanie)
                        z.x = {0, 6, 8};
                    cwiczenia::Sprawdzanie s(z);
                    for (int k = 0; k < s.liczba(); ++k)
                        linie << s.podpowiedz(k);
                }
            // The why of a fraction part reduced on its way to 6.
            cwiczenia::Zadanie r = zadanie(Dzialanie::Odejmowanie, {3, 1, 6}, {1, 2, 4});
            r.metoda = Metoda::CalosciOsobno;
            cwiczenia::Sprawdzanie s(r);
            QCOMPARE(s.sprawdz(0, {0, 1, 6}).blad, Blad::Brak);
            linie << s.pokaz(1);
            for (const QString& t : linie) {
                QVERIFY2(fm.horizontalAdvance(t) <= c.o->komunikat()->width(), qPrintable(t));
                QVERIFY2(!t.isEmpty(), "a slot without its question");
                // Translated: no Polish letter left.
                static const QRegularExpression polskie(QStringLiteral("[ąćęłńóśźżĆŁŚŹŻ]"));
                QVERIFY2(jezyk.isEmpty() || !t.contains(polskie), qPrintable(t));
            }
        }
        platform::useLanguage({});
    }
};

FRAKCIK_TEST_MAIN(TestCwiczeniaMetoda)
#include "tst_cwiczenia_metoda.moc"
