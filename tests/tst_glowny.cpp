// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its real widgets: the start state, the
// pages and their panels, the focus rules, the operand edits' key filter and
// exit check, and the form's layout.

#include "DomyslneObliczenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

namespace {

// Drives the main window by clicks, keys and focus changes and compares what its widgets then
// show. Each test builds its own OknoTestowe, whose window is o.w; widgets are looked up by object
// name, and message boxes are collected in o.boxes as title, colon and text instead of being
// opened. A page has an input panel and a result panel, and much of the file follows the switch
// between them. The other thread is the exit check, which reports a numerator or denominator of 0
// when the focus leaves its edit, so the tests set the focus on purpose before they click.
const QString kZeroBox = QStringLiteral("Błąd: Wpisz liczbę różną od zera !");

// The object names that one operation page is driven by, so that the same steps can run on each
// page. Apart from the expected text, the fields are passed to the window's lookup or click.
struct Page {
    const char* button;
    const char* oblicz;
    const char* dane;
    const char* wynik;
    // The first operand edit. shownPagesButtonLeavesTheFocus replaces its last letter by L to
    // reach the numerator; the reduction page has no whole part and starts with L already.
    const char* firstEdit;
    const char* result; // the fraction holding the result
    const char* expected;
};

// The results follow from the start values: 12 8/16 and 6 6/2 are 12.5 and 9, giving 21 1/2 and 3
// 1/2; 5.5 * 9 is 49 1/2; 5 16/8 over 6 1/2 is 7 / 6.5, or 1 1/13; 158/12 is 13 1/6. The order
// counts too: everyZeroIsReported uses the position to work out edit names.
const Page kPages[] = {
    {"PDodaj", "Dodaj", "DaneDodawania", "WynikDodawania", "Skladnik1C", "Dodawanie9", "21 1/2"},
    {"POdejmij", "Odejmij", "DaneOdejmowania", "WynikOdejmowania", "Skladnik3C", "Odejmowanie9",
     "3 1/2"},
    {"PMnoz", "Mnoz", "DaneMnozenia", "WynikMnozenia", "Skladnik5C", "Mnozenie9", "49 1/2"},
    {"PDziel", "Dziel", "DaneDzielenia", "WynikDzielenia", "Skladnik7C", "Dzielenie9", "1 1/13"},
    {"PSkracanie", "SkrocTeraz", "DaneSkracania", "WynikSkracania", "Skladnik9L", "Skracanie2",
     "13 1/6"},
};

// Sends a key as an X server delivers it, with the text X11 gives it.
void x11Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    // The event is built by hand because QTest::keyClick chooses the text itself, and the key
    // filter must be tried with control characters as well. sendEvent returns after the widget has
    // handled the key.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

} // namespace

class TestGlowny : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void everyPageCalculatesAndComesBack();
    void jeszczeRaz();
    void pageSwitchKeepsTheOtherPage();
    void tabWalksTheVisibleEdits();
    void tabFromAZeroReports();
    void obliczAfterAZeroReportsOnce();
    void everyZeroIsReported_data();
    void everyZeroIsReported();
    void negativeOperandIsRefused_data();
    void negativeOperandIsRefused();
    void pageSwitchFromAZeroReports();
    void focusAwayFromAZero_data();
    void focusAwayFromAZero();
    void shownPagesButtonLeavesTheFocus();
    void afterACommandTypingGoesNowhere();
    void realMessageBoxGivesTheFocusBack();
    void keyFilter_data();
    void keyFilter();
    void editsTakeAnyPastedText();
    void enteringKeepsTheSelection();
    void hintPauseAndHints();
    void layout_data();
    void layout();
    void windowFrameAndColours();
};

void TestGlowny::startState() {
    OknoTestowe o;
    QVERIFY(o.ready());
    QCOMPARE(o.strony()->currentIndex(), 0);
    QCOMPARE(o.focusName(), QStringLiteral("Strony"));
    // The input state: the result panel beneath the input panel is hidden
    // too, so that a screen reader does not read it.
    QVERIFY(o.get("DaneDodawania")->isVisible());
    QVERIFY(!o.get("WynikDodawania")->isVisible());
    // isVisible would be false for the other pages' panels merely because their page is not shown.
    // isHidden asks whether the panel itself was hidden.
    for (QWidget* panel : o.strony()->findChildren<QWidget*>(QRegularExpression("^Wynik")))
        QVERIFY2(panel->isHidden(), qPrintable(panel->objectName()));
    // The topmost child at that point must be the input panel or something inside it, which would
    // not hold if the result panel lay above it.
    QWidget* top = o.get("Dodawanie")->childAt(10, 10);
    QVERIFY(top && (top == o.get("DaneDodawania") || o.get("DaneDodawania")->isAncestorOf(top)));
    QStringList texts;
    for (const char* n :
         {"Skladnik1C", "Skladnik1L", "Skladnik1M", "Skladnik2C", "Skladnik2L", "Skladnik2M"})
        texts << o.get<QLineEdit>(n)->text();
    QCOMPARE(texts, (QStringList{"12", "8", "16", "6", "6", "2"}));
    QCOMPARE(o.get<QLabel>("Raport")->text(), QString());
    // The timer runs on the information page only; jeszczeRaz watches it start and stop.
    QVERIFY(!o.w.Czas()->isActive());
    QCOMPARE(o.w.Czas()->interval(), 1000);
    // The fraction controls hold start values of their own, not those of the edits, which show 12
    // 8/16 here. Until a calculation runs, the operands have not been carried over.
    QCOMPARE(o.get("Dodawanie1")->toolTip(), QStringLiteral("6 8/16"));
    QCOMPARE(o.get("Dodawanie2")->toolTip(), QStringLiteral("12 6/2"));
    QCOMPARE(o.get("Dodawanie3")->toolTip(), QString());
    QCOMPARE(o.get("Ulamek")->toolTip(), QStringLiteral("34/67"));
    QVERIFY(o.boxes.isEmpty());
}

