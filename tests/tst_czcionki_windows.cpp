// SPDX-License-Identifier: GPL-3.0-or-later
// The form's face as Windows gets it: "MS Sans Serif" is a bitmap font there,
// so the program names the TrueType face in its place (Liberation Sans under
// Wine). The filter itself is platform-neutral and runs here on the form.

#include "Glowny.h"
#include "TestMain.h"
#include "platform/CzcionkiWindows.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

class TestCzcionkiWindows : public QObject {
    Q_OBJECT
private slots:
    void windowsFormFace_data();
    void windowsFormFace();
    void formTakesTheFaceBeforeItsLabelsAreSized();
    void inheritedAndOtherFacesStay();
    void twinsDrawTheFormsFaces_data();
    void twinsDrawTheFormsFaces();
};

void TestCzcionkiWindows::windowsFormFace_data() {
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("face");
    QTest::newRow("Windows") << QStringList{"Arial", "MS Sans Serif", "Microsoft Sans Serif",
                                            "Liberation Sans"}
                             << "Microsoft Sans Serif";
    QTest::newRow("Wine") << QStringList{"MS Sans Serif", "Tahoma", "Liberation Sans"}
                          << "Liberation Sans";
    QTest::newRow("neither") << QStringList{"MS Sans Serif", "Tahoma"} << "";
}

void TestCzcionkiWindows::windowsFormFace() {
    QFETCH(QStringList, families);
    QFETCH(QString, face);
    QCOMPARE(platform::windowsFormFace(families), face);
}

void TestCzcionkiWindows::formTakesTheFaceBeforeItsLabelsAreSized() {
    platform::FormFaceFilter filter(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                                    nullptr);
    qApp->installEventFilter(&filter);
    TGlowna w;
    qApp->removeEventFilter(&filter);

    QCOMPARE(w.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(w.font().pointSize(), 8);
    for (QWidget* child : w.findChildren<QWidget*>())
        QVERIFY2(child->font().family() != u"MS Sans Serif", qPrintable(child->objectName()));
    // The signs that name the face themselves, larger than the form's.
    for (const char* name : {"znak11", "znak13", "znak15"}) {
        auto* sign = w.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(sign);
        QCOMPARE(sign->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(sign->font().pointSize(), 10);
    }
    // The window sizes its captions in its constructor: with the new face.
    for (auto* label : w.findChildren<QLabel*>())
        if (label->objectName() != u"Raport" && label->objectName() != u"Image1")
            QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
}

void TestCzcionkiWindows::inheritedAndOtherFacesStay() {
    platform::FormFaceFilter filter(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                                    nullptr);
    qApp->installEventFilter(&filter);
    // A child that inherits the form's face is told of it before its parent
    // is; it must keep inheriting, from the parent that takes the new face.
    QWidget form;
    QWidget inheriting(&form);
    form.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QWidget parent;
    parent.setFont(QFont(QStringLiteral("Courier New"), 20));
    QWidget child(&parent);
    QLabel own(&parent);
    own.setFont(QFont(QStringLiteral("ms sans serif"), 12));
    qApp->removeEventFilter(&filter);
    QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(inheriting.font().family(), QStringLiteral("Tahoma"));
    QVERIFY(!inheriting.testAttribute(Qt::WA_SetFont));
    QCOMPARE(parent.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(child.font().family(), QStringLiteral("Courier New"));
    QCOMPARE(own.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(own.font().pointSize(), 12);
}

void TestCzcionkiWindows::twinsDrawTheFormsFaces_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("twin");
    QTest::newRow("captions") << "MS Sans Serif" << 8 << false << "Liberation Sans";
    QTest::newRow("signs") << "MS Sans Serif" << 10 << false << "Liberation Sans";
    QTest::newRow("program's name") << "MS Sans Serif" << 10 << true << "Liberation Sans";
    QTest::newRow("whole parts") << "Courier New" << 20 << false << "Liberation Mono";
    QTest::newRow("numerators") << "Courier New" << 8 << false << "Liberation Mono";
}

// Away from Windows, where the form's faces are not installed, their metric
// twins draw them, in every size and weight the form has, while each font
// keeps the name the form gives it; the operand edits' unshaped fonts too.
void TestCzcionkiWindows::twinsDrawTheFormsFaces() {
    QFETCH(QString, face);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(QString, twin);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(face, Qt::CaseInsensitive))
        QSKIP("the Windows face itself is installed");
    if (!installed.contains(twin, Qt::CaseInsensitive))
        QSKIP("fonts-liberation is not installed");
    QFont font(face, points);
    font.setBold(bold);
    QFont unshaped = font;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    for (const QFont& f : {font, unshaped}) {
        QCOMPARE(f.family(), face);
        const QFontInfo drawn(f);
        QCOMPARE(drawn.family(), twin);
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.pointSize(), points);
    }
}

FRAKCIK_TEST_MAIN(TestCzcionkiWindows)
#include "tst_czcionki_windows.moc"
