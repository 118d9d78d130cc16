// SPDX-License-Identifier: GPL-3.0-or-later
// The checker step by step on chosen exercises, as a pupil works them: an
// operand reduced first, and the slots after it going on from what the
// pupil typed; "nothing changes" confirmed on an empty slot; the honest
// count of slots right at the first try; "Pokaż krok" over several slots;
// the question each kind of slot asks first.

#include "cwiczenia/Sprawdzanie.h"

#include <QTest>

using namespace cwiczenia;

namespace {

// "2 1/3", "1/3", "3".
Wpis wpis(const QString& t) {
    Wpis w;
    const QStringList czesci = t.split(u' ');
    const QString& u = czesci.last();
    if (czesci.size() == 2 || !u.contains(u'/'))
        w.c = czesci.first().toInt();
    if (u.contains(u'/')) {
        w.l = u.section(u'/', 0, 0).toInt();
        w.m = u.section(u'/', 1, 1).toInt();
    }
    return w;
}

Zadanie zadanie(QString opis) {
    // "2 2/4 + 1/3": the sign between spaces; "2/4" a reduction; "... apart"
    // worked with the wholes and the fractions apart.
    static const QString znaki = QStringLiteral("+-·:");
    Zadanie z;
    z.poziom = 0;
    if (opis.endsWith(QStringLiteral(" apart"))) {
        z.metoda = Metoda::CalosciOsobno;
        opis.chop(6);
    }
    z.dzialanie = Dzialanie::Skracanie;
    const Wpis r = wpis(opis);
    z.x = {r.c, r.l, r.m};
    for (int i = 0; i < znaki.size(); ++i) {
        const QString znak = u' ' + znaki[i] + u' ';
        if (opis.contains(znak)) {
            z.dzialanie = Dzialanie(i);
            const Wpis x = wpis(opis.section(znak, 0, 0)), y = wpis(opis.section(znak, 1, 1));
            z.x = {x.c, x.l, x.m};
            z.y = {y.c, y.l, y.m};
        }
    }
    return z;
}

} // namespace

