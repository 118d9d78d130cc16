// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window offscreen, driven through its real widgets and keys:
// F2 from every page, typing into slots, the messages, "Pokaż krok", jumping
// ahead, fading, "Moje zadanie" from each page, bad entries, every command's
// key from inside a slot, the languages, and the main window left as it was.

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "Obrazek.h"
#include "Ogloszenia.h"
#include "OknoTestowe.h"
#include "PrawyWpis.h"
#include "TestMain.h"
#include "cwiczenia/Szacunek.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"
#include "platform/SpeedButton.h"
#include "rachunek/Slownie.h"
#include "rachunek/Wyjatki.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

using cwiczenia::Dzialanie;
using cwiczenia::Wpis;

namespace {

struct Cwiczenia : OknoTestowe {
    Cwiczenia() { dolaczCwiczenia(w); }

    TCwiczenia* okno() const { return w.findChild<TCwiczenia*>(); }
    // The window without its question about size, which tst_szacunek
    // tests: the focus goes straight to the first empty slot.
    TCwiczenia* f2() {
        QTest::keyClick(&w, Qt::Key_F2);
        TCwiczenia* o = okno();
        if (o) {
            QApplication::setActiveWindow(o);
            bezSzacunku(o);
        }
        return o;
    }
    // The main window's page (0 to 4) with the six operand texts (the
    // reduction page takes the second and third).
    void strona(int nr, const QStringList& teksty) {
        static const char* const przyciski[] = {"PDodaj", "POdejmij", "PMnoz", "PDziel",
                                                "PSkracanie"};
        click(przyciski[nr]);
        const TStronaDzialania& s = w.Strona(nr);
        for (int e = 0; e < 6; ++e)
            if (s.edycje[e])
                s.edycje[e]->setText(teksty.value(e));
    }
};

// The sentence of the picture as it stands.
QString obrazekMowi(const TCwiczenia* o) {
    return cwiczenia::zdanieRysunku(o->obrazek()->plan());
}

// Slot k's edits: whole part (or null), numerator, denominator.
std::array<Edit*, 3> edycje(TCwiczenia* o, int k) {
    TKratka* s = o->kratki().at(k);
    return {s->calosc(), s->licznik(), s->mianownik()};
}

// Types an entry into slot k as the pupil does, edit by edit, and leaves
// the focus in its last edit.
void wpisz(TCwiczenia* o, int k, const QStringList& teksty) {
    const auto e = edycje(o, k);
    int i = e[0] ? 0 : 1;
    for (const QString& tekst : teksty) {
        e[i]->setFocus(Qt::TabFocusReason);
        e[i]->clear();
        QTest::keyClicks(e[i], tekst);
        ++i;
    }
}

void wpisz(TCwiczenia* o, int k, const Wpis& w) {
    if (o->kratki().at(k)->calosc())
        wpisz(o, k, {QString::number(w.c), QString::number(w.l), QString::number(w.m)});
    else
        wpisz(o, k, {QString::number(w.l), QString::number(w.m)});
}

// Whether a button of either window is shown pressed: its key pressed it,
// and its click is still to come.
bool wcisniety() {
    const QList<QWidget*> all = QApplication::allWidgets();
    return std::any_of(all.begin(), all.end(), [](QWidget* w) {
        const auto* b = qobject_cast<QAbstractButton*>(w);
        return b && b->isDown();
    });
}

// A key pressed where the focus is. A button's key shows the button pressed
// for a moment (100 ms) before the click, as in the main window; this waits
// for the click.
void klawisz(QKeySequence key) {
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    QTest::keySequence(f, key);
    QTRY_VERIFY(!wcisniety());
}

// Every empty slot worked right and checked with Return, from inside it.
void rozwiaz(TCwiczenia* o) {
    const cwiczenia::Sprawdzanie* s = o->sprawdzanie();
    while (!s->gotowe()) {
        const int k = s->przyjete();
        wpisz(o, k, s->prawy(k));
        o->SprawdzClick();
    }
}

bool wKratce(TCwiczenia* o) {
    for (TKratka* k : o->kratki())
        if (k->maFokus())
            return true;
    return false;
}

// Every control of the main window, outside the practice window (and the
// lists its boxes pop up, which the boxes make when their font changes): name,
// geometry, visibility, text.
QStringList stan(const TGlowna& g) {
    QStringList out;
    for (const QWidget* c : g.findChildren<QWidget*>()) {
        bool wCwiczeniach = false;
        for (const QWidget* p = c; p && !wCwiczeniach; p = p->parentWidget())
            wCwiczeniach = qobject_cast<const TCwiczenia*>(p) != nullptr;
        if (wCwiczeniach)
            continue;
        QString t;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            t = b->text() + u'|' + b->shortcut().toString();
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            t = l->text();
        else if (const auto* e = qobject_cast<const QLineEdit*>(c))
            t = e->text();
        out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                   .arg(c->objectName())
                   .arg(c->x())
                   .arg(c->y())
                   .arg(c->width())
                   .arg(c->height())
                   .arg(c->isVisible())
                   .arg(t);
    }
    return out;
}

// Everything of the practice window a new exercise changes: the operation
// and level boxes, the task drawn, every slot (its edits' texts or the
// fraction drawn), the signs between them, the checker's exercise and
// progress, "Pokaż krok" and the summary.
QStringList stanOkna(TCwiczenia* o) {
    QStringList out;
    for (const QComboBox* b : o->findChildren<QComboBox*>())
        out << b->objectName() + u' ' + QString::number(b->currentIndex()) + u' ' +
                   b->currentText();
    out << QStringLiteral("operation %1 level %2").arg(int(o->dzialanie())).arg(o->poziom());
    for (const TUlamek* u : o->findChildren<TUlamek*>(Qt::FindDirectChildrenOnly))
        out << QStringLiteral("task %1 %2").arg(triple(u)).arg(u->isVisible());
    for (const QLabel* l : o->findChildren<QLabel*>())
        if (l != o->komunikat())
            out << QStringLiteral("label %1 %2").arg(l->text()).arg(l->isVisible());
    for (int k = 0; k < int(o->kratki().size()); ++k) {
        const TKratka* s = o->kratki()[k];
        QString t = QStringLiteral("slot %1 %2").arg(s->przyjeta()).arg(triple(s->ulamek()));
        for (const Edit* e : edycje(o, k))
            if (e)
                t += u'|' + e->text();
        out << t;
    }
    const cwiczenia::Sprawdzanie* s = o->sprawdzanie();
    const cwiczenia::Zadanie& z = s->zadanie();
    out << QStringLiteral("exercise %1 %2 %3/%4 %5 %6/%7 level %8, %9 taken")
               .arg(int(z.dzialanie))
               .arg(z.x.c)
               .arg(z.x.l)
               .arg(z.x.m)
               .arg(z.y.c)
               .arg(z.y.l)
               .arg(z.y.m)
               .arg(z.poziom)
               .arg(s->przyjete());
    out << QStringLiteral("show %1").arg(
        o->findChild<SpeedButton*>(QStringLiteral("PokazKrok"))->isEnabled());
    return out;
}

} // namespace

