/*
 * Draws the matrices of one step from a single shared layout. The constructor joins the columns of
 * unknowns and constants to the entries and lays the grid out once; place then sets a range of its
 * columns between brackets, and placeBetween sets a sign. Both return their right end, which can
 * serve as the left of the next call. Without a painter, place returns that end before it draws.
 */
#include "matrix_setter.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "wording/formula.h"

namespace companion_window {
namespace {

// A line of a matrix's brackets or bar, snapped to whole device pixels and never thinner than one.
void drawRule(QPainter& painter, const QRectF& rule) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto snapped = [ratio](qreal at) { return std::round(at * ratio) / ratio; };
    // At ratio 1.5 a rule 1 wide rounds to 2 device pixels, or 1.33 units; one 0.2 wide would
    // round to 0 and is held at 1 pixel.
    const qreal width = std::max(1.0, std::round(rule.width() * ratio)) / ratio;
    const qreal height = std::max(1.0, std::round(rule.height() * ratio)) / ratio;
    painter.fillRect(QRectF(snapped(rule.left()), snapped(rule.top()), width, height),
                     painter.pen().color());
}

}  // namespace

// Holds the typesetter by reference, so it must outlive this object. A column that is not empty
// needs an entry for every row.
MatrixSetter::MatrixSetter(const Typesetter& setter, const wording::MatrixBlock& block)
    : typesetter(setter), grid(block.entries), pad(setter.em() / 8) {
    for (const std::vector<wording::Formula>* column : {&block.unknowns, &block.constants}) {
        if (column->empty()) continue;
        grid.alignment.push_back(wording::Align::Right);
        for (std::size_t row = 0; row < grid.rows.size(); ++row)
            grid.rows[row].push_back((*column)[row]);
    }
    layout = layOut(grid, typesetter, typesetter.em(), typesetter.em() / 4);
}

qreal MatrixSetter::baseline(std::size_t row) const {
    return pad + layout.rowTop[row] + layout.rows[row].ascent;
}

qreal MatrixSetter::place(std::size_t first, std::size_t last, std::optional<std::size_t> bar,
                          qreal left) const {
    const qreal em = typesetter.em();
    const qreal arm = em / 3;
    const qreal stroke = std::max(1.0, em / 16);
    // Measured from column `first`, so any range starts half an em inside its bracket; columns
    // from the bar on move another half em right.
    const auto columnLeft = [&](std::size_t j) {
        return left + em / 2 + layout.columnLeft[j] - layout.columnLeft[first] +
               (bar && j >= *bar ? em / 2 : 0);
    };
    qreal right = left;
    for (std::size_t j = first; j < last; ++j)
        right = std::max(right, columnLeft(j) + layout.columnWidth[j]);
    right += em / 2;
    QPainter* painter = typesetter.painter();
    if (!painter) return right;
    for (const qreal x : {left, right - stroke}) drawRule(*painter, {x, 0, stroke, height()});
    for (const qreal y : {0.0, height() - stroke}) {
        drawRule(*painter, {left, y, arm, stroke});
        drawRule(*painter, {right - arm, y, arm, stroke});
    }
    if (bar) drawRule(*painter, {columnLeft(*bar) - 3 * em / 4, 0, stroke, height()});
    for (std::size_t i = 0; i < grid.rows.size(); ++i) {
        for (std::size_t j = first; j < last; ++j) {
            // Entries are set flush right: one 18 wide in a column of 30 starts 12 further in.
            const qreal room = layout.columnWidth[j] - typesetter.measure(grid.rows[i][j]).width;
            typesetter.place(grid.rows[i][j], {columnLeft(j) + room, baseline(i)});
        }
    }
    return right;
}

qreal MatrixSetter::placeBetween(std::string_view text, qreal left) const {
    const wording::Formula between = wording::symbol(text);
    const qreal gap = typesetter.em() / 2;
    // Vertical positions count from the brackets' top, as in place, so height() / 2 is their
    // middle.
    const Box box = typesetter.place(between, {left + gap, height() / 2 + typesetter.axis()});
    return left + 2 * gap + box.width;
}

}  // namespace companion_window