void TestGlowny::everyPageCalculatesAndComesBack() {
    OknoTestowe o;
    QVERIFY(o.ready());
    // One window serves all five pages, so each page is also tried after the others have been
    // used.
    for (const Page& p : kPages) {
        o.click(p.button);
        // The panel's parent is the page itself, so this checks that the button brought up the
        // right page.
        QCOMPARE(o.strony()->currentWidget(), o.get(p.dane)->parentWidget());
        QVERIFY(o.get(p.dane)->isVisible());
        QVERIFY(!o.get(p.wynik)->isVisible());
        o.click(p.oblicz);
        QVERIFY(!o.get(p.dane)->isVisible());
        QVERIFY(o.get(p.wynik)->isVisible());
        QCOMPARE(triple(o.get<TUlamek>(p.result)).remove(QStringLiteral(" 0/")),
                 QString::fromLatin1(p.expected));
        // The measured time varies from run to run, so only the text around it is compared.
        QVERIFY(o.get<QLabel>("Raport")->text().startsWith(QStringLiteral("Operacja zajęła: ")));
        QVERIFY(o.get<QLabel>("Raport")->text().endsWith(QStringLiteral(" ms.")));
        QCOMPARE(o.focusName(), QStringLiteral("Glowna")); // the window itself holds it
    }
    QVERIFY(o.boxes.isEmpty());
}

void TestGlowny::jeszczeRaz() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Dodaj");
    // Kept in order to show that going back to the input clears neither the status line nor the
    // result.
    const QString status = o.get<QLabel>("Raport")->text();
    o.click("Nowe");
    QVERIFY(o.get("DaneDodawania")->isVisible());
    QVERIFY(!o.get("WynikDodawania")->isVisible());
    QCOMPARE(triple(o.get<TUlamek>("Dodawanie9")), domyslnyWynik());
    QCOMPARE(o.get<QLabel>("Raport")->text(), status);
    o.click("Nowe"); // already in the input state: nothing changes
    QVERIFY(o.get("DaneDodawania")->isVisible());

    // On the information page it does nothing, and the timer runs on.
    o.click("Informacje");
    QVERIFY(o.w.Czas()->isActive());
    o.click("Nowe");
    // Index 5 is the information page, which comes after the five operation pages.
    QCOMPARE(o.strony()->currentIndex(), 5);
    QVERIFY(o.w.Czas()->isActive());
    o.click("PDodaj");
    // Leaving the information page stops the timer.
    QVERIFY(!o.w.Czas()->isActive());
}

void TestGlowny::pageSwitchKeepsTheOtherPage() {
    OknoTestowe o;
    QVERIFY(o.ready());
    // 1 8/16 + 6 6/2 is 1.5 + 9, the 10 1/2 expected at the end. It differs from the start values'
    // 21 1/2, so a reset of the edit or the result would show.
    o.get<QLineEdit>("Skladnik1C")->setText(QStringLiteral("1"));
    o.click("Dodaj");
    o.click("POdejmij");
    QVERIFY(!o.get("DaneDodawania")->isVisible());                     // its page is hidden...
    QVERIFY(o.get("WynikDodawania")->isVisibleTo(o.get("Dodawanie"))); // ...in the result state
    o.click("PDodaj");
    // Coming back by the page button shows the input panel again, although the page was left in
    // the result state. The typed operand and the calculated result are both kept.
    QVERIFY(o.get("DaneDodawania")->isVisible());
    QVERIFY(!o.get("WynikDodawania")->isVisible());
    QCOMPARE(o.get<QLineEdit>("Skladnik1C")->text(), QStringLiteral("1"));
    QCOMPARE(triple(o.get<TUlamek>("Dodawanie9")), QStringLiteral("10 1/2"));
}

void TestGlowny::tabWalksTheVisibleEdits() {
    OknoTestowe o;
    QVERIFY(o.ready());
    QStringList walk;
    // Six edits, and a seventh Tab that wraps round to the page control. The buttons take no focus
    // and so do not appear in the walk.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << o.focusName();
    }
    QCOMPARE(walk, (QStringList{"Skladnik1C", "Skladnik1L", "Skladnik1M", "Skladnik2C",
                                "Skladnik2L", "Skladnik2M", "Strony"}));
    // Backwards too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(o.focusName(), QStringLiteral("Skladnik2M"));

    // On the reduction page only its two edits; with the result shown, none.
    o.click("PSkracanie");
    walk.clear();
    // Two edits and the step back to the page control.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << o.focusName();
    }
    QCOMPARE(walk, (QStringList{"Skladnik9L", "Skladnik9M", "Strony"}));
    o.click("SkrocTeraz");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The edits lie on the hidden input panel now, so Tab must pass over them, wherever else
        // it goes.
        QVERIFY2(!QApplication::focusWidget()->inherits("QLineEdit"), qPrintable(o.focusName()));
    }
    QVERIFY(o.boxes.isEmpty());
}

void TestGlowny::tabFromAZeroReports() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* m = o.get<QLineEdit>("Skladnik1M");
    // The edit needs the focus first, since the check runs when the focus leaves it.
    m->setFocus(Qt::MouseFocusReason);
    m->setText(QStringLiteral("0"));
    QTest::keyClick(m, Qt::Key_Tab);
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    QCOMPARE(o.focusName(), QStringLiteral("Skladnik2C")); // not brought back
    // The zero stays selected in the edit just left, ready to be typed over when the pupil
    // returns.
    QCOMPARE(m->selectedText(), QStringLiteral("0"));

    // An empty text, one that does not convert and a whole part of 0 pass
    // silently.
    o.boxes.clear();
    // The first two are a numerator and a denominator whose text is no number, the last two a
    // whole part, where 0 is a proper value.
    const std::pair<const char*, const char*> silent[] = {
        {"Skladnik2L", "0a"}, {"Skladnik2M", ""}, {"Skladnik1C", "0"}, {"Skladnik1C", "-0"}};
    for (const auto& [name, text] : silent) {
        auto* e = o.get<QLineEdit>(name);
        e->setFocus(Qt::MouseFocusReason);
        e->setText(QString::fromLatin1(text));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QCOMPARE(o.boxes, QStringList());
}