class TestCwiczeniaOkno : public QObject {
    Q_OBJECT

private slots:
    // F2 from every page opens the window for that page's operation.
    void f2_data() {
        QTest::addColumn<QKeySequence>("strona");
        QTest::addColumn<int>("dzialanie");
        QTest::newRow("addition") << QKeySequence(Qt::CTRL | Qt::Key_1) << 0;
        QTest::newRow("subtraction") << QKeySequence(Qt::CTRL | Qt::Key_2) << 1;
        QTest::newRow("multiplication") << QKeySequence(Qt::CTRL | Qt::Key_3) << 2;
        QTest::newRow("division") << QKeySequence(Qt::CTRL | Qt::Key_4) << 3;
        QTest::newRow("reduction") << QKeySequence(Qt::CTRL | Qt::Key_5) << 4;
        QTest::newRow("information") << QKeySequence(Qt::CTRL | Qt::Key_I) << 0;
    }
    void f2() {
        QFETCH(QKeySequence, strona);
        QFETCH(int, dzialanie);
        Cwiczenia c;
        QVERIFY(c.ready());
        // From inside an operand edit of the main window.
        c.w.Strona(0).edycje[1]->setFocus();
        klawisz(strona);
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        QVERIFY(QTest::qWaitForWindowExposed(o));
        QCOMPARE(o->windowTitle(), QStringLiteral("Ćwiczenia"));
        QCOMPARE(int(o->dzialanie()), dzialanie);
        QCOMPARE(int(o->kratki().size()), cwiczenia::kratki(Dzialanie(dzialanie)).liczba);
        // Resizable, down to a size a 1024 x 768 screen at a pixel ratio of 2
        // holds with the frame; on a screen with the room, its edits open
        // 24 px high or more.
        QVERIFY(o->minimumSize().width() <= 500 && o->minimumSize().height() <= 340);
        QVERIFY(o->maximumSize().width() > 1920 && o->maximumSize().height() > 1080);
        if (o->screen()->availableGeometry().width() >= 900 &&
            o->screen()->availableGeometry().height() >= 480)
            QVERIFY2(o->kratki().back()->licznik()->height() >= 24,
                     qPrintable(QString::number(o->kratki().back()->licznik()->height())));
        // The first exercise of a level: everything worked but the last slot,
        // and the focus in it.
        QCOMPARE(o->sprawdzanie()->przyjete(), o->sprawdzanie()->liczba() - 1);
        QVERIFY(wKratce(o));

        // Again on the same page: the same window and exercise, in front.
        const cwiczenia::Zadanie z = o->sprawdzanie()->zadanie();
        QApplication::setActiveWindow(&c.w);
        QCOMPARE(c.f2(), o);
        QVERIFY(o->sprawdzanie()->zadanie() == z);
        // On another page: switched, with a new exercise.
        QApplication::setActiveWindow(&c.w);
        const int inna = (dzialanie + 2) % 5;
        QTest::keyClick(&c.w, Qt::Key(Qt::Key_1 + inna), Qt::ControlModifier);
        QTRY_VERIFY(!wcisniety());
        QCOMPARE(c.strony()->currentIndex(), inna);
        QCOMPARE(c.f2(), o);
        QCOMPARE(int(o->dzialanie()), inna);
        QCOMPARE(int(o->sprawdzanie()->zadanie().dzialanie), inna);
    }

