// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversion of an operand text worked out apart from the program, by the
// standard library's plain 64-bit number reading. Needs Qt Core only.

#include <QList>
#include <QString>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wyrocznia {

// The value an operand text must convert to, or nothing where the conversion
// must refuse it: leading spaces, then a "$", "x", "X", "0x" or "0X" and
// hexadecimal digits worth at most 32 bits, or an optional sign and decimal
// digits within the signed 32-bit range; nothing after the digits.
inline std::optional<std::int32_t> czytaj(const QString& text) {
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt; // no digit, sign, space or prefix lies outside ASCII
        ascii += char(c.unicode());
    }
    const std::size_t start = ascii.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    std::string_view rest(ascii);
    rest.remove_prefix(start);

    // All of digits, and at least one, read into 64 bits.
    const auto whole = [](std::string_view digits, int base, std::uint64_t& value) {
        if (digits.empty())
            return false;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
        return error == std::errc() && stop == end;
    };
    std::uint64_t value = 0;
    std::size_t hexPrefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        hexPrefix = 2;
    else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hexPrefix = 1;
    if (hexPrefix) {
        if (!whole(rest.substr(hexPrefix), 16, value) || value > 0xFFFFFFFFu)
            return std::nullopt;
        return std::int32_t(std::uint32_t(value));
    }
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!whole(rest, 10, value) || value > limit)
        return std::nullopt;
    return std::int32_t(negative ? -std::int64_t(value) : std::int64_t(value));
}

// The conversion's message for a refused text: a text of more than 100 code
// points shows as its first 100 and an ellipsis.
inline QString komunikatKonwersji(const QString& text) {
    const QList<uint> points = text.toUcs4();
    const QString shown =
        points.size() > 100
            ? QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), 100) +
                  QChar(u'\u2026')
            : text;
    return QStringLiteral("'%1' is not a valid integer value").arg(shown);
}

} // namespace wyrocznia