class TestCwiczeniaKroki : public QObject {
    Q_OBJECT

private slots:
    // Tries "slot:entry" with the line each must get.
    void proby_data() {
        QTest::addColumn<QString>("cwiczenie");
        QTest::addColumn<QStringList>("proby");
        QTest::addColumn<QStringList>("linie");
        const QString najpierw = QStringLiteral("Dobrze! Najpierw skróciłeś."),
                      dobrze = QStringLiteral("Dobrze!");
        QTest::newRow("reduced first, 6 then common")
            << "1/6 + 2/4" << QStringList{"0:1/6", "1:1/2", "2:1/6", "3:3/6", "4:4/6", "5:2/3"}
            << QStringList{dobrze, najpierw, dobrze, dobrze, dobrze, dobrze};
        QTest::newRow("12 still common after reducing")
            << "1/6 + 2/4" << QStringList{"1:1/2", "2:2/12"}
            << QStringList{najpierw, QStringLiteral("Dobrze! Najmniejszy wspólny mianownik to 6.")};
        QTest::newRow("a mixed number reduced first")
            << "2 2/4 + 1/3" << QStringList{"0:5/2", "2:15/6"}
            << QStringList{najpierw, dobrze};
        QTest::newRow("reduced first, then cancelled")
            << "2/4 · 2/3" << QStringList{"0:1/2", "1:2/3", "2:1/1", "3:1/3", "4:1/3"}
            << QStringList{najpierw, dobrze, dobrze, dobrze, dobrze};
        QTest::newRow("the divisor reduced first")
            << "1/3 : 2/4" << QStringList{"1:1/2", "2:2/1", "3:2/3"}
            << QStringList{najpierw, dobrze, dobrze};
        QTest::newRow("the same value, not lower terms")
            << "1/6 + 2/4" << QStringList{"1:3/6"}
            << QStringList{QStringLiteral("Jeszcze nie. Całości razy mianownik, potem dodaj licznik.")};
        // Worked apart: a fraction part reduced on its way to the common
        // denominator (2/4 = 1/2, so 6 is common), the later slots on it.
        QTest::newRow("apart: reduced first, 6 then common")
            << "1 2/4 + 2 1/6 apart" << QStringList{"1:3/6", "2:1/6", "3:4/6", "4:3 2/3"}
            << QStringList{najpierw, dobrze, dobrze, dobrze};
        QTest::newRow("apart: the second reduced, the first unchanged")
            << "3 1/6 - 1 2/4 apart" << QStringList{"0:1/6", "1:3/6", "2:2 7/6", "3:1 4/6", "4:1 2/3"}
            << QStringList{najpierw, dobrze, dobrze, dobrze, dobrze};
        QTest::newRow("apart: the reduced part is over a common denominator")
            << "1 3/6 + 2 1/2 apart" << QStringList{"1:1/2", "2:1/2", "3:2/2", "4:4", "5:4"}
            << QStringList{najpierw, dobrze, dobrze, dobrze, dobrze};
        QTest::newRow("apart: reduced, typed ahead")
            << "1 2/4 + 2 1/6 apart" << QStringList{"3:4/6", "4:3 2/3"}
            << QStringList{najpierw, dobrze};
        QTest::newRow("apart: 12 needs no reducing")
            << "1 2/4 + 2 1/6 apart" << QStringList{"1:6/12"} << QStringList{dobrze};
        // 1/2 alone is over no common denominator of 1/2 and 1/6: right so
        // far, not yet the step; on 2 it is the step.
        const QString tylko = QStringLiteral("Dobrze skrócone. Teraz zapisz to ze wspólnym mianownikiem.");
        QTest::newRow("apart: the reduced part alone")
            << "1 2/4 + 2 1/6 apart" << QStringList{"1:1/2", "1:3/6"} << QStringList{tylko, najpierw};
        QTest::newRow("apart: the second reduced alone, 12 chosen")
            << "1 1/6 + 2 2/4 apart" << QStringList{"1:2/12", "2:1/2", "2:3/6", "2:6/12"}
            << QStringList{dobrze, tylko, QStringLiteral("Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki."), dobrze};
        // 16 + 80 = 96, yet 96 is common to 12/16 and 15/16 (75/80 reduced):
        // the numerator kept over it gives 12/96 too, so no mistake is named.
        QTest::newRow("apart: two mistakes give it")
            << "1 12/16 + 1 75/80 apart" << QStringList{"1:12/96"}
            << QStringList{QStringLiteral("Jeszcze nie. Mianownik ma dzielić się przez oba mianowniki.")};
        QTest::newRow("apart: denominators added")
            << "1 3/4 + 1 1/6 apart" << QStringList{"1:3/10"}
            << QStringList{QStringLiteral("Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.")};
    }
    void proby() {
        QFETCH(QString, cwiczenie);
        QFETCH(QStringList, proby);
        QFETCH(QStringList, linie);
        Sprawdzanie s(zadanie(cwiczenie));
        for (int i = 0; i < proby.size(); ++i) {
            const int k = proby[i].section(u':', 0, 0).toInt();
            QCOMPARE(s.sprawdz(k, wpis(proby[i].section(u':', 1))).tekst, linie[i]);
        }
    }

