#include "companion_window/lines_picture.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "companion_window/contrast.h"
#include "label_places.h"
#include "picture_numbers.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

namespace companion_window {
namespace {

// At least this many units across, as a student's axes from −5 to 5, and room around what the
// view must show.
constexpr double NarrowestView = 10;
constexpr double Room = 1.4;
constexpr double GridLines = 10;  // about as many across
// Farther than this from the origin, in units, nothing is drawn: the grid's numbers and the
// doubles that place the lines would no longer tell one line of the grid from the next.
constexpr double Reach = 1e100;

// A bound of the view that is a whole number of grid steps keeps its line of the grid, however
// its division by the step rounds: a step's millionth, far below a pixel.
constexpr double GridTolerance = 1e-6;

// The proportions of the drawing, most in the em of the text around.
constexpr qreal NumberScale = 0.85;     // the grid's numbers, of the text's size
constexpr qreal LineWidth = 1.0 / 7;    // the equations' lines
constexpr qreal ThinnestLine = 2;       // pixels
constexpr qreal CoincidentWidth = 1.8;  // the first of two coincident lines, under the dashed one
constexpr qreal AxisWidth = 1.0 / 12;   // the axes
constexpr qreal ArrowSize = 1 / 2.5;    // the axes' arrow heads
constexpr qreal ArrowSlant = 1.6;       // the heads this much longer, and narrower, than that
constexpr qreal AxisNameInset = 1.2;    // x before the arrow's tip
constexpr qreal NameInset = 2;          // a line's name from its end
constexpr qreal NameGap = 1.0 / 3;      // a name from its line
constexpr qreal PointRadius = 1.0 / 4;  // the point; never less than ThinnestPoint pixels
constexpr qreal ThinnestPoint = 3;
constexpr qreal LabelGap = 1.0 / 4;  // the point's label from its mark
constexpr qreal LabelRoom = 0.45;    // the widest label, of the picture's width
// The spots along a line its name is tried at, at these shares of its length from the end it is
// named at.
constexpr auto NameSpots = std::to_array<qreal>({0.12, 0.25, 0.4, 0.55, 0.7, 0.85});

// The colours the picture has on a light page; on others each is moved as far as it needs to be
// seen on the page: the page's own base is the paper, so a dark page has a dark picture.
const QColor AxisTint(0x42, 0x42, 0x42);
const QColor GuideTint(0x9e, 0x9e, 0x9e);
const QColor BorderTint(0xac, 0xac, 0xac);
constexpr double GridShare = 0.12;  // of the text's colour in the paper, faint as squared paper
// The point is the solution: on any paper nearly as strong as the text, as it is on white.
constexpr double PointContrast = 10;

// 1, 2 or 5 times a power of ten, the first at least `raw`.
double niceStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        if (raw <= mantissa * power) return mantissa * power;
    }
    return 10 * power;
}

// From the plane to the box.
struct Mapping {
    PlaneView view;
    QRectF box;

    QPointF operator()(double x, double y) const {
        return {box.left() + (x - view.left) / (view.right - view.left) * box.width(),
                box.top() + (view.top - y) / (view.top - view.bottom) * box.height()};
    }
};

// Where the line a x + b y = c crosses the view's edges: its two ends in sight, if it is in
// sight.
std::optional<std::pair<QPointF, QPointF>> ends(double a, double b, double c,
                                                const PlaneView& view) {
    std::vector<std::pair<double, double>> crossings;
    if (b != 0) {
        for (const double x : {view.left, view.right}) {
            const double y = (c - a * x) / b;
            if (y >= view.bottom && y <= view.top) crossings.emplace_back(x, y);
        }
    }
    if (a != 0) {
        for (const double y : {view.bottom, view.top}) {
            const double x = (c - b * y) / a;
            if (x >= view.left && x <= view.right) crossings.emplace_back(x, y);
        }
    }
    if (crossings.size() < 2) return std::nullopt;
    // Through a corner the same end is found twice: the two farthest apart are the ends.
    std::pair<QPointF, QPointF> farthest;
    double longest = -1;
    for (const auto& [x1, y1] : crossings) {
        for (const auto& [x2, y2] : crossings) {
            const double length = std::hypot(x2 - x1, y2 - y1);
            if (length <= longest) continue;
            longest = length;
            farthest = {QPointF(x1, y1), QPointF(x2, y2)};
        }
    }
    return farthest;
}

// The indices k of the lines k·step of the grid from `low` to `high`: counted in integers, so
// that no sum of steps drops or adds the last line.
std::pair<long, long> gridIndices(double low, double high, double step) {
    return {std::lround(std::ceil(low / step - GridTolerance)),
            std::lround(std::floor(high / step + GridTolerance))};
}

