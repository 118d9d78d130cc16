// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a pupil pastes into the real window's operand edits gives its
// value or its message, and nothing hangs: signs, spaces, every hexadecimal
// prefix, the limits of 32 bits, trailing characters, an empty text and
// texts of a megabyte, of which an edit keeps its first 1000 characters. Such
// a text shows in the real error box cut to 100 characters, and a text of
// HTML shows there as it is: nothing it names is read, no link is offered, the
// box stays on the screen. The desktop's opener missing or failing gives a box
// that names what could not be opened.

#include "Dziecko.h"
#include "KonfiguracjaBudowy.h"
#include "OknoTestowe.h"
#include "OrvoURLLabel.h"
#include "Otwieracz.h"
#include "StraznikFifo.h"
#include "TestMain.h"
#include "platform/Edit.h"
#include "platform/Powloka.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A row that runs longer than this has hung; a row takes well under a second.
constexpr qint64 kHangGuardMs = 10000;
// A box of a short text shows within milliseconds; this leaves room for the
// sanitizer build and a busy machine.
constexpr qint64 kAtOnceMs = 3000;

// The child's address space: four times what it needs (512 MiB do), and a
// small part of what a read of /dev/zero would take.
constexpr rlim_t kChildAddressSpace = rlim_t(2) << 30;

struct Strona {
    const char* przycisk; // page button
    const char* oblicz;   // its "Oblicz"
    QStringList operandy; // texts every row starts from
    const char* wynik;    // the last control after a calculation of those
};

const Strona kStrony[] = {
    {"PDodaj", "Dodaj", {"1", "1", "2", "1", "1", "2"}, "3 0/1"},
    {"POdejmij", "Odejmij", {"2", "1", "2", "1", "1", "2"}, "1 0/1"},
    {"PMnoz", "Mnoz", {"1", "1", "2", "1", "1", "2"}, "2 1/4"},
    {"PDziel", "Dziel", {"1", "1", "2", "1", "1", "2"}, "1 0/1"},
    {"PSkracanie", "SkrocTeraz", {"158", "12"}, "13 1/6"},
};

const TUlamek* ostatni(const TStronaDzialania& s) {
    return s.dzialanie == TDzialanie::Skracanie ? s.ulamki[1] : s.ulamki[8];
}

QString konwersja(const QString& shown) {
    return QStringLiteral("Frakcik: '%1' is not a valid integer value.").arg(shown);
}

const QString kEllipsis = QStringLiteral("\u2026");
const QString kOverflow = QStringLiteral("Frakcik: Integer overflow.");
const QString kZero = QStringLiteral("Błąd: Wpisz liczbę różną od zera !");
const QString kNegative = QStringLiteral("Błąd: Liczby ujemne nie są obsługiwane.");

// Starts the row's page from its operands, calculated once and back to the
// input panel, so the fraction controls hold known values.
void przygotuj(OknoTestowe& o, int page) {
    const Strona& p = kStrony[page];
    o.click(p.przycisk);
    const TStronaDzialania& s = o.w.Strona(page);
    int k = 0;
    for (QLineEdit* e : s.edycje)
        if (e)
            e->setText(p.operandy[k++]);
    o.click(p.oblicz);
    QVERIFY(o.boxes.isEmpty());
    QCOMPARE(triple(ostatni(s)), QLatin1String(p.wynik));
    o.click("Nowe");
    QVERIFY(s.dane->isVisible());
}

} // namespace

class TestZleDane : public QObject {
    Q_OBJECT
private slots:
    void pastedTexts_data();
    void pastedTexts();
    void theRealBoxShowsAMegabyteCut();
    void hostileTextsInTheRealBox_data();
    void hostileTextsInTheRealBox();
    void combiningAccentsTypeQuickly();
    void ordinaryTextsLookAsShaped_data();
    void ordinaryTextsLookAsShaped();
    void anEditOfItsOwnIsUnshaped();
    void openerMissingOrFailing();

private:
    void runRowInChild();

    QTemporaryDir m_fifos; // "fifo" and "x", which nobody writes
};

