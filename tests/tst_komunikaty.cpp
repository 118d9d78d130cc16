// SPDX-License-Identifier: GPL-3.0-or-later
// A box that cannot be shown (out of memory, say) still tells its message:
// one UTF-8 line on standard error, through the real edits and the real
// handlers, with a box seam that throws.

#include "OknoTestowe.h"
#include "TestMain.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryFile>
#include <cstdio>
#include <new>
#include <unistd.h>

namespace {

// Standard error into a temporary file for as long as it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    QByteArray text() {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore() {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestKomunikaty : public QObject {
    Q_OBJECT
private slots:
    void aBoxThatFailsWritesOneLine_data();
    void aBoxThatFailsWritesOneLine();
};

void TestKomunikaty::aBoxThatFailsWritesOneLine_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");    // pasted, then "Oblicz"
    QTest::addColumn<QByteArray>("line"); // what standard error gets
    // The standard error box, its message quoting line breaks and a tab.
    QTest::newRow("conversion error")
        << "Skladnik1C" << QStringLiteral("zażółć\r\n\t5")
        << QByteArray("Frakcik: 'zażółć   5' is not a valid integer value.\n");
    QTest::newRow("overflow error") << "Skladnik1C"
                                    << "2147483647" << QByteArray("Frakcik: Integer overflow.\n");
    // The pupil's own box, from the exit check that "Oblicz" runs.
    QTest::newRow("zero numerator") << "Skladnik1L"
                                    << "0" << QByteArray("Błąd: Wpisz liczbę różną od zera !\n");
}

void TestKomunikaty::aBoxThatFailsWritesOneLine() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    OknoTestowe o;
    QVERIFY(o.ready());
    const QStringList operands{"1", "1", "2", "1", "1", "2"};
    const char* names[] = {"Skladnik1C", "Skladnik1L", "Skladnik1M",
                           "Skladnik2C", "Skladnik2L", "Skladnik2M"};
    for (int i = 0; i < 6; ++i)
        o.get<QLineEdit>(names[i])->setText(operands[i]);
    auto* e = o.get<QLineEdit>(edit.toLatin1().constData());
    wklej(e, text);
    QCOMPARE(e->text(), text);

    int asked = 0;
    platform::setMessageBoxHook([&](const platform::MessageBoxRequest&) {
        ++asked;
        throw std::bad_alloc();
    });
    StandardErrorCapture capture;
    o.click("Dodaj");
    const QByteArray written = capture.text();

    QCOMPARE(asked, 1); // no second box for the failure of the first
    QCOMPARE(written, line);
    QVERIFY(o.get<QWidget>("DaneDodawania")->isVisible()); // the command ended
}

FRAKCIK_TEST_MAIN(TestKomunikaty)
#include "tst_komunikaty.moc"