void TestGlowny::obliczAfterAZeroReportsOnce() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* l = o.get<QLineEdit>("Skladnik1L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    o.click("Dodaj");
    // The click moves the focus to the window, which triggers the exit check. That gives the one
    // box; the calculation must not add a second for the same zero.
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    QCOMPARE(triple(o.get<TUlamek>("Dodawanie3")), QStringLiteral("0 0/0")); // nothing ran
    QCOMPARE(o.get<QLabel>("Raport")->text(), QString());
    QCOMPARE(o.focusName(), QStringLiteral("Glowna"));

    // The "0" stays; with the focus elsewhere "Oblicz" does nothing visible.
    o.boxes.clear();
    // The focus is on the window by now, so no edit is left and no exit check runs. The zero still
    // keeps the calculation from starting.
    o.click("Dodaj");
    QCOMPARE(o.boxes, QStringList());
    QCOMPARE(o.get<QLabel>("Raport")->text(), QString());
}

// Every text whose value is 0 is a zero, by Tab and by "Oblicz", on every
// page, in each numerator and denominator edit in turn.
void TestGlowny::everyZeroIsReported_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    // Zero in the spellings the edits accept: repeated digits, a sign, hexadecimal with $ or 0x,
    // and a leading space. The key filter lets some of these in by pasting only.
    const char* const zeros[] = {"0", "00", "000", "-0", "+0", "$0", "0x0", " 0"};
    int n = 0;
    // n counts the rows across both loops. Each new spelling moves n on by 5, so on a given page
    // it meets the next edit in turn, and eight spellings reach the four edits of a page twice
    // each.
    for (const char* zero : zeros)
        for (int page = 0; page < 5; ++page, ++n) {
            // The lowest bit of n picks numerator or denominator, the next one the first or second
            // operand. For n = 7, page 2, the number is 2 * 2 + 1 + 1 = 6 and the letter M:
            // Skladnik6M. The reduction page has a single fraction, so there only the letter
            // changes. Whole parts are left out, as 0 is allowed in them.
            const QString edit = page == 4
                                     ? QStringLiteral("Skladnik9%1").arg(QChar(n % 2 ? u'M' : u'L'))
                                     : QStringLiteral("Skladnik%1%2")
                                           .arg(2 * page + 1 + (n / 2) % 2)
                                           .arg(QChar(n % 2 ? u'M' : u'L'));
            QTest::addRow("%s in %s", zero, qPrintable(edit)) << page << edit << zero;
        }
}

void TestGlowny::everyZeroIsReported() {
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    const Page& p = kPages[page];
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click(p.button);
    // qPrintable's buffer lives until the end of this statement, long enough for the lookup.
    auto* e = o.get<QLineEdit>(qPrintable(edit));

    // Left by Tab: the box once, the whole text selected, the focus moved on.
    e->setFocus(Qt::MouseFocusReason);
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Tab);
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    // The next edit differs from row to row, so it is enough that the focus has left this one.
    QVERIFY(o.focusName() != edit);
    QCOMPARE(e->selectedText(), text);

    // "Oblicz" from the edit: the box once more, and nothing runs.
    o.boxes.clear();
    // Tab has taken the focus away. Without putting it back, the click would not leave the edit
    // and no box would come.
    e->setFocus(Qt::MouseFocusReason);
    o.click(p.oblicz);
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    QCOMPARE(e->selectedText(), text);
    // With the focus elsewhere, "Oblicz" does nothing visible at all.
    o.boxes.clear();
    o.click(p.oblicz);
    QCOMPARE(o.boxes, QStringList());
    // The result control still holds its start value, so neither click calculated anything.
    QCOMPARE(triple(o.get<TUlamek>(p.result)), QStringLiteral("0 0/0"));
    QCOMPARE(o.get<QLabel>("Raport")->text(), QString());
    QVERIFY(o.get<QWidget>(p.dane)->isVisible());
}

// A pasted negative number stops "Oblicz" with its box and nothing written;
// focus and selection end as after the subtraction's own refusal.
void TestGlowny::negativeOperandIsRefused_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole part") << "Skladnik3C"
                                << "-3";
    // Eight hexadecimal F digits fill 32 bits, which read as a signed number are -1. It counts as
    // negative although no minus sign appears.
    QTest::newRow("numerator in hexadecimal") << "Skladnik3L"
                                              << "$FFFFFFFF";
    QTest::newRow("last denominator") << "Skladnik4M"
                                      << "-2";
}

// Both refusals go through the same lambda, so they must leave the same state behind. The second
// run takes 6 6/2 from 1 8/16, that is 9 from 1.5, and reaches the subtraction's own message.
void TestGlowny::negativeOperandIsRefused() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QString operands;
    // The window lives only as long as one run, so the operand controls are read into operands
    // before it ends. A failed check returns from the lambda alone; the test is marked as failed
    // but carries on after the call.
    const auto run = [&](const QString& name, const QString& pasted, const QString& box) {
        OknoTestowe o;
        QVERIFY(o.ready());
        o.click("POdejmij");
        auto* e = o.get<QLineEdit>(qPrintable(name));
        e->setFocus(Qt::MouseFocusReason);
        // The text has to be pasted, since the key filter drops a typed minus or $.
        wklej(e, pasted);
        o.click("Odejmij");
        QCOMPARE(o.boxes, QStringList{box});
        QCOMPARE(o.focusName(), QStringLiteral("Glowna"));
        // A refused negative number ends with nothing selected, whereas a zero stays selected.
        QCOMPARE(e->selectedText(), QString());
        QCOMPARE(e->text(), pasted);
        QVERIFY(o.get<QWidget>("DaneOdejmowania")->isVisible());
        QCOMPARE(o.get<QLabel>("Raport")->text(), QString());
        operands =
            triple(o.get<TUlamek>("Odejmowanie1")) + u',' + triple(o.get<TUlamek>("Odejmowanie2"));
    };
    run(edit, text, QStringLiteral("Błąd: Liczby ujemne nie są obsługiwane."));
    // This must come before the second run, which overwrites operands.
    QCOMPARE(operands, QStringLiteral("6 8/16,12 6/2")); // the start values: nothing written
    // The subtraction's refusal, from the same edit: the first number smaller.
    run(QStringLiteral("Skladnik3C"), QStringLiteral("1"),
        QStringLiteral("Błąd: Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba nie może "
                       "być mniejsza od drugiej !"));
}

