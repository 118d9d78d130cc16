// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrToInt.h"

#include "Wyjatki.h"

#include <QCoreApplication>
#include <limits>

namespace rachunek {
namespace {

// A pasted text may be a megabyte long, and a box showing all of it takes
// seconds to lay out and reaches far past the screen. The message keeps the
// first 100 characters of a longer text and marks the cut with an ellipsis.
// Characters are counted as code points, so a surrogate pair is never split.
QString shownText(const QString& text) {
    constexpr int kShown = 100;
    const qsizetype n = text.size();
    qsizetype end = 0;
    for (int count = 0; end < n && count < kShown; ++count)
        end += text[end].isHighSurrogate() && end + 1 < n && text[end + 1].isLowSurrogate() ? 2 : 1;
    if (end == n)
        return text;
    return text.left(end) + QChar(u'\u2026');
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    if (i == n)
        return std::nullopt;

    const QChar first = text[i];
    const bool hex = first == u'$' || first == u'x' || first == u'X' ||
                     (first == u'0' && i + 1 < n && (text[i + 1] == u'x' || text[i + 1] == u'X'));
    if (hex) {
        i += first == u'0' ? 2 : 1;
        if (i == n)
            return std::nullopt;
        // Leading zeros are allowed: only the value has to fit in 32 bits.
        std::uint64_t value = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(d);
            if (value > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (first == u'-' || first == u'+') {
        negative = first == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    // The magnitude may reach 2^31 for "-2147483648" only.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        if (value > limit)
            return std::nullopt;
    }
    const std::int64_t signedValue =
        negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signedValue);
}

std::int32_t StrToInt(const QString& text) {
    if (const std::optional<std::int32_t> value = TryStrToInt(text))
        return *value;
    throw EConvertError(QCoreApplication::translate("platform", "'%1' is not a valid integer value")
                            .arg(shownText(text)));
}

} // namespace rachunek
