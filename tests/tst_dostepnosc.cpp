// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: the window walked through Qt's accessibility
// interfaces, the way an assistive technology reaches it, and the names it
// finds for every control.

#include "DomyslneObliczenia.h"
#include "Dostepnosc.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "Ulamkowy.h"
#include "platform/Edit.h"
#include "platform/SpeedButton.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Every interface below `root`, in the order a screen reader walks them.
void walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& out) {
    out << root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            walk(child, out);
}

// The widgets of class T that the walk from the window reaches, with the
// interface that stands for each.
template <class T> QHash<T*, QAccessibleInterface*> reached(QWidget& window) {
    QList<QAccessibleInterface*> all;
    walk(QAccessible::queryAccessibleInterface(&window), all);
    QHash<T*, QAccessibleInterface*> found;
    for (QAccessibleInterface* iface : all)
        if (T* w = qobject_cast<T*>(iface->object()))
            found.insert(w, iface);
    return found;
}

QString name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

} // namespace

class TestDostepnosc : public QObject {
    Q_OBJECT
private slots:
    void walkReachesEveryControl();
    void fractionsSpeakTheirValue();
    void buttonsSpeakTheirCaptionsAndPress();
    void editsSayWhatTheyAreFor_data();
    void editsSayWhatTheyAreFor();
    void statusLineSpeaksItsText();
    void windowAndPanelsAreNoWindows();
    void onlyWhatIsShownIsShowing();
    void editTextIsOneRun();
    void calculationIsAnnounced_data();
    void calculationIsAnnounced();
    void linesAreSpokenInWords_data();
    void linesAreSpokenInWords();
    void pagesAreAnnounced();
};

void TestDostepnosc::walkReachesEveryControl() {
    // Every page is reachable, hidden pages and panels too, so a reader can
    // list the whole window.
    OknoTestowe o;
    QVERIFY(o.ready());
    QCOMPARE(reached<TUlamek>(o.w).size(), o.w.findChildren<TUlamek*>().size());
    QCOMPARE(reached<TUlamek>(o.w).size(), 4 * 9 + 2 + 1);
    QCOMPARE(reached<SpeedButton>(o.w).size(), 10 + 5);
    QCOMPARE(reached<Edit>(o.w).size(), 4 * 6 + 2);
    QVERIFY(reached<QLabel>(o.w).contains(o.get<QLabel>("Raport")));
}

void TestDostepnosc::fractionsSpeakTheirValue() {
    OknoTestowe o;
    QVERIFY(o.ready());
    const auto fractions = reached<TUlamek>(o.w);
    for (auto it = fractions.begin(); it != fractions.end(); ++it) {
        const TUlamek* u = it.key();
        // The hint text, or the "0" the control draws where the hint is empty.
        const QString hint = TUlamek::Podpowiedz(u->Calosc(), u->Licznik(), u->Mianownik());
        QCOMPARE(u->toolTip(), hint);
        QCOMPARE(name(it.value()), hint.isEmpty() ? QStringLiteral("0") : hint);
        // Read as text: a reader passes over a plain widget ("filler").
        QCOMPARE(it.value()->role(), QAccessible::StaticText);
    }
    QCOMPARE(name(fractions.value(o.get<TUlamek>("Dodawanie3"))), QStringLiteral("0"));
    QCOMPARE(name(fractions.value(o.get<TUlamek>("Dodawanie1"))), QStringLiteral("6 8/16"));
    QCOMPARE(name(fractions.value(o.get<TUlamek>("Ulamek"))), QStringLiteral("34/67"));

    // After a calculation the reader finds every step under its new value.
    o.click("Dodaj");
    const QStringList steps = domyslneUlamki();
    QCOMPARE(steps.size(), 9);
    for (int i = 0; i < steps.size(); ++i) {
        auto* u = o.w.findChild<TUlamek*>(QStringLiteral("Dodawanie%1").arg(i + 1));
        QCOMPARE(name(QAccessible::queryAccessibleInterface(u)), steps[i]);
    }
}

