// How long a keystroke takes in an operand edit that holds a long pasted
// text: "e" with 200,000 combining accents, and a megabyte of digits. Run:
//   build/bench/bench_edycja [count]
// (offscreen; nothing is shown on the screen). For each text: the paste, the
// paint after it, then three digits typed at the end, each with the paint
// after it, Backspace, and Home and Right with their paints.

#include "Glowny.h"
#include "platform/Aplikacja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

void measure(QLineEdit* edit, const char* what, const QString& text) {
    std::printf("%s (%lld UTF-16 units), font %s:\n", what, static_cast<long long>(text.size()),
                qPrintable(QFontInfo(edit->font()).family()));
    QElapsedTimer clock;
    const auto step = [&](const char* name, auto&& action) {
        clock.start();
        action();
        const qint64 handled = clock.restart();
        QCoreApplication::processEvents();
        std::printf("  %-10s %6lld ms, paint %6lld ms\n", name, handled, clock.elapsed());
    };
    edit->setFocus();
    step("paste", [&] { edit->setText(text); });
    for (const char* digit : {"5", "6", "7"})
        step(digit, [&] { QTest::keyClicks(edit, QLatin1String(digit)); });
    step("Backspace", [&] { QTest::keyClick(edit, Qt::Key_Backspace); });
    step("Home", [&] { QTest::keyClick(edit, Qt::Key_Home); });
    step("Right", [&] { QTest::keyClick(edit, Qt::Key_Right); });
    edit->clear();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    platform::Aplikacja app(argc, argv);
    const int marks = argc > 1 ? std::atoi(argv[1]) : 200000;
    TGlowna window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Skladnik1L"));
    measure(edit, "e and combining acute accents", u'e' + QString(marks, QChar(0x0301)));
    measure(edit, "digits", QString(1 << 20, u'1'));
    return 0;
}