void TestZleDane::pastedTexts_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // control 1 afterwards
    QTest::addColumn<QString>("result"); // the last control, empty when the command ends early
    QTest::addColumn<QStringList>("boxes");
    const QString c1 = QStringLiteral("Skladnik1C");
    const QString mb = QString(1 << 20, u'1');

    // The whole part of 1 1/2 + 1 1/2: the result is that part plus 2.
    QTest::newRow("leading spaces") << 0 << c1 << "   5"
                                    << "5 1/2"
                                    << "7 0/1" << QStringList{};
    QTest::newRow("plus") << 0 << c1 << "+5"
                          << "5 1/2"
                          << "7 0/1" << QStringList{};
    // A negative value is refused before anything is written.
    QTest::newRow("minus") << 0 << c1 << "-5"
                           << "1 1/2"
                           << "" << QStringList{kNegative};
    for (const char* prefix : {"$", "x", "X", "0x", "0X"})
        QTest::addRow("hex %s", prefix)
            << 0 << c1 << QLatin1String(prefix) + QStringLiteral("10") << "16 1/2"
            << "18 0/1" << QStringList{};
    QTest::newRow("spaces then hex") << 0 << c1 << "  $a"
                                     << "10 1/2"
                                     << "12 0/1" << QStringList{};
    QTest::newRow("hex leading zeros") << 0 << c1 << "$0000000010"
                                       << "16 1/2"
                                       << "18 0/1" << QStringList{};
    QTest::newRow("hex all bits") << 0 << c1 << "$FFFFFFFF"
                                  << "1 1/2"
                                  << "" << QStringList{kNegative};
    QTest::newRow("2147483647") << 0 << c1 << "2147483647"
                                << "2147483647 1/2"
                                << "" << QStringList{kOverflow};
    QTest::newRow("-2147483648") << 0 << c1 << "-2147483648"
                                 << "1 1/2"
                                 << "" << QStringList{kNegative};
    QTest::newRow("$80000000") << 0 << c1 << "$80000000"
                               << "1 1/2"
                               << "" << QStringList{kNegative};
    // Refused texts: control 1 keeps the operand of the start.
    const std::pair<const char*, const char*> refused[] = {
        {"2147483648", "2147483648"},
        {"-2147483649", "-2147483649"},
        {"hex over 32 bits", "$100000000"},
        {"trailing space", "5 "},
        {"trailing letter", "5a"},
        {"a copied line with its line end", "5\r\n"},
        {"leading tab", "\t5"},
        {"signed hex", "-$10"},
        {"plus hex", "+0x10"},
        {"prefix only", "$"},
        {"0x only", "0x"},
        {"sign and space", "- 5"},
        {"decimal point", "1.5"},
        {"empty", ""},
    };
    for (const auto& [name, text] : refused)
        QTest::newRow(name) << 0 << c1 << QString::fromLatin1(text) << "1 1/2"
                            << "" << QStringList{konwersja(QString::fromLatin1(text))};
    QTest::newRow("full-width digit") << 0 << c1 << QStringLiteral("\uFF15") << "1 1/2"
                                      << "" << QStringList{konwersja(QStringLiteral("\uFF15"))};
    QTest::newRow("a megabyte of digits") << 0 << c1 << mb << "1 1/2"
                                          << "" << QStringList{konwersja(mb.left(100) + kEllipsis)};
    QTest::newRow("a megabyte of spaces")
        << 0 << c1 << QString(1 << 20, u' ') << "1 1/2"
        << "" << QStringList{konwersja(QString(100, u' ') + kEllipsis)};
    QTest::newRow("a megabyte of zeros") << 0 << c1 << QString(1 << 20, u'0') << "0 1/2"
                                         << "2 0/1" << QStringList{};
    // Any number of spaces that an edit holds comes before a number; a 7
    // after a megabyte of them is dropped with the rest.
    QTest::newRow("as many spaces as the edit holds, then 7")
        << 0 << c1 << QString(Edit::kMaxLength - 1, u' ') + u'7' << "7 1/2"
        << "9 0/1" << QStringList{};
    QTest::newRow("a megabyte of spaces before 7")
        << 0 << c1 << QString((1 << 20) - 1, u' ') + u'7' << "1 1/2"
        << "" << QStringList{konwersja(QString(100, u' ') + kEllipsis)};
    const QString accents = u'e' + QString(200000, QChar(0x0301));
    QTest::newRow("e and 200,000 combining accents")
        << 0 << c1 << accents << "1 1/2"
        << "" << QStringList{konwersja(accents.left(100) + kEllipsis)};

    // Numerators and denominators: the exit check and the zero test judge the
    // value, so "00" and " 0" are zeros too.
    QTest::newRow("denominator 0") << 0 << "Skladnik1M"
                                   << "0"
                                   << "1 1/2"
                                   << "" << QStringList{kZero};
    QTest::newRow("denominator 00") << 0 << "Skladnik1M"
                                    << "00"
                                    << "1 1/2"
                                    << "" << QStringList{kZero};
    QTest::newRow("denominator -2") << 0 << "Skladnik1M"
                                    << "-2"
                                    << "1 1/2"
                                    << "" << QStringList{kNegative};
    QTest::newRow("numerator space 0") << 0 << "Skladnik1L"
                                       << " 0"
                                       << "1 1/2"
                                       << "" << QStringList{kZero};
    QTest::newRow("denominator a megabyte")
        << 0 << "Skladnik1M" << mb << "1 1/2"
        << "" << QStringList{konwersja(mb.left(100) + kEllipsis)};

    // The other pages.
    QTest::newRow("subtraction from -2147483648") << 1 << "Skladnik3C"
                                                  << "-2147483648"
                                                  << "2 1/2"
                                                  << "" << QStringList{kNegative};
    QTest::newRow("multiplication of $FFFFFFFF") << 2 << "Skladnik5C"
                                                 << "$FFFFFFFF"
                                                 << "1 1/2"
                                                 << "" << QStringList{kNegative};
    QTest::newRow("division of a hex numerator") << 3 << "Skladnik7L"
                                                 << "0x3"
                                                 << "1 3/2"
                                                 << "1 2/3" << QStringList{};
    QTest::newRow("reduction of 0x10") << 4 << "Skladnik9L"
                                       << "0x10"
                                       << "0 16/12"
                                       << "1 1/3" << QStringList{};
    QTest::newRow("reduction of a megabyte")
        << 4 << "Skladnik9M" << mb << "0 158/12"
        << "" << QStringList{konwersja(mb.left(100) + kEllipsis)};
}