void TestDostepnosc::buttonsSpeakTheirCaptionsAndPress() {
    OknoTestowe o;
    QVERIFY(o.ready());
    const auto buttons = reached<SpeedButton>(o.w);
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        QVERIFY(!it.key()->text().isEmpty());
        QCOMPARE(name(it.value()), it.key()->text());
        QCOMPARE(it.value()->role(), QAccessible::Button);
    }
    // The buttons take no keyboard focus, so a reader's press action is how
    // a pupil without a mouse uses them.
    auto press = [&](const char* button) {
        QAccessibleActionInterface* action =
            buttons.value(o.get<SpeedButton>(button))->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
    };
    press("Informacje");
    QCOMPARE(o.strony()->currentIndex(), 5);
    press("PSkracanie");
    QCOMPARE(o.strony()->currentIndex(), 4);
    press("SkrocTeraz");
    QCOMPARE(triple(o.get<TUlamek>("Skracanie2")), QStringLiteral("13 1/6"));
}

void TestDostepnosc::editsSayWhatTheyAreFor_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");
    // Whole part, numerator and denominator of the first and the second
    // number on the four two-number pages.
    const QString parts[] = {QStringLiteral("całości"), QStringLiteral("licznik"),
                             QStringLiteral("mianownik")};
    const char letters[] = {'C', 'L', 'M'};
    for (int n = 1; n <= 8; ++n)
        for (int p = 0; p < 3; ++p) {
            const QString edit = QStringLiteral("Skladnik%1%2").arg(n).arg(QLatin1Char(letters[p]));
            const QString which =
                n % 2 ? QStringLiteral(" pierwszej liczby") : QStringLiteral(" drugiej liczby");
            QTest::newRow(qPrintable(edit)) << edit << parts[p] + which;
        }
    QTest::newRow("Skladnik9L") << "Skladnik9L"
                                << "licznik ułamka";
    QTest::newRow("Skladnik9M") << "Skladnik9M"
                                << "mianownik ułamka";
}

void TestDostepnosc::editsSayWhatTheyAreFor() {
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.w.findChild<Edit*>(edit);
    QVERIFY(e);
    QAccessibleInterface* iface = reached<Edit>(o.w).value(e);
    QVERIFY2(iface, "not reached from the window");
    QCOMPARE(name(iface), expected);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    // The reader also hears what stands in the edit.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), e->text());
}

void TestDostepnosc::statusLineSpeaksItsText() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* raport = o.get<QLabel>("Raport");
    QAccessibleInterface* iface = reached<QLabel>(o.w).value(raport);
    QVERIFY(iface);
    QCOMPARE(name(iface), QString());
    o.click("PMnoz");
    o.click("Mnoz");
    static const QRegularExpression pattern(QStringLiteral("^Operacja zajęła: (\\d+|< 1) ms\\.$"));
    QVERIFY2(pattern.match(name(iface)).hasMatch(), qPrintable(name(iface)));
    QCOMPARE(name(iface), raport->text());
}

void TestDostepnosc::windowAndPanelsAreNoWindows() {
    // A plain frame would reach AT-SPI as a "frame", a top-level window, and
    // Orca would take every edit in it for one of an inactive window.
    OknoTestowe o;
    QVERIFY(o.ready());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&o.w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(name(window), QStringLiteral("Frakcik"));
    const auto frames = o.w.findChildren<QFrame*>();
    int panels = 0;
    for (QFrame* frame : frames) {
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue; // labels are frames too
        ++panels;
        QCOMPARE(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Grouping);
    }
    QCOMPARE(panels, 5 * 2 + 1);
    QAccessibleInterface* raport = QAccessible::queryAccessibleInterface(o.get("Raport"));
    QCOMPARE(raport->role(), QAccessible::StatusBar);

    // The page container goes by the name of the page it shows.
    QAccessibleInterface* strony = QAccessible::queryAccessibleInterface(o.strony());
    QCOMPARE(name(strony), QStringLiteral("Dodawanie"));
    o.click("PDziel");
    QCOMPARE(name(strony), QStringLiteral("Dzielenie"));
    o.click("Informacje");
    QCOMPARE(name(strony), QStringLiteral("Informacje"));
}

