// SPDX-License-Identifier: GPL-3.0-or-later
// The copy buttons: the result line and the calculation line of the active
// page, read back from the real clipboard.

#include "DomyslneObliczenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

namespace {

// What the clipboard holds before the copies: a copy that does nothing
// leaves it.
const QString kNothing = QStringLiteral("coś innego");

// Reads the clipboard proper, not the mouse selection that X11 keeps beside it, and as plain text
// only.
QString clipboard() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

// Fills the six edits of two operands in reading order: i / 3 picks the operand and i % 3 its
// part. With firstOperand 3, text 4 goes to Skladnik4L. The list must hold at least six entries,
// since it is indexed without a check.
void setTexts(OknoTestowe& o, int firstOperand, const QStringList& texts) {
    const char* parts[] = {"C", "L", "M"};
    for (int i = 0; i < 6; ++i)
        o.get<QLineEdit>(qPrintable(QStringLiteral("Skladnik%1%2")
                                        .arg(firstOperand + i / 3)
                                        .arg(QLatin1String(parts[i % 3]))))
            ->setText(texts[i]);
}

} // namespace

// Each test builds its own window, so no calculation carries over from one row to the next. The
// clipboard outlives the window, which is why lines() puts a known text there before it copies.
class TestSchowek : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void informationPageCopiesNothing();
    void eachCopyReplacesTheClipboard();
};

void TestSchowek::lines_data() {
    QTest::addColumn<QString>("page");
    // Steps are split at '|'. One with a space in it holds six texts for the edits, any other is
    // the name of a control to click: "1 1 2 1 1 2|Dodaj" fills the operands and then adds.
    QTest::addColumn<QString>("steps"); // what happens before the copies
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<QString>("result");

    const QString added = domyslneObliczenia();
    QTest::newRow("addition") << "PDodaj"
                              << "Dodaj" << added << domyslnyWynik();
    // 12*16+8 = 200 and 6*2+6 = 18 give the improper fractions; over the common denominator 16 the
    // second becomes 144/16, and 56/16 divided by 8 is 7/2.
    QTest::newRow("subtraction")
        << "POdejmij"
        << "Odejmij"
        << "12 8/16 - 6 6/2 = 200/16 - 18/2 = 200/16 - 144/16 = 56/16 = 7/2 = 3 1/2"
        << "3 1/2";
    // Cancelling goes across: 88 and 2 share 2, 18 and 16 share 2, so the denominators left are 8
    // under 44 and 1 under 9. The product 396/8 still has a common factor of 4.
    QTest::newRow("multiplication")
        << "PMnoz"
        << "Mnoz"
        << "5 8/16 x 6 6/2 = 88/16 x 18/2 = 44/8 x 9/1 = 396/8 = 99/2 = 49 1/2"
        << "49 1/2";
    // Division turns the second fraction over and does not cancel across, so 112/104 appears in
    // full before it is reduced by 8.
    QTest::newRow("division")
        << "PDziel"
        << "Dziel"
        << "5 16/8 : 6 1/2 = 56/8 : 13/2 = 56/8 x 2/13 = 112/104 = 14/13 = 1 1/13"
        << "1 1/13";
    // The line shows no step between: 158/12 reduces to 79/6, but only the mixed number 13 1/6 is
    // written.
    QTest::newRow("reduction") << "PSkracanie"
                               << "SkrocTeraz"
                               << "158/12 = 13 1/6"
                               << "13 1/6";

    // Until a page has a completed calculation, its copy buttons copy nothing.
    for (const char* page : {"PDodaj", "POdejmij", "PMnoz", "PDziel", "PSkracanie"})
        QTest::newRow(qPrintable(QStringLiteral("%1 before any calculation").arg(page)))
            << page << "" << kNothing << kNothing;

    // The two lines differ for a whole result: the calculation keeps the zero fraction, 3 0/1,
    // while the result line drops it.
    QTest::newRow("a whole-number result")
        << "PDodaj"
        << "1 1 2 1 1 2|Dodaj"
        << "1 1/2 + 1 1/2 = 3/2 + 3/2 = 3/2 + 3/2 = 6/2 = 3/1 = 3 0/1"
        << "3";
    // A zero whole part is not dropped as a zero fraction is: both lines keep the 0 before 1/2.
    QTest::newRow("a result below 1") << "PDodaj"
                                      << "0 1 4 0 1 4|Dodaj"
                                      << "0 1/4 + 0 1/4 = 1/4 + 1/4 = 1/4 + 1/4 = 2/4 = 1/2 = 0 1/2"
                                      << "0 1/2";
    // The zero numerator goes through every step: 0/4 is reduced by 4 to 0/1, and the result line
    // is the bare 0.
    QTest::newRow("equal numbers subtract to 0")
        << "POdejmij"
        << "1 1 2 1 2 4|Odejmij"
        << "1 1/2 - 1 2/4 = 3/2 - 6/4 = 6/4 - 6/4 = 0/4 = 0/1 = 0 0/1"
        << "0";
    // Steps that change nothing are still written, so 4/1 + 5/1 and 9/1 each stand twice.
    QTest::newRow("the common denominator of 1 and 1 is 1")
        << "PDodaj"
        << "3 1 1 4 1 1|Dodaj"
        << "3 1/1 + 4 1/1 = 4/1 + 5/1 = 4/1 + 5/1 = 9/1 = 9/1 = 9 0/1"
        << "9";
    // Only the result panel with a completed calculation is copied: in the
    // input state the edits may hold other numbers than the last result.
    QTest::newRow("after Jeszcze raz, the edits changed")
        << "PDodaj"
        << "1 1 3 2 1 6|Dodaj|Nowe|1 2 3 2 1 6" << kNothing << kNothing;
    // Even unchanged edits give nothing to copy: what counts is the panel on show, not whether the
    // numbers still match.
    QTest::newRow("after Jeszcze raz, the edits as they were")
        << "PDodaj"
        << "Dodaj|Nowe" << kNothing << kNothing;
    // A command that writes into the fraction controls and does not complete
    // leaves them holding no one calculation.
    QTest::newRow("after a refused subtraction")
        << "POdejmij"
        << "Odejmij|1 1 3 1 1 2|Odejmij" << kNothing << kNothing;
    // The very first text fails, before any control has been written, so the earlier sum is still
    // whole and is copied.
    QTest::newRow("conversion error at the first text: nothing written")
        << "PDodaj"
        << "Dodaj|x 8 16 6 6 2|Dodaj" << added << domyslnyWynik();
    // Two texts convert before the x, so the controls already hold part of a new operand and the
    // earlier sum may no longer be copied.
    QTest::newRow("conversion error at a later text")
        << "PDodaj"
        << "Dodaj|12 8 x 6 6 2|Dodaj" << kNothing << kNothing;
    QTest::newRow("a negative operand: nothing written")
        << "PDodaj"
        << "Dodaj|1 -1 2 1 1 2|Dodaj" << added << domyslnyWynik();
    // 46341 * 46341 = 2147488281 is just over 2147483647, and with denominators of 1 there is
    // nothing to cancel first.
    QTest::newRow("overflow in the chain")
        << "PMnoz"
        << "Mnoz|0 46341 1 0 46341 1|Mnoz" << kNothing << kNothing;
    // The error must not block copying for good. 2147483647 * 2 overflows on the way to an
    // improper fraction, then the second sum completes and is copied.
    QTest::newRow("an error, then a completed calculation")
        << "PDodaj"
        << "2147483647 1 2 1 1 2|Dodaj|0 1 4 0 1 4|Dodaj"
        << "0 1/4 + 0 1/4 = 1/4 + 1/4 = 1/4 + 1/4 = 2/4 = 1/2 = 0 1/2"
        << "0 1/2";
    // The zero here is the first numerator. A zero whole part is accepted, as the row with the
    // result below 1 shows.
    QTest::newRow("the zero test writes nothing")
        << "PDodaj"
        << "Dodaj|1 0 2 1 1 2|Dodaj" << added << domyslnyWynik();
    QTest::newRow("00 stops at the zero test too")
        << "PDodaj"
        << "Dodaj|1 1 00 1 1 2|Dodaj" << added << domyslnyWynik();
    // A page button shows the page's input panel: nothing to copy there.
    QTest::newRow("a completed page, another, and back")
        << "PDodaj"
        << "Dodaj|POdejmij|PDodaj" << kNothing << kNothing;
    // A sum completed on one page must not be copied from another.
    QTest::newRow("another page calculated, this one not")
        << "POdejmij"
        << "PDodaj|Dodaj|POdejmij" << kNothing << kNothing;
    QTest::newRow("an error on another page")
        << "POdejmij"
        << "Odejmij|PDodaj|2147483647 1 2 1 1 2|Dodaj|POdejmij" << kNothing << kNothing;
}

