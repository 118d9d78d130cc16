// SPDX-License-Identifier: GPL-3.0-or-later
// The operand edits under what a pupil can do to them all day: any number of
// pastes keeps the memory of one, also under a limit of the address space;
// every editing key on the longest text a paste leaves answers at once; the
// edit menu's Undo takes back the pupil's last change; and running out of
// memory inside Qt's own code ends the program with one line on standard
// error, not an abort.

#include "Dziecko.h"
#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Edit.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <new>

namespace {

// Enough pastes of the longest text for QLineEdit's own history (every
// character removed and inserted, 16 bytes each) to hold 320 MB.
constexpr int kPastes = 10000;
// Growth allowed over them: the allocator's and Qt's caches settle in the
// warm-up; one paste's history is 32 kB.
constexpr qint64 kMargin = 4 * 1024 * 1024;
// The child's address space: the pastes pass in 150 MiB; with QLineEdit's
// history kept they ran out of 600 MiB.
constexpr rlim_t kChildAddressSpace = rlim_t(512) << 20;
// A key that takes longer has frozen the window (a Delete took 9.7 s).
constexpr qint64 kFrozenMs = 1000;

QMenu* openMenu(Edit* e) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                            e->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(e, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* entry(QMenu* menu, const char* caption) {
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr(caption))
            return a;
    return nullptr;
}

// Clipboard contents whose text cannot be made: the paste's own allocation
// fails inside Qt's code.
class NoMemory : public QMimeData {
public:
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override { throw std::bad_alloc(); }
};

} // namespace

class TestEdycja : public QObject {
    Q_OBJECT
private slots:
    void manyPastesTakeTheMemoryOfOne();
    void manyPastesUnderAMemoryLimit();
    void keysOnAMillionAccents_data();
    void keysOnAMillionAccents();
    void undoTakesBackTheLastChange();
    void outOfMemoryInQtsCode();
};

// Each paste replaces the whole text, through the key as the pupil presses
// it (Shift+Insert), so it goes through the application's event handling.
void TestEdycja::manyPastesTakeTheMemoryOfOne() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1L");
    e->setFocus();
    const QString texts[] = {QString(Edit::kMaxLength, u'1'), QString(Edit::kMaxLength, u'2')};
    int pasted = 0;
    const auto pastes = [&](int count) {
        for (int i = 0; i < count; ++i, ++pasted) {
            QGuiApplication::clipboard()->setText(texts[pasted % 2]);
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        }
        QCoreApplication::processEvents();
    };
    pastes(200); // the warm-up
    const qint64 before = residentBytes();
    QElapsedTimer clock;
    clock.start();
    pastes(kPastes);
    const qint64 elapsed = clock.elapsed();
    const qint64 after = residentBytes();
    QCOMPARE(e->text(), texts[(pasted - 1) % 2]);
    qInfo("%d pastes of %d characters in %lld ms: resident %.1f MB before, %.1f MB after", kPastes,
          Edit::kMaxLength, elapsed, before / 1048576.0, after / 1048576.0);
    // Under AddressSanitizer freed memory waits in its quarantine.
    if (!kAddressSanitizer)
        QVERIFY2(after - before <= kMargin, qPrintable(QString::number(after - before)));
}

void TestEdycja::manyPastesUnderAMemoryLimit() {
    if (kAddressSanitizer)
        QSKIP("AddressSanitizer reserves terabytes of address space and cannot run under a "
              "memory limit; the normal build runs this");
    const Dziecko d =
        runInChild(QStringLiteral("manyPastesTakeTheMemoryOfOne"), kChildAddressSpace);
    QVERIFY2(d.passed("TestEdycja::manyPastesTakeTheMemoryOfOne()"), d.all().constData());
}

// "5e" and a million combining accents, pasted: the edit keeps its first
// kMaxLength characters, "5" and one grapheme cluster of "e" and 998 accents
// (QLineEdit deleted such a cluster one character at a time, in time growing
// with the square of its length). Each key, with the paint after it, is timed.
void TestEdycja::keysOnAMillionAccents_data() {
    QTest::addColumn<int>("at"); // the caret before the keys; -1: the end
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("cut"); // on the clipboard afterwards, when cut
    const QString held = QStringLiteral("5e") + QString(Edit::kMaxLength - 2, QChar(0x0301));
    const auto keys = [](std::initializer_list<QKeyCombination> list) {
        return QList<QKeyCombination>(list);
    };
    const Qt::KeyboardModifier shift = Qt::ShiftModifier;
    QTest::newRow("Home, Right, Delete before the cluster")
        << -1 << keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}) << "5"
        << "";
    QTest::newRow("Delete inside the cluster")
        << 500 << keys({Qt::Key_Delete}) << held.left(500) << "";
    QTest::newRow("Delete after the cluster") << -1 << keys({Qt::Key_Delete}) << held << "";
    QTest::newRow("Backspace before the cluster")
        << 1 << keys({Qt::Key_Backspace}) << held.mid(1) << "";
    QTest::newRow("Backspace inside the cluster")
        << 500 << keys({Qt::Key_Backspace}) << QString(held).remove(499, 1) << "";
    QTest::newRow("Backspace after the cluster")
        << -1 << keys({Qt::Key_Backspace}) << held.chopped(1) << "";
    QTest::newRow("Left over the cluster, End")
        << -1 << keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_End}) << held << "";
    QTest::newRow("Shift+End selects the cluster, Shift+Delete cuts it")
        << 1 << keys({shift | Qt::Key_End, shift | Qt::Key_Delete}) << "5" << held.mid(1);
    QTest::newRow("Shift+Home selects it all, Backspace")
        << -1 << keys({shift | Qt::Key_Home, Qt::Key_Backspace}) << ""
        << "";
    QTest::newRow("a digit into the full edit") << -1 << keys({Qt::Key_7}) << held << "";
}