    // A whole exercise worked by keyboard: right, a slip, a named mistake,
    // "Pokaż krok", and a jump to the end, each check announced.
    void praca() {
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(0, {"0", "1", "3", "0", "1", "4"});
        TCwiczenia* o = c.f2();
        klawisz(Qt::CTRL | Qt::Key_M);
        QCOMPARE(o->sprawdzanie()->przyjete(), 0); // the pupil's own: all empty
        QLabel* komunikat = o->komunikat();
        SpeedButton* pokaz = o->findChild<SpeedButton*>(QStringLiteral("PokazKrok"));
        QVERIFY(!pokaz->isEnabled());
        // Each check is announced once, as its line reads (the summary bar
        // holds the notification, and a reader knows it for a status bar).
        QCOMPARE(QAccessible::queryAccessibleInterface(o->raport())->role(),
                 QAccessible::StatusBar);
        Ogloszenia heard;

        wpisz(o, 0, QStringList{"1", "3"});
        klawisz(Qt::Key_Return);
        QCOMPARE(komunikat->text(), QStringLiteral("Dobrze!"));
        QCOMPARE(heard.take(), QStringList{komunikat->text()});
        TKratka* k0 = o->kratki()[0];
        QVERIFY(k0->przyjeta() && k0->ulamek()->isVisible() && !k0->licznik()->isVisible());
        QCOMPARE(k0->ulamek()->accessibleName(), QStringLiteral("1/3"));
        QCOMPARE(QApplication::focusWidget(), o->kratki()[1]->licznik());

        wpisz(o, 1, QStringList{"2", "4"}); // a slip: the neutral line
        klawisz(Qt::Key_Return);
        QCOMPARE(komunikat->text(),
                 QStringLiteral("Jeszcze nie. Całości razy mianownik, potem dodaj licznik."));
        QCOMPARE(heard.take(), QStringList{komunikat->text()});
        QVERIFY(!o->kratki()[1]->przyjeta());
        QCOMPARE(o->kratki()[1]->licznik()->text(), QStringLiteral("2")); // kept
        QVERIFY(pokaz->isEnabled());
        wpisz(o, 1, QStringList{"1", "4"});
        klawisz(Qt::Key_Return);
        QVERIFY(!pokaz->isEnabled());
        QCOMPARE(heard.take(), QStringList{QStringLiteral("Dobrze!")});

        wpisz(o, 2, QStringList{"1", "12"}); // only the denominator changed
        klawisz(Qt::Key_Return);
        QCOMPARE(komunikat->text(),
                 QStringLiteral("Licznik też trzeba pomnożyć, tak jak mianownik."));
        QCOMPARE(heard.take(), QStringList{komunikat->text()});
        klawisz(Qt::Key_F3); // first a question, then the step
        QCOMPARE(komunikat->text(),
                 QStringLiteral("Szukamy liczby, która dzieli się przez 3 i przez 4."));
        QCOMPARE(heard.take(), QStringList{komunikat->text()});
        QVERIFY(!o->kratki()[2]->przyjeta());
        klawisz(Qt::Key_F3);
        QCOMPARE(komunikat->text(), QStringLiteral("12 : 3 = 4, więc 1·4 / 3·4"));
        // Heard with the signs as words; the picture changed (the first
        // number now over 12): what it shows follows the line in the same
        // announcement.
        QCOMPARE(heard.take(),
                 QStringList{"12 podzielić przez 3 równa się 4, więc 1 razy 4 przez 3 razy 4. " +
                             ::dostepnosc::Mowiony(obrazekMowi(o))});
        QCOMPARE(o->kratki()[2]->ulamek()->accessibleName(), QStringLiteral("4/12"));

        // Straight to the whole part.
        wpisz(o, 6, QStringList{"", "7", "12"});
        klawisz(Qt::Key_Return);
        QVERIFY(o->sprawdzanie()->gotowe());
        for (TKratka* k : o->kratki())
            QVERIFY(k->przyjeta());
        QCOMPARE(o->kratki()[4]->ulamek()->accessibleName(), QStringLiteral("7/12"));
        QCOMPARE(o->raport()->text(),
                 QStringLiteral("Kroki: 7, za pierwszym razem: 5, podpowiedzi: 1, pokazane: 1."));
        // The last check, the picture with its result and the summary, in one
        // announcement.
        QCOMPARE(heard.take(),
                 QStringList{::dostepnosc::Mowiony(komunikat->text() + u' ' + obrazekMowi(o) +
                                                   u' ' + o->raport()->text())});
        // The focus waits on the operation box, and Return there starts the
        // next exercise, of the same operation, in its first empty slot.
        auto* dzialanie = o->findChild<QComboBox*>(QStringLiteral("Dzialanie"));
        QCOMPARE(QApplication::focusWidget(), dzialanie);
        klawisz(Qt::Key_Return);
        QVERIFY(!o->sprawdzanie()->gotowe());
        QVERIFY(o->raport()->text().isEmpty());
        QVERIFY(!dzialanie->view()->isVisible());
        QCOMPARE(o->dzialanie(), Dzialanie::Dodawanie);
        const int pierwsza = o->sprawdzanie()->przyjete();
        QVERIFY(pierwsza < int(o->kratki().size()));
        QVERIFY(o->kratki()[pierwsza]->isAncestorOf(QApplication::focusWidget()));
        // A reader is told the new task, which it cannot find by the focus,
        // and its picture.
        const cwiczenia::Zadanie& nowe = o->sprawdzanie()->zadanie();
        const auto slowami = [](const cwiczenia::Liczba& x) {
            return rachunek::slownie::ulamek(x.c, x.l, x.m, rachunek::slownie::Jezyk::Polski);
        };
        const QStringList zdanie = heard.take();
        QCOMPARE(zdanie.size(), 1);
        QVERIFY2(zdanie[0].startsWith(QStringLiteral("Zadanie: %1 plus %2. Poziom 1. Gotowe: ")
                                          .arg(slowami(nowe.x), slowami(nowe.y))),
                 qPrintable(zdanie[0]));
        QVERIFY2(zdanie[0].endsWith(u' ' + ::dostepnosc::Mowiony(obrazekMowi(o))),
                 qPrintable(zdanie[0]));
    }

