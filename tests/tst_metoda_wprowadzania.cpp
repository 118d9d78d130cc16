// SPDX-License-Identifier: GPL-3.0-or-later
// What an input method (an on-screen keyboard, a composing input method)
// sends the operand edits: its commits pass the same digit filter as typed
// keys, its replacement ranges apply, and a pre-edit still pending when the
// focus leaves is committed through the filter before the exit check.

#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Edit.h"

#include <QInputMethodEvent>

namespace {

void sendPreedit(QWidget* edit, const QString& text) {
    QInputMethodEvent e(text, {});
    QApplication::sendEvent(edit, &e);
}

void sendCommit(QWidget* edit, const QString& text, int from = 0, int length = 0) {
    QInputMethodEvent e;
    e.setCommitString(text, from, length);
    QApplication::sendEvent(edit, &e);
}

} // namespace

class TestMetodaWprowadzania : public QObject {
    Q_OBJECT
private slots:
    void editsServeInputMethods();
    void commits_data();
    void commits();
    void pendingPreeditMeetsTheExitCheck();
};

void TestMetodaWprowadzania::editsServeInputMethods() {
    OknoTestowe o;
    QVERIFY(o.ready());
    const QList<Edit*> edits = o.w.findChildren<Edit*>();
    QCOMPARE(edits.size(), 26);
    for (Edit* e : edits) {
        e->setFocus();
        QVERIFY2(e->inputMethodQuery(Qt::ImEnabled).toBool(), qPrintable(e->objectName()));
        QVERIFY(e->inputMethodHints() & Qt::ImhDigitsOnly);
    }
}

void TestMetodaWprowadzania::commits_data() {
    QTest::addColumn<QString>("preedit"); // sent first, when not empty
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("from"); // replacement range, relative to the caret
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("focusAway"); // Tab instead of the commit
    QTest::addColumn<QString>("after");

    // The numerator holds "16" with the caret at its end.
    QTest::newRow("a digit") << ""
                             << "5" << 0 << 0 << false << "165";
    QTest::newRow("two digits") << ""
                                << "55" << 0 << 0 << false << "1655";
    // The ends of the digits, and the characters either side of them.
    QTest::newRow("0") << ""
                       << "0" << 0 << 0 << false << "160";
    QTest::newRow("9") << ""
                       << "9" << 0 << 0 << false << "169";
    QTest::newRow("slash, before 0") << ""
                                     << "/" << 0 << 0 << false << "16";
    QTest::newRow("colon, after 9") << ""
                                    << ":" << 0 << 0 << false << "16";
    QTest::newRow("a letter") << ""
                              << "a" << 0 << 0 << false << "16";
    QTest::newRow("a digit and a letter") << ""
                                          << "5a" << 0 << 0 << false << "165";
    QTest::newRow("letters around digits") << ""
                                           << "x1y2 " << 0 << 0 << false << "1612";
    QTest::newRow("a sign and a space") << ""
                                        << "-3 +" << 0 << 0 << false << "163";
    QTest::newRow("Arabic-Indic five") << ""
                                       << "\u0665" << 0 << 0 << false << "16";
    QTest::newRow("full-width five") << ""
                                     << "\uFF15" << 0 << 0 << false << "16";
    QTest::newRow("keyboard Backspace: empty commit over the last digit")
        << ""
        << "" << -1 << 1 << false << "1";
    QTest::newRow("a digit replacing the last digit") << ""
                                                      << "5" << -1 << 1 << false << "15";
    QTest::newRow("a letter replacing the last digit") << ""
                                                       << "a" << -1 << 1 << false << "1";
    QTest::newRow("pre-edit, then its commit") << "5a"
                                               << "5a" << 0 << 0 << false << "165";
    QTest::newRow("pre-edit, then the focus leaves") << "7b8"
                                                     << "" << 0 << 0 << true << "1678";
    QTest::newRow("letters only pre-edit, then the focus leaves") << "ab"
                                                                  << "" << 0 << 0 << true << "16";
}

void TestMetodaWprowadzania::commits() {
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(bool, focusAway);
    QFETCH(QString, after);

    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1M");
    e->setFocus();
    e->end(false);
    if (!preedit.isEmpty()) {
        sendPreedit(e, preedit);
        QCOMPARE(e->text(), QStringLiteral("16")); // composing is not text yet
    }
    if (focusAway) {
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(o.focusName(), QStringLiteral("Skladnik2C"));
    } else {
        sendCommit(e, commit, from, length);
    }
    QCOMPARE(e->text(), after);
    QVERIFY(o.boxes.isEmpty());

    // The edit goes on taking typed digits where the caret was left.
    if (!focusAway) {
        QTest::keyClick(e, Qt::Key_9);
        QCOMPARE(e->text(), after + u'9');
    }
}

void TestMetodaWprowadzania::pendingPreeditMeetsTheExitCheck() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1L");
    e->setFocus();
    e->clear();
    sendPreedit(e, QStringLiteral("0x"));
    QVERIFY(o.boxes.isEmpty());
    o.click("Dodaj"); // the calculation clears the focus first
    QCOMPARE(e->text(), QStringLiteral("0"));
    QCOMPARE(o.boxes.size(), 1);
    QVERIFY2(o.boxes.front().endsWith(QStringLiteral("Wpisz liczbę różną od zera !")),
             qPrintable(o.boxes.front()));
    QCOMPARE(e->selectedText(), QStringLiteral("0"));
    // "0" is refused, so the page stays in its input state.
    QVERIFY(o.get("DaneDodawania")->isVisible());
}

FRAKCIK_TEST_MAIN(TestMetodaWprowadzania)
#include "tst_metoda_wprowadzania.moc"
