// The operations on rows as the board writes them: on the equations of a system, "E₂ ← E₂ − E₁",
// and on the rows of a matrix, "L₂ ← L₂ − 2L₁", the multiples whole, a 1 left out.
#pragma once

#include <cstddef>

#include "solver/trace.h"
#include "wording/formula.h"

namespace wording {

enum class RowName {
    Equation,  // "E₁"
    Line,      // "L₁", a row of a matrix
};

Formula rowLabel(RowName name, std::size_t row);
// "E₂ ← " and `value`.
Formula assignedRow(RowName name, std::size_t row, const Formula& value);
// "E₃ ← 3E₃ − 2E₁".
Formula combinedRow(RowName name, const solver::RowCombination& combination, std::size_t pivot);
// "L₁ ← 10L₁".
Formula scaledRow(RowName name, std::size_t row, const mpz_class& factor);
// "E₁ ↔ E₂".
Formula swappedRows(RowName name, std::size_t row, std::size_t with);

}  // namespace wording
