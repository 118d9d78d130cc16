// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text-to-integer conversion that reads an operand edit.

#include <QString>
#include <cstdint>
#include <optional>

namespace rachunek {

// Accepts, after any leading spaces, either an optional "-" or "+" followed by
// decimal digits whose value fits in a signed 32-bit integer, or (with no
// sign) a hexadecimal number after "$", "x", "X", "0x" or "0X" that fits in
// 32 bits, whose bits are read as a signed value. Nothing may follow the
// digits. Any other text raises EConvertError
// "'<text>' is not a valid integer value", where a text of more than 100
// characters (code points) stands as its first 100 and "…".
std::int32_t StrToInt(const QString& text);

// The same conversion without the error: nothing for a text that StrToInt
// refuses.
std::optional<std::int32_t> TryStrToInt(const QString& text);

} // namespace rachunek