void TestGlowny::pageSwitchFromAZeroReports() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* l = o.get<QLineEdit>("Skladnik2L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    // The zero is reported but does not hold the pupil back: the page changes and the focus goes
    // to the page control.
    o.click("PMnoz");
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    QCOMPARE(o.strony()->currentIndex(), 2);
    QCOMPARE(o.focusName(), QStringLiteral("Strony"));
}

void TestGlowny::focusAwayFromAZero_data() {
    QTest::addColumn<QString>("away");
    // The exit check depends on why the focus leaves. A menu or another window takes it only for a
    // while, so these rows expect no box.
    QTest::addColumn<bool>("checked"); // the exit check runs
    QTest::newRow("Tab") << "tab" << true;
    QTest::newRow("a context menu opens on the edit") << "menu" << false;
    QTest::newRow("another window is activated") << "window" << false;
}

void TestGlowny::focusAwayFromAZero() {
    QFETCH(QString, away);
    QFETCH(bool, checked);
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* l = o.get<QLineEdit>("Skladnik1L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    if (away == u"tab") {
        QTest::keyClick(l, Qt::Key_Tab);
    } else if (away == u"menu") {
        // The edit's own menu, as the menu key or a right click opens it.
        const QPoint at = l->rect().center();
        // The event needs the point twice, within the edit and on the screen.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, l->mapToGlobal(at));
        QApplication::sendEvent(l, &menuKey);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu && menu->inherits("QMenu"));
        // Looked at while the menu is still open, so a box raised by its opening cannot be missed.
        QCOMPARE(o.boxes, QStringList());
        menu->close();
        QCOMPARE(QApplication::focusWidget(), l);
    } else {
        QWidget other;
        other.show();
        // The test activates the windows itself, there being no window manager on the offscreen
        // platform. The waits let the focus events arrive before anything is compared.
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(&o.w);
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        // The edit gets the focus back with its zero still in it, so the check can still run when
        // the pupil really leaves.
        QCOMPARE(QApplication::focusWidget(), l);
    }
    QCOMPARE(o.boxes, checked ? QStringList{kZeroBox} : QStringList());
}

void TestGlowny::shownPagesButtonLeavesTheFocus() {
    OknoTestowe o;
    QVERIFY(o.ready());
    for (const Page& p : kPages) {
        o.click(p.button);
        o.click(p.oblicz);
        // On a page already shown, its button only changes the panels. That is the first use; the
        // second, further down, starts from the input state and must change nothing but the timer.
        o.click(p.button); // from the result state back to the input state
        QVERIFY(o.get(p.dane)->isVisible());
        QVERIFY(!o.get(p.wynik)->isVisible());

        // A numerator holding "0", with the caret and a selection in it.
        QString name = QString::fromLatin1(p.firstEdit);
        // Skladnik1C becomes Skladnik1L. A numerator is needed because a whole part of 0 would
        // pass the exit check anyway.
        name.back() = u'L';
        auto* l = o.get<QLineEdit>(qPrintable(name));
        l->setFocus(Qt::MouseFocusReason);
        l->setText(QStringLiteral("0"));
        l->selectAll();
        // Started by hand, since it does not run on an operation page. The click must then stop it
        // even though the page stays the same.
        o.w.Czas()->start();
        o.click(p.button);
        QVERIFY(o.boxes.isEmpty()); // no exit check
        QCOMPARE(o.focusName(), name);
        QCOMPARE(l->selectedText(), QStringLiteral("0"));
        // selectAll puts the caret behind the one character, so 1 means that the click did not
        // move it.
        QCOMPARE(l->cursorPosition(), 1);
        QVERIFY(!o.w.Czas()->isActive());
        QVERIFY(o.get(p.dane)->isVisible());
        // The selected 0 is replaced. This also leaves a number other than zero behind, so the
        // next page's button sets off no exit check in this shared window.
        QTest::keyClick(l, Qt::Key_7); // typing goes on where it was
        QCOMPARE(l->text(), QStringLiteral("7"));
    }
}

void TestGlowny::afterACommandTypingGoesNowhere() {
    OknoTestowe o;
    QVERIFY(o.ready());
    o.get<QLineEdit>("Skladnik1C")->setFocus(Qt::MouseFocusReason);
    o.click("Nowe");
    o.click("Dodaj");
    QCOMPARE(o.focusName(), QStringLiteral("Glowna"));
    // The keys go to whatever holds the focus, here the window. None of the start values contains
    // 77, so finding it in an edit means that typing got through.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
    for (QLineEdit* e : o.w.findChildren<QLineEdit*>())
        QVERIFY2(!e->text().contains(QStringLiteral("77")), qPrintable(e->objectName()));
}