void drawGridLines(QPainter& painter, const Mapping& at, double step, const QColor& colour) {
    const PlaneView& view = at.view;
    painter.setPen(QPen(colour, 0));
    const auto [firstColumn, lastColumn] = gridIndices(view.left, view.right, step);
    for (long k = firstColumn; k <= lastColumn; ++k) {
        const double x = static_cast<double>(k) * step;
        painter.drawLine(at(x, view.bottom), at(x, view.top));
    }
    const auto [firstRow, lastRow] = gridIndices(view.bottom, view.top, step);
    for (long k = firstRow; k <= lastRow; ++k) {
        const double y = static_cast<double>(k) * step;
        painter.drawLine(at(view.left, y), at(view.right, y));
    }
}

// Numbers on the axes, every so many lines of the grid that they do not run together.
std::vector<QRectF> drawGridNumbers(QPainter& painter, const Mapping& at, double step,
                                    const QFont& font, const QColor& colour) {
    const PlaneView& view = at.view;
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    std::vector<QRectF> drawn;
    const qreal spacing = at(step, 0).x() - at(0, 0).x();
    if (spacing <= 0) return drawn;
    const QString widest = tickText(-std::max(std::abs(view.left), std::abs(view.right)), step);
    const long every = std::max(
        1L,
        std::lround(std::ceil((metrics.horizontalAdvance(widest) + metrics.height()) / spacing)));
    const QPointF origin = at(0, 0);
    const qreal gap = metrics.height() / 4;
    const auto place = [&](double value, bool across) {
        const QString text = tickText(value, step);
        const qreal width = metrics.horizontalAdvance(text);
        const QRectF where =
            across ? QRectF(at(value, 0).x() - width / 2, origin.y() + gap, width, metrics.height())
                   : QRectF(origin.x() - gap - width, at(0, value).y() - metrics.height() / 2,
                            width, metrics.height());
        // Where it would be cut at the picture's edge, it is left out.
        if (!at.box.contains(where)) return;
        painter.drawText(where, Qt::AlignCenter, text);
        drawn.push_back(where);
    };
    const auto [firstColumn, lastColumn] = gridIndices(view.left, view.right, step);
    for (long k = firstColumn; k <= lastColumn; ++k) {
        if (k != 0 && k % every == 0) place(static_cast<double>(k) * step, true);
    }
    const auto [firstRow, lastRow] = gridIndices(view.bottom, view.top, step);
    for (long k = firstRow; k <= lastRow; ++k) {
        if (k != 0 && k % every == 0) place(static_cast<double>(k) * step, false);
    }
    const qreal zero = metrics.horizontalAdvance(QStringLiteral("0"));
    const QRectF zeroPlace(origin.x() - gap - zero, origin.y() + gap, zero, metrics.height());
    painter.drawText(zeroPlace, Qt::AlignCenter, QStringLiteral("0"));
    drawn.push_back(zeroPlace);
    return drawn;
}

// The axes through the origin, their arrows at the positive ends, named x and y; `parts` is given
// the axes and the places of their arrows and names.
void drawAxes(QPainter& painter, const Mapping& at, qreal em, const QFont& font,
              const QColor& colour, PictureParts& parts) {
    const PlaneView& view = at.view;
    const QPointF origin = at(0, 0);
    const QPointF right(at.box.right(), origin.y());
    const QPointF top(origin.x(), at.box.top());
    painter.setPen(QPen(colour, std::max(1.0, em * AxisWidth)));
    painter.drawLine(at(view.left, 0), right);
    painter.drawLine(at(0, view.bottom), top);
    const qreal arrow = em * ArrowSize;
    QPainterPath heads;
    heads.moveTo(right);
    heads.lineTo(right + QPointF(-arrow * ArrowSlant, -arrow / ArrowSlant));
    heads.lineTo(right + QPointF(-arrow * ArrowSlant, arrow / ArrowSlant));
    heads.closeSubpath();
    heads.moveTo(top);
    heads.lineTo(top + QPointF(-arrow / ArrowSlant, arrow * ArrowSlant));
    heads.lineTo(top + QPointF(arrow / ArrowSlant, arrow * ArrowSlant));
    heads.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(heads, colour);
    painter.restore();
    parts.lines.emplace_back(at(view.left, 0), right);
    parts.lines.emplace_back(at(0, view.bottom), top);
    parts.numbers.push_back(heads.boundingRect());
    QFont letters = font;
    letters.setItalic(true);
    painter.setFont(letters);
    const QFontMetricsF metrics(letters);
    const QRectF xName(right.x() - em * AxisNameInset, right.y() - metrics.height() - arrow, em,
                       metrics.height());
    const QRectF yName(top.x() + arrow, top.y(), em, metrics.height());
    painter.drawText(xName, Qt::AlignCenter, QStringLiteral("x"));
    painter.drawText(yName, Qt::AlignCenter, QStringLiteral("y"));
    parts.numbers.push_back(xName);
    parts.numbers.push_back(yName);
}