void TestSchowek::lines() {
    QFETCH(QString, page);
    QFETCH(QString, steps);
    QFETCH(QString, calculation);
    QFETCH(QString, result);
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click(qPrintable(page));
    // Skipping empty parts lets an empty column mean no steps, instead of a click on a control
    // without a name. The page index gives the operands: page 0 has 1 and 2, page 1 has 3 and 4.
    for (const QString& step : steps.split(u'|', Qt::SkipEmptyParts)) {
        // Texts go into the edits of the page on show.
        if (step.contains(u' '))
            setTexts(o, 2 * o.strony()->currentIndex() + 1, step.split(u' '));
        else
            o.click(qPrintable(step));
    }
    // Set after the steps and just before the copies, so a button that copies nothing is seen by
    // this text surviving.
    QGuiApplication::clipboard()->setText(kNothing);
    o.click("KopiujWynik");
    QCOMPARE(clipboard(), result);
    // The clipboard is not reset in between, so where the two lines differ this copy has to
    // replace the result.
    o.click("KopiujObliczenia");
    QCOMPARE(clipboard(), calculation);
}

void TestSchowek::informationPageCopiesNothing() {
    OknoTestowe o;
    QVERIFY(o.ready());
    // A sum is completed first, so that a copy which ignored the active page would have something
    // to put on the clipboard.
    o.click("Dodaj");
    o.click("Informacje");
    QGuiApplication::clipboard()->setText(QStringLiteral("coś innego"));
    o.click("KopiujWynik");
    o.click("KopiujObliczenia");
    QCOMPARE(clipboard(), QStringLiteral("coś innego"));
    QVERIFY(o.boxes.isEmpty());
}

void TestSchowek::eachCopyReplacesTheClipboard() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("PSkracanie");
    o.click("SkrocTeraz");
    // The longer line is copied first; anything left of it after the second copy would show in the
    // comparison.
    o.click("KopiujObliczenia");
    o.click("KopiujWynik");
    // The clipboard owns this object, so it is used at once and not deleted.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("13 1/6"));
    QVERIFY(!data->text().contains(u'\n'));
}

FRAKCIK_TEST_MAIN(TestSchowek)
#include "tst_schowek.moc"