void TestGlowny::realMessageBoxGivesTheFocusBack() {
    // The one test with a real box: the seam must not hide where the focus
    // goes once the box is closed.
    OknoTestowe o;
    QVERIFY(o.ready());
    // An empty hook switches the recording off, so the application opens a real QMessageBox.
    platform::setMessageBoxHook({});
    QString shownText, shownTitle;
    // The click on the button does not return while the modal box is open. The timer fires in the
    // box's own event loop, reads the box and closes it. Had no box come up, both strings would
    // stay empty and the comparisons below would fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        shownTitle = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    auto* l = o.get<QLineEdit>("Skladnik1L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    o.click("Dodaj");
    QCOMPARE(shownText, QStringLiteral("Wpisz liczbę różną od zera !"));
    QCOMPARE(shownTitle, QStringLiteral("Błąd"));
    // A window manager activates the window again once the box is gone; the
    // offscreen platform has none, so the test does.
    QCOMPARE(o.w.focusWidget(), &o.w);
    // Until then the window's own focusWidget, checked just before, tells where the focus will go.
    // Once the window is active the application reports the same widget.
    QApplication::setActiveWindow(&o.w);
    QVERIFY(QTest::qWaitForWindowActive(&o.w));
    QCOMPARE(o.focusName(), QStringLiteral("Glowna"));
    QCOMPARE(l->selectedText(), QStringLiteral("0"));
    QCOMPARE(triple(o.get<TUlamek>("Dodawanie3")), QStringLiteral("0 0/0"));
}

void TestGlowny::keyFilter_data() {
    // Where the caret stands decides what a row can prove, so the setup puts it where the key's
    // standard action would change the text or the clipboard.
    QTest::addColumn<QString>("setup"); // on "12": caret at the "end", "home", "all" selected,
                                        // or "digit": 5 typed at the end
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");      // as X11 gives it; null: Qt Test's own
    // Moving or selecting does not change the text. A 5 typed afterwards shows where the caret is
    // and what is selected.
    QTest::addColumn<bool>("thenDigit");    // 5 typed after the key
    QTest::addColumn<QString>("after");     // the edit's text
    QTest::addColumn<QString>("clipboard"); // it holds "ab" before
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const int ctrlShift = ctrl | shift;
    // A null string, not an empty one: keyFilter tests isNull to choose between Qt Test's own key
    // and x11Key.
    const QString qt; // null: no X11 text
    // Most keys must leave the clipboard alone, so "ab" is the expected content unless a row names
    // another.
    auto row = [&](const char* name, const char* setup, int key, int mods, const QString& text,
                   bool then, const char* after, const QString& clip = QStringLiteral("ab")) {
        QTest::newRow(name) << QString::fromLatin1(setup) << key << mods << text << then
                            << QString::fromLatin1(after) << clip;
    };
    // Digits and backspace pass.
    row("digit", "end", Qt::Key_5, none, qt, false, "125");
    // The ends of the digits, and the characters either side of them.
    row("0", "end", Qt::Key_0, none, qt, false, "120");
    row("9", "end", Qt::Key_9, none, qt, false, "129");
    row("slash, before 0", "end", Qt::Key_Slash, none, qt, false, "12");
    row("colon, after 9", "end", Qt::Key_Colon, none, qt, false, "12");
    // The keypad modifier must not make a digit look like a shortcut.
    row("keypad digit", "end", Qt::Key_7, Qt::KeypadModifier, qt, false, "127");
    row("backspace", "end", Qt::Key_Backspace, none, qt, false, "1");
    row("backspace of a selection", "all", Qt::Key_Backspace, none, qt, false, "");
    // Ctrl+H gives 8, whatever text comes with it: it deletes one character.
    row("Ctrl+H", "end", Qt::Key_H, ctrl, qt, false, "1");
    // The control character is the one that Ctrl+Backspace carries below, yet this key deletes and
    // that one is dropped. The text alone therefore cannot decide what passes.
    row("Ctrl+H as X11", "end", Qt::Key_H, ctrl, QStringLiteral("\x08"), false, "1");
    // Every other character is dropped.
    row("letter", "end", Qt::Key_A, none, qt, false, "12");
    row("Polish letter", "end", Qt::Key_A, int(Qt::GroupSwitchModifier), QStringLiteral("ą"), false,
        "12");
    row("space", "end", Qt::Key_Space, none, qt, false, "12");
    row("minus", "end", Qt::Key_Minus, none, qt, false, "12");
    row("plus", "end", Qt::Key_Plus, none, qt, false, "12");
    row("comma", "end", Qt::Key_Comma, none, qt, false, "12");
    row("full stop", "end", Qt::Key_Period, none, qt, false, "12");
    row("Enter", "end", Qt::Key_Return, none, qt, false, "12");
    row("Escape", "end", Qt::Key_Escape, none, qt, false, "12");
    row("Ctrl+Backspace", "end", Qt::Key_Backspace, ctrl, qt, false, "12");
    row("Ctrl+Backspace as X11", "end", Qt::Key_Backspace, ctrl, QStringLiteral("\b"), false, "12");
    // A paste would give 12ab, so an unchanged 12 shows that the shortcut did not act.
    row("Ctrl+V", "end", Qt::Key_V, ctrl, qt, false, "12");
    row("Ctrl+V as X11", "end", Qt::Key_V, ctrl, QStringLiteral("\x16"), false, "12");
    // If Ctrl+A had selected the text, the 5 would have replaced it and left just 5. 125 means
    // that nothing was selected.
    row("Ctrl+A then a digit", "end", Qt::Key_A, ctrl, qt, true, "125");
    row("Ctrl+A as X11 then a digit", "end", Qt::Key_A, ctrl, QStringLiteral("\x01"), true, "125");
    // The text and the clipboard both stay, so nothing was cut and nothing copied.
    row("Ctrl+X of a selection", "all", Qt::Key_X, ctrl, qt, false, "12");
    row("Ctrl+X as X11", "all", Qt::Key_X, ctrl, QStringLiteral("\x18"), false, "12");
    // The digit typed in the setup gives an undo something to take back; 125 shows that it did not
    // happen.
    row("Ctrl+Z after a digit", "digit", Qt::Key_Z, ctrl, qt, false, "125");
    row("Ctrl+Z as X11", "digit", Qt::Key_Z, ctrl, QStringLiteral("\x1a"), false, "125");
    row("Ctrl+C", "all", Qt::Key_C, ctrl, qt, false, "12");
    row("Ctrl+C as X11", "all", Qt::Key_C, ctrl, QStringLiteral("\x03"), false, "12");
    // With the caret at the start the whole text lies behind it, so a deletion to the end of the
    // line would empty the edit.
    row("Ctrl+K", "home", Qt::Key_K, ctrl, qt, false, "12");
    row("Ctrl+K as X11", "home", Qt::Key_K, ctrl, QStringLiteral("\x0b"), false, "12");
    row("Ctrl+U", "end", Qt::Key_U, ctrl, qt, false, "12");
    row("Ctrl+U as X11", "end", Qt::Key_U, ctrl, QStringLiteral("\x15"), false, "12");
    // Keys without a character keep their standard action, and no other.
    row("Home then a digit", "end", Qt::Key_Home, none, qt, true, "512");
    row("End then a digit", "home", Qt::Key_End, none, qt, true, "125");
    // The caret goes between 1 and 2, so the 5 lands there. With Ctrl, two rows down, it jumps
    // over the whole number and gives 512.
    row("Left then a digit", "end", Qt::Key_Left, none, qt, true, "152");
    row("Right then a digit", "home", Qt::Key_Right, none, qt, true, "152");
    row("Ctrl+Left then a digit", "end", Qt::Key_Left, ctrl, qt, true, "512");
    row("Ctrl+Right then a digit", "home", Qt::Key_Right, ctrl, qt, true, "125");
    // The 2 is selected and the 5 takes its place, giving 15.
    row("Shift+Left then a digit", "end", Qt::Key_Left, shift, qt, true, "15");
    row("Shift+Right then a digit", "home", Qt::Key_Right, shift, qt, true, "52");
    row("Shift+Home then a digit", "end", Qt::Key_Home, shift, qt, true, "5");
    row("Shift+End then a digit", "home", Qt::Key_End, shift, qt, true, "5");
    row("Ctrl+Shift+Left then a digit", "end", Qt::Key_Left, ctrlShift, qt, true, "5");
    row("Ctrl+Shift+Right then a digit", "home", Qt::Key_Right, ctrlShift, qt, true, "5");
    row("Delete after Home", "home", Qt::Key_Delete, none, qt, false, "2");
    // X11 sends a character with Delete, too. The key must work all the same, while Ctrl+Delete
    // with the same character is dropped.
    row("Delete as X11", "home", Qt::Key_Delete, none, QStringLiteral("\x7f"), false, "2");
    row("Ctrl+Delete", "home", Qt::Key_Delete, ctrl, qt, false, "12");
    row("Ctrl+Delete as X11", "home", Qt::Key_Delete, ctrl, QStringLiteral("\x7f"), false, "12");
    row("Shift+Insert pastes unfiltered", "end", Qt::Key_Insert, shift, qt, false, "12ab");
    // Copying shows in the clipboard alone. The Insert and Delete combinations still work here
    // although Ctrl+C, Ctrl+V and Ctrl+X do not.
    row("Ctrl+Insert copies", "all", Qt::Key_Insert, ctrl, qt, false, "12", "12");
    row("Shift+Delete cuts", "all", Qt::Key_Delete, shift, qt, false, "", "12");
    // Neither a deletion, which would give 12, nor an undo of the typed digit may happen.
    row("Alt+Backspace", "digit", Qt::Key_Backspace, int(Qt::AltModifier), qt, false, "125");
}

