// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test runs under the program's own application object, so hint pause,
// fonts and the error box are those the pupil gets.

#include "platform/Aplikacja.h"

#include <QTest>

#define FRAKCIK_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        platform::Aplikacja app(argc, argv);                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The same for a test that starts itself as a child process: given OPTION
// as its first argument, the program runs CHILD(argc, argv) instead.
#define FRAKCIK_TEST_MAIN_WITH_CHILD(TestClass, option, child)                                     \
    int main(int argc, char** argv) {                                                              \
        if (argc >= 2 && qstrcmp(argv[1], option) == 0)                                            \
            return child(argc, argv);                                                              \
        platform::Aplikacja app(argc, argv);                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
