// SPDX-License-Identifier: GPL-3.0-or-later
// Addition and subtraction with the wholes and the fractions apart: the
// core's chain, the kratki each exercise has, every listed mistake named on
// its exact entry and only there, the valid paths (any common denominator,
// later kratki typed first), the unfinished carry, and the shown steps.

#include "cwiczenia/Sprawdzanie.h"
#include "rachunek/Obliczenie.h"

#include <QTest>

using namespace cwiczenia;

namespace {

// "2 1/3", "1/3", "3" (a whole number alone).
Wpis wpis(const QString& t) {
    Wpis w;
    const QStringList czesci = t.split(u' ');
    QString ulamek = czesci.last();
    if (czesci.size() == 2 || !ulamek.contains(u'/'))
        w.c = czesci.first().toInt();
    if (ulamek.contains(u'/')) {
        w.l = ulamek.section(u'/', 0, 0).toInt();
        w.m = ulamek.section(u'/', 1, 1).toInt();
    }
    return w;
}

QString tekst(const Wpis& w) {
    if (w.m == 0)
        return QString::number(w.c);
    const QString u = QStringLiteral("%1/%2").arg(w.l).arg(w.m);
    return w.c == 0 ? u : QStringLiteral("%1 %2").arg(w.c).arg(u);
}

Zadanie zadanie(const QString& x, const QString& znak, const QString& y) {
    Zadanie z;
    z.dzialanie = znak == u"+" ? Dzialanie::Dodawanie : Dzialanie::Odejmowanie;
    z.poziom = 0;
    z.metoda = Metoda::CalosciOsobno;
    const Wpis a = wpis(x), b = wpis(y);
    z.x = {a.c, a.l, a.m};
    z.y = {b.c, b.l, b.m};
    return z;
}

QString kroki(const Sprawdzanie& s) {
    QStringList w;
    for (int k = 0; k < s.przyjete(); ++k)
        w << tekst(s.wpis(k));
    return w.join(QStringLiteral(" | "));
}

} // namespace