void TestGlowny::keyFilter() {
    QFETCH(QString, setup);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, thenDigit);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    OknoTestowe o;
    QVERIFY(o.ready());
    // A whole part, a numerator and the denominator of another page, so the filter is not tied to
    // one kind of edit. The clipboard is filled again on each turn because copying and cutting
    // change it.
    for (const char* name : {"Skladnik1C", "Skladnik1L", "Skladnik9M"}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        auto* e = o.get<QLineEdit>(name);
        e->setText(QStringLiteral("12"));
        e->setFocus(Qt::MouseFocusReason);
        // Puts the caret at the end without selecting; the branches below start from there.
        e->end(false);
        if (setup == u"home")
            e->home(false);
        if (setup == u"all")
            e->selectAll();
        if (setup == u"digit")
            QTest::keyClick(e, Qt::Key_5);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // Rows without a text go through Qt Test, the others carry exactly the character given.
        if (text.isNull())
            QTest::keyClick(e, Qt::Key(key), mods);
        else
            x11Key(e, Qt::Key(key), mods, text);
        if (thenDigit)
            QTest::keyClick(e, Qt::Key_5);
        QCOMPARE(e->text(), after);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }
}

// A paste goes in unfiltered, cut at the edits' bound.
void TestGlowny::editsTakeAnyPastedText() {
    OknoTestowe o;
    QVERIFY(o.ready());
    int edits = 0;
    for (Edit* e : o.w.findChildren<Edit*>()) {
        ++edits;
        QCOMPARE(e->maxLength(), Edit::kMaxLength);
    }
    // Four pages with six edits and one with two make 26. The count also keeps the loop from
    // passing because it found nothing.
    QCOMPARE(edits, 26);
    auto* e = o.get<QLineEdit>("Skladnik1C");
    // A letter and a space come first, which the key filter would drop if typed, and the length
    // goes beyond the edits' bound. One comparison thus covers both the missing filter and the
    // cut.
    const QString longText = QStringLiteral("1a ") + QString(40000, u'1');
    QGuiApplication::clipboard()->setText(longText);
    e->clear();
    e->paste();
    QCOMPARE(e->text(), longText.left(Edit::kMaxLength));
}

