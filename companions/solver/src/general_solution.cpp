/*
 * Turns an echelon matrix into the general solution by back substitution. The equations with
 * unknowns give the rank, their pivots mark the solved unknowns, and the rest are free. Going from
 * the last pivot up, each solved unknown becomes a function of the free ones, and `steps` records
 * the free unknowns, the isolations and the final result in that order.
 */
#include "general_solution.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "elimination.h"
#include "function_arithmetic.h"

namespace solver {
namespace {

// The unknown of the equation's pivot: its first with a coefficient not zero.
std::size_t pivotColumn(const Row& equation) {
    return static_cast<std::size_t>(
        std::find_if(equation.begin(), equation.end() - 1,
                     [](const mpq_class& entry) { return entry != 0; }) -
        equation.begin());
}

// For 2x + 4y = 6 with y free, `rest` is 6 − 4y and `value` is 3 − 2y. The pivot coefficient must
// not be zero, and the later unknowns must already be in `found`.
IsolateUnknown isolate(const Matrix& echelon, std::size_t row, std::size_t column,
                       const std::vector<VariableExpression>& found) {
    const Row& equation = echelon[row];
    const std::size_t unknowns = equation.size() - 1;
    IsolateUnknown step{row,
                        column,
                        equation,
                        std::vector<std::optional<VariableExpression>>(unknowns),
                        constantFunction(equation[unknowns], unknowns),
                        {}};
    for (std::size_t j = 0; j < unknowns; ++j) {
        if (j == column || equation[j] == 0) continue;
        step.known[j] = found[j];
        addMultiple(step.rest, -equation[j], asFunction(found[j], j));
    }
    step.value = constantFunction(0, unknowns);
    addMultiple(step.value, mpq_class(1) / equation[column], step.rest);
    return step;
}

}  // namespace

std::vector<VariableExpression> generalSolution(const Matrix& echelon, std::vector<Step>& steps) {
    const std::size_t unknowns = echelon.front().size() - 1;
    // Counts the equations with unknowns; the loops below take them to be the first `rank` rows,
    // so equations reading 0 = 0 must come last.
    const auto rank =
        static_cast<std::size_t>(std::count_if(echelon.begin(), echelon.end(), hasUnknowns));
    std::vector<bool> solved(unknowns, false);
    for (std::size_t row = 0; row < rank; ++row) solved[pivotColumn(echelon[row])] = true;

    // Each unknown starts as free with zero coefficients; a solved one is replaced below.
    std::vector<VariableExpression> found(unknowns, {true, 0, std::vector<mpq_class>(unknowns)});
    FreeUnknowns free{rank, {}};
    for (std::size_t column = 0; column < unknowns; ++column) {
        if (!solved[column]) free.columns.push_back(column);
    }
    steps.emplace_back(std::move(free));
    for (std::size_t row = rank; row-- > 0;) {
        const std::size_t column = pivotColumn(echelon[row]);
        IsolateUnknown step = isolate(echelon, row, column, found);
        found[column] = step.value;
        // An equation already reading "unknown = c" needs no step to show, but its value is stored
        // all the same, before `step` is moved away.
        if (!isIsolated(echelon[row], column)) steps.emplace_back(std::move(step));
    }
    steps.emplace_back(GeneralSolution{found});
    return found;
}

}  // namespace solver
