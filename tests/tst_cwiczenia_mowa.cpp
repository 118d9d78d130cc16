// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who cannot see the practice window hears: the task on
// opening and on every new one, the slots' names, F5 and Shift+F5 from
// inside a slot, the verdict before the next slot, the level and its ends.

#include "Cwiczenia.h"
#include "Dostepnosc.h"
#include "KartaCwiczen.h"
#include "Obrazek.h"
#include "Ogloszenia.h"
#include "OknoKarty.h"
#include "OknoTestowe.h"
#include "PrawyWpis.h"
#include "TestMain.h"
#include "cwiczenia/Rysunek.h"
#include "platform/Edit.h"
#include "platform/Jezyk.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using cwiczenia::Dzialanie;
using cwiczenia::Zadanie;

namespace {

// What a reader is told, in order: the announcements and the names of the
// edits the focus comes to.
class Zapis : public QObject {
public:
    Zapis() { qApp->installEventFilter(this); }
    ~Zapis() override { qApp->removeEventFilter(this); }
    QStringList take() { return std::exchange(m_lines, {}); }
    qsizetype size() const { return m_lines.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && qobject_cast<Edit*>(watched))
            m_lines << QStringLiteral("focus: ") + static_cast<QWidget*>(watched)->accessibleName();
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            QAccessible::queryAccessibleInterface(watched)->role() == QAccessible::Notification)
            m_lines << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }

private:
    QStringList m_lines;
};

struct Okno : OknoTestowe {
    Okno() { dolaczCwiczenia(w); }
    // F2, the window active and its first announcement made.
    TCwiczenia* f2() {
        Ogloszenia heard;
        QTest::keyClick(&w, Qt::Key_F2);
        auto* o = w.findChild<TCwiczenia*>();
        QApplication::setActiveWindow(o);
        return QTest::qWaitFor([&] { return !heard.take().isEmpty(); }) ? o : nullptr;
    }
};

// Every task the window draws is this one, at the level asked for.
void zawsze(TCwiczenia* o, Zadanie z) {
    o->ustawZrodlo([z](Dzialanie d, int poziom) {
        Zadanie n = z;
        n.dzialanie = d;
        n.poziom = poziom;
        return n;
    });
}

const Zadanie kPiate{Dzialanie::Dodawanie, 1, {0, 1, 5}, {0, 4, 5}};

// The picture's sentence that ends a task's announcement, after a space.
QString obrazek(const TCwiczenia* o) {
    return u' ' + dostepnosc::Mowiony(cwiczenia::zdanieRysunku(o->obrazek()->plan()));
}

const char* const kPiateSlowami =
    "Zadanie: jedna piąta plus cztery piąte. Poziom 1. Gotowe: jedna piąta, cztery piąte, "
    "jedna piąta, cztery piąte, pięć piątych, 1 przez 1. Twój krok: całości wyniku.";

void klawisz(QKeySequence k) {
    QTest::keySequence(QApplication::focusWidget(), k);
}

} // namespace

