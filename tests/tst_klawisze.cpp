// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys: each presses its button, so exactly that button's click
// runs, with its handler and its error handling; Return and the keypad's
// Enter only where an "Oblicz" is in view; the keys reach the buttons from
// inside an operand edit too.

#include "OknoTestowe.h"
#include "Otwieracz.h"
#include "TestMain.h"
#include "platform/SpeedButton.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// A key clicks its button about 100 ms later; a key that presses nothing
// is given twice that.
constexpr int kNoClickWait = 250;

// The window before a key: an operation page (0 to 4) in its input or result
// state, or the information page (5); the focus in an edit or, with none
// named, on the page container.
struct Start {
    int page = 0;
    bool result = false;
    const char* focus = nullptr;
};

const char* const kPageButtons[] = {"PDodaj", "POdejmij",   "PMnoz",
                                    "PDziel", "PSkracanie", "Informacje"};
const char* const kOblicz[] = {"Dodaj", "Odejmij", "Mnoz", "Dziel", "SkrocTeraz"};

void prepare(OknoTestowe& o, const Start& s) {
    o.click(kPageButtons[s.page]);
    if (s.result)
        o.click(kOblicz[s.page]);
    if (s.focus)
        o.get(s.focus)->setFocus(Qt::TabFocusReason);
    else
        o.strony()->setFocus(Qt::TabFocusReason);
}

// Records every click of every button of the window, by name.
struct Clicks {
    QStringList names;
    explicit Clicks(const QWidget& w) {
        for (SpeedButton* b : w.findChildren<SpeedButton*>())
            QObject::connect(b, &QAbstractButton::clicked, b,
                             [this, b] { names << b->objectName(); });
    }
};

// What the pupil sees of the window: page, panels, status line, the
// fractions of the shown page, the texts of its edits, the clipboard.
QString snapshot(OknoTestowe& o) {
    QStringList parts{QString::number(o.strony()->currentIndex())};
    QWidget* page = o.strony()->currentWidget();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (auto* u = qobject_cast<TUlamek*>(w))
            parts << w->objectName() + QLatin1Char('=') + triple(u);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            parts << w->objectName() + QLatin1Char('=') + e->text();
        else if (w->parentWidget() == page)
            parts << w->objectName() +
                         (w->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    }
    // The status line without its milliseconds, which differ run to run.
    parts << o.get<QLabel>("Raport")->text().section(u':', 0, 0);
    parts << QGuiApplication::clipboard()->text();
    return parts.join(u'|');
}

} // namespace

Q_DECLARE_METATYPE(Qt::Key)

class TestKlawisze : public QObject {
    Q_OBJECT
private slots:
    void eachKeyPressesItsButton_data();
    void eachKeyPressesItsButton();
    void keyRunsWhatAClickRuns_data();
    void keyRunsWhatAClickRuns();
};

void TestKlawisze::eachKeyPressesItsButton_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // empty: no button at all

    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

    // Return and Enter: the shown page's "Oblicz", while its input panel is up.
    for (int page = 0; page < 5; ++page) {
        const QString oblicz = QString::fromLatin1(kOblicz[page]);
        QTest::addRow("Return, page %d", page)
            << page << false << "" << Qt::Key_Return << none << oblicz;
        QTest::addRow("Enter, page %d", page)
            << page << false << "" << Qt::Key_Enter << keypad << oblicz;
        QTest::addRow("Return, page %d result", page)
            << page << true << "" << Qt::Key_Return << none << "";
        QTest::addRow("Enter, page %d result", page)
            << page << true << "" << Qt::Key_Enter << keypad << "";
    }
    QTest::newRow("Return, information") << 5 << false << "" << Qt::Key_Return << none << "";
    QTest::newRow("Enter, information") << 5 << false << "" << Qt::Key_Enter << keypad << "";
    // From inside an edit, which must not keep them for itself.
    QTest::newRow("Return in a numerator")
        << 0 << false << "Skladnik1L" << Qt::Key_Return << none << "Dodaj";
    QTest::newRow("Enter in a denominator")
        << 4 << false << "Skladnik9M" << Qt::Key_Enter << keypad << "SkrocTeraz";
    QTest::newRow("Escape in a whole part")
        << 3 << false << "Skladnik8C" << Qt::Key_Escape << none << "Nowe";
    QTest::newRow("F1 in an edit") << 1 << false << "Skladnik3M" << Qt::Key_F1 << none << "Pomoc";
    QTest::newRow("Ctrl+5 in an edit")
        << 0 << false << "Skladnik2C" << Qt::Key_5 << ctrl << "PSkracanie";
    QTest::newRow("Ctrl+I in an edit")
        << 2 << false << "Skladnik5L" << Qt::Key_I << ctrl << "Informacje";
    // The other keys, from the page container.
    QTest::newRow("Escape, result") << 2 << true << "" << Qt::Key_Escape << none << "Nowe";
    QTest::newRow("Escape, information") << 5 << false << "" << Qt::Key_Escape << none << "Nowe";
    QTest::newRow("F1, information") << 5 << false << "" << Qt::Key_F1 << none << "Pomoc";
    QTest::newRow("Ctrl+1") << 5 << false << "" << Qt::Key_1 << ctrl << "PDodaj";
    QTest::newRow("Ctrl+2") << 0 << false << "" << Qt::Key_2 << ctrl << "POdejmij";
    QTest::newRow("Ctrl+3") << 0 << true << "" << Qt::Key_3 << ctrl << "PMnoz";
    QTest::newRow("Ctrl+4") << 4 << false << "" << Qt::Key_4 << ctrl << "PDziel";
    QTest::newRow("Ctrl+5") << 0 << false << "" << Qt::Key_5 << ctrl << "PSkracanie";
    QTest::newRow("Ctrl+I") << 3 << true << "" << Qt::Key_I << ctrl << "Informacje";
    QTest::newRow("Ctrl+Shift+C") << 0 << true << "" << Qt::Key_C << ctrlShift
                                  << "KopiujObliczenia";
    QTest::newRow("Ctrl+Shift+W") << 4 << true << "" << Qt::Key_W << ctrlShift << "KopiujWynik";
    // Near misses press nothing.
    QTest::newRow("Ctrl+6") << 0 << false << "" << Qt::Key_6 << ctrl << "";
    QTest::newRow("Ctrl+C") << 0 << true << "" << Qt::Key_C << ctrl << "";
    QTest::newRow("Shift+Return") << 0 << false << "" << Qt::Key_Return
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
}

