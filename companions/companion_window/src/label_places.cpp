/*
 * Generates candidate rectangles around anchor points, picks one by testing them in order against
 * the obstacles, and paints the text there. The order of the candidates is the order of
 * preference, since the search stops at the first that passes.
 */
#include "label_places.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>

namespace companion_window {
namespace {

// This many rings of corners around an anchor are tried.
constexpr int LabelRings = 6;

bool crosses(const QLineF& segment, const QRectF& rect) {
    // A segment wholly inside the rectangle meets none of its edges, so its ends are tested first.
    if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
    const std::array<QLineF, 4> edges{
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&segment](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

}  // namespace

bool Obstacles::clear(const QRectF& place, bool ofGuides) const {
    const auto crossing = [&place](const QLineF& line) { return crosses(line, place); };
    return std::none_of(lines.begin(), lines.end(), crossing) &&
           (!ofGuides || std::none_of(guides.begin(), guides.end(), crossing)) &&
           std::none_of(rects.begin(), rects.end(),
                        [&place](const QRectF& rect) { return rect.intersects(place); });
}

std::vector<QRectF> placesAround(QSizeF size, const std::vector<QPointF>& anchors, qreal gap) {
    const qreal width = size.width();
    // Offsets of the left edge from the anchor: width 40 and gap 4 give 4, -44, -20, 24 and -64.
    const std::array<qreal, 5> across{gap, -gap - width, -width / 2, gap + width / 2,
                                      -gap - 1.5 * width};
    std::vector<QRectF> places;
    for (int away = 0; away < LabelRings; ++away) {
        // Both are offsets of the top edge, so going up also takes the text's own height: height
        // 10 and gap 4 give 14 up and 4 down, then 24 and 14.
        const qreal up = gap + size.height() * (away + 1);
        const qreal down = gap + size.height() * away;
        // Anchors are looped inside the ring, so every anchor is tried close by before any is
        // tried farther out.
        for (const QPointF& anchor : anchors) {
            for (const qreal left : across) {
                places.emplace_back(anchor + QPointF(left, -up), size);
                places.emplace_back(anchor + QPointF(left, down), size);
            }
        }
    }
    return places;
}

QRectF firstClear(const std::vector<QRectF>& places, const QRectF& box,
                  const Obstacles& obstacles) {
    // The whole list is searched with the guides as obstacles before any place over a guide is
    // accepted.
    for (const bool ofGuides : {true, false}) {
        for (const QRectF& place : places) {
            if (box.contains(place) && obstacles.clear(place, ofGuides)) return place;
        }
    }
    for (const QRectF& place : places) {
        if (box.contains(place)) return place;
    }
    // Nothing fits the box, so this place may stick out of it; `places` must not be empty.
    return places.front();
}

// The gap widens the box only, leaving half of it on each side of the centred text.
QSizeF labelSize(const QFontMetricsF& metrics, const QString& text, qreal gap) {
    return {metrics.horizontalAdvance(text) + gap, metrics.height()};
}

void drawLabel(QPainter& painter, const QRectF& place, const QString& text, const QColor& colour,
               const QColor& paper) {
    painter.fillRect(place, paper);
    painter.setPen(colour);
    painter.drawText(place, Qt::AlignCenter, text);
}

}  // namespace companion_window
