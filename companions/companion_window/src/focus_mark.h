// The companions' own focus mark: a frame two pixels wide in the palette's highlight, moved as far
// from it as it needs to be to stand out at 3:1 from what is around it. The style's focus frame
// is often a thin pale line, and a refused field's border takes its place.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <initializer_list>

class QPainter;

namespace companion_window {

inline constexpr int FocusMarkWidth = 2;

QColor focusMarkColour(const QPalette& palette, std::initializer_list<QColor> around);
// Just inside `rect`.
void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& colour);

}  // namespace companion_window