void TestKlawisze::eachKeyPressesItsButton() {
    QFETCH(int, page);
    QFETCH(bool, result);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);

    Opener opener;
    OknoTestowe o;
    QVERIFY(o.ready());
    const QByteArray focusName = focus.toLatin1();
    prepare(o, {page, result, focus.isEmpty() ? nullptr : focusName.constData()});
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QString textBefore = edit ? edit->text() : QString();

    Clicks clicks(o.w);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    if (pressed.isEmpty()) {
        QTest::qWait(kNoClickWait);
        QCOMPARE(clicks.names, QStringList());
    } else {
        QTRY_COMPARE(clicks.names, QStringList{pressed});
    }

    // A key types nothing into the edit it was pressed in, and the buttons
    // stay out of the focus chain.
    if (edit)
        QCOMPARE(edit->text(), textBefore);
    QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
}

void TestKlawisze::keyRunsWhatAClickRuns_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("edit"); // the edit given a text and the focus
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("boxCount");

    const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // A calculation, and the ways it ends early: the exit check's box for a
    // "0" still in its edit (once, and nothing calculated), the conversion
    // error, the subtraction's refusal, the division error.
    QTest::newRow("addition") << 0 << false << "Skladnik1C"
                              << "3"
                              << "Dodaj" << Qt::Key_Return << none << 0;
    QTest::newRow("0 in the focused numerator") << 0 << false << "Skladnik1L"
                                                << "0"
                                                << "Dodaj" << Qt::Key_Return << none << 1;
    QTest::newRow("0 in the focused denominator, keypad") << 2 << false << "Skladnik6M"
                                                          << "0"
                                                          << "Mnoz" << Qt::Key_Enter << keypad << 1;
    QTest::newRow("empty whole part") << 3 << false << "Skladnik7C"
                                      << ""
                                      << "Dziel" << Qt::Key_Return << none << 1;
    QTest::newRow("equal operands") << 1 << false << "Skladnik3C"
                                    << "6"
                                    << "Odejmij" << Qt::Key_Return << none << 1;
    QTest::newRow("00 denominator") << 4 << false << "Skladnik9M"
                                    << "00"
                                    << "SkrocTeraz" << Qt::Key_Enter << keypad << 1;
    // The copy buttons and "Jeszcze raz" after a calculation.
    QTest::newRow("copy the calculation") << 0 << true << ""
                                          << ""
                                          << "KopiujObliczenia" << Qt::Key_C << ctrlShift << 0;
    QTest::newRow("copy the result") << 3 << true << ""
                                     << ""
                                     << "KopiujWynik" << Qt::Key_W << ctrlShift << 0;
    QTest::newRow("again") << 1 << true << ""
                           << ""
                           << "Nowe" << Qt::Key_Escape << none << 0;
}

void TestKlawisze::keyRunsWhatAClickRuns() {
    QFETCH(int, page);
    QFETCH(bool, result);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, boxCount);

    // The same window state twice, once clicked and once keyed; the pupil
    // sees the same boxes and the same window afterwards.
    QStringList seen[2];
    QStringList boxes[2];
    for (int keyed = 0; keyed < 2; ++keyed) {
        Opener opener;
        OknoTestowe o;
        QVERIFY(o.ready());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QByteArray editName = edit.toLatin1();
        prepare(o, {page, result, nullptr});
        if (!edit.isEmpty()) {
            auto* e = o.get<QLineEdit>(editName.constData());
            e->setText(text);
            e->setFocus(Qt::TabFocusReason);
        }
        o.boxes.clear();
        if (keyed) {
            QSignalSpy clicked(o.get<QAbstractButton>(button.toLatin1().constData()),
                               &QAbstractButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QVERIFY(clicked.wait());
        } else {
            o.click(button.toLatin1().constData());
        }
        boxes[keyed] = o.boxes;
        seen[keyed] << snapshot(o) << o.focusName();
    }
    QCOMPARE(boxes[1], boxes[0]);
    QCOMPARE(boxes[1].size(), boxCount);
    QCOMPARE(seen[1], seen[0]);
}

FRAKCIK_TEST_MAIN(TestKlawisze)
#include "tst_klawisze.moc"