void TestGlowny::enteringKeepsTheSelection() {
    OknoTestowe o;
    QVERIFY(o.ready());
    // Tab selects nothing...
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* c = o.get<QLineEdit>("Skladnik1C");
    QCOMPARE(QApplication::focusWidget(), c);
    // A QLineEdit normally selects its whole text when Tab enters it, so this must have been
    // switched off.
    QVERIFY(!c->hasSelectedText());
    // ...and keeps the selection the exit check left.
    auto* l = o.get<QLineEdit>("Skladnik1L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    // Going back to the whole part leaves the zero, which brings the box and selects the text. The
    // Tab that follows returns to the same edit.
    QTest::keyClick(l, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(o.boxes, QStringList{kZeroBox});
    QTest::keyClick(c, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), l);
    QCOMPARE(l->selectedText(), QStringLiteral("0"));
}

void TestGlowny::hintPauseAndHints() {
    auto* app = platform::Aplikacja::instance();
    const int before = app->hintPause();
    // Windows of earlier tests have changed this pause in the same application, so 500 here also
    // means that each one put it back.
    QCOMPARE(before, 500);
    {
        OknoTestowe o;
        QVERIFY(o.ready());
        // The window doubles the application's pause of 500 ms.
        QCOMPARE(app->hintPause(), before * 2);
        // Qt asks the style for the delay before a tooltip, so the doubled pause has to arrive
        // there to have an effect.
        QCOMPARE(o.w.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), before * 2);
        // Only the fraction controls carry hints.
        for (QWidget* child : o.w.findChildren<QWidget*>())
            if (!child->inherits("TUlamek"))
                QVERIFY2(child->toolTip().isEmpty(), qPrintable(child->objectName()));
    }
}

void TestGlowny::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels"); // 0: not checked
    // A negative x marks a widget of which only the size is compared. The text and font size may
    // be left out; an empty text is still compared, a font size of 0 is not.
    auto row = [](const QString& n, int x, int y, int w, int h, const QString& t = {}, int px = 0) {
        QTest::newRow(qPrintable(n)) << n << QRect(x, y, w, h) << t << px;
    };
    // The window's position depends on the screen, so windowFrameAndColours checks that instead.
    row("Glowna", -1, -1, 489, 168, "", 11);
    row("PDodaj", 12, 6, 70, 41, "Dodawanie", 11);
    row("POdejmij", 90, 6, 70, 41, "Odejmowanie");
    row("PMnoz", 168, 6, 70, 41, "Mnożenie");
    row("PDziel", 246, 6, 70, 41, "Dzielenie");
    row("PSkracanie", 324, 6, 70, 41, "Skracanie");
    row("KopiujWynik", 12, 112, 81, 25, "Kopiuj wynik");
    row("KopiujObliczenia", 102, 112, 107, 25, "Kopiuj obliczenia");
    row("Nowe", 218, 112, 79, 25, "Jeszcze raz");
    row("Informacje", 322, 112, 73, 25, "Informacje");
    row("Pomoc", 404, 112, 73, 25, "Pomoc");
    row("Raport", 12, 141, 465, 20);
    row("Strony", 8, 48, 473, 62);

    // The four two-operand pages share one layout.
    struct Op {
        // What differs between the four pages. Names of signs and edits are built from the two
        // start numbers: with firstSign 11 the subtraction page has znak11 to znak18, with
        // firstEdit 3 it has Skladnik3 and Skladnik4.
        QString page, dane, wynik, sign, inSign1, inSign2;
        int firstSign, firstEdit;
        QStringList texts;
    };
    const Op ops[] = {
        {"Dodawanie",
         "DaneDodawania",
         "WynikDodawania",
         "+",
         "znak9",
         "znak10",
         1,
         1,
         {"12", "8", "16", "6", "6", "2"}},
        {"Odejmowanie",
         "DaneOdejmowania",
         "WynikOdejmowania",
         "-",
         "znak19",
         "znak20",
         11,
         3,
         {"12", "8", "16", "6", "6", "2"}},
        {"Mnozenie",
         "DaneMnozenia",
         "WynikMnozenia",
         "x",
         "znak29",
         "znak30",
         21,
         5,
         {"5", "8", "16", "6", "6", "2"}},
        {"Dzielenie",
         "DaneDzielenia",
         "WynikDzielenia",
         ":",
         "Label1",
         "Label2",
         31,
         7,
         {"5", "16", "8", "6", "1", "2"}},
    };
    // Nine fractions in a row with eight signs between them. The first two and the last are wider,
    // having room for a whole part.
    const int fracX[] = {8, 76, 145, 186, 229, 272, 313, 354, 395};
    const int fracW[] = {60, 60, 33, 33, 33, 33, 33, 33, 60};
    const int signX[] = {69, 137, 179, 221, 263, 306, 347, 388};
    // The place and size of a sign depend on its character, and so does the font: 13 pixels for
    // the minus and the colon, 11 for the others.
    auto sign = [&](const QString& name, const QString& s, int x) {
        if (s == u"-")
            row(name, x, 17, 4, 16, s, 13);
        else if (s == u":")
            row(name, x, 15, 3, 16, s, 13);
        else if (s == u"x")
            row(name, x, 17, 5, 13, s, 11);
        else
            row(name, x, 17, 6, 13, s, 11);
    };
    for (const Op& op : ops) {
        // Result and input panel cover exactly the same area of the page, which is why one of them
        // must be hidden.
        row(op.wynik, 0, 0, 465, 49);
        row(op.dane, 0, 0, 465, 49);
        for (int i = 0; i < 9; ++i)
            row(op.page + QString::number(i + 1), fracX[i], 9, fracW[i], 32);
        const bool division = op.page == u"Dzielenie";
        for (int i = 0; i < 8; ++i) {
            // The division page has no znak38: its last "=" is znak39.
            const int number = op.firstSign + i + (division && i == 7 ? 1 : 0);
            // Signs alternate between the operator and "=", and the last two are both "=". On the
            // division page the fifth sign is "x", since dividing has become multiplying by the
            // inverted fraction.
            const QString s = i % 2 == 1 || i >= 6   ? QStringLiteral("=")
                              : (division && i == 4) ? QStringLiteral("x")
                                                     : op.sign;
            sign(QStringLiteral("znak%1").arg(number), s, signX[i]);
        }
        const QString ed = QStringLiteral("Skladnik%1");
        row(ed.arg(op.firstEdit) + u'C', 8, 5, 38, 37, op.texts[0], 27);
        row(ed.arg(op.firstEdit) + u'L', 48, 5, 33, 17, op.texts[1], 11);
        row(ed.arg(op.firstEdit) + u'M', 48, 25, 33, 17, op.texts[2], 11);
        row(ed.arg(op.firstEdit + 1) + u'C', 104, 5, 38, 37, op.texts[3], 27);
        row(ed.arg(op.firstEdit + 1) + u'L', 144, 5, 33, 17, op.texts[4], 11);
        row(ed.arg(op.firstEdit + 1) + u'M', 144, 25, 33, 17, op.texts[5], 11);
        // The colon between the operands stands 2 pixels further right than the other operators,
        // which sit at 90.
        if (division)
            row(op.inSign1, 92, 15, 3, 16, ":", 13);
        else
            sign(op.inSign1, op.sign, 90);
        row(op.inSign2, 185, 17, 6, 13, "=", 11);
    }
    row("Dodaj", 200, 12, 73, 25, "Oblicz");
    row("Odejmij", 200, 12, 73, 25, "Oblicz");
    row("Mnoz", 200, 12, 73, 25, "Oblicz");
    row("Dziel", 200, 12, 73, 25, "Oblicz");
    row("WynikSkracania", 0, 0, 465, 49);
    row("DaneSkracania", 0, 0, 465, 49);
    row("Skracanie1", 184, 9, 43, 32);
    row("znak40", 230, 17, 6, 13, "=", 11);
    row("Skracanie2", 241, 9, 60, 32);
    row("Skladnik9L", 8, 5, 33, 17, "158", 11);
    row("Skladnik9M", 8, 25, 33, 17, "12", 11);
    row("znak41", 49, 17, 6, 13, "=", 11);
    row("SkrocTeraz", 64, 12, 73, 25, "Oblicz");
    row("InfoPanel", 0, 0, 465, 49);
}