    // A bad entry gets its line; every entry typed stays.
    void zleWpisy_data() {
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("wklej"); // pasted into the numerator, if any
        QTest::addColumn<QString>("linia");
        QTest::newRow("empty slot")
            << QStringList{} << QString() << QStringLiteral("To okienko jest jeszcze puste.");
        QTest::newRow("numerator only")
            << QStringList{"1"} << QString() << QStringLiteral("Wpisz licznik i mianownik.");
        QTest::newRow("zero denominator") << QStringList{"1", "0"} << QString()
                                          << QStringLiteral("Mianownik nie może być zerem.");
        QTest::newRow("too large") << QStringList{"1", "3"} << QStringLiteral("99999999999")
                                   << QStringLiteral("Ta liczba jest za duża.");
        QTest::newRow("pasted text")
            << QStringList{"1", "3"} << QStringLiteral("1a") << QStringLiteral("Wpisz same cyfry.");
        QTest::newRow("pasted minus")
            << QStringList{"1", "3"} << QStringLiteral("-1") << QStringLiteral("Wpisz same cyfry.");
    }
    void zleWpisy() {
        QFETCH(QStringList, teksty);
        QFETCH(QString, wklej);
        QFETCH(QString, linia);
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(0, {"0", "1", "3", "0", "1", "4"});
        TCwiczenia* o = c.f2();
        klawisz(Qt::CTRL | Qt::Key_M);
        wpisz(o, 3, QStringList{"3", "12"}); // another slot's entry, which must stay
        // The common denominator's slot: Return on it empty is no confirming.
        wpisz(o, 2, teksty);
        if (!wklej.isEmpty())
            ::wklej(o->kratki()[2]->licznik(), wklej);
        o->kratki()[2]->licznik()->setFocus();
        klawisz(Qt::Key_Return);
        QCOMPARE(o->komunikat()->text(), linia);
        QCOMPARE(o->sprawdzanie()->przyjete(), 0);
        QCOMPARE(o->kratki()[3]->licznik()->text(), QStringLiteral("3"));
        QCOMPARE(o->kratki()[3]->mianownik()->text(), QStringLiteral("12"));
        QCOMPARE(o->kratki()[2]->licznik()->text(), wklej.isEmpty() ? teksty.value(0) : wklej);
        QCOMPARE(o->kratki()[2]->mianownik()->text(), teksty.value(1));
        QVERIFY(c.boxes.isEmpty());
    }

