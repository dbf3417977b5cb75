#include "companion_window/lines_picture.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "wording/number_text.h"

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

const QColor GridColour(0xe0, 0xe0, 0xe0);
const QColor AxisColour(0x42, 0x42, 0x42);
const QColor GuideColour(0x9e, 0x9e, 0x9e);
const QColor Halo(255, 255, 255, 220);

// 1, 2 or 5 times a power of ten, the first at least `raw`.
double niceStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        if (raw <= mantissa * power) return mantissa * power;
    }
    return 10 * power;
}

QString plainFraction(const mpq_class& value) {
    return QString::fromStdString(wording::fractionText(value));
}

// A number in a few figures, as a picture has room for: "−2", "0,5", "1,5·10⁹".
QString compactNumber(double value) {
    const double magnitude = std::abs(value);
    QString text;
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e6)) {
        text = QString::number(value, 'g', 6);
    } else {
        int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        QString mantissa = QString::number(value / std::pow(10.0, exponent), 'g', 3);
        if (mantissa == QLatin1String("10") || mantissa == QLatin1String("-10")) {
            mantissa.chop(1);  // 9.999 rounds up to a power of ten
            ++exponent;
        }
        static const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
        QString power = QString::number(exponent);
        for (QChar& digit : power) {
            digit = digit == QLatin1Char('-') ? QChar(0x207B) : superscripts[digit.digitValue()];
        }
        text = mantissa + QString::fromUtf8("·10") + power;
    }
    text.replace(QLatin1Char('-'), QChar(0x2212));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The point's labels, the first that fits the picture shown: its exact fractions, their
// decimals, or their decimals in a few figures. The decimals have commas, so the coordinates are
// set apart by a semicolon.
QStringList pointLabels(const mpq_class& x, const mpq_class& y) {
    const wording::DecimalText across = wording::decimalText(x);
    const wording::DecimalText up = wording::decimalText(y);
    const QString decimals =
        QStringLiteral("(%1; %2)")
            .arg(QString::fromStdString(across.text), QString::fromStdString(up.text));
    return {QStringLiteral("(%1, %2)").arg(plainFraction(x), plainFraction(y)),
            across.exact && up.exact ? decimals : QStringLiteral("≈ ") + decimals,
            QStringLiteral("≈ (%1; %2)").arg(compactNumber(x.get_d()), compactNumber(y.get_d()))};
}

