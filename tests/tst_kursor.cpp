// SPDX-License-Identifier: GPL-3.0-or-later
// Where the caret is drawn once the exit check's box has closed: only in the
// edit that has the focus, never in the edit that was left with its "0"
// selected. The caret blinks, so every check looks at grabs spread over one
// whole blink period.

#include "OknoTestowe.h"
#include "TestMain.h"
#include "platform/Edit.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QStyleHints>
#include <QTimer>

namespace {

QImage look(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Grabs of `edit` taken over one blink period and a little more.
QList<QImage> overOneBlink(QLineEdit* edit) {
    const int period = std::max(QGuiApplication::styleHints()->cursorFlashTime(), 200);
    QList<QImage> grabs;
    for (int i = 0; i <= 12; ++i) {
        grabs << look(edit);
        QTest::qWait(period / 10);
    }
    return grabs;
}

// An edit like `edit`, with its text and selection, that never had the
// focus: how the edit looks with no caret.
QImage withoutCaret(QLineEdit* edit) {
    Edit twin(edit->parentWidget());
    twin.setFont(edit->font());
    twin.setGeometry(edit->geometry());
    twin.setAlignment(edit->alignment());
    twin.setText(edit->text());
    // The caret ends where the selection was made to end.
    const int length = int(edit->selectedText().size());
    if (edit->cursorPosition() == edit->selectionStart())
        twin.setSelection(edit->selectionStart() + length, -length);
    else
        twin.setSelection(edit->selectionStart(), length);
    twin.show();
    return look(&twin);
}

} // namespace

class TestKursor : public QObject {
    Q_OBJECT
private slots:
    void leftEditDrawsNoCaret_data();
    void leftEditDrawsNoCaret();
};

void TestKursor::leftEditDrawsNoCaret_data() {
    QTest::addColumn<QString>("how"); // how the focus leaves the edit holding "0"
    QTest::addColumn<bool>("realBox");
    QTest::newRow("Tab") << "Tab" << false;
    QTest::newRow("Oblicz") << "Oblicz" << false;
    QTest::newRow("Tab, real box") << "Tab" << true;
    QTest::newRow("Oblicz, real box") << "Oblicz" << true;
}

void TestKursor::leftEditDrawsNoCaret() {
    QFETCH(QString, how);
    QFETCH(bool, realBox);
    OknoTestowe o;
    QVERIFY(o.ready());
    bool closed = false; // a real box appeared and was closed
    if (realBox) {
        platform::setMessageBoxHook({});
        QTimer::singleShot(100, &o.w, [&closed] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
                closed = true;
            }
        });
    }
    auto* l = o.get<QLineEdit>("Skladnik1L");
    l->setFocus(Qt::MouseFocusReason);
    l->setText(QStringLiteral("0"));
    if (how == u"Tab")
        QTest::keyClick(l, Qt::Key_Tab);
    else
        o.click("Dodaj");
    if (realBox) {
        QVERIFY(closed);
        // A window manager activates the window again once the box is gone.
        QApplication::setActiveWindow(&o.w);
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
    } else {
        QCOMPARE(o.boxes.size(), 1);
    }
    QCOMPARE(l->selectedText(), QStringLiteral("0"));
    QVERIFY(!l->hasFocus());

    const QImage plain = withoutCaret(l);
    int withCaret = 0;
    for (const QImage& g : overOneBlink(l))
        withCaret += g != plain;
    QCOMPARE(withCaret, 0);

    // The check can see a caret: the edit the focus went to shows one.
    if (how == u"Tab") {
        auto* m = o.get<QLineEdit>("Skladnik1M");
        QVERIFY(m->hasFocus());
        const QImage mPlain = withoutCaret(m);
        int shown = 0;
        for (const QImage& g : overOneBlink(m))
            shown += g != mPlain;
        QVERIFY(shown > 0);
    }
}

FRAKCIK_TEST_MAIN(TestKursor)
#include "tst_kursor.moc"