void TestZleDane::pastedTexts() {
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, result);
    QFETCH(QStringList, boxes);
    OknoTestowe o;
    QVERIFY(o.ready());
    przygotuj(o, page);
    if (QTest::currentTestFailed())
        return;
    const TStronaDzialania& s = o.w.Strona(page);
    auto* e = o.get<QLineEdit>(edit.toLatin1().constData());
    QVERIFY(e);

    QElapsedTimer clock;
    clock.start();
    wklej(e, text);
    QCOMPARE(e->text(), text.left(Edit::kMaxLength)); // nothing filtered, the rest dropped
    o.click(kStrony[page].oblicz);
    QCoreApplication::processEvents(); // draws the edit, however long its text
    QVERIFY2(clock.elapsed() < kHangGuardMs, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(o.boxes, boxes);
    QCOMPARE(triple(s.ulamki[0]), stored);
    if (result.isEmpty()) {
        QVERIFY(s.dane->isVisible());
        QVERIFY(!s.wynik->isVisible());
        QCOMPARE(triple(ostatni(s)), QLatin1String(kStrony[page].wynik));
    } else {
        QVERIFY(s.wynik->isVisible());
        QCOMPARE(triple(ostatni(s)), result);
    }
}

// The standard error box itself, not the hook: Qt's box laid out a megabyte
// message for seconds; it now gets the cut text.
void TestZleDane::theRealBoxShowsAMegabyteCut() {
    OknoTestowe o;
    QVERIFY(o.ready());
    przygotuj(o, 0);
    wklej(o.get<QLineEdit>("Skladnik1C"), QString(1 << 20, u'4'));

    QString shown, caption;
    int closed = 0;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            caption = box->windowTitle();
            ++closed;
            box->accept();
        }
    });
    closer.start();
    const platform::MessageBoxHook hook = platform::setMessageBoxHook({});
    QElapsedTimer clock;
    clock.start();
    o.click("Dodaj");
    const qint64 elapsed = clock.elapsed();
    platform::setMessageBoxHook(hook);
    closer.stop();

    QCOMPARE(closed, 1);
    QCOMPARE(caption, QStringLiteral("Frakcik"));
    QCOMPARE(
        shown,
        QStringLiteral("'%1' is not a valid integer value.").arg(QString(100, u'4') + kEllipsis));
    QVERIFY2(elapsed < kHangGuardMs, qPrintable(QString::number(elapsed)));
}