void TestGlowny::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    OknoTestowe o;
    // findChild searches below the window and would not find the window itself.
    QWidget* w = name == u"Glowna" ? &o.w : o.w.findChild<QWidget*>(name);
    QVERIFY2(w, "missing");
    auto* label = qobject_cast<QLabel*>(w);
    if (geometry.x() < 0) {
        QCOMPARE(w->size(), geometry.size());
    } else if (label && name != u"Raport") {
        // A label keeps its place and sizes itself to its caption.
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
        // The size of a caption depends on the fonts installed, so up to 3 pixels of difference
        // from the listed size are allowed.
        QVERIFY(qAbs(w->width() - geometry.width()) <= 3);
        QVERIFY(qAbs(w->height() - geometry.height()) <= 3);
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    // Stays empty for widgets without a text, such as panels and fractions, and their rows expect
    // an empty text.
    QString actual;
    if (label)
        actual = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        actual = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        actual = button->text();
    if (name != u"Glowna")
        QCOMPARE(actual, text);
    // QFontInfo describes the font really used, so this checks the size on screen. The family
    // below is the one asked for, and that comparison holds even where the font is not installed.
    if (fontPixels)
        QCOMPARE(QFontInfo(w->font()).pixelSize(), fontPixels);
    const QString family = w->font().family();
    if (qobject_cast<QLineEdit*>(w))
        QCOMPARE(family, QStringLiteral("Courier New"));
    else
        QCOMPARE(family, QStringLiteral("MS Sans Serif"));
}

void TestGlowny::windowFrameAndColours() {
    OknoTestowe o;
    QVERIFY(o.ready());
    QCOMPARE(o.w.windowTitle(), QStringLiteral("Frakcik"));
    const Qt::WindowFlags flags = o.w.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Qt adds the system menu hint itself wherever there is a close button.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    // The mask removes the hint flags and leaves just the kind of window.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window); // not a tool window: it ends the program
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(o.w.minimumSize(), QSize(489, 168));
    QCOMPARE(o.w.maximumSize(), QSize(489, 168));
    QVERIFY(o.w.testAttribute(Qt::WA_QuitOnClose));
    for (const char* n : {"WynikDodawania", "WynikOdejmowania", "WynikMnozenia", "WynikDzielenia",
                          "WynikSkracania", "DaneDodawania", "DaneSkracania", "InfoPanel"}) {
        auto* panel = o.get<QFrame>(n);
        // A panel must paint its own background, or whatever lies behind it would show through.
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->frameShape(), QFrame::Box);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        // Panels whose names begin with Wynik have the lighter background of text fields, the
        // others that of the window.
        const bool result = QByteArray(n).startsWith("Wynik");
        QCOMPARE(panel->backgroundRole(), result ? QPalette::Base : QPalette::Window);
    }
    // Reached by Tab but not by a mouse click, so clicking the page does not pull the focus out of
    // an edit.
    QCOMPARE(o.strony()->focusPolicy(), Qt::TabFocus);
    for (QToolButton* b : o.w.findChildren<QToolButton*>()) {
        // A click on such a button does not move the focus by itself. Where the focus goes is up
        // to the command, and the exit check runs only if it leaves the edit.
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY(b->autoRaise());
        QVERIFY(!b->isCheckable());
    }
    // Centred on the screen.
    const QRect screen = o.w.screen()->availableGeometry();
    // One pixel allows for rounding. Vertically the tolerance is wider, as geometry leaves out the
    // window's frame and title bar.
    QVERIFY(qAbs(o.w.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(o.w.geometry().center().y() - screen.center().y()) <= 40);
}

FRAKCIK_TEST_MAIN(TestGlowny)
#include "tst_glowny.moc"
