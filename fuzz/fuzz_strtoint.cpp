// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the operand text conversion against the standard
// library's plain 64-bit reading of the same text. The input's bytes are the
// text in UTF-8 (invalid sequences read as U+FFFD, as a paste would give).
// A refused text must carry the conversion's message, cut at 100 code points.

#include "rachunek/StrToInt.h"
#include "rachunek/Wyjatki.h"
#include "wyrocznia/Czytanie.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const QString& text, const QString& what) {
    std::fprintf(stderr, "fuzz_strtoint: \"%s\": %s\n", qPrintable(text.left(200)),
                 qPrintable(what));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<std::int32_t> expected = wyrocznia::czytaj(text);
    try {
        const std::int32_t value = rachunek::StrToInt(text);
        if (!expected)
            fault(text, QStringLiteral("accepted as %1, must be refused").arg(value));
        if (value != *expected)
            fault(text, QStringLiteral("read as %1, must be %2").arg(value).arg(*expected));
    } catch (const rachunek::EConvertError& e) {
        if (expected)
            fault(text, QStringLiteral("refused, must be %1").arg(*expected));
        if (e.message() != wyrocznia::komunikatKonwersji(text))
            fault(text, QStringLiteral("message \"%1\"").arg(e.message()));
    }
    return 0;
}
