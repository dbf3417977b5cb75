/*
 * Measures the blocks of a worked step and, when the typesetter carries a painter, draws them with
 * the same arithmetic, so the size returned to a layout matches what is later painted. Each
 * overload first takes its measurements from the typesetter, then places its parts from the
 * block's top left corner at (0, 0), and last returns the size it took up. Gaps and margins are
 * fractions of the typesetter's em, so they grow with the font. Where a colour other than the
 * current pen's is needed, the pen is set between a save and a restore, which leaves the painter
 * as it was for what follows.
 */
#include "block_setter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "matrix_setter.h"
#include "system_layout.h"
#include "wording/formula.h"

namespace companion_window {
namespace {

using wording::Formula;

// The bar that marks a changed equation, the amber of its highlight deepened, in its font's em;
// never thinner than two pixels, and clear of the first column, which begins a quarter em in.
constexpr qreal BarWidth = 1.0 / 8;
constexpr qreal ThinnestBar = 2;

// The line under the equations added, above their sum, in the gap between the rows, snapped to
// whole device pixels as a fraction's bar is.
void drawSumRule(const GridLayout& grid, qreal em, QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Whole device pixels, turned back into logical units: at a ratio of 1.5 the rule is 2 device
    // pixels, 1.33 logical ones. The lower bound keeps it one device pixel thick where the ratio
    // rounds to zero.
    const qreal thickness = std::max(1.0, std::round(ratio)) / ratio;
    const qreal top = std::round((grid.rowTop.back() - em / 8) * ratio) / ratio;
    painter.fillRect(QRectF(em / 4, top, grid.width, thickness), painter.pen().color());
}

}  // namespace

QSizeF BlockSetter::operator()(const wording::SystemBlock& block) const {
    const qreal em = typesetter.em();
    const SystemLayout layout = layOutSystem(block, typesetter);
    const GridLayout& grid = layout.grid;
    const bool beside = place == OperationPlace::Beside;
    QPainter* painter = typesetter.painter();
    // Measuring ends here. The size depends on where the operation stands, and must be chosen as
    // at the end of the drawing.
    if (!painter) return beside ? layout.sizes.beside : layout.sizes.under;
    // Bands go first so that the equations are painted over them. Each reaches an eighth of an em
    // above and below its row and a quarter em past the grid on both sides, since the grid starts
    // at em / 4. The indices in `changed` must be rows of the grid.
    for (const std::size_t row : block.changed) {
        const QRectF band(0, grid.rowTop[row] - em / 8, grid.width + em / 2,
                          grid.rows[row].height() + em / 4);
        painter->fillRect(band, colours.highlight);
        painter->fillRect(
            QRectF(band.topLeft(), QSizeF(std::max(ThinnestBar, em * BarWidth), band.height())),
            colours.bar);
    }
    placeGrid(block.grid, grid, typesetter, {em / 4, 0});
    // The rule lies above the last row, so it needs at least one row before that. It takes the
    // painter's pen colour and therefore has to be drawn before the pen turns to the operation's
    // colour.
    if (block.sumBelow && grid.rowTop.size() > 1) drawSumRule(grid, em, *painter);
    if (!block.changed.empty()) {
        painter->save();
        painter->setPen(colours.operation);
        if (beside) {
            typesetter.place(block.operation, layout.beside);
        } else {
            // Under the system the operation is set in parts, each at the place the layout
            // computed for it; `layout.under` must hold at least as many places as there are
            // parts.
            const std::vector<Formula> parts = operationParts(block.operation);
            for (std::size_t k = 0; k < parts.size(); ++k)
                typesetter.place(parts[k], layout.under[k]);
        }
        painter->restore();
    }
    return beside ? layout.sizes.beside : layout.sizes.under;
}

QSizeF BlockSetter::operator()(const wording::DeterminantBlock& block) const {
    const qreal em = typesetter.em();
    // The grid stands half an em inside each bar. With an em of 16, a label 40 wide and a grid 60
    // wide, the bars are at 44 and 120, the grid runs from 52 to 112 and the block is 124 wide.
    const GridLayout grid = layOut(block.entries, typesetter, em, em / 4);
    Formula name = block.name;
    wording::append(name, wording::symbol(" = "));
    const Box label = typesetter.measure(name);
    const qreal middle = grid.height / 2;
    const qreal barLeft = label.width + em / 4;
    const qreal barRight = barLeft + grid.width + em;
    if (QPainter* painter = typesetter.painter()) {
        typesetter.place(name, {0, middle + typesetter.axis()});
        const qreal ratio = painter->device()->devicePixelRatioF();
        const qreal thickness = std::max(1.0, std::round(ratio)) / ratio;
        // Both bars are rounded to the device pixel grid on their own, so they come out equally
        // sharp and thick at fractional ratios.
        for (const qreal x : {barLeft, barRight}) {
            painter->fillRect(QRectF(std::round(x * ratio) / ratio, 0, thickness, grid.height),
                              painter->pen().color());
        }
    }
    placeGrid(block.entries, grid, typesetter, {barLeft + em / 2, 0});
    return {barRight + em / 4, grid.height};
}

QSizeF BlockSetter::operator()(const wording::MatrixBlock& block) const {
    const MatrixSetter matrices(typesetter, block);
    const std::size_t columns = block.entries.alignment.size();
    // The row is built from left to right, each call starting at the right edge the last one
    // returned. The column numbers run on through the whole row: with three columns of entries,
    // the unknowns are column 3 and the right-hand sides column 4.
    qreal right = matrices.place(0, columns, block.bar, 0);
    if (!block.unknowns.empty()) {
        right = matrices.place(columns, columns + 1, {}, matrices.placeBetween("·", right));
        right = matrices.place(columns + 1, columns + 2, {}, matrices.placeBetween("=", right));
    }
    qreal width = right;
    QPainter* painter = typesetter.painter();
    if (painter) {
        painter->save();
        painter->setPen(colours.operation);
    }
    // Operations share one left edge, an em past the last matrix, and each sits on its own row's
    // baseline. The loop also runs without a painter, because the widest operation decides the
    // block's width.
    for (std::size_t row = 0; row < block.operations.size(); ++row) {
        if (block.operations[row].empty()) continue;
        const qreal left = right + typesetter.em();
        width = std::max(
            width,
            left + typesetter.place(block.operations[row], {left, matrices.baseline(row)}).width);
    }
    if (painter) painter->restore();
    return {width, matrices.height()};
}

QSizeF BlockSetter::operator()(const wording::Equalities& block) const {
    const Formula equals = wording::symbol(" = ");
    qreal leftWidth = 0;
    // A first pass finds the widest left side, so that the equals signs stand in one column: with
    // left sides 30 and 50 wide, the first starts at 20 and both end at 50.
    for (const wording::Equality& line : block.lines)
        leftWidth = std::max(leftWidth, typesetter.measure(line.left).width);
    const qreal gap = typesetter.em() / 4;
    qreal top = 0;
    qreal width = 0;
    for (const wording::Equality& line : block.lines) {
        const Box left = typesetter.measure(line.left);
        Formula right = equals;
        wording::append(right, line.right);
        const Box rest = typesetter.measure(right);
        // Both sides share a baseline low enough for the taller of them, so a stacked fraction on
        // one side does not run into the line above.
        const qreal ascent = std::max(left.ascent, rest.ascent);
        const qreal baseline = top + ascent;
        typesetter.place(line.left, {leftWidth - left.width, baseline});
        typesetter.place(right, {leftWidth, baseline});
        width = std::max(width, leftWidth + rest.width);
        top = baseline + std::max(left.descent, rest.descent) + gap;
    }
    // The gap added after the last line is taken off again.
    return {width, top - gap};
}

}  // namespace companion_window