class TestCwiczeniaOsobno : public QObject {
    Q_OBJECT

private slots:
    // The chain "Pokaż krok" works slot by slot, on the least common
    // denominator, and the core's steps of the same exercise.
    void lancuch_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("kratki");
        QTest::newRow("no carry") << "2 1/3"
                                  << "+"
                                  << "1 1/4"
                                  << "3 | 4/12 | 3/12 | 7/12 | 3 7/12";
        QTest::newRow("carry") << "2 3/4"
                               << "+"
                               << "1 1/2"
                               << "3 | 3/4 | 2/4 | 5/4 | 4 1/4 | 4 1/4";
        QTest::newRow("carry to a whole") << "1 1/2"
                                          << "+"
                                          << "2 1/2"
                                          << "3 | 1/2 | 1/2 | 2/2 | 4 | 4";
        QTest::newRow("borrow") << "3 1/4"
                                << "-"
                                << "1 3/4"
                                << "1/4 | 3/4 | 2 5/4 | 1 2/4 | 1 1/2";
        QTest::newRow("no borrow") << "5 5/6"
                                   << "-"
                                   << "2 1/4"
                                   << "10/12 | 3/12 | 3 7/12 | 3 7/12";
        QTest::newRow("whole difference") << "4 2/3"
                                          << "-"
                                          << "1 2/3"
                                          << "2/3 | 2/3 | 3 | 3";
    }
    void lancuch() {
        QFETCH(QString, x);
        QFETCH(QString, znak);
        QFETCH(QString, y);
        QFETCH(QString, kratki);
        const Zadanie z = zadanie(x, znak, y);
        Sprawdzanie s(z);
        QCOMPARE(s.liczba(), int(kratki.count(u'|')) + 1);
        for (int k = 0; k < s.liczba(); ++k)
            QVERIFY(!s.pokaz(k).isEmpty());
        QCOMPARE(kroki(s), kratki);
        // The core works the same chain; its pair is the two kratki over the
        // common denominator.
        const rachunek::Obliczenie o =
            rachunek::oblicz(z.dzialanie, {z.x.c, z.x.l, z.x.m}, {z.y.c, z.y.l, z.y.m},
                             rachunek::Metoda::CalosciOsobno);
        QVERIFY(!o.blad);
        QCOMPARE(o.metoda, rachunek::Metoda::CalosciOsobno);
        QCOMPARE(int(o.kroki.size()), s.liczba() - 1);
        const rachunek::Ulamek w = o.kroki.back().wynik;
        QCOMPARE(tekst({w.Calosc, w.Licznik, w.Licznik == 0 ? 0 : w.Mianownik}),
                 kratki.section(QStringLiteral(" | "), -1));
    }

    // The other operations are worked by the improper fractions whatever the
    // method asked; so is an exercise whose fraction part is not proper.
    void tylkoGdziePasuje() {
        const rachunek::Obliczenie o = rachunek::oblicz(rachunek::Dzialanie::Mnozenie, {1, 1, 2},
                                                        {0, 2, 3}, rachunek::Metoda::CalosciOsobno);
        QCOMPARE(o.metoda, rachunek::Metoda::NajpierwNiewlasciwe);
        QCOMPARE(o.kroki,
                 rachunek::oblicz(rachunek::Dzialanie::Mnozenie, {1, 1, 2}, {0, 2, 3}).kroki);
        QVERIFY(!osobno(zadanie("1 5/4", "+", "1 1/4")));
        QCOMPARE(Sprawdzanie(zadanie("1 5/4", "+", "1 1/4")).krok(0), Krok::Niewlasciwy1);
        QVERIFY(osobno(zadanie("1 3/4", "+", "1 1/4")));
    }

    // Exercise, kratki filled before (as "Pokaż krok" fills them), the slot,
    // the entry and the line it gets: a mistake's own, the slot's neutral
    // one, or a right one.
    void rozpoznanie_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("przed");
        QTest::addColumn<int>("kratka");
        QTest::addColumn<QString>("e");
        QTest::addColumn<int>("blad");
        QTest::addColumn<QString>("linia");
        const auto wiersz = [](const char* nazwa, const char* x, const char* znak, const char* y,
                               int przed, int kratka, const char* e, Blad b, const char* linia) {
            QTest::newRow(nazwa) << x << znak << y << przed << kratka << e << int(b)
                                 << QString::fromUtf8(linia);
        };
        // The borrow: 3 1/4 − 1 3/4 = 2 5/4 − 1 3/4 = 1 2/4 = 1 1/2.
        wiersz("smaller from larger", "3 1/4", "-", "1 3/4", 2, 3, "2 2/4",
               Blad::MniejszyOdWiekszego, "Odejmujemy drugi ułamek od pierwszego. Pożycz całość.");
        wiersz("smaller from larger, at the result", "3 1/4", "-", "1 3/4", 2, 4, "2 1/2",
               Blad::MniejszyOdWiekszego, "Odejmujemy drugi ułamek od pierwszego. Pożycz całość.");
        wiersz("borrowed, fraction not increased", "3 1/4", "-", "1 3/4", 2, 2, "2 1/4",
               Blad::PozyczkaBezUlamka, "Pożyczoną całość dodaj do ułamka.");
        wiersz("borrowed as 1 on top", "3 1/4", "-", "1 3/4", 2, 2, "2 2/4", Blad::PozyczkaJedynka,
               "Całość to nie 1 w liczniku, tylko tyle, ile mianownik.");
        wiersz("ten borrowed", "3 1/4", "-", "1 3/4", 2, 2, "2 11/4", Blad::PozyczkaDziesiec,
               "Całość to nie 10, tylko tyle, ile mianownik.");
        wiersz("borrow right", "3 1/4", "-", "1 3/4", 2, 2, "2 5/4", Blad::Brak, "Dobrze!");
        wiersz("difference right", "3 1/4", "-", "1 3/4", 3, 3, "1 2/4", Blad::Brak, "Dobrze!");
        wiersz("difference unreduced at the result", "3 1/4", "-", "1 3/4", 4, 4, "1 2/4",
               Blad::CzynnikZostal, "Dobra wartość, ale da się jeszcze skrócić.");
        // Over 10 ten borrowed is the whole borrowed rightly.
        wiersz("ten over tenths", "3 1/10", "-", "1 3/10", 2, 2, "2 11/10", Blad::Brak, "Dobrze!");
        // The borrow's mistake is a copy of the first fraction when the
        // whole borrowed leaves none: neutral.
        wiersz("a copy is no borrow mistake", "1 1/4", "-", "0 3/4", 2, 2, "1/4", Blad::Neutralny,
               "Jeszcze nie. Weź jedną całość i dodaj ją do ułamka.");
        // The carry: 2 3/4 + 1 1/2 = 3 + 5/4 = 4 1/4.
        wiersz("carried whole dropped", "2 3/4", "+", "1 1/2", 4, 4, "3 1/4",
               Blad::PrzeniesienieZgubione, "Z ułamka wyszła całość: dodaj ją do całości.");
        wiersz("carried whole dropped, at the result", "2 3/4", "+", "1 1/2", 4, 5, "3 1/4",
               Blad::PrzeniesienieZgubione, "Z ułamka wyszła całość: dodaj ją do całości.");
        wiersz("not finished", "2 3/4", "+", "1 1/2", 4, 4, "3 5/4", Blad::NieDokonczone,
               "5/4 to więcej niż całość: dokończ.");
        wiersz("not finished, at the result", "2 3/4", "+", "1 1/2", 4, 5, "3 5/4",
               Blad::NieDokonczone, "5/4 to więcej niż całość: dokończ.");
        wiersz("carry right", "2 3/4", "+", "1 1/2", 4, 4, "4 1/4", Blad::Brak, "Dobrze!");
        // The fraction parts over the common denominator and their sum.
        wiersz("denominators added", "2 1/3", "+", "1 1/4", 1, 1, "1/7", Blad::MianownikiDodane,
               "Mianowników nie dodajemy. Wspólny mianownik dzieli się przez oba.");
        wiersz("numerator not multiplied", "2 1/3", "+", "1 1/4", 1, 2, "1/12",
               Blad::TylkoMianownik, "Licznik też trzeba pomnożyć, tak jak mianownik.");
        wiersz("denominators summed too", "2 1/3", "+", "1 1/4", 3, 3, "7/24", Blad::MianownikiTez,
               "Mianownik zostaje ten sam. Dodajemy tylko liczniki.");
        wiersz("wholes", "2 1/3", "+", "1 1/4", 0, 0, "3", Blad::Brak, "Dobrze!");
        wiersz("wholes wrong", "2 1/3", "+", "1 1/4", 0, 0, "4", Blad::Neutralny,
               "Jeszcze nie. Dodaj same całości.");
        wiersz("another common denominator", "2 1/3", "+", "1 1/4", 1, 1, "8/24", Blad::Brak,
               "Dobrze! Najmniejszy wspólny mianownik to 12.");
        wiersz("result typed first", "2 1/3", "+", "1 1/4", 0, 4, "3 7/12", Blad::Brak, "Dobrze!");
    }
    void rozpoznanie() {
        QFETCH(QString, x);
        QFETCH(QString, znak);
        QFETCH(QString, y);
        QFETCH(int, przed);
        QFETCH(int, kratka);
        QFETCH(QString, e);
        QFETCH(int, blad);
        QFETCH(QString, linia);
        Sprawdzanie s(zadanie(x, znak, y));
        s.wypelnij(przed);
        QCOMPARE(int(s.rozpoznaj(kratka, wpis(e))), blad);
        const Odpowiedz o = s.sprawdz(kratka, wpis(e));
        QCOMPARE(o.tekst, linia);
        QCOMPARE(s.przyjete(), Blad(blad) == Blad::Brak ? kratka + 1 : przed);
    }

    // A later slot typed first fills the ones before it on its own common
    // denominator; "Pokaż krok" then goes on from there.
    void naprzod() {
        Sprawdzanie s(zadanie("2 1/3", "+", "1 1/4"));
        QCOMPARE(s.sprawdz(3, wpis("14/24")).blad, Blad::Brak);
        QCOMPARE(kroki(s), QStringLiteral("3 | 8/24 | 6/24 | 14/24"));
        QCOMPARE(s.pokaz(4), QStringLiteral("14 i 24 dzielą się przez 2, więc 3 7/12"));
        QVERIFY(s.gotowe());

        Sprawdzanie t(zadanie("3 1/4", "-", "1 3/4"));
        QCOMPARE(t.sprawdz(2, wpis("2 10/8")).blad, Blad::Brak);
        QCOMPARE(kroki(t), QStringLiteral("2/8 | 6/8 | 2 10/8"));
        // The common denominator is chosen now: the difference on 4 is wrong.
        QCOMPARE(t.sprawdz(3, wpis("1 2/4")).blad, Blad::Neutralny);
        QCOMPARE(t.sprawdz(3, wpis("1 4/8")).blad, Blad::Brak);
        // Its lines of why, the borrow's and the difference's.
        Sprawdzanie p(zadanie("3 1/4", "-", "1 3/4"));
        p.wypelnij(2);
        QCOMPARE(p.pokaz(2),
                 QStringLiteral("1/4 to mniej niż 3/4: bierzemy całość 4/4, więc 2 5/4"));
        QCOMPARE(p.pokaz(3), QStringLiteral("Całości: 2 − 1 = 1, liczniki: 5 − 3 = 2."));
        Sprawdzanie c(zadanie("2 3/4", "+", "1 1/2"));
        c.wypelnij(4);
        QCOMPARE(c.pokaz(4), QStringLiteral("5/4 to 1 i 1/4, więc całości: 3 + 1 = 4."));
        QCOMPARE(c.pokaz(5), QStringLiteral("4 1/4 już się nie skraca."));
    }

    // The unfinished carry is a try but no mistake: the slot is not right
    // at the first try, and the exercise counts no mistake for its fading.
    void niedokonczoneToNieBlad() {
        Sprawdzanie s(zadanie("2 3/4", "+", "1 1/2"));
        s.wypelnij(4);
        QCOMPARE(s.sprawdz(4, wpis("3 5/4")).blad, Blad::NieDokonczone);
        QCOMPARE(s.sprawdz(4, wpis("4 1/4")).blad, Blad::Brak);
        QCOMPARE(s.sprawdz(5, wpis("4 1/4")).blad, Blad::Brak);
        QCOMPARE(s.zBledem(), 0);
        QCOMPARE(s.pierwszymRazem(), 1);
    }
};

QTEST_APPLESS_MAIN(TestCwiczeniaOsobno)
#include "tst_cwiczenia_osobno.moc"