// Texts of HTML pasted into a numerator, through the real box. Qt's label
// would read such a text as HTML and load what an <img> names: a FIFO that
// nobody writes blocks for ever, /dev/zero reads until memory runs out, a
// huge picture pushes the OK button off the screen, and <a> is a live link.
// The FIFOs here are watched, so a read fails its row instead of hanging.
void TestZleDane::hostileTextsInTheRealBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inChild"); // runs under a memory limit
    QVERIFY(m_fifos.isValid());
    for (const char* name : {"fifo", "x"})
        if (!QFileInfo::exists(m_fifos.filePath(QLatin1String(name))))
            QVERIFY(StraznikFifo::mkfifo(m_fifos.filePath(QLatin1String(name))));
    const QString fifo = m_fifos.filePath(QStringLiteral("fifo"));

    QTest::newRow("img of a FIFO") << QStringLiteral("<img src=%1>").arg(fifo) << false;
    QTest::newRow("img of /dev/zero") << QStringLiteral("<img src=/dev/zero>") << true;
    QTest::newRow("link to a file")
        << QStringLiteral("<a href=\"file://%1\">Info.txt</a>").arg(fifo) << false;
    // "x" is a FIFO in the current folder, where a relative name would be read.
    QTest::newRow("huge picture") << QStringLiteral("<img width=30000 height=30000 src=x>")
                                  << false;
    QTest::newRow("bold") << QStringLiteral("<b>bold</b>") << false;
    QTest::newRow("entity") << QStringLiteral("&amp;") << false;
    QTest::newRow("escaped tag") << QStringLiteral("&lt;b&gt;") << false;
    QTest::newRow("comment") << QStringLiteral("<!--") << false;
    QTest::newRow("only <") << QStringLiteral("<") << false;
    QTest::newRow("bold cut at 100")
        << QStringLiteral("<b>%1</b><img src=x>").arg(QString(120, u'7')) << false;
}

void TestZleDane::hostileTextsInTheRealBox() {
    QFETCH(QString, text);
    QFETCH(bool, inChild);
    if (inChild && !::inChild())
        return runRowInChild();

    const QString folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_fifos.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(folder); });
    const StraznikFifo watch(
        {m_fifos.filePath(QStringLiteral("fifo")), m_fifos.filePath(QStringLiteral("x"))});
    OknoTestowe o;
    QVERIFY(o.ready());
    przygotuj(o, 0);
    if (QTest::currentTestFailed())
        return;
    wklej(o.get<QLineEdit>("Skladnik1L"), text);

    struct {
        qint64 ms = -1; // from the click
        QString text, informative;
        QRect ok, screen;
        bool asPlainText = false;
    } seen;
    QElapsedTimer clock;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen.ms >= 0)
            return;
        seen.ms = clock.elapsed();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.screen = box->screen()->availableGeometry();
        auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        seen.informative = info ? info->text() : QString();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.text = label->text();
            // What the label shows, against the same text drawn as plain
            // text (no picture of a huge label: it is wrong anyway).
            if (seen.screen.size().expandedTo(label->size()) == seen.screen.size()) {
                const QImage shown = label->grab().toImage();
                label->setTextFormat(Qt::PlainText);
                seen.asPlainText = label->grab().toImage() == shown;
            }
        }
        ok->click();
    });
    const platform::MessageBoxHook hook = platform::setMessageBoxHook({});
    closer.start();
    clock.start();
    o.click("Dodaj");
    closer.stop();
    platform::setMessageBoxHook(hook);

    QVERIFY2(watch.opened().isEmpty(), qPrintable(watch.opened().join(u' ')));
    QVERIFY2(seen.ms >= 0, "no box appeared");
    QVERIFY2(seen.ms < kAtOnceMs, qPrintable(QString::number(seen.ms)));
    const QString quoted = text.size() > 100 ? text.left(100) + kEllipsis : text;
    QCOMPARE(seen.text, QStringLiteral("'%1' is not a valid integer value.").arg(quoted));
    QCOMPARE(seen.informative, QString());
    const QString ok = QStringLiteral("OK at %1,%2").arg(seen.ok.x()).arg(seen.ok.y());
    QVERIFY2(seen.screen.contains(seen.ok), qPrintable(ok));
    QVERIFY(seen.asPlainText);
}

