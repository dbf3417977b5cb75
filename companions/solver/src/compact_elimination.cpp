/*
 * Reduces a system to echelon form with one recorded step per cleared column, sharing its row
 * operations with the other elimination. Fractions go first, then each column gets a pivot and is
 * cleared below it, with a check for a false equation after each clearing.
 */
#include "compact_elimination.h"

#include <cstddef>
#include <utility>

namespace solver {
namespace {

// Every entry is an integer by now, since fractions were cleared first.
void clearColumn(Matrix& system, std::size_t pivotRow, std::size_t column,
                 std::vector<Step>& steps) {
    ClearColumn step{pivotRow, column, {}, {}};
    for (std::size_t row = pivotRow + 1; row < system.size(); ++row) {
        if (system[row][column] != 0)
            step.combinations.push_back(cancelEntry(system, row, pivotRow, column));
    }
    if (step.combinations.empty()) return;
    // Copied only after the last combination, so the step shows the whole column cleared.
    step.system = system;
    steps.emplace_back(std::move(step));
}

}  // namespace

Elimination eliminateCompactly(Matrix augmented, const NotationMatrix& typed,
                               std::vector<Step>& steps) {
    steps.emplace_back(WriteSystem{augmented});
    if (stopsAtFalseEquation(augmented, true, steps)) return {augmented, true};
    for (std::size_t row = 0; row < augmented.size(); ++row)
        clearFractions(augmented, row, typed[row], steps);
    std::size_t pivotRow = 0;
    const std::size_t unknowns = augmented.front().size() - 1;
    for (std::size_t column = 0; column < unknowns && pivotRow < augmented.size(); ++column) {
        // Without a pivot the column is passed over and `pivotRow` stays, so the same row is tried
        // with the next unknown.
        if (!bringPivot(augmented, pivotRow, column, steps)) continue;
        clearColumn(augmented, pivotRow, column, steps);
        if (stopsAtFalseEquation(augmented, false, steps)) return {augmented, true};
        ++pivotRow;
    }
    return {augmented, false};
}

}  // namespace solver