class TestCwiczeniaMowa : public QObject {
    Q_OBJECT
private slots:
    // On opening, after the focus has come to the slot: one sentence with
    // the task, its level, the worked steps and the step in hand.
    void openingTellsTheTask() {
        Okno c;
        QVERIFY(c.ready());
        Zapis heard;
        QTest::keyClick(&c.w, Qt::Key_F2);
        TCwiczenia* o = c.w.findChild<TCwiczenia*>();
        QVERIFY(QTest::qWaitForWindowActive(o));
        // The first task of level 1 asks about size first: the focus is on
        // the question, and the task is told after it.
        QStringList said;
        QTRY_VERIFY(!(said += heard.take()).isEmpty() && said.last().startsWith(u"Zadanie: "));
        const QString opening = said.last();
        QVERIFY2(opening.contains(QStringLiteral(". Poziom 1. Gotowe: ")) &&
                     opening.endsWith(QStringLiteral(" Twój krok: całości wyniku.") + obrazek(o)),
                 qPrintable(opening));
        bezSzacunku(o);
        heard.take(); // the focus back in the slot
        zawsze(o, kPiate);
        o->NoweClick(); // the focus stays where it is
        QCOMPARE(heard.take(), QStringList{kPiateSlowami + obrazek(o)});
        // Opened again after closing, the task is told again.
        o->close();
        QApplication::setActiveWindow(&c.w);
        heard.take(); // the main window's edit
        QTest::keyClick(&c.w, Qt::Key_F2);
        QVERIFY(QTest::qWaitForWindowActive(o));
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard.take(),
                 (QStringList{"focus: całości wyniku, krok 7 z 7", kPiateSlowami + obrazek(o)}));
    }

    // Each edit says what its step is and where it stands.
    void slotsAreNamed_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<QStringList>("nazwy");
        QTest::newRow("addition")
            << 0
            << QStringList{"licznik pierwszej liczby jako ułamka niewłaściwego, krok 1 z 7",
                           "mianownik pierwszej liczby jako ułamka niewłaściwego, krok 1 z 7",
                           "licznik drugiej liczby jako ułamka niewłaściwego, krok 2 z 7",
                           "mianownik drugiej liczby jako ułamka niewłaściwego, krok 2 z 7",
                           "licznik pierwszej liczby przy wspólnym mianowniku, krok 3 z 7",
                           "mianownik wspólny, krok 3 z 7",
                           "licznik drugiej liczby przy wspólnym mianowniku, krok 4 z 7",
                           "mianownik wspólny, krok 4 z 7",
                           "licznik sumy, krok 5 z 7",
                           "mianownik sumy, krok 5 z 7",
                           "licznik wyniku po skróceniu, krok 6 z 7",
                           "mianownik wyniku po skróceniu, krok 6 z 7",
                           "całości wyniku, krok 7 z 7",
                           "licznik wyniku, krok 7 z 7",
                           "mianownik wyniku, krok 7 z 7"};
        QTest::newRow("subtraction") << 1 << QStringList{"licznik różnicy, krok 5 z 7"};
        QTest::newRow("multiplication")
            << 2
            << QStringList{"licznik pierwszej liczby po skróceniu, krok 3 z 7",
                           "mianownik drugiej liczby po skróceniu, krok 4 z 7",
                           "licznik iloczynu, krok 5 z 7"};
        QTest::newRow("division") << 3
                                  << QStringList{"licznik odwróconej drugiej liczby, krok 3 z 6",
                                                 "mianownik iloczynu, krok 4 z 6",
                                                 "całości wyniku, krok 6 z 6"};
        QTest::newRow("reduction")
            << 4
            << QStringList{"licznik wyniku po skróceniu, krok 1 z 2",
                           "mianownik wyniku po skróceniu, krok 1 z 2",
                           "całości wyniku, krok 2 z 2", "licznik wyniku, krok 2 z 2",
                           "mianownik wyniku, krok 2 z 2"};
    }
    void slotsAreNamed() {
        QFETCH(int, dzialanie);
        QFETCH(QStringList, nazwy);
        Okno c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        o->ustawDzialanie(Dzialanie(dzialanie));
        QStringList all;
        for (TKratka* k : o->kratki())
            for (Edit* e : {k->calosc(), k->licznik(), k->mianownik()})
                if (e)
                    all << QAccessible::queryAccessibleInterface(e)->text(QAccessible::Name);
        for (const QString& n : nazwy)
            QVERIFY2(all.contains(n), qPrintable(n + u'\n' + all.join(u'\n')));
        if (nazwy.size() > 3)
            QCOMPARE(all, nazwy);
    }

    // A right step: its line, then the next slot's name. F5 and Shift+F5
    // from inside a slot.
    void workingByEar() {
        Okno c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        Zapis heard;
        // The pupil's own (the main window's numbers): nothing worked, no
        // level.
        o->MojeClick();
        QCOMPARE(
            heard.take(),
            (QStringList{"focus: licznik pierwszej liczby jako ułamka niewłaściwego, krok 1 z 7",
                         "Zadanie: dwanaście i osiem szesnastych plus sześć i sześć drugich. "
                         "Twój krok: licznik pierwszej liczby jako ułamka niewłaściwego." +
                             obrazek(o)}));
        klawisz(Qt::SHIFT | Qt::Key_F5);
        QCOMPARE(heard.take(), QStringList{"Nic jeszcze nie jest gotowe."});
        QTest::keyClicks(QApplication::focusWidget(), "200");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "16");
        o->SprawdzClick();
        QCOMPARE(heard.take(), (QStringList{"focus: mianownik pierwszej liczby jako ułamka "
                                            "niewłaściwego, krok 1 z 7",
                                            "Dobrze!" + obrazek(o),
                                            "focus: licznik drugiej liczby jako ułamka "
                                            "niewłaściwego, krok 2 z 7"}));
        // A wrong one: the focus stays, in the denominator.
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "2");
        o->SprawdzClick();
        heard.take();
        klawisz(Qt::Key_F5);
        QCOMPARE(heard.take(),
                 QStringList{"Zadanie: dwanaście i osiem szesnastych plus sześć i sześć drugich. "
                             "Całości mnożymy przez mianownik, a "
                             "nie dodajemy do licznika. Twój krok: mianownik drugiej liczby jako "
                             "ułamka niewłaściwego."});
        klawisz(Qt::SHIFT | Qt::Key_F5);
        QCOMPARE(heard.take(), QStringList{"Gotowe: dwieście szesnastych."});
    }

    // The level in every new task's sentence, and at the ends that it is
    // the end.
    void levelIsSpoken_data() {
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<QString>("poczatek");
        const QString z = QStringLiteral("Zadanie: jedna piąta plus cztery piąte.");
        QTest::newRow("up") << 1 << int(Qt::Key_Up) << z + " Poziom 2.";
        QTest::newRow("down") << 3 << int(Qt::Key_Down) << z + " Poziom 2.";
        QTest::newRow("above the top")
            << 5 << int(Qt::Key_Up) << "Poziom 5 jest najwyższy. " + z + " Poziom 5.";
        QTest::newRow("below the bottom")
            << 1 << int(Qt::Key_Down) << "Poziom 1 jest najniższy. " + z + " Poziom 1.";
    }
    void levelIsSpoken() {
        QFETCH(int, od);
        QFETCH(int, klawisz);
        QFETCH(QString, poczatek);
        Okno c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        zawsze(o, kPiate);
        o->ustawPoziom(od);
        Ogloszenia heard;
        ::klawisz(QKeySequence(Qt::CTRL | Qt::Key(klawisz)));
        const QStringList said = heard.take();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(poczatek + u' '), qPrintable(said[0]));
    }

    // The worksheet dialog's lists say their value on the focus and at an
    // arrow key; the sheet saved is told by its name and folder.
    void worksheetByEar() {
        Okno c;
        karty::dolaczDoCwiczen(c.w);
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("k.pdf"));
        karty::ustawWyborPliku([&](QWidget*, const QString&) { return plik; });
        const auto bez = qScopeGuard([] { karty::ustawWyborPliku({}); });
        Ogloszenia heard;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<karty::OknoKarty*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Closed unsaved if a check fails, saved at the end.
            bool zapisz = false;
            const auto zamknij = qScopeGuard([&] { zapisz ? d->accept() : d->reject(); });
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTRY_VERIFY(d->dzialanie()->hasFocus());
            QStringList got;
            QTRY_VERIFY((got += heard.take()).size() >= 1);
            QCOMPARE(got, QStringList{"Dodawanie"});
            QTest::keyClick(d->dzialanie(), Qt::Key_Down);
            QCOMPARE(heard.take(), QStringList{"Odejmowanie"});
            QTest::keyClick(d->dzialanie(), Qt::Key_Tab); // to the level, a number box
            QCOMPARE(heard.take(), QStringList{});
            d->papier()->setFocus(Qt::TabFocusReason);
            got.clear();
            QTRY_VERIFY((got += heard.take()).size() >= 1);
            QTest::keyClick(d->papier(), Qt::Key_Down);
            QCOMPARE(got + heard.take(), (QStringList{"A4", "Letter"}));
            zapisz = true;
        });
        o->findChild<QAbstractButton*>(QStringLiteral("KartaPracy"))->click();
        QVERIFY(QFileInfo::exists(plik));
        QCOMPARE(heard.take(), QStringList{"Zapisano kartę pracy k.pdf w folderze " +
                                           QDir::toNativeSeparators(dir.path()) + u'.'});
    }

    // The sentences in the other languages.
    void languages_data() {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("zdanie");
        QTest::newRow("en") << "en"
                            << "numerator of the first number as an improper fraction, step 1 of 7"
                            << "Task: one fifth plus four fifths. Level 1. Done: one fifth, four "
                               "fifths, one fifth, four fifths, five fifths, 1 over 1. Your step: "
                               "whole part of the result.";
        QTest::newRow("uk") << "uk"
                            << "чисельник першого числа як неправильного дробу, крок 1 з 7"
                            << "Завдання: одна п'ята плюс чотири п'ятих. Рівень 1. Готово: одна "
                               "п'ята, чотири п'ятих, одна п'ята, чотири п'ятих, п'ять п'ятих, 1 "
                               "на 1. Твій крок: ціла частина результату.";
    }
    void languages() {
        QFETCH(QString, jezyk);
        QFETCH(QString, nazwa);
        QFETCH(QString, zdanie);
        platform::useLanguage(jezyk);
        const auto polski = qScopeGuard([] { platform::useLanguage(QString()); });
        Okno c;
        QVERIFY(c.ready());
        TCwiczenia* o = c.f2();
        QVERIFY(o);
        zawsze(o, kPiate);
        QCOMPARE(o->kratki()[0]->licznik()->accessibleName(), nazwa);
        Ogloszenia heard;
        o->NoweClick();
        QCOMPARE(heard.take(), QStringList{zdanie + obrazek(o)});
    }
};

FRAKCIK_TEST_MAIN(TestCwiczeniaMowa)
#include "tst_cwiczenia_mowa.moc"
