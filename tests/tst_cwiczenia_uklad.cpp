// SPDX-License-Identifier: GPL-3.0-or-later
// Where each control of the practice window is, in window coordinates: the
// row of commands, the task, the slots of each operation (drawn and empty,
// with and without a whole part), the division's copy of its first fraction
// hidden and shown, the worksheet's button, the message and summary lines.
// The rectangles are those of the design, the window at 620 x 340.

#include "Cwiczenia.h"
#include "KartaCwiczen.h"
#include "Obrazek.h"
#include "OknoTestowe.h"
#include "PrawyWpis.h"
#include "Szacunek.h"
#include "TestMain.h"
#include "Ulamkowy.h"
#include "platform/Edit.h"
#include "platform/SpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <memory>

using cwiczenia::Dzialanie;

namespace {

// The states whose slots differ: the level's first exercise (every slot
// drawn but the last), the pupil's own from the main window's page (every
// slot empty, the division's copy hidden), and the level's first worked to
// its end (every slot drawn).
enum Stan { Poziomu, Wlasne, Gotowe };

// The practice window opened by F2, as the program makes it, with the
// worksheet's button.
struct Okno : OknoTestowe {
    TCwiczenia* o = nullptr;
    int dzialanie = -1, stan = -1;

    Okno() {
        dolaczCwiczenia(w);
        karty::dolaczDoCwiczen(w);
        QTest::keyClick(&w, Qt::Key_F2);
        o = w.findChild<TCwiczenia*>();
        // The design's size, at which everything has its design's place;
        // the question about size is tst_szacunek's.
        if (o) {
            bezSzacunku(o);
            o->resize(620, 340);
        }
    }

    void ustaw(Dzialanie d, Stan s) {
        if (int(d) == dzialanie && s == stan)
            return;
        dzialanie = int(d);
        stan = s;
        if (s == Wlasne) {
            static const char* const przyciski[] = {"PDodaj", "POdejmij", "PMnoz", "PDziel",
                                                    "PSkracanie"};
            click(przyciski[int(d)]);
            const TStronaDzialania& strona = w.Strona(d);
            const QStringList teksty = {"2", "2", "6", "1", "1", "4"};
            for (int e = 0; e < 6; ++e)
                if (strona.edycje[e])
                    strona.edycje[e]->setText(teksty.value(e));
            o->MojeClick();
            QCOMPARE(o->sprawdzanie()->przyjete(), 0);
            return;
        }
        o->ustawPoziom(1);
        o->ustawDzialanie(d);
        if (s == Gotowe) {
            wpiszPrawy(o, o->sprawdzanie()->przyjete());
            QVERIFY(o->sprawdzanie()->gotowe());
        }
    }
};

// A control by its key: an object name, or "kratka N" (the Nth slot) with
// one of its parts after it, "znak N" (the Nth sign between the slots) or
// "kopia" (the division's copy of its first fraction).
QWidget* kontrolka(TCwiczenia* o, const QString& klucz) {
    const QStringList s = klucz.split(u' ');
    QWidget* kratki = o->findChild<QWidget*>(QStringLiteral("Kratki"));
    if (s[0] == QLatin1String("kopia"))
        return kratki->findChild<TUlamek*>(QString(), Qt::FindDirectChildrenOnly);
    if (s[0] == QLatin1String("znak"))
        return kratki->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)
            .value(s[1].toInt() - 1);
    if (s[0] != QLatin1String("kratka"))
        return o->findChild<QWidget*>(klucz);
    TKratka* k = o->kratki().at(s[1].toInt() - 1);
    if (s.size() == 2)
        return k;
    if (s[2] == QLatin1String("calosc"))
        return k->calosc();
    if (s[2] == QLatin1String("licznik"))
        return k->licznik();
    if (s[2] == QLatin1String("mianownik"))
        return k->mianownik();
    if (s[2] == QLatin1String("ulamek"))
        return k->ulamek();
    // The bar between the edits, the slot's one plain widget.
    for (QWidget* c : k->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->metaObject() == &QWidget::staticMetaObject)
            return c;
    return nullptr;
}

QRect wOknie(const QWidget* c) {
    return {c->mapTo(c->window(), QPoint(0, 0)), c->size()};
}