Obstacles obstaclesOf(const PictureParts& parts) {
    Obstacles obstacles{parts.lines, {}, parts.numbers};
    obstacles.rects.insert(obstacles.rects.end(), parts.labels.begin(), parts.labels.end());
    return obstacles;
}

}  // namespace

QString pointLabel(const mpq_class& x, const mpq_class& y, const QFontMetricsF& metrics,
                   qreal room) {
    const QStringList labels = pointLabels(x, y);
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };
    const auto first = std::find_if(labels.begin(), labels.end(), fits);
    return first != labels.end() ? *first : labels.back();
}

PictureColours pictureColours(const QPalette& palette) {
    const QColor paper = palette.color(QPalette::Base);
    const auto text = [&paper](const QColor& tint) {
        return withContrast(tint, {paper}, TextContrast);
    };
    const auto mark = [&paper](const QColor& tint) {
        return withContrast(tint, {paper}, MarkContrast);
    };
    return {paper,
            mixed(paper, palette.color(QPalette::Text), GridShare),
            text(AxisTint),
            mark(GuideTint),
            mark(BorderTint),
            {text(FirstLineColour), text(SecondLineColour)},
            withContrast(PointColour, {paper}, PointContrast)};
}

LinesPicture::LinesPicture(const solver::Matrix& system, const solver::Solution& solution) {
    for (std::size_t row = 0; row < system.size(); ++row) {
        const solver::Row& equation = system[row];
        if (equation[0] == 0 && equation[1] == 0) continue;
        const mpq_class scale = std::max(abs(equation[0]), abs(equation[1]));
        m_lines.push_back(
            {row, mpq_class(equation[0] / scale).get_d(), mpq_class(equation[1] / scale).get_d(),
             mpq_class(equation[2] / scale).get_d(),
             QString::fromStdString(wording::plainText(wording::equation(equation)))});
    }
    if (solution.kind == solver::SolutionKind::Unique) {
        const mpq_class& x = solution.values[0];
        const mpq_class& y = solution.values[1];
        m_point = Point{x, y, x.get_d(), y.get_d()};
    }
    m_coincide = solution.kind == solver::SolutionKind::Infinite && m_lines.size() == 2;
    chooseView();
}

// The origin and the point where the lines cut each other, or the point of each line nearest
// the origin, with room around.
void LinesPicture::chooseView() {
    std::vector<std::pair<double, double>> shown{{0, 0}};
    if (m_point) {
        shown.emplace_back(m_point->x, m_point->y);
    } else {
        for (const Line& line : m_lines) {
            const double along = line.c / (line.a * line.a + line.b * line.b);
            shown.emplace_back(line.a * along, line.b * along);
        }
    }
    double left = 0, right = 0, bottom = 0, top = 0;
    for (const auto& [x, y] : shown) {
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > Reach || std::abs(y) > Reach)
            return;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    const double width =
        Room * std::max({right - left, (top - bottom) / Shape, NarrowestView / Room});
    m_step = niceStep(width / GridLines);
    const double middleX = (left + right) / 2;
    const double middleY = (bottom + top) / 2;
    m_view.left = std::floor((middleX - width / 2) / m_step) * m_step;
    m_view.right = std::ceil((middleX + width / 2) / m_step) * m_step;
    const double height = (m_view.right - m_view.left) * Shape;
    m_view.bottom = middleY - height / 2;
    m_view.top = middleY + height / 2;
    m_drawable = !m_lines.empty();
}

PictureParts LinesPicture::paint(QPainter& painter, const QRectF& box, const QFont& font,
                                 const QPalette& palette) const {
    PictureParts parts;
    if (!m_drawable) return parts;
    const PictureColours colours = pictureColours(palette);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, colours.paper);
    QFont numbers = font;
    numbers.setPointSizeF(font.pointSizeF() * NumberScale);
    const qreal em = QFontMetricsF(font).height();
    const Mapping at{m_view, box};
    // The grid and the axes crisp, as on squared paper; the lines and the marks smooth.
    drawGridLines(painter, at, m_step, colours.grid);
    parts.numbers = drawGridNumbers(painter, at, m_step, numbers, colours.axis);
    drawAxes(painter, at, em, font, colours.axis, parts);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const DrawnLines drawn = drawLines(painter, box, em, colours);
    parts.lines.insert(parts.lines.end(), drawn.segments.begin(), drawn.segments.end());
    // The point's label first: it is the answer, and the lines' names can go anywhere along them.
    if (m_point) markPoint(painter, box, em, colours, parts);
    nameLines(painter, drawn, colours, em, box, parts);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.border, 0));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
    return parts;
}