    // The key filter of the main window: letters never enter a slot.
    void filtrKlawiszy() {
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        Edit* e = o->kratki().back()->licznik();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("1a-2 ,3"));
        QCOMPARE(e->text(), QStringLiteral("123"));
    }

    // Every command's key, pressed with the focus inside a slot.
    void klawisze() {
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(2, {"1", "1", "2", "2", "2", "3"});
        TCwiczenia* o = c.f2();
        QCOMPARE(o->dzialanie(), Dzialanie::Mnozenie);

        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_M);
        QCOMPARE(o->sprawdzanie()->zadanie().poziom, 0);
        QCOMPARE(o->sprawdzanie()->zadanie().y, (cwiczenia::Liczba{2, 2, 3}));

        QVERIFY(wKratce(o));
        wpisz(o, 0, QStringList{"3", "2"});
        klawisz(Qt::Key_Enter); // the keypad's
        QCOMPARE(o->sprawdzanie()->przyjete(), 1);
        wpisz(o, 1, QStringList{"9", "3"});
        klawisz(Qt::Key_Return);
        QCOMPARE(o->sprawdzanie()->przyjete(), 1);
        QVERIFY(wKratce(o));
        klawisz(Qt::Key_F3);
        klawisz(Qt::Key_F3);
        QCOMPARE(o->sprawdzanie()->przyjete(), 2);
        QCOMPARE(o->komunikat()->text(), QStringLiteral("2·3 + 2 = 8, więc 8/3"));

        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_N);
        QCOMPARE(o->sprawdzanie()->zadanie().poziom, 1);
        QCOMPARE(o->sprawdzanie()->zadanie().dzialanie, Dzialanie::Mnozenie);

        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_Up);
        QCOMPARE(o->poziom(), 2);
        QCOMPARE(o->sprawdzanie()->zadanie().poziom, 2);
        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_Down);
        QCOMPARE(o->poziom(), 1);

        for (int d = 0; d < cwiczenia::kDzialan; ++d) {
            QVERIFY(wKratce(o));
            klawisz(QKeySequence(Qt::CTRL | (Qt::Key_1 + d)));
            QCOMPARE(int(o->dzialanie()), d);
            QCOMPARE(int(o->sprawdzanie()->zadanie().dzialanie), d);
            QCOMPARE(o->findChild<QComboBox*>(QStringLiteral("Dzialanie"))->currentIndex(), d);
        }
        QVERIFY(c.boxes.isEmpty());
    }

    // "Mieszane" (Ctrl+6, or the box's sixth choice): each new exercise of a
    // kind drawn anew, never the one before, at the chosen level; an
    // operation's key ends it.
    void mieszane() {
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        auto* box = o->findChild<QComboBox*>(QStringLiteral("Dzialanie"));
        QCOMPARE(box->count(), cwiczenia::kDzialan + 1);
        QCOMPARE(box->itemText(cwiczenia::kDzialan), QStringLiteral("Mieszane"));
        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_Up);
        QCOMPARE(o->dzialanie(), Dzialanie::Dodawanie);
        QVERIFY(!o->mieszane());

        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_6);
        QVERIFY(o->mieszane());
        bool bylo[cwiczenia::kDzialan] = {};
        Dzialanie poprzednie = Dzialanie::Dodawanie;
        for (int i = 0; i < 30; ++i) {
            if (i > 0) {
                QVERIFY(wKratce(o));
                klawisz(i % 10 == 0 ? QKeySequence(Qt::CTRL | Qt::Key_6)
                                    : QKeySequence(Qt::CTRL | Qt::Key_N));
            }
            const Dzialanie d = o->sprawdzanie()->zadanie().dzialanie;
            QVERIFY2(d != poprzednie, qPrintable(QString::number(i)));
            QCOMPARE(o->dzialanie(), d);
            QCOMPARE(o->sprawdzanie()->zadanie().poziom, 2);
            QCOMPARE(box->currentIndex(), cwiczenia::kDzialan);
            bylo[int(d)] = true;
            poprzednie = d;
        }
        QVERIFY(std::all_of(std::begin(bylo), std::end(bylo), [](bool b) { return b; }));
        // The level changed keeps the mix.
        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_Down);
        QVERIFY(o->mieszane());
        QCOMPARE(o->sprawdzanie()->zadanie().poziom, 1);
        QVERIFY(o->dzialanie() != poprzednie);

        QVERIFY(wKratce(o));
        klawisz(Qt::CTRL | Qt::Key_3);
        QVERIFY(!o->mieszane());
        QCOMPARE(o->dzialanie(), Dzialanie::Mnozenie);
        QCOMPARE(box->currentIndex(), int(Dzialanie::Mnozenie));
        // The box's own sixth choice.
        box->setCurrentIndex(cwiczenia::kDzialan);
        emit box->activated(cwiczenia::kDzialan);
        QVERIFY(o->mieszane());
        QVERIFY(o->dzialanie() != Dzialanie::Mnozenie);
        QVERIFY(c.boxes.isEmpty());
    }

    // Each exercise done without a mistake empties one more slot from the
    // end, a mistake fills one back in, and three done with every slot
    // empty offer the next level.
    void zanikanie() {
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QCOMPARE(o->dzialanie(), Dzialanie::Dodawanie);
        const int n = o->sprawdzanie()->liczba();
        for (int puste = 1; puste <= 3; ++puste) {
            QCOMPARE(o->sprawdzanie()->przyjete(), n - puste);
            rozwiaz(o);
            klawisz(Qt::Key_Return);
        }
        QCOMPARE(o->sprawdzanie()->przyjete(), n - 4);
        // A mistake: the next exercise has one slot fewer to fill.
        const int k = o->sprawdzanie()->przyjete();
        wpisz(o, k, QStringList{"9999", "9998"});
        klawisz(Qt::Key_Return);
        rozwiaz(o);
        klawisz(Qt::Key_Return);
        QCOMPARE(o->sprawdzanie()->przyjete(), n - 3);
        // Up to every slot empty, then three exercises more.
        for (int puste = 3; puste < n; ++puste) {
            QCOMPARE(o->sprawdzanie()->przyjete(), n - puste);
            rozwiaz(o);
            klawisz(Qt::Key_Return);
        }
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                klawisz(Qt::Key_Return);
            QCOMPARE(o->sprawdzanie()->przyjete(), 0);
            QVERIFY(!o->komunikat()->text().startsWith(QStringLiteral("Brawo!")));
            rozwiaz(o);
        }
        QCOMPARE(o->komunikat()->text(), QStringLiteral("Brawo! Spróbuj poziomu 2 (Ctrl+↑)."));
        // Each operation and level fades on its own.
        QCOMPARE(o->zanikanie(Dzialanie::Mnozenie, 1).puste(), 1);
        QCOMPARE(o->zanikanie(Dzialanie::Dodawanie, 2).puste(), 1);
    }

    // "Moje zadanie" reads the shown page's operands as "Oblicz" does.
    void mojeZadanie_data() {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("skutek"); // box, line, or empty when taken
        QTest::newRow("addition") << 0 << QStringList{"12", "8", "16", "6", "6", "2"} << "12 8/16"
                                  << "6 6/2" << QString();
        QTest::newRow("subtraction") << 1 << QStringList{"2", "1", "2", "1", "1", "3"} << "2 1/2"
                                     << "1 1/3" << QString();
        QTest::newRow("equal numbers subtract to 0")
            << 2 - 1 << QStringList{"1", "1", "3", "1", "1", "3"} << "1 1/3"
            << "1 1/3" << QString();
        QTest::newRow("multiplication")
            << 2 << QStringList{"5", "8", "16", "6", "6", "2"} << "5 8/16"
            << "6 6/2" << QString();
        QTest::newRow("division") << 3 << QStringList{"5", "16", "8", "6", "1", "2"} << "5 16/8"
                                  << "6 1/2" << QString();
        QTest::newRow("reduction") << 4 << QStringList{"", "158", "12"} << "0 158/12"
                                   << "0 0/1" << QString();
        QTest::newRow("zero") << 0 << QStringList{"1", "0", "3", "1", "1", "4"} << ""
                              << "" << QStringLiteral("Błąd: Wpisz liczbę różną od zera !");
        QTest::newRow("conversion")
            << 3 << QStringList{"", "1", "3", "1", "1", "4"} << ""
            << "" << QStringLiteral("Frakcik: '' is not a valid integer value.");
        QTest::newRow("negative difference")
            << 1 << QStringList{"0", "1", "4", "0", "1", "3"} << ""
            << ""
            << QStringLiteral("Błąd: Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba "
                              "nie może być mniejsza od drugiej !");
        QTest::newRow("negative operand")
            << 0 << QStringList{"-1", "1", "4", "0", "1", "3"} << ""
            << "" << QStringLiteral("Błąd: Liczby ujemne nie są obsługiwane.");
        QTest::newRow("whole parts decide the order")
            << 1 << QStringList{"1", "3", "4", "2", "1", "2"} << ""
            << ""
            << QStringLiteral("Błąd: Ponieważ nie są obsługiwane liczby ujemne, pierwsza liczba "
                              "nie może być mniejsza od drugiej !");
        QTest::newRow("the first bad text decides: negative")
            << 0 << QStringList{"1", "-1", "3", "a", "1", "4"} << ""
            << "" << QStringLiteral("Błąd: Liczby ujemne nie są obsługiwane.");
        QTest::newRow("the first bad text decides: conversion")
            << 0 << QStringList{"1", "a", "3", "1", "-1", "4"} << ""
            << "" << QStringLiteral("Frakcik: 'a' is not a valid integer value.");
        QTest::newRow("00 is a zero too")
            << 0 << QStringList{"1", "1", "00", "1", "1", "4"} << ""
            << "" << QStringLiteral("Błąd: Wpisz liczbę różną od zera !");
        QTest::newRow("too large") << 0 << QStringList{"1000", "1", "4", "0", "1", "3"} << ""
                                   << ""
                                   << QStringLiteral("Za duże na ćwiczenie: całości do 999, "
                                                     "liczniki do 9999, mianowniki do 100.");
        QTest::newRow("a product too large for the slots")
            << 2 << QStringList{"750", "5494", "78", "817", "5542", "78"} << ""
            << "" << QStringLiteral("Za duże na ćwiczenie: liczby w krokach byłyby za duże.");
        QTest::newRow("the largest sum of the limits")
            << 0 << QStringList{"999", "9999", "100", "999", "9999", "100"} << "999 9999/100"
            << "999 9999/100" << QString();
        QTest::newRow("denominator too large")
            << 4 << QStringList{"", "1", "101"} << ""
            << ""
            << QStringLiteral("Za duże na ćwiczenie: całości do 999, liczniki do 9999, "
                              "mianowniki do 100.");
    }
    // Each new task is told to a reader as one sentence, its numbers in words.
    void zadanieOgloszone_data() {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QStringList>("teksty");
        QTest::addColumn<QString>("zdanie");
        // The pupil's own has no level and nothing worked yet.
        const QString krok = QStringLiteral(" Twój krok: licznik pierwszej liczby jako ułamka "
                                            "niewłaściwego.");
        QTest::newRow("addition") << 0 << QStringList{"12", "8", "16", "6", "6", "2"}
                                  << "Zadanie: dwanaście i osiem szesnastych plus sześć i sześć "
                                     "drugich." +
                                         krok;
        QTest::newRow("subtraction") << 1 << QStringList{"2", "1", "2", "0", "1", "3"}
                                     << "Zadanie: dwa i jedna druga minus jedna trzecia." + krok;
        QTest::newRow("multiplication")
            << 2 << QStringList{"0", "2", "3", "1", "1", "4"}
            << "Zadanie: dwie trzecie razy jeden i jedna czwarta." + krok;
        QTest::newRow("division") << 3 << QStringList{"0", "3", "4", "0", "1", "2"}
                                  << "Zadanie: trzy czwarte podzielić przez jedną drugą." + krok;
        QTest::newRow("reduction")
            << 4 << QStringList{"", "12", "16"}
            << "Zadanie: dwanaście szesnastych. Twój krok: licznik wyniku po skróceniu.";
    }
    void zadanieOgloszone() {
        QFETCH(int, strona);
        QFETCH(QStringList, teksty);
        QFETCH(QString, zdanie);
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(strona, teksty);
        TCwiczenia* o = c.f2();
        QVERIFY(wKratce(o));
        QCoreApplication::processEvents(); // the first task's announcement
        Ogloszenia heard;
        klawisz(Qt::CTRL | Qt::Key_M);
        QCOMPARE(heard.take(), QStringList{zdanie + u' ' + ::dostepnosc::Mowiony(obrazekMowi(o))});
    }

    void mojeZadanie() {
        QFETCH(int, strona);
        QFETCH(QStringList, teksty);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, skutek);
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        c.strona(strona, teksty);
        const cwiczenia::Zadanie przed = o->sprawdzanie()->zadanie();
        o->findChild<SpeedButton*>(QStringLiteral("MojeZadanie"))->click();
        const cwiczenia::Zadanie& z = o->sprawdzanie()->zadanie();
        const auto tekst = [](const cwiczenia::Liczba& l) {
            return QStringLiteral("%1 %2/%3").arg(l.c).arg(l.l).arg(l.m);
        };
        if (skutek.isEmpty()) {
            QCOMPARE(int(o->dzialanie()), strona);
            QCOMPARE(int(z.dzialanie), strona);
            QCOMPARE(tekst(z.x), x);
            QCOMPARE(tekst(z.y), y);
            QCOMPARE(z.poziom, 0);
            QVERIFY(c.boxes.isEmpty());
            rozwiaz(o); // every such exercise can be worked to its end
            QVERIFY(o->sprawdzanie()->gotowe());
            return;
        }
        QVERIFY(o->sprawdzanie()->zadanie() == przed); // the exercise stays
        if (skutek.startsWith(QStringLiteral("Błąd:")) ||
            skutek.startsWith(QStringLiteral("Frakcik:"))) {
            QCOMPARE(c.boxes, QStringList{skutek});
        } else {
            QVERIFY(c.boxes.isEmpty());
            QCOMPARE(o->komunikat()->text(), skutek);
        }
    }

    // A new exercise that cannot be formed, asked for in each way, leaves the
    // window as it was, with the box or the line that says why; the exercise
    // shown can still be finished, and its checker is the one judging.
    void nieudaneNowe_data() {
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<bool>("linia"); // a line says why, not a box
        QTest::newRow("Moje zadanie") << QStringLiteral("Ctrl+M") << true;
        QTest::newRow("Nowe zadanie") << QStringLiteral("Ctrl+N") << false;
        QTest::newRow("operation by its key") << QStringLiteral("Ctrl+3") << false;
        QTest::newRow("operation from its box") << QStringLiteral("Dzialanie") << false;
        QTest::newRow("level by its key") << QStringLiteral("Ctrl+Up") << false;
        QTest::newRow("level from its box") << QStringLiteral("Poziom") << false;
        QTest::newRow("F2 on another page") << QStringLiteral("F2") << false;
    }
    void nieudaneNowe() {
        QFETCH(QString, sposob);
        QFETCH(bool, linia);
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(0, {"0", "1", "2", "0", "1", "2"});
        TCwiczenia* o = c.f2();
        klawisz(Qt::CTRL | Qt::Key_M);
        wpisz(o, 0, QStringList{"1", "2"});
        klawisz(Qt::Key_Return);
        wpisz(o, 2, QStringList{"2", "4"}); // typed, not checked
        // The main window on a product whose chain does not fit; every
        // generated exercise one that no checker is made for.
        c.strona(2, {"999", "1", "100", "999", "1", "100"});
        o->ustawZrodlo([](Dzialanie d, int poziom) {
            return cwiczenia::Zadanie{d, poziom, {99999, 1, 99999}, {1, 1, 2}};
        });
        QApplication::setActiveWindow(o);
        o->kratki()[2]->mianownik()->setFocus();
        const QStringList przed = stanOkna(o);

        if (sposob == u"F2") {
            QApplication::setActiveWindow(&c.w);
            QCOMPARE(c.f2(), o);
        } else if (sposob == u"Dzialanie" || sposob == u"Poziom") {
            auto* box = o->findChild<QComboBox*>(sposob);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down); // picks the next item
        } else {
            klawisz(QKeySequence::fromString(sposob));
        }
        if (linia) {
            QVERIFY(c.boxes.isEmpty());
            QCOMPARE(o->komunikat()->text(),
                     QStringLiteral("Za duże na ćwiczenie: liczby w krokach byłyby za duże."));
        } else {
            QCOMPARE(c.boxes,
                     QStringList{QCoreApplication::applicationName() + QStringLiteral(": ") +
                                 platform::exceptionBoxText(rachunek::EIntOverflow().message())});
        }
        QCOMPARE(stanOkna(o), przed);

        // The shown exercise's own answer is right, and its chain is drawn.
        wpisz(o, 6, QStringList{"1"});
        o->SprawdzClick();
        QCOMPARE(o->komunikat()->text(), QStringLiteral("Dobrze!"));
        QVERIFY(o->sprawdzanie()->gotowe());
        QStringList lancuch;
        for (TKratka* k : o->kratki())
            lancuch << k->ulamek()->accessibleName();
        QCOMPARE(lancuch.join(u' '), QStringLiteral("1/2 1/2 1/2 1/2 2/2 1/1 1"));
        QCOMPARE(o->findChild<QComboBox*>(QStringLiteral("Dzialanie"))->currentIndex(), 0);
    }

    // An entry too large for its slot, right or not, is never taken, and
    // every step after it can still be shown.
    void zaDuzaLiczba() {
        Cwiczenia c;
        QVERIFY(c.ready());
        c.strona(0, {"1", "1", "2", "1", "1", "2"});
        TCwiczenia* o = c.f2();
        klawisz(Qt::CTRL | Qt::Key_M);
        for (int k = 2; k <= 3; ++k) {
            wpisz(o, k, QStringList{"2100000000", "1400000000"});
            klawisz(Qt::Key_Return);
            QCOMPARE(o->komunikat()->text(),
                     QStringLiteral("Ta liczba jest za duża na to zadanie."));
            QCOMPARE(o->sprawdzanie()->przyjete(), 0);
        }
        o->kratki()[4]->licznik()->setFocus();
        wpisz(o, 4, QStringList{"1778269296", "2116419585"});
        klawisz(Qt::Key_Return);
        QCOMPARE(o->komunikat()->text(), QStringLiteral("Ta liczba jest za duża na to zadanie."));
        klawisz(Qt::Key_F3);
        klawisz(Qt::Key_F3);
        QCOMPARE(o->sprawdzanie()->przyjete(), 5);
        QCOMPARE(o->kratki()[4]->ulamek()->accessibleName(), QStringLiteral("6/2"));
        rozwiaz(o);
        QCOMPARE(o->kratki()[6]->ulamek()->accessibleName(), QStringLiteral("3"));
        QVERIFY(c.boxes.isEmpty());
    }

    // The main window's controls are the same with and without the practice
    // window, and closing either leaves the other as it should.
    void glownaBezZmian() {
        Cwiczenia c;
        QVERIFY(c.ready());
        const QStringList przed = stan(c.w);
        TCwiczenia* o = c.f2();
        QVERIFY(QTest::qWaitForWindowExposed(o));
        rozwiaz(o);
        QCOMPARE(stan(c.w), przed);
        o->close();
        QVERIFY(!o->isVisible());
        QVERIFY(c.w.isVisible());
        QCOMPARE(stan(c.w), przed);
        // Opened again, then the main window closed: both close.
        QApplication::setActiveWindow(&c.w);
        QCOMPARE(c.f2(), o);
        QVERIFY(o->isVisible());
        c.w.close();
        QVERIFY(!o->isVisible());
    }

    // What a screen reader hears of each control.
    void dostepnosc() {
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        rozwiaz(o);
        klawisz(Qt::Key_Return);
        for (QWidget* w : o->findChildren<QWidget*>()) {
            const bool gra = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w);
            if (!w->isVisible() || qobject_cast<QLabel*>(w) || !gra)
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->metaObject()->className()));
        }
        QCOMPARE(o->kratki()[0]->licznik()->accessibleName(),
                 QStringLiteral("licznik pierwszej liczby jako ułamka niewłaściwego, krok 1 z 7"));
        QCOMPARE(o->findChild<QComboBox*>(QStringLiteral("Poziom"))->accessibleName(),
                 QStringLiteral("poziom"));
        // The worked slots are read as the fractions they show.
        QCOMPARE(o->kratki()[0]->ulamek()->accessibleName(),
                 TUlamek::Podpowiedz(0, o->sprawdzanie()->wpis(0).l, o->sprawdzanie()->wpis(0).m));
    }

    // In English and Ukrainian every caption fits its button and every line
    // for the pupil fits the message line.
    void jezyki_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QString>("odwroc"); // the divisor copied, not turned over
        QTest::newRow("pl") << QString() << QStringLiteral("Ćwiczenia")
                            << QStringLiteral(
                                   "Odwróć drugi ułamek: zamień jego licznik z mianownikiem.");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Practice")
                            << QStringLiteral(
                                   "Turn the second fraction over: swap its numerator and "
                                   "denominator.");
        QTest::newRow("uk") << QStringLiteral("uk") << QStringLiteral("Вправи")
                            << QStringLiteral("Переверни другий дріб: поміняй місцями його "
                                              "чисельник і знаменник.");
    }
    void jezyki() {
        QFETCH(QString, jezyk);
        QFETCH(QString, tytul);
        QFETCH(QString, odwroc);
        platform::useLanguage(jezyk);
        {
            Cwiczenia c;
            QVERIFY(c.ready());
            TCwiczenia* o = c.f2();
            QCOMPARE(o->windowTitle(), tytul);
            for (SpeedButton* b : o->findChildren<SpeedButton*>())
                QVERIFY2(b->contentFits(), qPrintable(b->text()));
            for (QComboBox* box : o->findChildren<QComboBox*>())
                for (int i = 0; i < box->count(); ++i)
                    QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) + 28 <=
                                 box->width(),
                             qPrintable(box->itemText(i)));
            const QFontMetrics fm = o->komunikat()->fontMetrics();
            using cwiczenia::Blad, cwiczenia::Krok;
            for (int b = int(Blad::Brak); b <= int(Blad::OsobnoCalosci); ++b)
                for (int k = int(Krok::Niewlasciwy1); k <= int(Krok::Calosci); ++k)
                    for (Dzialanie d : {Dzialanie::Dodawanie, Dzialanie::Odejmowanie}) {
                        const QString t = cwiczenia::tekstBledu(Blad(b), Krok(k), d);
                        QVERIFY2(fm.horizontalAdvance(t) <= o->komunikat()->width(), qPrintable(t));
                    }
            // 1 1/2 : 2/3 with the divisor copied into the turned-over slot.
            cwiczenia::Sprawdzanie s({Dzialanie::Dzielenie, 0, {1, 1, 2}, {0, 2, 3}});
            s.wypelnij(2);
            QCOMPARE(s.sprawdz(2, {0, 2, 3}).tekst, odwroc);
            // The question about size and its longest lines of why, on
            // their lines; "Szacuj" beside its box.
            const auto* szacuj = o->findChild<QCheckBox*>(QStringLiteral("Szacuj"));
            QVERIFY(szacuj->fontMetrics().horizontalAdvance(szacuj->text()) + 22 <=
                    szacuj->width());
            for (Dzialanie d : {Dzialanie::Dodawanie, Dzialanie::Mnozenie, Dzialanie::Dzielenie})
                for (const cwiczenia::Liczba y : {cwiczenia::Liczba{9, 9, 10}, {0, 1, 10}}) {
                    const auto sz = cwiczenia::szacunek({d, 1, {9, 9, 10}, y});
                    QVERIFY(sz);
                    const QString t = cwiczenia::ocenaSzacunku(*sz, 1);
                    QVERIFY2(fm.horizontalAdvance(t) <= o->komunikat()->width(), qPrintable(t));
                    QVERIFY2(fm.horizontalAdvance(sz->pytanie) <=
                                 o->komunikat()->width() - 3 * 26 * o->skala(),
                             qPrintable(sz->pytanie));
                }
            if (!jezyk.isEmpty())
                QVERIFY(
                    cwiczenia::tekstBledu(Blad::Neutralny, Krok::Iloczyn, Dzialanie::Mnozenie) !=
                    QStringLiteral("Jeszcze nie. Pomnóż liczniki i pomnóż mianowniki."));
        }
        platform::useLanguage({});
    }

    // The longest chain fits its row, drawn in full.
    void rozmiar() {
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        for (int d = 0; d < cwiczenia::kDzialan; ++d) {
            o->ustawDzialanie(Dzialanie(d));
            const QWidget* pasek = o->kratki().front()->parentWidget();
            for (const QWidget* w : pasek->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY(pasek->rect().contains(w->geometry()));
            QVERIFY(o->rect().contains(pasek->geometry()));
        }
    }

    // The signs the window draws, from left to right: the task's, then those
    // between the slots (the division's "·" follows the copy of its first
    // fraction).
    void znaki_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QString>("zadanie");
        QTest::addColumn<QString>("kratki");
        QTest::newRow("addition") << 0 << "+ ="
                                  << "+ = + = = =";
        QTest::newRow("subtraction") << 1 << "− ="
                                     << "− = − = = =";
        QTest::newRow("multiplication") << 2 << "· ="
                                        << "· = · = = =";
        QTest::newRow("division") << 3 << ": ="
                                  << ": = · = = =";
        QTest::newRow("reduction") << 4 << "="
                                   << "=";
    }
    void znaki() {
        QFETCH(int, dzialanie);
        QFETCH(QString, zadanie);
        QFETCH(QString, kratki);
        Cwiczenia c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        o->ustawDzialanie(Dzialanie(dzialanie));
        const auto napisy = [](const QWidget* rodzic) {
            std::vector<const QLabel*> etykiety;
            for (const QLabel* l : rodzic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (!l->isHidden() && !l->text().isEmpty() && l->text().size() <= 2)
                    etykiety.push_back(l);
            std::sort(etykiety.begin(), etykiety.end(),
                      [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
            QStringList t;
            for (const QLabel* l : etykiety)
                t << l->text();
            return t.join(u' ');
        };
        QCOMPARE(napisy(o), zadanie);
        QCOMPARE(napisy(o->kratki().front()->parentWidget()), kratki);
    }
};

FRAKCIK_TEST_MAIN(TestCwiczeniaOkno)
#include "tst_cwiczenia_okno.moc"
