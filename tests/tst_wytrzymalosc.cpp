// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil leaves the program running all day: 100,000 ticks of the
// information page's timer and 10,000 calculations through the real window,
// and its memory must not grow. Leaks are LeakSanitizer's to find (the
// sanitize build); this suite checks that resident memory stays flat after a
// warm-up, which also catches memory that is still referenced but piles up.

#include "Dziecko.h"
#include "OknoTestowe.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Growth allowed over the measured run: the allocator's own bookkeeping and
// Qt's caches settle within the warm-up, so anything that grows per tick or
// per calculation shows as many megabytes.
constexpr qint64 kMargin = 2 * 1024 * 1024;

// Compares resident memory before and after; under AddressSanitizer freed
// memory waits in its quarantine (256 MB), so there only the leak check at
// exit counts.
void checkFlat(qint64 before, qint64 after, const char* what) {
    qInfo("%s: resident %.1f MB before, %.1f MB after", what, before / 1048576.0,
          after / 1048576.0);
    if (kAddressSanitizer)
        qInfo("AddressSanitizer build: resident memory not compared");
    else
        QVERIFY2(after - before <= kMargin, what);
}

struct Strona {
    const char* przycisk; // page button
    const char* oblicz;   // its "Oblicz"
    const char* edycje[6];
};

const Strona kStrony[] = {
    {"PDodaj",
     "Dodaj",
     {"Skladnik1C", "Skladnik1L", "Skladnik1M", "Skladnik2C", "Skladnik2L", "Skladnik2M"}},
    {"POdejmij",
     "Odejmij",
     {"Skladnik3C", "Skladnik3L", "Skladnik3M", "Skladnik4C", "Skladnik4L", "Skladnik4M"}},
    {"PMnoz",
     "Mnoz",
     {"Skladnik5C", "Skladnik5L", "Skladnik5M", "Skladnik6C", "Skladnik6L", "Skladnik6M"}},
    {"PDziel",
     "Dziel",
     {"Skladnik7C", "Skladnik7L", "Skladnik7M", "Skladnik8C", "Skladnik8L", "Skladnik8M"}},
    {"PSkracanie", "SkrocTeraz", {nullptr, "Skladnik9L", "Skladnik9M"}},
};

// Operands for a day's calculations: most complete, some end in each of the
// errors, the refusal or the zero test, so every path runs many times.
const QStringList kOperandy[] = {
    {"12", "8", "16", "6", "6", "2"},
    {"1", "1", "999", "1", "1", "1001"},
    {"0", "1", "46337", "0", "1", "46327"},
    {"5", "16", "8", "6", "1", "2"},
    {"3", "1836311903", "1134903170", "1", "2", "3"},
    {"1", "1", "3", "1", "1", "3"},          // subtraction 0, division 1
    {"1", "1", "3", "1", "1", "2"},          // subtraction refused
    {"1", "12a", "2", "1", "1", "2"},        // conversion error
    {"1", "-3", "2", "1", "1", "2"},         // a negative operand refused
    {"1", "00", "2", "0", "1", "5"},         // zero test: 00 is zero too
    {"2147483647", "1", "2", "1", "1", "2"}, // overflow
    {"1", "0", "2", "1", "1", "2"},          // zero test
};

} // namespace

class TestWytrzymalosc : public QObject {
    Q_OBJECT
private slots:
    void aDayOfTicks();
    void aDayOfCalculations();
};

void TestWytrzymalosc::aDayOfTicks() {
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/statm");
#endif
    OknoTestowe o;
    QVERIFY(o.ready());
    o.click("Informacje");
    QTimer* czas = o.w.Czas();
    auto* u = o.get<TUlamek>("Ulamek");
    // The ticks are driven here; the timer itself keeps running with its
    // period untouched.
    const auto ticks = [&](int count) {
        for (int i = 1; i <= count; ++i) {
            o.w.CzasTimer();
            if (i % 100 == 0)
                QCoreApplication::processEvents(); // the fraction repaints
        }
    };
    ticks(10000);
    const qint64 before = residentBytes();
    ticks(100000);
    const qint64 after = residentBytes();
    QVERIFY(czas->isActive());
    QCOMPARE(czas->interval(), 1000);
    QVERIFY(u->Licznik() >= 1 && u->Licznik() <= 98);
    QVERIFY(u->Mianownik() >= 1 && u->Mianownik() <= 98);
    QVERIFY(o.boxes.isEmpty());
    checkFlat(before, after, "100,000 ticks");
}

void TestWytrzymalosc::aDayOfCalculations() {
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/statm");
#endif
    OknoTestowe o;
    QVERIFY(o.ready());
    // Through each button's own connection, as a click ends, without the
    // mouse events around it.
    const auto click = [&](const char* name) { o.get<QAbstractButton>(name)->click(); };
    int completed = 0, boxes = 0;
    const auto calculations = [&](int count) {
        for (int n = 0; n < count; ++n) {
            const Strona& s = kStrony[n % 5];
            const QStringList& texts = kOperandy[(n / 5) % std::size(kOperandy)];
            click(s.przycisk);
            for (int i = 0; i < 6; ++i)
                if (s.edycje[i])
                    o.get<QLineEdit>(s.edycje[i])->setText(texts[i]);
            click(s.oblicz);
            if (o.get<QLabel>("Raport")->text().startsWith(QStringLiteral("Operacja")))
                ++completed;
            boxes += int(o.boxes.size());
            o.boxes.clear();
            if (n % 10 == 0) {
                click(n % 20 ? "KopiujObliczenia" : "KopiujWynik");
                QCoreApplication::processEvents(); // the result panel repaints
            }
            o.get<QLabel>("Raport")->clear();
        }
    };
    calculations(1000);
    const qint64 before = residentBytes();
    completed = boxes = 0;
    calculations(10000);
    const qint64 after = residentBytes();
    qInfo("%d calculations completed, %d boxes shown", completed, boxes);
    // Half of the operand sets complete on every page; the rest end in a box
    // or the silent zero test.
    QVERIFY(completed >= 4000);
    QVERIFY(boxes >= 3000);
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    checkFlat(before, after, "10,000 calculations");
}

FRAKCIK_TEST_MAIN(TestWytrzymalosc)
#include "tst_wytrzymalosc.moc"
