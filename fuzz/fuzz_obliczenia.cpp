// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: whole calculations of any operand texts through every
// operation, on operation pages of loose widgets (wyrocznia/StronaTestowa.h).
// Input: the first byte chooses the operation ("+", "-", "*", "/", "s", any
// other byte by its value modulo 5), an optional newline follows, then the
// operand texts in UTF-8, one a line: C1, L1, M1, C2, L2, M2, or L1 and M1
// for the reduction; missing texts are empty, and the last one takes the
// rest of the input, newlines and all. Every calculation is judged by
// Wyrocznia.h, which works every step out again apart from the program: it
// must end as the steps say ("Division by zero" or "Integer overflow" at the
// step where it belongs, or completion), every fraction control must hold the
// step values worked out from its former ones, and on completion the result
// must be the exact fraction, reduced, with a numerator smaller than its
// denominator.

#include "platform/Aplikacja.h"
#include "wyrocznia/Wyrocznia.h"

#include <cstdio>
#include <cstdlib>

namespace {

TDzialanie operacja(std::uint8_t b) {
    switch (b) {
    case '+':
        return TDzialanie::Dodawanie;
    case '-':
        return TDzialanie::Odejmowanie;
    case '*':
        return TDzialanie::Mnozenie;
    case '/':
        return TDzialanie::Dzielenie;
    case 's':
        return TDzialanie::Skracanie;
    default:
        return TDzialanie(b % 5);
    }
}

// One page of each operation, kept for the whole run: the fraction controls
// keep their values between calculations, as on the real window, so a step
// that wrongly writes (or keeps) a value shows against the old one.
StronaTestowa* pages[5];

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to these for the application's lifetime.
    static int argc = 1;
    static char name[] = "fuzz_obliczenia";
    static char* argv[] = {name, nullptr};
    new platform::Aplikacja(argc, argv);
    for (int i = 0; i < 5; ++i)
        pages[i] = new StronaTestowa(TDzialanie(i), {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const TDzialanie op = operacja(data[0]);
    std::size_t at = 1;
    if (at < size && data[at] == '\n')
        ++at;
    const int count = op == TDzialanie::Skracanie ? 2 : 6;
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        std::size_t end = at;
        if (i + 1 < count)
            while (end < size && data[end] != '\n')
                ++end;
        else
            end = size;
        texts << QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(end - at));
        at = end < size ? end + 1 : size;
    }

    StronaTestowa& page = *pages[int(op)];
    const wyrocznia::Przebieg p = wyrocznia::oblicz(page, texts);
    const QString fault = wyrocznia::sprawdz(op, texts, p, page);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "fuzz_obliczenia: operation %d, texts \"%s\": %s\n", int(op),
                     qPrintable(texts.join(QStringLiteral("\", \"")).left(400)), qPrintable(fault));
        std::abort();
    }
    return 0;
}
