// The numbers the lines' picture writes: the point's coordinates and the grid's.
#pragma once

#include <gmpxx.h>

#include <QString>
#include <QStringList>

namespace companion_window {

// The point's labels, the first that fits the picture shown: its exact fractions with their
// decimals where those are short, the fractions alone, their decimals, or their decimals in a
// few figures. The decimals have commas, so the coordinates are set apart by a semicolon.
QStringList pointLabels(const mpq_class& x, const mpq_class& y);
// A number of the grid, as the axes show it: "−2", "0,5", "2·10²⁸".
QString tickText(double value, double step);

}  // namespace companion_window