// A number of the grid, as the axes show it: "−2", "0,5", "2·10²⁸".
QString tickText(double value, double step) {
    return std::abs(value) < step / 2 ? QStringLiteral("0") : compactNumber(value);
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

void drawLabel(QPainter& painter, const QRectF& place, const QString& text, const QColor& colour) {
    painter.fillRect(place, Halo);
    painter.setPen(colour);
    painter.drawText(place, Qt::AlignCenter, text);
}

bool crosses(const QLineF& segment, const QRectF& rect) {
    if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
    const std::array<QLineF, 4> edges{
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&segment](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// A place for `text` beside `anchor`, `gap` away: above and to the right of it, or else in the
// nearest other corner, or farther up or down, inside the box and clear of the lines.
QRectF besideAnchor(const QFontMetricsF& metrics, const QString& text, QPointF anchor, qreal gap,
                    const QRectF& box, const std::vector<QLineF>& lines) {
    const QSizeF size(metrics.horizontalAdvance(text) + gap, metrics.height());
    std::vector<QRectF> places;
    for (int away = 0; away < 3; ++away) {
        const qreal up = gap + size.height() * (away + 1);
        const qreal down = gap + size.height() * away;
        for (const QPointF corner : {QPointF(gap, -up), QPointF(-gap - size.width(), -up),
                                     QPointF(gap, down), QPointF(-gap - size.width(), down)})
            places.emplace_back(anchor + corner, size);
    }
    for (const QRectF& place : places) {
        if (box.contains(place) &&
            std::none_of(lines.begin(), lines.end(),
                         [&place](const QLineF& line) { return crosses(line, place); }))
            return place;
    }
    for (const QRectF& place : places) {
        if (box.contains(place)) return place;
    }
    return places.front();
}

void drawGrid(QPainter& painter, const Mapping& at, double step, const QFont& font) {
    const PlaneView& view = at.view;
    painter.setPen(QPen(GridColour, 0));
    for (double x = std::ceil(view.left / step) * step; x <= view.right; x += step)
        painter.drawLine(at(x, view.bottom), at(x, view.top));
    for (double y = std::ceil(view.bottom / step) * step; y <= view.top; y += step)
        painter.drawLine(at(view.left, y), at(view.right, y));

    // Numbers on the axes, every so many lines of the grid that they do not run together.
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(AxisColour);
    const qreal spacing = at(step, 0).x() - at(0, 0).x();
    if (spacing <= 0) return;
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
        if (at.box.contains(where)) painter.drawText(where, Qt::AlignCenter, text);
    };
    for (long k = std::lround(std::ceil(view.left / step));
         static_cast<double>(k) * step <= view.right; ++k) {
        if (k != 0 && k % every == 0) place(static_cast<double>(k) * step, true);
    }
    for (long k = std::lround(std::ceil(view.bottom / step));
         static_cast<double>(k) * step <= view.top; ++k) {
        if (k != 0 && k % every == 0) place(static_cast<double>(k) * step, false);
    }
    const qreal zero = metrics.horizontalAdvance(QStringLiteral("0"));
    painter.drawText(QRectF(origin.x() - gap - zero, origin.y() + gap, zero, metrics.height()),
                     Qt::AlignCenter, QStringLiteral("0"));
}

// The axes through the origin, their arrows at the positive ends, named x and y.
void drawAxes(QPainter& painter, const Mapping& at, qreal em, const QFont& font) {
    const PlaneView& view = at.view;
    const QPointF origin = at(0, 0);
    const QPointF right(at.box.right(), origin.y());
    const QPointF top(origin.x(), at.box.top());
    painter.setPen(QPen(AxisColour, std::max(1.0, em / 12)));
    painter.drawLine(at(view.left, 0), right);
    painter.drawLine(at(0, view.bottom), top);
    const qreal arrow = em / 2.5;
    QPainterPath heads;
    heads.moveTo(right);
    heads.lineTo(right + QPointF(-arrow * 1.6, -arrow / 1.6));
    heads.lineTo(right + QPointF(-arrow * 1.6, arrow / 1.6));
    heads.closeSubpath();
    heads.moveTo(top);
    heads.lineTo(top + QPointF(-arrow / 1.6, arrow * 1.6));
    heads.lineTo(top + QPointF(arrow / 1.6, arrow * 1.6));
    heads.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(heads, AxisColour);
    painter.restore();
    QFont letters = font;
    letters.setItalic(true);
    painter.setFont(letters);
    const QFontMetricsF metrics(letters);
    painter.drawText(
        QRectF(right.x() - em * 1.2, right.y() - metrics.height() - arrow, em, metrics.height()),
        Qt::AlignCenter, QStringLiteral("x"));
    painter.drawText(QRectF(top.x() + arrow, top.y(), em, metrics.height()), Qt::AlignCenter,
                     QStringLiteral("y"));
}

}  // namespace

LinesPicture::LinesPicture(const solver::Matrix& system, const solver::Solution& solution) {
    for (std::size_t row = 0; row < system.size(); ++row) {
        const solver::Row& equation = system[row];
        if (equation[0] == 0 && equation[1] == 0) continue;
        const mpq_class scale = std::max(abs(equation[0]), abs(equation[1]));
        m_lines.push_back({row, mpq_class(equation[0] / scale).get_d(),
                           mpq_class(equation[1] / scale).get_d(),
                           mpq_class(equation[2] / scale).get_d()});
    }
    if (solution.kind == solver::SolutionKind::Unique) {
        const mpq_class& x = solution.values[0];
        const mpq_class& y = solution.values[1];
        m_point = Point{x.get_d(), y.get_d(), pointLabels(x, y)};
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

void LinesPicture::paint(QPainter& painter, const QRectF& box, const QFont& font) const {
    if (!m_drawable) return;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, Qt::white);
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * 0.85);
    const qreal em = QFontMetricsF(font).height();
    const Mapping at{m_view, box};
    // The grid and the axes crisp, as on squared paper; the lines and the marks smooth.
    drawGrid(painter, at, m_step, small);
    drawAxes(painter, at, em, font);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal width = std::max(2.0, em / 7);
    const std::array<QColor, 2> colours{FirstLineColour, SecondLineColour};
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    std::vector<QLineF> drawn;      // in the box, each line's from its left end
    std::vector<std::size_t> rows;  // the equation of each
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        const Line& line = m_lines[k];
        const auto seen = ends(line.a, line.b, line.c, m_view);
        if (!seen) continue;
        // Coincident lines: the second dashed over the first, which is wider.
        const bool over = m_coincide && k == 1;
        QPen pen(colours[line.row], m_coincide && k == 0 ? width * 1.8 : width);
        if (over) pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        QLineF segment(at(seen->first.x(), seen->first.y()),
                       at(seen->second.x(), seen->second.y()));
        painter.drawLine(segment);
        if (segment.x2() < segment.x1() ||
            (segment.x2() == segment.x1() && segment.y2() > segment.y1()))
            segment = QLineF(segment.p2(), segment.p1());
        drawn.push_back(segment);
        rows.push_back(line.row);
    }
    // E₁ named near its right end (the top of an upright line), E₂ near its left end, so that
    // the names of parallel or coincident lines stand apart.
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const QLineF& segment = drawn[k];
        const std::size_t row = rows[k];
        const QPointF direction = (segment.p2() - segment.p1()) / std::max(1.0, segment.length());
        const QPointF spot =
            row == 0 ? segment.p2() - direction * em * 2 : segment.p1() + direction * em * 2;
        const QString name = QString::fromUtf8(row == 0 ? "E₁" : "E₂");
        drawLabel(painter, besideAnchor(metrics, name, spot, em / 3, box, drawn), name,
                  colours[row]);
    }

    if (m_point) {
        const QPointF point = at(m_point->x, m_point->y);
        painter.setPen(QPen(GuideColour, 1, Qt::DashLine));
        painter.drawLine(point, at(m_point->x, 0));
        painter.drawLine(point, at(0, m_point->y));
        const qreal radius = std::max(3.0, em / 4);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(PointColour);
        painter.drawEllipse(point, radius, radius);
        painter.setBrush(Qt::NoBrush);
        const auto fits = [&](const QString& text) {
            return metrics.horizontalAdvance(text) <= box.width() * 0.45;
        };
        const auto first = std::find_if(m_point->labels.begin(), m_point->labels.end(), fits);
        const QString& label = first != m_point->labels.end() ? *first : m_point->labels.back();
        drawLabel(painter, besideAnchor(metrics, label, point, radius + em / 4, box, drawn), label,
                  PointColour);
    }
    painter.setPen(QPen(GridColour.darker(130), 0));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}

}  // namespace companion_window