// The row again in a child process whose address space is limited, so that a
// read of /dev/zero ends there instead of taking the machine's memory.
void TestZleDane::runRowInChild() {
    if (kAddressSanitizer)
        QSKIP("AddressSanitizer reserves terabytes of address space and cannot run under a "
              "memory limit; the normal build runs this row");
    const QString row = QStringLiteral("hostileTextsInTheRealBox:") + QTest::currentDataTag();
    const Dziecko child = runInChild(row, kChildAddressSpace, 60000);
    QVERIFY2(child.passed("TestZleDane::hostileTextsInTheRealBox(" +
                          QByteArray(QTest::currentDataTag()) + ")"),
             child.all().constData());
}

// An "e" with 200,000 combining accents took seconds a keystroke (the line
// is shaped again on every change and paint, and the accents' fallback font
// positions marks in quadratic time). Now a keystroke with its paint, into an
// "e" with as many accents as leave room for it, takes milliseconds.
void TestZleDane::combiningAccentsTypeQuickly() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<QLineEdit>("Skladnik1L");
    const QString accents = u'e' + QString(Edit::kMaxLength - 2, QChar(0x0301));
    wklej(e, accents);
    QCoreApplication::processEvents();
    e->end(false);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(e, Qt::Key_5);
    QCoreApplication::processEvents(); // the paint
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(e->text(), accents + u'5');
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
}

// The operand edits draw unshaped; what pupils type and paste looks as it
// does shaped, in every edit's font. Stacked accents are what shaping would
// place otherwise, so there the two differ.
void TestZleDane::ordinaryTextsLookAsShaped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("same");
    QTest::newRow("digits") << QStringLiteral("1234567890") << true;
    QTest::newRow("the lowest integer") << QStringLiteral("-2147483648") << true;
    QTest::newRow("hexadecimal") << QStringLiteral("  +$FFff 0x0X") << true;
    QTest::newRow("Polish letters") << QStringLiteral("zażółć gęślą jaźń ŻÓŁW") << true;
    QTest::newRow("kerning pairs") << QStringLiteral("AVATAR To. fi ffl 1.5,7") << true;
    QTest::newRow("stacked accents") << QStringLiteral("e\u0301\u0301\u0301") << false;
}

