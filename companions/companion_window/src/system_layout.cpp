/*
 * Works out both places for a system's operation, beside the grid and under it, from one layout of
 * the grid, with the size each would take.
 */
#include "system_layout.h"

#include <QSizeF>
#include <algorithm>
#include <cstddef>

namespace companion_window {

using wording::Formula;
using wording::Piece;

// Each joint is dropped and opens a new part, so an empty operation still gives one part, itself
// empty.
std::vector<Formula> operationParts(const Formula& operation) {
    std::vector<Formula> parts(1);
    for (const Piece& piece : operation) {
        if (piece.kind == Piece::Kind::Symbol && piece.text == wording::OperationsJoint)
            parts.emplace_back();
        else
            parts.back().push_back(piece);
    }
    return parts;
}

SystemLayout layOutSystem(const wording::SystemBlock& block, const Typesetter& typesetter) {
    const qreal em = typesetter.em();
    SystemLayout layout{layOut(block.grid, typesetter, em / 3, em / 4), {}, {}, {}};
    const GridLayout& grid = layout.grid;
    const QSizeF system(grid.width + em / 2, grid.height + em / 8);
    layout.sizes = {system, system};
    // With no equation changed, `under` stays empty and both sizes are the bare system's.
    if (block.changed.empty()) return layout;
    const Box operation = typesetter.measure(block.operation);
    const std::size_t row = block.changed.front();
    // The row's top plus its ascent sets the operation on the equation's own baseline.
    layout.beside = {system.width() + em, grid.rowTop[row] + grid.rows[row].ascent};
    layout.sizes.beside.setWidth(layout.beside.x() + operation.width);
    qreal width = system.width();
    qreal bottom = system.height();
    for (const Formula& part : operationParts(block.operation)) {
        const Box box = typesetter.measure(part);
        // With em 16, bottom 50, ascent 12 and descent 4, the baseline is at 50 + 4 + 12 = 66 and
        // bottom becomes 70.
        layout.under.emplace_back(em / 4, bottom + em / 4 + box.ascent);
        width = std::max(width, em / 4 + box.width);
        bottom = layout.under.back().y() + box.descent;
    }
    layout.sizes.under = {width, bottom};
    return layout;
}

}  // namespace companion_window