void TestDostepnosc::onlyWhatIsShownIsShowing() {
    // Whatever a reader finds that does not report itself invisible is on
    // the screen: not under another panel, not on a hidden page.
    OknoTestowe o;
    QVERIFY(o.ready());
    auto check = [&](const char* when) {
        QList<QAccessibleInterface*> all;
        walk(QAccessible::queryAccessibleInterface(&o.w), all);
        for (QAccessibleInterface* iface : all) {
            auto* w = qobject_cast<QWidget*>(iface->object());
            QVERIFY(w);
            QVERIFY2(iface->state().invisible != w->isVisible(),
                     qPrintable(QStringLiteral("%1: %2").arg(when, w->objectName())));
        }
    };
    check("start");
    QVERIFY(QAccessible::queryAccessibleInterface(o.get("WynikDodawania"))->state().invisible);
    o.click("Dodaj");
    check("result");
    QVERIFY(QAccessible::queryAccessibleInterface(o.get("DaneDodawania"))->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(o.get("WynikDodawania"))->state().invisible);
    o.click("PSkracanie");
    check("reduction page");
}

void TestDostepnosc::editTextIsOneRun() {
    // A reader reads an edit's line run by run of its text attributes: the
    // whole text is one run, from any offset (Qt's own line edit gives an
    // empty run at each offset, and Orca heard "12" as "1").
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* edit = o.get<QLineEdit>("Skladnik1M");
    QCOMPARE(edit->text(), QStringLiteral("16"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(text);
    for (int offset : {0, 1, 2}) {
        int start = -1, end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
    }
    QCOMPARE(text->text(0, 2), QStringLiteral("16"));
    int lineStart = -1, lineEnd = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd),
             QStringLiteral("16"));

    // The caret and the selection are the edit's own.
    edit->setFocus(Qt::TabFocusReason);
    text->setCursorPosition(1);
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 0, 2);
    QCOMPARE(edit->selectedText(), QStringLiteral("16"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QPair(start, end), QPair(0, 2));
    text->removeSelection(0);
    QVERIFY(!edit->hasSelectedText());
    // A character's place on the screen leads back to that character.
    const QRect second = text->characterRect(1);
    QVERIFY(!second.isEmpty());
    QVERIFY(second.left() > text->characterRect(0).left());
    QCOMPARE(text->offsetAtPoint(second.center()), 1);
}

void TestDostepnosc::calculationIsAnnounced_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("oblicz");
    QTest::addColumn<QString>("sentence");
    // The default operands, every step in the order drawn, in words.
    QTest::newRow("addition")
        << "PDodaj"
        << "Dodaj"
        << "dwanaście i osiem szesnastych plus sześć i sześć drugich równa się dwieście "
           "szesnastych plus osiemnaście drugich równa się dwieście szesnastych plus sto "
           "czterdzieści cztery szesnaste równa się trzysta czterdzieści cztery szesnaste równa "
           "się czterdzieści trzy drugie równa się dwadzieścia jeden i jedna druga";
    QTest::newRow("subtraction")
        << "POdejmij"
        << "Odejmij"
        << "dwanaście i osiem szesnastych minus sześć i sześć drugich równa się dwieście "
           "szesnastych minus osiemnaście drugich równa się dwieście szesnastych minus sto "
           "czterdzieści cztery szesnaste równa się pięćdziesiąt sześć szesnastych równa się "
           "siedem drugich równa się trzy i jedna druga";
    // 9/1 is read as two numbers.
    QTest::newRow("multiplication")
        << "PMnoz"
        << "Mnoz"
        << "pięć i osiem szesnastych razy sześć i sześć drugich równa się osiemdziesiąt osiem "
           "szesnastych razy osiemnaście drugich równa się czterdzieści cztery ósme razy 9 przez "
           "1 równa się trzysta dziewięćdziesiąt sześć ósmych równa się dziewięćdziesiąt "
           "dziewięć drugich równa się czterdzieści dziewięć i jedna druga";
    // The divisor in the accusative; 112/104, past the denominators said in
    // words, as two numbers.
    QTest::newRow("division")
        << "PDziel"
        << "Dziel"
        << "pięć i szesnaście ósmych podzielić przez sześć i jedną drugą równa się pięćdziesiąt "
           "sześć ósmych podzielić przez trzynaście drugich równa się pięćdziesiąt sześć ósmych "
           "razy dwie trzynaste równa się 112 przez 104 równa się czternaście trzynastych równa "
           "się jeden i jedna trzynasta";
    QTest::newRow("reduction")
        << "PSkracanie"
        << "SkrocTeraz"
        << "sto pięćdziesiąt osiem dwunastych równa się trzynaście i jedna szósta";
}

