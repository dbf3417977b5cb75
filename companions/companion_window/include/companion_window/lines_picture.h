// The picture of a system of two equations that students draw in their notebooks: each
// equation's line on axes with a grid, in equal units on both axes, each line named by its
// equation, "E₁: 2x + y = 5", or E₁ alone where the equation is too long; where they cut each
// other the point marked and labelled with its exact coordinates, their decimals beside them
// where those are short, or only their decimals, marked "≈" where rounded, where the fractions
// are too long for the picture. Each label is placed where it covers no axis, number of the grid,
// line or other label, wherever the picture has such a place.
// The view shows the origin and the point, or, for parallel or coincident lines, each line where
// it comes nearest the origin. An equation with neither unknown ("0 = 5") is no line and is not
// drawn. Drawn with QPainter, in any box of the picture's shape, at any scale.
#pragma once

#include <gmpxx.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "solver/solution.h"

class QPainter;

namespace companion_window {

// The colours of the lines and the point on a light page.
inline const QColor FirstLineColour{0x15, 0x65, 0xc0};
inline const QColor SecondLineColour{0xc4, 0x3e, 0x14};
inline const QColor PointColour{0x21, 0x21, 0x21};

// The picture's colours in a palette: on its base as paper, the grid faint, the texts and the
// lines that carry names readable, the guides and the border seen; on a light page, the colours
// above.
struct PictureColours {
    QColor paper;
    QColor grid;
    QColor axis;  // and the grid's numbers
    QColor guide;
    QColor border;
    std::array<QColor, 2> lines;  // E₁'s, E₂'s
    QColor point;
};
PictureColours pictureColours(const QPalette& palette);

// The label of the point (x, y) as a picture shows it where `room` pixels of text in `metrics`
// are left for it: its exact fractions, or, where they are too wide, their decimals, "≈" before
// them where one is rounded, or the decimals in a few figures. Fractions whose decimals are
// short are followed by them: "(1/2, 3/4) = (0,5; 0,75)".
QString pointLabel(const mpq_class& x, const mpq_class& y, const QFontMetricsF& metrics,
                   qreal room);

// The part of the plane a picture shows, y growing upwards.
struct PlaneView {
    double left;
    double right;
    double bottom;
    double top;
};

// Where a painting put its texts and lines, in the box's coordinates: what a label must not
// cover, and the labels.
struct PictureParts {
    std::vector<QRectF> numbers;  // the grid's, the axes' names and arrow heads, the point
    std::vector<QLineF> lines;    // the axes and the equations' lines
    std::vector<QRectF> labels;   // the lines' and the point's
    QStringList labelTexts;
};

class LinesPicture {
public:
    // Height over width.
    static constexpr qreal Shape = 0.75;

    // `system` has two rows of three, `solution` what the solver gives for it.
    LinesPicture(const solver::Matrix& system, const solver::Solution& solution);

    // Whether the picture has a line to draw, inside the range a drawing can hold: none where
    // neither equation is a line, or where the point or a line is farther than a drawing reaches.
    bool drawable() const { return m_drawable; }
    const PlaneView& view() const { return m_view; }
    // Fills `box`, which should be of the picture's shape, with the view; `font` is that of the
    // text around, of which its labels are a little smaller, `palette` that of the page.
    PictureParts paint(QPainter& painter, const QRectF& box, const QFont& font,
                       const QPalette& palette = QPalette()) const;

private:
    struct Line {
        std::size_t row;
        // a x + b y = c, the larger of |a| and |b| made 1, so that no double overflows.
        double a;
        double b;
        double c;
        QString equation;  // "2x + y = 5"
    };
    struct Point {
        mpq_class exactX;
        mpq_class exactY;
        double x;
        double y;
    };

    // The lines as drawn in the box, and the equation of each.
    struct DrawnLines {
        std::vector<QLineF> segments;
        std::vector<std::size_t> rows;
    };

    void chooseView();
    DrawnLines drawLines(QPainter& painter, const QRectF& box, qreal em,
                         const PictureColours& colours) const;
    // The point, its guides and its label, which `parts` then holds.
    void markPoint(QPainter& painter, const QRectF& box, qreal em, const PictureColours& colours,
                   PictureParts& parts) const;
    void nameLines(QPainter& painter, const DrawnLines& drawn, const PictureColours& colours,
                   qreal em, const QRectF& box, PictureParts& parts) const;

    std::vector<Line> m_lines;
    std::optional<Point> m_point;
    bool m_coincide = false;
    bool m_drawable = false;
    PlaneView m_view{};
    double m_step = 1;  // between lines of the grid
};

}  // namespace companion_window
