#include "general_solution.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace linear {
namespace {

// The columns in the order they are tried as pivots: a pivot's unknown is the one written in
// terms of the others.
constexpr std::array<std::size_t, 2> TwoUnknownsOrder{1, 0};
constexpr std::array<std::size_t, 3> ThreeUnknownsOrder{0, 1, 2};

std::span<const std::size_t> pivotOrder(std::size_t unknowns) {
    if (unknowns == TwoUnknownsOrder.size()) return TwoUnknownsOrder;
    return ThreeUnknownsOrder;
}

// Gauss-Jordan reduction over the columns in `order`; returns the pivot row of each column.
std::vector<std::optional<std::size_t>> reduce(Matrix& system, std::span<const std::size_t> order) {
    std::vector<std::optional<std::size_t>> pivotRows(order.size());
    std::size_t next = 0;
    for (const std::size_t column : order) {
        std::size_t row = next;
        while (row < system.size() && system[row][column] == 0) ++row;
        if (row == system.size()) continue;
        std::swap(system[row], system[next]);
        const mpq_class pivot = system[next][column];
        for (mpq_class& entry : system[next]) entry /= pivot;
        for (std::size_t other = 0; other < system.size(); ++other) {
            const mpq_class factor = system[other][column];
            if (other == next || factor == 0) continue;
            for (std::size_t j = 0; j < system[other].size(); ++j)
                system[other][j] -= factor * system[next][j];
        }
        pivotRows[column] = next++;
    }
    return pivotRows;
}

}  // namespace

std::vector<VariableExpression> generalSolution(const Matrix& echelon) {
    Matrix reduced = echelon;
    const std::size_t unknowns = echelon.front().size() - 1;
    const std::vector<std::optional<std::size_t>> pivotRows = reduce(reduced, pivotOrder(unknowns));

    std::vector<VariableExpression> expressions(unknowns);
    for (std::size_t column = 0; column < unknowns; ++column) {
        VariableExpression& expression = expressions[column];
        expression.coefficients.assign(unknowns, 0);
        expression.free = !pivotRows[column];
        if (expression.free) continue;
        const Row& equation = reduced[*pivotRows[column]];
        expression.constant = equation[unknowns];
        for (std::size_t j = 0; j < unknowns; ++j) {
            if (!pivotRows[j]) expression.coefficients[j] = -equation[j];
        }
    }
    return expressions;
}

}  // namespace linear
