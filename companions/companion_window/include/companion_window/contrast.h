// The contrast of two colours as WCAG 2 measures it, and a colour moved just far enough towards
// black or white to reach a contrast against the colours around it: what the companions colour
// themselves stays readable on a light, a dark or a high-contrast palette.
#pragma once

#include <QColor>
#include <initializer_list>

namespace companion_window {

// The least contrast of text with what is behind it, and of a mark (a line, a border, a focus
// mark) with what is around it.
inline constexpr double TextContrast = 4.5;
inline constexpr double MarkContrast = 3.0;

// From 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// From 1 for the same colour to 21 for black on white, either way round.
double contrastRatio(const QColor& first, const QColor& second);
// `from` with `share` of `to` mixed in, channel by channel; alpha is `from`'s.
QColor mixed(const QColor& from, const QColor& to, double share);
// `colour` where it has `ratio` against each of `around`; otherwise mixed with black, where the
// first of `around` is light, or with white, where it is dark, as little as reaches the ratio,
// and wholly where nothing does.
QColor withContrast(const QColor& colour, std::initializer_list<QColor> around, double ratio);

}  // namespace companion_window