void TestDostepnosc::calculationIsAnnounced() {
    QFETCH(QString, page);
    QFETCH(QString, oblicz);
    QFETCH(QString, sentence);
    OknoTestowe o;
    QVERIFY(o.ready());
    Ogloszenia heard;
    o.click(qPrintable(page));
    heard.take();
    o.click(qPrintable(oblicz));
    // Once, with the status line, while the window holds the focus.
    const QString status = o.get<QLabel>("Raport")->text();
    QCOMPARE(heard.take(), QStringList{sentence + QStringLiteral(". ") + status});
    QCOMPARE(o.focusName(), QStringLiteral("Glowna"));
    // The notification itself is never on the screen.
    auto* notification = o.get("Ogloszenie");
    QVERIFY(notification && notification->isHidden());
}

void TestDostepnosc::linesAreSpokenInWords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("step shown") << "6·2 + 6 = 18, więc 18/2."
                                << "6 razy 2 plus 6 równa się 18, więc osiemnaście drugich.";
    QTest::newRow("bar of a product") << "12 : 3 = 4, więc 1·4 / 3·4"
                                      << "12 podzielić przez 3 równa się 4, więc 1 razy 4 przez 3 "
                                         "razy 4";
    QTest::newRow("minus sign and fallback") << "7/2 − 1/3 i 5/1"
                                             << "siedem drugich minus jedna trzecia i 5 przez 1";
    QTest::newRow("mixed and negative") << "Zadanie: 12 8/16 i -1/2."
                                        << "Zadanie: dwanaście i osiem szesnastych i minus jedna "
                                           "druga.";
    // What is not a fraction nor a sign between numbers stays.
    QTest::newRow("no fraction") << "Operacja zajęła: 3 ms. Poziom 2 (Ctrl+↑)."
                                 << "Operacja zajęła: 3 ms. Poziom 2 (Ctrl+↑).";
    QTest::newRow("path") << "/home/2024/12/karta.pdf, 1/2/3"
                          << "/home/2024/12/karta.pdf, 1/2/3";
    QTest::newRow("too long") << "1/99999999999"
                              << "1/99999999999";
    QTest::newRow("words") << "jedna druga"
                           << "jedna druga";
}

void TestDostepnosc::linesAreSpokenInWords() {
    QFETCH(QString, line);
    QFETCH(QString, spoken);
    QCOMPARE(dostepnosc::Mowiony(line), spoken);
}

void TestDostepnosc::pagesAreAnnounced() {
    OknoTestowe o;
    QVERIFY(o.ready());
    Ogloszenia heard;
    // From the page container, which keeps the focus.
    o.click("PMnoz");
    QCOMPARE(heard.take(), QStringList{"Mnożenie"});
    // From an edit: the focus goes to the page container, which a reader
    // reads by its new name; nothing more is said.
    o.get("Skladnik5C")->setFocus(Qt::TabFocusReason);
    o.click("POdejmij");
    QCOMPARE(o.focusName(), QStringLiteral("Strony"));
    QCOMPARE(heard.take(), QStringList());
    // From the window after a calculation, and back from the result with
    // "Jeszcze raz", where the input panel is ready again.
    o.click("Odejmij");
    heard.take();
    o.click("Nowe");
    QCOMPARE(heard.take(), QStringList{"Odejmowanie"});
    o.click("Nowe"); // nothing changes, nothing is said
    QCOMPARE(heard.take(), QStringList());
    o.click("Informacje");
    QCOMPARE(heard.take(), QStringList{"Informacje"});
    // A calculation that the zero test stops says nothing.
    o.click("PDodaj");
    heard.take();
    o.get<QLineEdit>("Skladnik1L")->setText(QStringLiteral("0"));
    o.click("Dodaj");
    QCOMPARE(heard.take(), QStringList());
}

FRAKCIK_TEST_MAIN(TestDostepnosc)
#include "tst_dostepnosc.moc"
