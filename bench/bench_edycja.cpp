// SPDX-License-Identifier: GPL-3.0-or-later
// How long each editing key takes in an operand edit after a long paste:
// "5e" with a million combining accents (one grapheme cluster after the "5"),
// and a megabyte of digits. The edit keeps the first Edit::kMaxLength
// characters of either. Run:
//   build/bench/bench_edycja [marks]
// (offscreen; nothing is shown on the screen). Each line is one key, or the
// paste, with the time it was handled in and the time of the paint after it.
//
// Measured on the development machine (RelWithDebInfo, shared with other
// work), on the million accents, the key and the paint after it; before, the
// edits held the whole text:
//
//   key                               before               now
//   the paste                         126 + 169 ms         0.25 + 0.33 ms
//   Home, Right                       0 + 168, 0 + 159 ms  0.09 + 0.35, 0.03 + 0.32 ms
//   Delete before the cluster         11,299 ms            0.21 + 0.08 ms
//   Delete inside the cluster         12,203 ms            0.19 + 0.19 ms
//   Delete at the end                 2 + 216 ms           0.02 + 0.31 ms
//   Backspace before the cluster      163 + 214 ms         0.34 + 0.41 ms
//   Backspace inside the cluster      110 + 168 ms         0.24 + 0.31 ms
//   Backspace at the end              192 + 193 ms         0.24 + 0.36 ms
//   Shift+End (selects the cluster)   113 + 215 ms         0.21 + 0.53 ms
//   Shift+Delete (cuts it)            6 ms                 0.04 + 0.04 ms

#include "Glowny.h"
#include "platform/Aplikacja.h"
#include "platform/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QTest>
#include <cstdio>

namespace {

struct Key {
    const char* name;
    int at; // the caret before the key; -1: where the last key left it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void measure(Edit* edit, const char* what, const QString& text) {
    std::printf("%s (%lld UTF-16 units), font %s:\n", what, static_cast<long long>(text.size()),
                qPrintable(QFontInfo(edit->font()).family()));
    QElapsedTimer clock;
    const auto step = [&](const char* name, auto&& action) {
        clock.start();
        action();
        const double handled = clock.nsecsElapsed() / 1e6;
        clock.restart();
        QCoreApplication::processEvents();
        std::printf("  %-30s %9.3f ms, paint %9.3f ms, %lld characters held\n", name, handled,
                    clock.nsecsElapsed() / 1e6, static_cast<long long>(edit->text().size()));
    };
    const auto paste = [&] {
        QGuiApplication::clipboard()->setText(text);
        edit->selectAll();
        edit->paste();
    };
    edit->setFocus();
    const Key keys[] = {
        {"Home", -1, Qt::Key_Home, Qt::NoModifier},
        {"Right", -1, Qt::Key_Right, Qt::NoModifier},
        {"Delete before the cluster", 1, Qt::Key_Delete, Qt::NoModifier},
        {"Delete inside the cluster", 500, Qt::Key_Delete, Qt::NoModifier},
        {"Delete at the end", int(text.size()), Qt::Key_Delete, Qt::NoModifier},
        {"Backspace before the cluster", 1, Qt::Key_Backspace, Qt::NoModifier},
        {"Backspace inside the cluster", 500, Qt::Key_Backspace, Qt::NoModifier},
        {"Backspace at the end", int(text.size()), Qt::Key_Backspace, Qt::NoModifier},
        {"Shift+End from after the 5", 1, Qt::Key_End, Qt::ShiftModifier},
        {"Shift+Delete (cut)", -1, Qt::Key_Delete, Qt::ShiftModifier},
    };
    for (const Key& k : keys) {
        // Every key but the ones that go on from the last starts on the
        // whole paste again.
        if (k.at >= 0 || k.key == Qt::Key_Home) {
            paste();
            QCoreApplication::processEvents();
            if (k.at >= 0)
                edit->setCursorPosition(std::min(k.at, int(edit->text().size())));
        }
        step(k.name, [&] { QTest::keyClick(edit, k.key, k.modifiers); });
    }
    step("paste", paste);
    edit->clear();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    platform::Aplikacja app(argc, argv);
    const int marks = argc > 1 ? std::atoi(argv[1]) : 1000000;
    TGlowna window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* edit = window.findChild<Edit*>(QStringLiteral("Skladnik1L"));
    measure(edit, "5, e and combining acute accents",
            QStringLiteral("5e") + QString(marks, QChar(0x0301)));
    measure(edit, "digits", QString(1 << 20, u'1'));
    return 0;
}
