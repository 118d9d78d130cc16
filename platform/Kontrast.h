// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast of two colours as the Web Content Accessibility Guidelines measure
// it, and colours made readable on a dark background.

#include <QColor>

namespace platform {

// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, the
// lighter over the darker: 1 for equal colours, 21 for black on white.
double contrast(const QColor& a, const QColor& b);

// A background against which white stands out more than black.
bool isDark(const QColor& background);

// `colour` itself where it reaches `minimum` against the dark `background`,
// else mixed with white in steps of a twentieth until it does (white itself
// reaches 4.58 against any dark background).
QColor readableOn(const QColor& colour, const QColor& background, double minimum = 4.5);

} // namespace platform
