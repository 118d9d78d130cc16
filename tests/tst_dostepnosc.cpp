// What a screen reader hears: the window walked through Qt's accessibility
// interfaces, the way an assistive technology reaches it, and the names it
// finds for every control.

#include "DomyslneObliczenia.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "Ulamkowy.h"
#include "platform/Edit.h"
#include "platform/SpeedButton.h"

#include <QAccessible>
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

FRAKCIK_TEST_MAIN(TestDostepnosc)
#include "tst_dostepnosc.moc"
