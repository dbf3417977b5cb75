#include "residue_elimination.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace solver {
namespace {

// leading^steps · value modulo the factor: each step multiplies by the factor's leading
// coefficient and takes away the power `top`, whether its coefficient is zero or not, so that
// every entry of an equation is multiplied alike.
Polynomial scaledRemainder(Polynomial value, const Polynomial& factor, int steps) {
    const int degree = factor.degree();
    for (int top = degree - 1 + steps; top >= degree; --top) {
        std::vector<mpq_class> shift(static_cast<std::size_t>(top - degree + 1));
        shift.back() = value.at(static_cast<std::size_t>(top));
        value = factor.leading() * value - Polynomial::constant(1) * (Polynomial{shift} * factor);
    }
    return value;
}

// Each equation's entries reduced by the factor on whole coefficients, all multiplied by the
// same power of its leading coefficient, which is no zero there; then the equation rid of what
// divides all of its coefficients. Kept whole, the numbers of a long system do not grow into
// fractions to be reduced at every step.
void reduceEquation(PolynomialRow& equation, const Polynomial& factor) {
    int steps = 0;
    for (const Polynomial& entry : equation)
        steps = std::max(steps, entry.degree() - factor.degree() + 1);
    mpz_class denominators = 1;
    for (const Polynomial& entry : equation) {
        for (const mpq_class& coefficient : entry.coefficients)
            denominators = lcm(denominators, coefficient.get_den());
    }
    for (Polynomial& entry : equation)
        entry = scaledRemainder(mpq_class(denominators) * entry, factor, steps);
    mpz_class common = 0;
    for (const Polynomial& entry : equation) {
        for (const mpq_class& coefficient : entry.coefficients)
            common = gcd(common, coefficient.get_num());
    }
    if (common > 1) {
        const mpq_class scale(1, common);
        for (Polynomial& entry : equation) entry = scale * entry;
    }
}

Polynomial modulo(const Polynomial& value, const Polynomial& factor) {
    return divide(value, factor).remainder;
}

// The inverse of `value`, not a multiple of the irreducible `factor`, by Euclid's algorithm
// extended.
Polynomial inverse(const Polynomial& value, const Polynomial& factor) {
    Polynomial previous = factor;
    Polynomial current = modulo(value, factor);
    Polynomial previousTimes;
    Polynomial currentTimes = Polynomial::constant(1);
    while (current.degree() > 0) {
        PolynomialDivision division = divide(previous, current);
        previous = std::exchange(current, std::move(division.remainder));
        previousTimes =
            std::exchange(currentTimes, previousTimes - division.quotient * currentTimes);
    }
    return modulo(mpq_class(1 / current.leading()) * currentTimes, factor);
}

// Each pivot's unknown from its equation, bottom up, as constant + coefficients · the free
// unknowns, every number reduced by the factor.
std::vector<ConjugateExpression> generalSolution(const PolynomialMatrix& echelon,
                                                 const Polynomial& factor) {
    const std::size_t n = echelon.size();
    std::vector<ConjugateExpression> unknowns(n, ConjugateExpression{true, {}, {}});
    std::vector<std::optional<std::size_t>> pivots(n);  // each equation's pivot column
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n && !pivots[row]; ++column) {
            if (!echelon[row][column].isZero()) pivots[row] = column;
        }
        if (pivots[row]) unknowns[*pivots[row]].free = false;
    }
    for (std::size_t row = n; row-- > 0;) {
        if (!pivots[row]) continue;
        const std::size_t column = *pivots[row];
        const Polynomial scale = inverse(echelon[row][column], factor);
        ConjugateExpression value{false, modulo(scale * echelon[row][n], factor),
                                  std::vector<Polynomial>(n)};
        for (std::size_t j = column + 1; j < n; ++j) {
            const Polynomial times = modulo(scale * echelon[row][j], factor);
            if (times.isZero()) continue;
            if (unknowns[j].free) {
                value.coefficients[j] = modulo(value.coefficients[j] - times, factor);
                continue;
            }
            value.constant = modulo(value.constant - times * unknowns[j].constant, factor);
            for (std::size_t free = 0; free < n; ++free)
                value.coefficients[free] = modulo(
                    value.coefficients[free] - times * unknowns[j].coefficients[free], factor);
        }
        unknowns[column] = std::move(value);
    }
    return unknowns;
}

}  // namespace

ResidueElimination eliminateModulo(const PolynomialMatrix& augmented, const Polynomial& factor) {
    const std::size_t n = augmented.size();
    PolynomialMatrix system = augmented;
    for (PolynomialRow& row : system) reduceEquation(row, factor);
    std::size_t pivotRow = 0;
    for (std::size_t column = 0; column < n && pivotRow < n; ++column) {
        std::size_t row = pivotRow;
        while (row < n && system[row][column].isZero()) ++row;
        if (row == n) continue;
        std::swap(system[pivotRow], system[row]);
        const Polynomial& pivot = system[pivotRow][column];
        for (std::size_t below = pivotRow + 1; below < n; ++below) {
            const Polynomial times = system[below][column];
            if (times.isZero()) continue;
            for (std::size_t j = 0; j <= n; ++j)
                system[below][j] = pivot * system[below][j] - times * system[pivotRow][j];
            reduceEquation(system[below], factor);
        }
        ++pivotRow;
    }
    SolutionKind kind = pivotRow == n ? SolutionKind::Unique : SolutionKind::Infinite;
    for (std::size_t row = pivotRow; row < n; ++row) {
        if (!system[row][n].isZero()) kind = SolutionKind::None;
    }
    std::vector<ConjugateExpression> general;
    if (kind == SolutionKind::Infinite) general = generalSolution(system, factor);
    return {std::move(system), kind, std::move(general)};
}

}  // namespace solver
