// The matrices of a step set side by side between brackets, a product's factors with "·" and "="
// between them, their rows on shared baselines.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "typesetter.h"
#include "wording/worded_steps.h"

namespace companion_window {

// The matrices of a MatrixBlock laid out as one grid, so that their rows share baselines: the
// entries, then, for a product, the column of the unknowns and that of the constants.
struct MatrixSetter {
    const Typesetter& typesetter;
    wording::Grid grid;
    GridLayout layout;
    qreal pad;  // between the brackets' arms and the first and last rows

    MatrixSetter(const Typesetter& setter, const wording::MatrixBlock& block);

    qreal height() const { return layout.height + 2 * pad; }
    qreal baseline(std::size_t row) const;

    // Columns [first, last) between brackets from `left`, drawn as lines the rows' height with
    // short arms, and the bar before column `bar`, which takes room of its own; returns the
    // right end.
    qreal place(std::size_t first, std::size_t last, std::optional<std::size_t> bar,
                qreal left) const;

    // "·" or "=" between two matrices, on their middle line; returns its right end.
    qreal placeBetween(std::string_view text, qreal left) const;
};

}  // namespace companion_window
