// Each kind of a step's block laid out and, with a painter, drawn: a system with its operation
// and the equations it changed, a determinant, a row of matrices, equalities.
#pragma once

#include <QSizeF>

#include "companion_window/typeset_block.h"
#include "typesetter.h"
#include "wording/worded_steps.h"

namespace companion_window {

// Lays out (and, with a painter, draws) one block from its top left corner; returns its size.
struct BlockSetter {
    const Typesetter& typesetter;
    OperationPlace place;
    const ChangeColours& colours;

    QSizeF operator()(const wording::SystemBlock& block) const;
    QSizeF operator()(const wording::DeterminantBlock& block) const;
    // The operations beside their rows, in their colour, as a system's.
    QSizeF operator()(const wording::MatrixBlock& block) const;
    QSizeF operator()(const wording::Equalities& block) const;
};

}  // namespace companion_window