void TestEdycja::keysOnAMillionAccents() {
    QFETCH(int, at);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, after);
    QFETCH(QString, cut);
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1L");
    const QString pasted = QStringLiteral("5e") + QString(1000000, QChar(0x0301));
    wklej(e, pasted);
    QCOMPARE(e->text(), pasted.left(Edit::kMaxLength));
    e->setCursorPosition(at < 0 ? int(e->text().size()) : at);
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();

    QStringList times;
    qint64 slowest = 0;
    for (const QKeyCombination key : keys) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(e, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents(); // the paint
        const qint64 ms = clock.elapsed();
        slowest = std::max(slowest, ms);
        times << QKeySequence(key).toString() + QStringLiteral(" %1 ms").arg(ms);
    }
    qInfo("%s", qPrintable(times.join(QStringLiteral(", "))));
    QCOMPARE(e->text(), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), cut);
    // The sanitizer build runs several times slower; there each key must only
    // come to its end.
    if (!kAddressSanitizer)
        QVERIFY2(slowest < kFrozenMs, qPrintable(times.join(QStringLiteral(", "))));
}

// The edit menu's Undo takes back the pupil's last change, once, and Redo
// puts it back; a text the program sets leaves nothing to undo.
void TestEdycja::undoTakesBackTheLastChange() {
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1L");
    QCOMPARE(e->text(), QStringLiteral("8"));
    wklej(e, QStringLiteral("12ab"));
    QVERIFY(!e->isUndoAvailable()); // Qt's own history is gone

    QMenu* menu = openMenu(e);
    QVERIFY(menu);
    QVERIFY(entry(menu, "&Undo") && entry(menu, "&Undo")->isEnabled());
    QVERIFY(entry(menu, "&Redo") && !entry(menu, "&Redo")->isEnabled());
    entry(menu, "&Undo")->trigger();
    menu->close();
    QCOMPARE(e->text(), QStringLiteral("8"));
    QCOMPARE(e->selectedText(), QStringLiteral("8")); // what the paste replaced

    menu = openMenu(e);
    QVERIFY(!entry(menu, "&Undo")->isEnabled());
    QVERIFY(entry(menu, "&Redo")->isEnabled());
    entry(menu, "&Redo")->trigger();
    menu->close();
    QCOMPARE(e->text(), QStringLiteral("12ab"));

    // Only the last change: a digit typed after the paste.
    e->end(false);
    QTest::keyClick(e, Qt::Key_5);
    QCOMPARE(e->text(), QStringLiteral("12ab5"));
    menu = openMenu(e);
    entry(menu, "&Undo")->trigger();
    menu->close();
    QCOMPARE(e->text(), QStringLiteral("12ab"));
    QCOMPARE(e->cursorPosition(), 4);
    QVERIFY(!e->hasSelectedText());

    e->setText(QStringLiteral("3"));
    menu = openMenu(e);
    QVERIFY(!entry(menu, "&Undo")->isEnabled());
    QVERIFY(!entry(menu, "&Redo")->isEnabled());
    menu->close();
}

// A paste whose clipboard text cannot be made, in a child process: Qt's
// paste code throws std::bad_alloc outside every handler of the program.
void TestEdycja::outOfMemoryInQtsCode() {
    if (!inChild()) {
        const Dziecko d = runInChild(QStringLiteral("outOfMemoryInQtsCode"));
        QVERIFY2(d.finished, d.all().constData());
        QVERIFY2(d.status == QProcess::NormalExit && d.code == 1, d.all().constData());
        // The standard error box's line, once (Qt may warn on other lines).
        QCOMPARE(d.err.split('\n').count("Frakcik: std::bad_alloc."), 1);
        QVERIFY2(!d.err.contains("terminate"), d.err.constData());
        return;
    }
    OknoTestowe o;
    QVERIFY(o.ready());
    auto* e = o.get<Edit>("Skladnik1C");
    e->setFocus();
    QGuiApplication::clipboard()->setMimeData(new NoMemory);
    QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
    QFAIL("the program went on after an allocation failed in Qt's paste");
}

FRAKCIK_TEST_MAIN(TestEdycja)
#include "tst_edycja.moc"