    // Return on an empty slot: the exercise, the slots filled before, the
    // slot, and the line; a right confirmation takes the slot.
    void potwierdzenie_data() {
        QTest::addColumn<QString>("cwiczenie");
        QTest::addColumn<int>("przed");
        QTest::addColumn<int>("kratka");
        QTest::addColumn<QString>("linia");
        const QString nic = QStringLiteral("Dobrze! Tu nic się nie zmienia."),
                      skroc = QStringLiteral("Da się jeszcze skrócić.");
        QTest::newRow("a fraction's improper form") << "1/3 + 1/4" << 0 << 0 << nic;
        QTest::newRow("a mixed number's improper form")
            << "1 1/3 + 1/4" << 0 << 0 << QStringLiteral("Tu są całości: zamień je na ułamek.");
        QTest::newRow("already in lowest terms") << "1/3 + 1/4" << 5 << 5 << nic;
        QTest::newRow("not in lowest terms") << "1/4 + 1/4" << 5 << 5 << skroc;
        QTest::newRow("a proper fraction's whole part") << "1/3 + 1/4" << 6 << 6 << nic;
        QTest::newRow("a whole in the fraction") << "3/4 + 3/4" << 6 << 6
                                                << QStringLiteral("W tym ułamku jest całość: wyłącz ją.");
        QTest::newRow("nothing to cancel") << "1/3 · 1/4" << 2 << 2 << nic;
        QTest::newRow("cancelling left out") << "2/3 · 3/4" << 2 << 2 << nic;
        QTest::newRow("the second must complete the first's cancelling")
            << "2/3 · 3/4" << 2 << 3 << skroc;
        QTest::newRow("a whole result's lowest terms")
            << "1/2 + 1/2" << 5 << 5
            << QStringLiteral("Wynik to liczba całkowita: wpisz ją w następnym okienku.");
        QTest::newRow("a reduction") << "2/4" << 0 << 0 << skroc;
        QTest::newRow("apart: the carry in lowest terms") << "2 3/4 + 1 1/2 apart" << 5 << 5 << nic;
        QTest::newRow("apart: the difference to reduce") << "3 1/4 - 1 3/4 apart" << 4 << 4 << skroc;
        QTest::newRow("apart: no carry") << "2 1/3 + 1 1/4 apart" << 4 << 4 << nic;
        // A fraction whose denominator already is a common one.
        QTest::newRow("a common denominator already") << "1/6 + 1/3" << 2 << 2 << nic;
        QTest::newRow("the second, on the first's") << "1/3 + 1/6" << 3 << 3 << nic;
        QTest::newRow("the second, typed first") << "1/3 + 1/6" << 2 << 3 << nic;
        QTest::newRow("apart: the first part") << "1 1/6 + 2 1/3 apart" << 1 << 1 << nic;
        QTest::newRow("apart: subtraction") << "3 1/4 - 1 1/2 apart" << 0 << 0 << nic;
        QTest::newRow("apart: common once the second is reduced")
            << "2 1/6 + 1 2/4 apart" << 1 << 1 << nic;
    }
    void potwierdzenie() {
        QFETCH(QString, cwiczenie);
        QFETCH(int, przed);
        QFETCH(int, kratka);
        QFETCH(QString, linia);
        Sprawdzanie s(zadanie(cwiczenie));
        s.wypelnij(przed);
        if (cwiczenie == u"2/3 · 3/4" && kratka == 3) // 2 cancelled against 4 alone
            QCOMPARE(s.sprawdz(2, wpis("1/3")).blad, Blad::Brak);
        const int bylo = s.przyjete();
        QVERIFY(s.potwierdzalna(kratka));
        const Odpowiedz o = s.potwierdz(kratka);
        QCOMPARE(o.tekst, linia);
        QCOMPARE(s.przyjete(), o.blad == Blad::Brak ? kratka + 1 : bylo);
        QCOMPARE(s.zBledem(), o.blad == Blad::Brak ? 0 : 1);
    }

