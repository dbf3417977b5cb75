#include "residue_elimination.h"

#include <cstddef>
#include <utility>

namespace solver {
namespace {

Polynomial reducedBy(const Polynomial& value, const Polynomial& factor) {
    return divide(value, factor).remainder;
}

// The inverse of `value`, not a multiple of `factor`, by Euclid's algorithm extended.
Polynomial inverse(const Polynomial& value, const Polynomial& factor) {
    Polynomial previous = factor;
    Polynomial current = reducedBy(value, factor);
    Polynomial previousTimes;
    Polynomial currentTimes = Polynomial::constant(1);
    while (current.degree() > 0) {
        PolynomialDivision division = divide(previous, current);
        previous = std::exchange(current, std::move(division.remainder));
        previousTimes =
            std::exchange(currentTimes, previousTimes - division.quotient * currentTimes);
    }
    return reducedBy(mpq_class(1 / current.leading()) * currentTimes, factor);
}

}  // namespace

ResidueElimination eliminateModulo(const PolynomialMatrix& augmented, const Polynomial& factor) {
    const std::size_t n = augmented.size();
    PolynomialMatrix system = augmented;
    for (PolynomialRow& row : system) {
        for (Polynomial& entry : row) entry = reducedBy(entry, factor);
    }
    std::size_t pivotRow = 0;
    for (std::size_t column = 0; column < n && pivotRow < n; ++column) {
        std::size_t row = pivotRow;
        while (row < n && system[row][column].isZero()) ++row;
        if (row == n) continue;
        std::swap(system[pivotRow], system[row]);
        const Polynomial scale = inverse(system[pivotRow][column], factor);
        for (Polynomial& entry : system[pivotRow]) entry = reducedBy(scale * entry, factor);
        for (std::size_t below = pivotRow + 1; below < n; ++below) {
            const Polynomial times = system[below][column];
            for (std::size_t j = 0; j <= n; ++j)
                system[below][j] =
                    reducedBy(system[below][j] - times * system[pivotRow][j], factor);
        }
        ++pivotRow;
    }
    SolutionKind kind = pivotRow == n ? SolutionKind::Unique : SolutionKind::Infinite;
    for (std::size_t row = pivotRow; row < n; ++row) {
        if (!system[row][n].isZero()) kind = SolutionKind::None;
    }
    return {std::move(system), kind};
}

}  // namespace solver