QString opis(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool pokazuje(const QWidget* c) {
    const auto* l = qobject_cast<const QLabel*>(c);
    return c->isVisible() && !(l && l->text().isEmpty());
}

// Every control that draws something inside the window and apart from every
// other, and each number's ink clear of its control's top and bottom edges.
void rozlozone(TCwiczenia* o) {
    // The controls that draw something, each by its own rectangle.
    QList<QWidget*> kontrolki;
    for (QWidget* c : o->findChildren<QWidget*>()) {
        if (c->window() != o || !c->isVisible())
            continue;
        const bool rysuje = qobject_cast<QComboBox*>(c) || qobject_cast<SpeedButton*>(c) ||
                            qobject_cast<Edit*>(c) || qobject_cast<TUlamek*>(c) ||
                            qobject_cast<TObrazek*>(c) ||
                            (qobject_cast<QLabel*>(c) && pokazuje(c)) ||
                            c->metaObject() == &QWidget::staticMetaObject; // a slot's bar
        if (rysuje && c->objectName() != QLatin1String("Kratki"))
            kontrolki << c;
    }
    QVERIFY(kontrolki.size() > 10);
    for (int i = 0; i < kontrolki.size(); ++i) {
        const QRect a = wOknie(kontrolki[i]);
        QVERIFY2(o->rect().contains(a), qPrintable(kontrolki[i]->objectName() + u' ' + opis(a)));
        for (int j = i + 1; j < kontrolki.size(); ++j) {
            const QRect b = wOknie(kontrolki[j]);
            QVERIFY2(!a.intersects(b), qPrintable(QStringLiteral("%1 %2 and %3 %4")
                                                      .arg(kontrolki[i]->objectName(), opis(a),
                                                           kontrolki[j]->objectName(), opis(b))));
        }
    }
    for (QWidget* c : kontrolki)
        if (auto* u = qobject_cast<TUlamek*>(c)) {
            const QImage obraz = u->grab().toImage();
            const QColor tlo = obraz.pixelColor(0, 0);
            for (int x = 0; x < obraz.width(); ++x)
                for (const int y : {0, obraz.height() - 1})
                    QVERIFY2(obraz.pixelColor(x, y) == tlo,
                             qPrintable(QStringLiteral("%1 at %2: ink on its edge")
                                            .arg(u->accessibleName(), opis(wOknie(u)))));
        }
}

} // namespace

class TestCwiczeniaUklad : public QObject {
    Q_OBJECT

    std::unique_ptr<Okno> m_okno;

private slots:
    void initTestCase() {
        m_okno = std::make_unique<Okno>();
        QVERIFY(m_okno->o);
        QApplication::setActiveWindow(m_okno->o);
        QVERIFY(QTest::qWaitForWindowExposed(m_okno->o));
    }
    void cleanupTestCase() { m_okno.reset(); }