    // Where a step always changes something, an empty slot is not confirmed.
    void bezPotwierdzenia() {
        Sprawdzanie s(zadanie("1/3 + 1/4"));
        for (int k : {2, 3, 4})
            QVERIFY(!s.potwierdzalna(k));
        // A common denominator's slot only where the fraction's own is one.
        QVERIFY(!Sprawdzanie(zadanie("1/6 + 1/4")).potwierdzalna(2));
        QVERIFY(!Sprawdzanie(zadanie("1 1/6 + 1 1/4 apart")).potwierdzalna(1));
        Sprawdzanie f(zadanie("1/3 + 1/6"));
        QCOMPARE(f.sprawdz(2, wpis("4/12")).blad, Blad::Brak);
        QVERIFY(!f.potwierdzalna(3)); // 12 chosen: 1/6 has to change
        Sprawdzanie d(zadanie("1/3 : 1/4"));
        QVERIFY(!d.potwierdzalna(2)); // the divisor turned over
        QVERIFY(!d.potwierdzalna(3));
        // No slot asks for 1/1 before 1: the whole part's slot takes it, and
        // the count of steps leaves the lowest terms out.
        Sprawdzanie w(zadanie("1/2 + 1/2"));
        w.wypelnij(5);
        QCOMPARE(w.potwierdz(5).blad, Blad::Brak);
        QCOMPARE(w.sprawdz(6, wpis("1")).blad, Blad::Brak);
        QCOMPARE(podsumowanie(w), QStringLiteral("Kroki: 1, za pierwszym razem: 1, podpowiedzi: 0, pokazane: 0."));
    }

    // Reduced first, worked apart: "Pokaż krok" says how the part became
    // the one over the common denominator.
    void skroconyPokaz() {
        Sprawdzanie s(zadanie("3 1/6 - 1 2/4 apart"));
        QCOMPARE(s.sprawdz(0, wpis("1/6")).blad, Blad::Brak);
        QCOMPARE(s.pokaz(1), QStringLiteral("2/4 to 1/2, a 6 : 2 = 3, więc 1·3 / 2·3"));
        QCOMPARE(s.wpis(1), wpis("3/6"));
        QCOMPARE(s.pokaz(2), QStringLiteral("1/6 to mniej niż 3/6: bierzemy całość 6/6, więc 2 7/6"));
        // The part reduced alone is a try, no mistake: the slot is not right
        // at the first try, and the exercise counts no mistake.
        Sprawdzanie t(zadanie("1 2/4 + 2 1/6 apart"));
        QCOMPARE(t.sprawdz(1, wpis("1/2")).blad, Blad::TylkoSkrocony);
        QCOMPARE(t.przyjete(), 0);
        QCOMPARE(t.sprawdz(1, wpis("3/6")).blad, Blad::Brak);
        QCOMPARE(t.zBledem(), 0);
        QCOMPARE(t.pierwszymRazem(), 0);
    }

    // Right at the first try only with no wrong try at the slot, and a slot a
    // later entry fills only with no wrong try since the last slot taken.
    void rzetelnie() {
        Sprawdzanie s(zadanie("1/3 + 1/4"));
        QCOMPARE(s.sprawdz(0, wpis("1/3")).blad, Blad::Brak);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(s.sprawdz(1, wpis("2/4")).blad, Blad::Neutralny);
        // Fills 1 and 2, which do not count; 3 itself had no wrong try.
        QCOMPARE(s.sprawdz(3, wpis("3/12")).blad, Blad::Brak);
        for (const char* e : {"7/12", "7/12", "0 7/12"}) {
            const int k = s.przyjete();
            QCOMPARE(s.sprawdz(k, wpis(e)).blad, Blad::Brak);
        }
        QCOMPARE(podsumowanie(s), QStringLiteral("Kroki: 7, za pierwszym razem: 5, podpowiedzi: 0, pokazane: 0."));
        // No wrong try before the jump: the slots it fills count.
        Sprawdzanie t(zadanie("1/3 + 1/4"));
        QCOMPARE(t.sprawdz(4, wpis("7/12")).blad, Blad::Brak);
        QCOMPARE(t.pierwszymRazem(), 5);
    }

