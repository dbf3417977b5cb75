/*
 * Measures how well two colours stand apart by the WCAG contrast ratio, and shifts a colour
 * towards black or white until it stands out enough from all the colours around it. The ratio
 * rests on relative luminance, which weighs the linearised red, green and blue channels.
 */
#include "companion_window/contrast.h"

#include <algorithm>
#include <cmath>

namespace companion_window {
namespace {

// Undoes the sRGB curve for a channel from 0 to 1: 0.5 becomes about 0.214.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double leastContrast(const QColor& colour, std::initializer_list<QColor> around) {
    // Black on white gives 1.05 / 0.05 = 21, the highest ratio there is, so any real one replaces
    // it.
    double least = 21;
    for (const QColor& other : around) least = std::min(least, contrastRatio(colour, other));
    return least;
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// A share of 0 gives `from`, 1 gives `to`; from 100 to 200, a quarter gives 125. The alpha stays
// that of `from`.
QColor mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), a.alpha());
}

// Mixing towards black or white changes the luminance one way only, so the least share that
// reaches the ratio is found by halving; each candidate is judged as the whole colour it is.
QColor withContrast(const QColor& colour, std::initializer_list<QColor> around, double ratio) {
    if (around.size() == 0 || leastContrast(colour, around) >= ratio) return colour;
    const QColor first = *around.begin();
    const QColor extreme = contrastRatio(first, Qt::black) >= contrastRatio(first, Qt::white)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    // `low` is a share known to fall short. If even the extreme does, `high` stays 1 and the
    // extreme itself is returned.
    double low = 0;
    double high = 1;
    for (int step = 0; step < 16; ++step) {
        const double share = (low + high) / 2;
        (leastContrast(mixed(colour, extreme, share), around) >= ratio ? high : low) = share;
    }
    return mixed(colour, extreme, high);
}

}  // namespace companion_window