void TestZleDane::ordinaryTextsLookAsShaped() {
    QFETCH(QString, text);
    QFETCH(bool, same);
    OknoTestowe o;
    QVERIFY(o.ready());
    QSet<QString> fonts;
    for (QLineEdit* e : o.w.findChildren<QLineEdit*>()) {
        if (fonts.contains(e->font().key()))
            continue;
        fonts << e->font().key();
        e->setText(text);
        QLineEdit shaped;
        QFont font = e->font();
        font.setStyleStrategy(QFont::PreferDefault);
        shaped.setFont(font);
        shaped.setPalette(e->palette());
        shaped.setAlignment(e->alignment());
        shaped.setFrame(e->hasFrame());
        shaped.resize(e->size());
        shaped.setText(text);
        shaped.setCursorPosition(e->cursorPosition());
        const auto picture = [](QWidget* w) {
            return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const bool equal = picture(e) == picture(&shaped);
        QVERIFY2(equal == same, qPrintable(e->objectName() + u' ' + font.family()));
    }
    QVERIFY(!fonts.isEmpty());
}

// An edit made outside the form, which gives it no font, is unshaped before
// it is first shown or measured, and stays so under a font of its own.
void TestZleDane::anEditOfItsOwnIsUnshaped() {
    QWidget panel;
    panel.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Edit edit(&panel);
    const auto unshaped = [&] {
        return bool(edit.font().styleStrategy() & QFont::PreferNoShaping);
    };
    edit.ensurePolished();
    QVERIFY(unshaped());
    QCOMPARE(edit.font().pointSize(), 8);
    edit.setFont(QFont(QStringLiteral("Courier New"), 20));
    QVERIFY(unshaped());
    QCOMPARE(edit.font().pointSize(), 20);
}

// Help and the links with no opener on the PATH, then with one that fails,
// then with one that opens. Only a desktop platform asks the opener
// (offscreen has none), so this runs in the suite's X11 run under Xvfb.
void TestZleDane::openerMissingOrFailing() {
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("the offscreen platform has no desktop opener; tst_zle_dane_x11 runs this");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString asked = dir.filePath(QStringLiteral("asked"));
    for (const char* folder : {"empty", "failing", "opening"})
        QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
    const auto opener = [&](const char* folder, int status) {
        QFile f(dir.filePath(QStringLiteral("%1/xdg-open").arg(QLatin1String(folder))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$1\" >>'%1'\nexit %2\n")
                    .arg(asked)
                    .arg(status)
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    opener("failing", 4); // as xdg-open when no program takes the target
    opener("opening", 0);
    const QString help = dir.filePath(QStringLiteral("Info.txt"));
    {
        QFile f(help);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QByteArray path = qgetenv("PATH");
    const platform::ShellOpenHook hook = platform::setShellOpenHook({}); // the real opener
    const ProgramFolder folder(dir.path());
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        platform::setShellOpenHook(hook);
    });

    OknoTestowe o;
    const auto askAll = [&] {
        o.boxes.clear();
        o.get<QAbstractButton>("Pomoc")->click();
        o.get<QAbstractButton>("Informacje")->click();
        QTest::mouseClick(o.get<TOrvoURLLabel>("mail"), Qt::LeftButton);
        QTest::mouseClick(o.get<TOrvoURLLabel>("www"), Qt::LeftButton);
    };
    const auto lines = [&] {
        QFile f(asked);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    };
    // Each box names what could not be opened.
    const QStringList failures{QStringLiteral("Błąd: Nie można otworzyć pliku %1 !").arg(help),
                               QStringLiteral("Błąd: Nie można otworzyć odnośnika %1 !")
                                   .arg(QString::fromUtf8(FRAKCIK_MAIL)),
                               QStringLiteral("Błąd: Nie można otworzyć odnośnika %1 !")
                                   .arg(QString::fromUtf8(FRAKCIK_WWW))};

    // No opener at all: Qt finds none of its own either, and says so at once.
    qputenv("PATH", dir.filePath(QStringLiteral("empty")).toLocal8Bit());
    askAll();
    QCOMPARE(o.boxes, failures);
    QVERIFY(!QFile::exists(asked));

    // An opener that gives up: it was asked, and its failure is heard once
    // it ends.
    qputenv("PATH", dir.filePath(QStringLiteral("failing")).toLocal8Bit());
    askAll();
    QTRY_COMPARE_WITH_TIMEOUT(o.boxes.size(), 3, 5000);
    QCOMPARE(lines(), 3);
    QCOMPARE(QSet<QString>(o.boxes.begin(), o.boxes.end()),
             QSet<QString>(failures.begin(), failures.end()));

    // An opener that opens: no box, not even later.
    qputenv("PATH", dir.filePath(QStringLiteral("opening")).toLocal8Bit());
    askAll();
    QTRY_COMPARE_WITH_TIMEOUT(lines(), 6, 5000);
    QTest::qWait(300);
    QVERIFY2(o.boxes.isEmpty(), qPrintable(o.boxes.join(u'\n')));
}

FRAKCIK_TEST_MAIN(TestZleDane)
#include "tst_zle_dane.moc"
