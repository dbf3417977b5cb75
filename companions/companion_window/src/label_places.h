// Where a label goes in the lines' picture: the places tried around its anchors, nearest first,
// and the first of them that covers nothing already drawn.
#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace companion_window {

// What a label must not cover: the lines, texts and marks already drawn; the guides only where
// there is room to spare.
struct Obstacles {
    std::vector<QLineF> lines;
    std::vector<QLineF> guides;
    std::vector<QRectF> rects;

    bool clear(const QRectF& place, bool ofGuides) const;
};

// The places for a text of `size` beside the anchors, `gap` away, nearest first: above and to
// the right of each, then in its other corners, centred above or below it, or farther aside;
// then the same a line farther up or down, and so on.
std::vector<QRectF> placesAround(QSizeF size, const std::vector<QPointF>& anchors, qreal gap);
// The first of `places` inside the box and clear of everything, or else clear of all but the
// guides, or else only inside the box.
QRectF firstClear(const std::vector<QRectF>& places, const QRectF& box, const Obstacles& obstacles);
QSizeF labelSize(const QFontMetricsF& metrics, const QString& text, qreal gap);
// On the paper's colour, over any line of the grid or an equation's.
void drawLabel(QPainter& painter, const QRectF& place, const QString& text, const QColor& colour,
               const QColor& paper);

}  // namespace companion_window