    // Each control's rectangle in window coordinates; an empty rectangle
    // for a control that shows nothing there (hidden, or a label without
    // text).
    void rectangles_data() {
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("klucz");
        QTest::addColumn<QRect>("miejsce");
        const auto wiersz = [](Dzialanie d, Stan s, const char* kontrolka, QRect miejsce) {
            static const char* const dzialania[] = {"addition", "subtraction", "multiplication",
                                                    "division", "reduction"};
            static const char* const stany[] = {"level", "own", "done"};
            QTest::addRow("%s, %s: %s", dzialania[int(d)], stany[s], kontrolka)
                << int(d) << int(s) << QString::fromLatin1(kontrolka) << miejsce;
        };
        const Dzialanie dod = Dzialanie::Dodawanie, mno = Dzialanie::Mnozenie,
                        dzi = Dzialanie::Dzielenie, skr = Dzialanie::Skracanie;

        // The commands, the task, the slot row, the lines.
        wiersz(dod, Poziomu, "Dzialanie", {12, 8, 104, 22});
        wiersz(dod, Poziomu, "Poziom", {122, 8, 84, 22});
        wiersz(dod, Poziomu, "NoweZadanie", {214, 7, 96, 25});
        wiersz(dod, Poziomu, "MojeZadanie", {312, 7, 96, 25});
        wiersz(dod, Poziomu, "Sprawdz", {410, 7, 96, 25});
        wiersz(dod, Poziomu, "PokazKrok", {508, 7, 100, 25});
        wiersz(dod, Poziomu, "KartaPracy", {508, 45, 100, 25});
        wiersz(dod, Poziomu, "PierwszaLiczba", {12, 42, 66, 32});
        wiersz(dod, Poziomu, "ZnakZadania", {80, 50, 12, 13});
        wiersz(dod, Poziomu, "DrugaLiczba", {94, 42, 66, 32});
        wiersz(dod, Poziomu, "Rowna", {162, 50, 12, 13});
        wiersz(dod, Poziomu, "Kratki", {12, 84, 596, 44});
        wiersz(dod, Poziomu, "Komunikat", {12, 288, 596, 18});
        wiersz(dod, Poziomu, "Podsumowanie", {12, 313, 596, 20});

        // Seven slots, the last with a whole part; six signs.
        wiersz(dod, Poziomu, "kratka 1", {12, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 1", {52, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 2", {66, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 2", {106, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 3", {120, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 3", {160, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 4", {174, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 4", {214, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 5", {228, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 5", {268, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 6", {282, 84, 40, 44});
        wiersz(dod, Poziomu, "znak 6", {322, 99, 14, 13});
        wiersz(dod, Poziomu, "kratka 7", {336, 84, 66, 44});
        // A drawn slot, and the empty one with a whole part.
        wiersz(dod, Poziomu, "kratka 1 ulamek", {12, 90, 40, 32});
        wiersz(dod, Poziomu, "kratka 1 licznik", {});
        wiersz(dod, Poziomu, "kratka 1 kreska", {});
        wiersz(dod, Poziomu, "kratka 6 ulamek", {282, 90, 40, 32});
        wiersz(dod, Poziomu, "kratka 7 calosc", {336, 97, 24, 17});
        wiersz(dod, Poziomu, "kratka 7 licznik", {364, 86, 36, 17});
        wiersz(dod, Poziomu, "kratka 7 kreska", {364, 106, 36, 1});
        wiersz(dod, Poziomu, "kratka 7 mianownik", {364, 109, 36, 17});
        wiersz(dod, Poziomu, "kratka 7 ulamek", {});
        // Empty slots without a whole part.
        wiersz(dod, Wlasne, "kratka 1 licznik", {14, 86, 36, 17});
        wiersz(dod, Wlasne, "kratka 1 kreska", {14, 106, 36, 1});
        wiersz(dod, Wlasne, "kratka 1 mianownik", {14, 109, 36, 17});
        wiersz(dod, Wlasne, "kratka 1 ulamek", {});
        wiersz(dod, Wlasne, "kratka 4 licznik", {176, 86, 36, 17});
        wiersz(dod, Wlasne, "kratka 4 mianownik", {176, 109, 36, 17});
        wiersz(dod, Wlasne, "kratka 6 kreska", {284, 106, 36, 1});
        // The slot with a whole part, drawn.
        wiersz(dod, Gotowe, "kratka 7 ulamek", {336, 90, 66, 32});
        wiersz(dod, Gotowe, "kratka 7 calosc", {});
        wiersz(dod, Gotowe, "kratka 7 licznik", {});

        // Multiplication: its own signs, in the same places.
        wiersz(mno, Poziomu, "znak 1", {52, 99, 14, 13});
        wiersz(mno, Poziomu, "znak 3", {160, 99, 14, 13});
        wiersz(mno, Poziomu, "znak 6", {322, 99, 14, 13});
        wiersz(mno, Poziomu, "kratka 7", {336, 84, 66, 44});
        wiersz(mno, Poziomu, "ZnakZadania", {80, 50, 12, 13});

        // Division: the copy of the first fraction and its "·" before the
        // divisor turned over; hidden until the first slot is taken, its
        // place kept.
        wiersz(dzi, Poziomu, "kratka 1", {12, 84, 40, 44});
        wiersz(dzi, Poziomu, "znak 1", {52, 99, 14, 13});
        wiersz(dzi, Poziomu, "kratka 2", {66, 84, 40, 44});
        wiersz(dzi, Poziomu, "znak 2", {106, 99, 14, 13});
        wiersz(dzi, Poziomu, "kopia", {120, 90, 40, 32});
        wiersz(dzi, Poziomu, "znak 3", {160, 99, 14, 13});
        wiersz(dzi, Poziomu, "kratka 3", {174, 84, 40, 44});
        wiersz(dzi, Poziomu, "znak 4", {214, 99, 14, 13});
        wiersz(dzi, Poziomu, "kratka 4", {228, 84, 40, 44});
        wiersz(dzi, Poziomu, "znak 5", {268, 99, 14, 13});
        wiersz(dzi, Poziomu, "kratka 5", {282, 84, 40, 44});
        wiersz(dzi, Poziomu, "znak 6", {322, 99, 14, 13});
        wiersz(dzi, Poziomu, "kratka 6", {336, 84, 66, 44});
        wiersz(dzi, Poziomu, "kratka 6 licznik", {364, 86, 36, 17});
        wiersz(dzi, Wlasne, "kopia", {});
        wiersz(dzi, Wlasne, "znak 3", {160, 99, 14, 13});
        wiersz(dzi, Wlasne, "kratka 3", {174, 84, 40, 44});
        wiersz(dzi, Wlasne, "kratka 3 licznik", {176, 86, 36, 17});

        // Reduction: one fraction, so "=" follows it; two slots.
        wiersz(skr, Poziomu, "PierwszaLiczba", {12, 42, 66, 32});
        wiersz(skr, Poziomu, "ZnakZadania", {});
        wiersz(skr, Poziomu, "DrugaLiczba", {});
        wiersz(skr, Poziomu, "Rowna", {80, 50, 12, 13});
        wiersz(skr, Poziomu, "KartaPracy", {508, 45, 100, 25});
        wiersz(skr, Poziomu, "Kratki", {12, 84, 596, 44});
        wiersz(skr, Poziomu, "kratka 1", {12, 84, 40, 44});
        wiersz(skr, Poziomu, "kratka 1 ulamek", {12, 90, 40, 32});
        wiersz(skr, Poziomu, "znak 1", {52, 99, 14, 13});
        wiersz(skr, Poziomu, "kratka 2", {66, 84, 66, 44});
        wiersz(skr, Poziomu, "kratka 2 calosc", {66, 97, 24, 17});
        wiersz(skr, Poziomu, "kratka 2 licznik", {94, 86, 36, 17});
        wiersz(skr, Poziomu, "kratka 2 kreska", {94, 106, 36, 1});
        wiersz(skr, Poziomu, "kratka 2 mianownik", {94, 109, 36, 17});
        wiersz(skr, Wlasne, "kratka 1 licznik", {14, 86, 36, 17});
        wiersz(skr, Wlasne, "kratka 1 kreska", {14, 106, 36, 1});
        wiersz(skr, Wlasne, "kratka 1 mianownik", {14, 109, 36, 17});
        wiersz(skr, Wlasne, "kratka 2 ulamek", {});
        wiersz(skr, Gotowe, "kratka 2 ulamek", {66, 90, 66, 32});
        // Back to two fractions: the sign and "=" return to their places.
        wiersz(dod, Poziomu, "ZnakZadania", {80, 50, 12, 13});
        wiersz(dod, Poziomu, "DrugaLiczba", {94, 42, 66, 32});
        wiersz(dod, Poziomu, "Rowna", {162, 50, 12, 13});
    }
    void rectangles() {
        QFETCH(int, dzialanie);
        QFETCH(int, stan);
        QFETCH(QString, klucz);
        QFETCH(QRect, miejsce);
        m_okno->ustaw(Dzialanie(dzialanie), Stan(stan));
        if (QTest::currentTestFailed())
            return;
        // What the event loop does first: the layouts' pending requests.
        QCoreApplication::sendPostedEvents();
        TCwiczenia* o = m_okno->o;
        QCOMPARE(o->size(), QSize(620, 340));
        QWidget* c = kontrolka(o, klucz);
        QVERIFY(c);
        if (miejsce.isNull()) {
            QVERIFY2(!pokazuje(c), qPrintable(QStringLiteral("shows at ") + opis(wOknie(c))));
            return;
        }
        QVERIFY(c->isVisible());
        const QRect r = wOknie(c);
        const auto blisko = [](int a, int b) { return std::abs(a - b) <= 1; };
        QVERIFY2(blisko(r.x(), miejsce.x()) && blisko(r.y(), miejsce.y()) &&
                     blisko(r.width(), miejsce.width()) && blisko(r.height(), miejsce.height()),
                 qPrintable(QStringLiteral("at ") + opis(r)));
    }

    // Long lines in the message and summary fields are cut at the window's
    // edge: the window keeps its size and every control its place.
    void longLines() {
        m_okno->ustaw(Dzialanie::Dodawanie, Poziomu);
        TCwiczenia* o = m_okno->o;
        const QString dlugi = QStringLiteral("Za duże na ćwiczenie ").repeated(10);
        o->komunikat()->setText(dlugi);
        o->raport()->setText(dlugi);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(o->size(), QSize(620, 340));
        QCOMPARE(wOknie(o->komunikat()), QRect(12, 288, 596, 18));
        QCOMPARE(wOknie(o->raport()), QRect(12, 313, 596, 20));
        QCOMPARE(wOknie(o->kratki().back()), QRect(336, 84, 66, 44));
        QCOMPARE(wOknie(kontrolka(o, QStringLiteral("PokazKrok"))), QRect(508, 7, 100, 25));
        o->komunikat()->clear();
        o->raport()->clear();
    }

    // The question about size shown, at the smallest, the design's and the
    // largest sizes and narrow: it takes its room from the picture's.
    void sizesWithTheQuestion() {
        TCwiczenia* o = m_okno->o;
        o->findChild<QCheckBox*>(QStringLiteral("Szacuj"))->setChecked(true);
        for (const QSize r :
             {QSize(500, 340), QSize(620, 340), QSize(1920, 1080), QSize(500, 900)}) {
            o->resize(r);
            o->ustawPoziom(1);
            QCoreApplication::sendPostedEvents();
            QVERIFY(o->szacunek()->isVisible());
            rozlozone(o);
            if (QTest::currentTestFailed())
                return;
        }
        bezSzacunku(o);
        m_okno->dzialanie = -1;
        o->resize(620, 340);
        QCoreApplication::sendPostedEvents();
    }

    // Ctrl+Plus and Ctrl+Minus grow and shrink the window and all in it,
    // Ctrl+0 gives the size it opened at; F11 and the full screen button
    // fill the screen, at a larger scale, and give the window back.
    void keys() {
        m_okno->ustaw(Dzialanie::Dodawanie, Poziomu);
        TCwiczenia* o = m_okno->o;
        QApplication::setActiveWindow(o);
        QTest::keyClick(o, Qt::Key_0, Qt::ControlModifier);
        const QSize otwarte = o->size();
        const double skala = o->skala();
        o->resize(620, 340);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(o->skala(), 1.0);
        QTest::keyClick(o, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(o->width() > 620 && o->height() > 340 && o->skala() > 1);
        QTest::keyClick(o, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(o, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(o->width() < 620 && o->skala() < 1);
        QVERIFY(o->width() >= 500 && o->height() >= 340);
        QTest::keyClick(o, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(o->size(), otwarte);
        QTest::keyClick(o, Qt::Key_F11);
        QTRY_VERIFY(o->isFullScreen());
        QTRY_COMPARE(o->size(), o->screen()->geometry().size());
        QVERIFY(o->skala() > skala);
        o->findChild<SpeedButton*>(QStringLiteral("PelnyEkran"))->click();
        QTRY_VERIFY(!o->isFullScreen());
        QTRY_COMPARE(o->size(), otwarte);
        o->resize(620, 340);
        QCoreApplication::sendPostedEvents();
    }

    // From the smallest window to full HD, wide, narrow and tall: every
    // control inside the window, no two overlapping, each number's ink clear
    // of its control's top and bottom edges; where the window is narrow the
    // buttons and the chain take a second row.
    void sizes_data() {
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<int>("dzialanie");
        QTest::addColumn<int>("stan");
        // Whether the rows wrap: 1 yes, 0 no, -1 either (the two give
        // nearly the same scale).
        QTest::addColumn<int>("zawiniete");
        const struct {
            QSize rozmiar;
            int zawiniete;
        } rozmiary[] = {{{500, 340}, -1},  {{620, 340}, 0},  {{700, 340}, 0},   {{800, 600}, -1},
                        {{1024, 768}, -1}, {{1280, 720}, 0}, {{1920, 1080}, 0}, {{1920, 400}, 0},
                        {{500, 900}, 1},   {{620, 1000}, 1}};
        for (const auto& r : rozmiary)
            for (int d = 0; d < cwiczenia::kDzialan; ++d)
                for (const Stan s : {Poziomu, Wlasne})
                    QTest::addRow("%dx%d, operation %d, %s", r.rozmiar.width(), r.rozmiar.height(),
                                  d, s == Poziomu ? "level" : "own")
                        << r.rozmiar << d << int(s) << r.zawiniete;
    }
    void sizes() {
        QFETCH(QSize, rozmiar);
        QFETCH(int, dzialanie);
        QFETCH(int, stan);
        QFETCH(int, zawiniete);
        m_okno->ustaw(Dzialanie(dzialanie), Stan(stan));
        if (QTest::currentTestFailed())
            return;
        TCwiczenia* o = m_okno->o;
        o->resize(rozmiar);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(o->size(), rozmiar);
        if (zawiniete >= 0)
            QCOMPARE(o->zawiniete(), zawiniete == 1);
        rozlozone(o);
        if (QTest::currentTestFailed())
            return;
        // The slots grow with the window: the last slot's edit, or its
        // fraction, as high as the design's times the scale.
        const TKratka* k = o->kratki().back();
        QVERIFY(std::abs(k->height() - 44 * o->skala()) <= 1);
        if (o->zawiniete())
            QVERIFY(wOknie(o->kratki().back()).y() > wOknie(o->kratki().front()).y());
        o->resize(620, 340);
        QCoreApplication::sendPostedEvents();
    }
};

FRAKCIK_TEST_MAIN(TestCwiczeniaUklad)
#include "tst_cwiczenia_uklad.moc"
