// SPDX-License-Identifier: GPL-3.0-or-later
// The checker step by step on chosen exercises, as a pupil works them: an
// operand reduced first, and the slots after it going on from what the
// pupil typed. Each row is an exercise and its tries in order, each try a
// slot, an entry and the line it must get.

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

Zadanie zadanie(const QString& opis) {
    // "2 2/4 + 1/3": the sign between spaces.
    static const QString znaki = QStringLiteral("+-·:");
    Zadanie z;
    z.poziom = 0;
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
};

QTEST_APPLESS_MAIN(TestCwiczeniaKroki)
#include "tst_cwiczenia_kroki.moc"