    // "Pokaż krok" on a later slot: every filled slot's line, in order.
    void pokazKilka() {
        Sprawdzanie s(zadanie("1 1/3 + 1/4")), t(zadanie("1 1/3 + 1/4"));
        QStringList linie;
        for (int k = 0; k < 7; ++k)
            linie << t.pokaz(k);
        QCOMPARE(s.pokaz(6), linie.join(u' '));
        QCOMPARE(linie.first(), QStringLiteral("1·3 + 1 = 4, więc 4/3"));
        QCOMPARE(s.pokazane(), 7);
    }

    // The first press of "Pokaż krok": one question per kind of slot, none
    // giving the step's own numbers.
    void pytania_data() {
        QTest::addColumn<QString>("cwiczenie");
        QTest::addColumn<int>("kratka");
        QTest::addColumn<QString>("pytanie");
        QTest::newRow("improper form") << "2 3/4 + 1/6" << 0 << "Każda całość to 4/4. Ile części jest w 2 3/4?";
        QTest::newRow("no wholes") << "1/4 + 1/6" << 0 << "Czy są tu całości do zamiany?";
        QTest::newRow("common denominator") << "1/4 + 1/6" << 2 << "Szukamy liczby, która dzieli się przez 4 i przez 6.";
        QTest::newRow("numerators") << "1/4 + 1/6" << 4 << "Mianowniki są już równe. Co robimy z licznikami?";
        QTest::newRow("lowest terms") << "1/4 + 1/4" << 5 << "Przez jaką liczbę dzielą się i 2, i 4?";
        QTest::newRow("lowest already") << "1/4 + 1/6" << 5 << "Czy zostało jeszcze coś do skrócenia?";
        QTest::newRow("whole part") << "3/4 + 3/4" << 6 << "Ile razy 2 mieści się w 3?";
        QTest::newRow("cancelling") << "2/3 · 3/4" << 2 << "Czy licznik jednego ułamka i mianownik drugiego dzielą się przez tę samą liczbę?";
        QTest::newRow("product") << "2/3 · 3/4" << 4 << "Co mnożymy przez co w mnożeniu ułamków?";
        QTest::newRow("turned over") << "2/3 : 3/4" << 2 << "Dzielenie zamieniamy na mnożenie. Co się dzieje z drugim ułamkiem?";
        QTest::newRow("wholes") << "2 3/4 + 1 1/2 apart" << 0 << "Ile jest całości razem: 2 i 1?";
        QTest::newRow("apart: common denominator") << "2 3/4 + 1 1/6 apart" << 1 << "Szukamy liczby, która dzieli się przez 4 i przez 6.";
        QTest::newRow("carry") << "2 3/4 + 1 1/2 apart" << 4 << "Czy 5/4 to więcej niż całość? Ile całości w nim jest?";
        QTest::newRow("borrow") << "3 1/4 - 1 3/4 apart" << 2 << "Czy od 1/4 da się odjąć 3/4? Jeśli nie, skąd weźmiesz więcej?";
        QTest::newRow("difference") << "3 1/4 - 1 3/4 apart" << 3 << "Co odejmujesz od czego: całości i liczniki?";
        QTest::newRow("mixed result") << "3 1/4 - 1 3/4 apart" << 4 << "Przez jaką liczbę dzielą się i 2, i 4?";
    }
    void pytania() {
        QFETCH(QString, cwiczenie);
        QFETCH(int, kratka);
        QFETCH(QString, pytanie);
        Sprawdzanie s(zadanie(cwiczenie));
        s.wypelnij(kratka);
        QVERIFY(!s.podpowiedziana(kratka));
        QCOMPARE(s.podpowiedz(kratka), pytanie);
        QVERIFY(s.podpowiedziana(kratka));
        QCOMPARE(s.podpowiedzi(), 1);
        QCOMPARE(s.przyjete(), kratka); // asked, nothing filled
        QCOMPARE(s.pokazane(), 0);
    }
};

QTEST_APPLESS_MAIN(TestCwiczeniaKroki)
#include "tst_cwiczenia_kroki.moc"
