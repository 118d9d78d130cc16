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
