// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Kontrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        // Undoes the sRGB transfer curve: a straight line near black, a power curve above it.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QColor& background) {
    // White and black stand out equally at a luminance of about 0.18, so mid-grey (128, about
    // 0.22) doesn't count as dark.
    return contrast(background, Qt::white) > contrast(background, Qt::black);
}

QColor readableOn(const QColor& colour, const QColor& background, double minimum) {
    const QColor start = colour.toRgb();
    QColor mixed = start;
    const auto towardsWhite = [](int v, int step) { return v + (255 - v) * step / 20; };
    // Each step mixes from start, not from the last mix, so step 20 is exactly white and ends the
    // loop even if minimum is out of reach.
    for (int step = 1; step <= 20 && contrast(mixed, background) < minimum; ++step)
        mixed = QColor(towardsWhite(start.red(), step), towardsWhite(start.green(), step),
                       towardsWhite(start.blue(), step));
    return mixed;
}

} // namespace platform
