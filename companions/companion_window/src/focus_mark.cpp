/*
 * Derives the mark's colour from the palette's highlight and paints the frame as four filled bars
 * that overlap at the corners.
 */
#include "focus_mark.h"

#include <QPainter>

#include "companion_window/contrast.h"

namespace companion_window {

QColor focusMarkColour(const QPalette& palette, std::initializer_list<QColor> around) {
    return withContrast(palette.color(QPalette::Highlight), around, MarkContrast);
}

void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& colour) {
    const int side = FocusMarkWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), side), colour);
    // QRect::bottom() is top + height - 1, hence the + 1: top 0, height 20 and side 2 fill rows 18
    // and 19.
    painter.fillRect(QRect(rect.left(), rect.bottom() + 1 - side, rect.width(), side), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), side, rect.height()), colour);
    painter.fillRect(QRect(rect.right() + 1 - side, rect.top(), side, rect.height()), colour);
}

}  // namespace companion_window