// Each line named by its equation, E₁ from its right end (the top of an upright line) and E₂ from
// its left end, so that the names of parallel or coincident lines stand apart; at the first spot
// along it where the name covers nothing.
void LinesPicture::nameLines(QPainter& painter, const DrawnLines& drawn,
                             const PictureColours& colours, qreal em, const QRectF& box,
                             PictureParts& parts) const {
    const QFontMetricsF metrics(painter.font());
    const qreal gap = em * NameGap;
    for (std::size_t k = 0; k < drawn.segments.size(); ++k) {
        const QLineF& segment = drawn.segments[k];
        const std::size_t row = drawn.rows[k];
        const QString name = QString::fromStdString(wording::equationLabel(row));
        const auto line = std::find_if(m_lines.begin(), m_lines.end(),
                                       [row](const Line& each) { return each.row == row; });
        QString text = name + QStringLiteral(": ") + line->equation;
        if (metrics.horizontalAdvance(text) > box.width() * LabelRoom) text = name;
        const QSizeF size = labelSize(metrics, text, gap);
        const qreal inset = std::min(em * NameInset, segment.length() / 2);
        const QLineF from = row == 0 ? QLineF(segment.p2(), segment.p1()) : segment;
        std::vector<QPointF> spots;
        for (const qreal share : NameSpots) {
            const qreal along = std::max(inset, share * from.length());
            spots.push_back(from.pointAt(along / std::max(1.0, from.length())));
        }
        const QRectF place = firstClear(placesAround(size, spots, gap), box, obstaclesOf(parts));
        drawLabel(painter, place, text, colours.lines[row], colours.paper);
        parts.labels.push_back(place);
        parts.labelTexts << text;
    }
}

// Coincident lines: the second dashed over the first, which is wider. Each segment is returned
// from its left end, or its lower end where upright.
LinesPicture::DrawnLines LinesPicture::drawLines(QPainter& painter, const QRectF& box, qreal em,
                                                 const PictureColours& colours) const {
    const Mapping at{m_view, box};
    const qreal width = std::max(ThinnestLine, em * LineWidth);
    DrawnLines drawn;
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        const Line& line = m_lines[k];
        const auto seen = ends(line.a, line.b, line.c, m_view);
        if (!seen) continue;
        QPen pen(colours.lines[line.row], m_coincide && k == 0 ? width * CoincidentWidth : width);
        if (m_coincide && k == 1) pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        QLineF segment(at(seen->first.x(), seen->first.y()),
                       at(seen->second.x(), seen->second.y()));
        painter.drawLine(segment);
        if (segment.x2() < segment.x1() ||
            (segment.x2() == segment.x1() && segment.y2() > segment.y1()))
            segment = QLineF(segment.p2(), segment.p1());
        drawn.segments.push_back(segment);
        drawn.rows.push_back(line.row);
    }
    return drawn;
}

// The point where the lines cut each other, its guides down to the axes, and its label: the
// first of its labels that fits.
void LinesPicture::markPoint(QPainter& painter, const QRectF& box, qreal em,
                             const PictureColours& colours, PictureParts& parts) const {
    const Mapping at{m_view, box};
    const QPointF point = at(m_point->x, m_point->y);
    // Level and upright, crisp as the grid, in their colour whole.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.guide, 1, Qt::DashLine));
    painter.drawLine(point, at(m_point->x, 0));
    painter.drawLine(point, at(0, m_point->y));
    painter.restore();
    const qreal radius = std::max(ThinnestPoint, em * PointRadius);
    painter.setPen(QPen(colours.paper, 1));
    painter.setBrush(colours.point);
    painter.drawEllipse(point, radius, radius);
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(painter.font());
    const QString label =
        pointLabel(m_point->exactX, m_point->exactY, metrics, box.width() * LabelRoom);
    const qreal gap = radius + em * LabelGap;
    Obstacles obstacles = obstaclesOf(parts);
    obstacles.guides = {QLineF(point, at(m_point->x, 0)), QLineF(point, at(0, m_point->y))};
    const QRectF place =
        firstClear(placesAround(labelSize(metrics, label, gap), {point}, gap), box, obstacles);
    drawLabel(painter, place, label, colours.point, colours.paper);
    parts.labels.push_back(place);
    parts.labelTexts << label;
    // The mark, which the lines' names must leave in sight.
    parts.numbers.emplace_back(point - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
}

}  // namespace companion_window
