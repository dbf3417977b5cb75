/*
 * Solves a singular system whose entries are polynomials in a letter. Forward elimination
 * cross-multiplies equations, so entries stay polynomials, and simplifies each equation as it
 * changes. Back substitution then runs from the last pivot up, writing each pivot unknown as a
 * quotient of polynomials in terms of the free unknowns. Along the way it collects the
 * denominators that can vanish, which the caller needs for its special values.
 */
#include "function_elimination.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace solver {
namespace {

// The equation divided by what divides all of its entries, then made whole with no integer
// common to all: kept so, the entries do not grow from one step to the next.
void simplifyEquation(PolynomialRow& equation) {
    Polynomial common;
    for (const Polynomial& entry : equation) common = gcd(common, entry);
    // The gcd is zero only when the whole equation is; it is left alone, as there is nothing to
    // divide by.
    if (common.isZero()) return;
    for (Polynomial& entry : equation) entry = divide(entry, common).quotient;
    mpz_class denominators = 1;
    for (const Polynomial& entry : equation) {
        for (const mpq_class& coefficient : entry.coefficients)
            denominators = lcm(denominators, coefficient.get_den());
    }
    mpz_class numerators = 0;
    for (const Polynomial& entry : equation) {
        for (const mpq_class& coefficient : entry.coefficients)
            numerators = gcd(numerators, mpz_class(coefficient * denominators));
    }
    // Coefficients 2/3 and 4/3 have denominators 3 and, times 3, numerators 2 and 4 with gcd 2;
    // the scale 3/2 turns them into 1 and 2. The scale is positive, so signs are kept.
    mpq_class scale(denominators, numerators);
    scale.canonicalize();
    for (Polynomial& entry : equation) entry = scale * entry;
}

// The denominator is 1 and not empty, because minusProduct multiplies by it.
RationalFunction zero() {
    return {{}, Polynomial::constant(1)};
}

RationalFunction fromPolynomial(const Polynomial& polynomial) {
    return reduced(polynomial, Polynomial::constant(1));
}

// a − times · b
RationalFunction minusProduct(const RationalFunction& a, const Polynomial& times,
                              const RationalFunction& b) {
    // Over the common denominator: p/q − t · r/s = (p·s − t·r·q) / (q·s), with shared factors then
    // cancelled by `reduced`.
    return reduced(a.numerator * b.denominator - times * b.numerator * a.denominator,
                   a.denominator * b.denominator);
}

RationalFunction dividedBy(const RationalFunction& a, const Polynomial& divisor) {
    // The divisor must not be the zero polynomial; isolate passes a pivot, which is not.
    return reduced(a.numerator, a.denominator * divisor);
}

// The last entry is the constant and is not searched, so an equation without unknowns has no
// pivot.
std::optional<std::size_t> pivotOf(const PolynomialRow& equation) {
    for (std::size_t column = 0; column + 1 < equation.size(); ++column) {
        if (!equation[column].isZero()) return column;
    }
    return std::nullopt;
}

// The unknown of the equation's pivot from it, the free unknowns and those found put in.
FunctionExpression isolate(const PolynomialRow& equation, std::size_t column,
                           const std::vector<FunctionExpression>& found) {
    const std::size_t n = equation.size() - 1;
    FunctionExpression value{false, fromPolynomial(equation[n]),
                             std::vector<RationalFunction>(n, zero())};
    // Entries left of the pivot are zero, so only later unknowns move to the right-hand side.
    // Those that are not free must already be in `found`. With z free and y = 2 − z, the equation
    // ax + y + z = 1 gives constant 1 − 2 = −1 and z coefficient 1 − 1 = 0, so x = −1/a.
    for (std::size_t j = column + 1; j < n; ++j) {
        if (equation[j].isZero()) continue;
        // A free unknown is stored with zero coefficients, not as 1 times itself, so its term is
        // subtracted directly from its own coefficient.
        if (found[j].free) {
            value.coefficients[j] = minusProduct(value.coefficients[j], equation[j],
                                                 fromPolynomial(Polynomial::constant(1)));
            continue;
        }
        value.constant = minusProduct(value.constant, equation[j], found[j].constant);
        for (std::size_t free = 0; free < n; ++free)
            value.coefficients[free] =
                minusProduct(value.coefficients[free], equation[j], found[j].coefficients[free]);
    }
    // The pivot divides last, once the other terms are on the right-hand side.
    value.constant = dividedBy(value.constant, equation[column]);
    for (RationalFunction& coefficient : value.coefficients)
        coefficient = dividedBy(coefficient, equation[column]);
    return value;
}

void addDenominator(std::vector<Polynomial>& denominators, const RationalFunction& function) {
    // A constant denominator vanishes for no value of the letter.
    if (function.denominator.degree() < 1) return;
    if (std::find(denominators.begin(), denominators.end(), function.denominator) ==
        denominators.end())
        denominators.push_back(function.denominator);
}

}  // namespace

FunctionElimination eliminateOverFunctions(const PolynomialMatrix& augmented) {
    const std::size_t n = augmented.size();
    FunctionElimination result{augmented, {}, {}};
    PolynomialMatrix& system = result.echelon;
    for (PolynomialRow& row : system) simplifyEquation(row);
    std::size_t pivotRow = 0;
    for (std::size_t column = 0; column < n && pivotRow < n; ++column) {
        std::size_t row = pivotRow;
        while (row < n && system[row][column].isZero()) ++row;
        // Without a pivot the column's unknown stays free, and the same row is tried with the next
        // column.
        if (row == n) continue;
        std::swap(system[pivotRow], system[row]);
        for (std::size_t below = pivotRow + 1; below < n; ++below) {
            // A copy, because the loop below overwrites this entry with zero before it reaches the
            // later columns.
            const Polynomial times = system[below][column];
            if (times.isZero()) continue;
            const Polynomial pivot = system[pivotRow][column];
            // Multiplying instead of dividing by the pivot avoids quotients. From (a, 1 | 1) and
            // (1, a | 1) the second becomes (0, a² − 1 | a − 1), whose common factor a − 1
            // simplifyEquation then divides out.
            for (std::size_t j = 0; j <= n; ++j)
                system[below][j] = pivot * system[below][j] - times * system[pivotRow][j];
            simplifyEquation(system[below]);
        }
        ++pivotRow;
    }

    // Unknowns start as free, and those holding a pivot are then unmarked. Only the free ones get
    // their zero coefficients here; the others receive theirs from isolate.
    std::vector<FunctionExpression> found(n, FunctionExpression{true, zero(), {}});
    for (std::size_t row = 0; row < pivotRow; ++row) found[*pivotOf(system[row])].free = false;
    for (FunctionExpression& unknown : found) {
        if (unknown.free) unknown.coefficients.assign(n, zero());
    }
    // Upwards, so that the unknowns an equation needs are found before it. The test decrements
    // after comparing, which lets the unsigned index end at row 0.
    for (std::size_t row = pivotRow; row-- > 0;) {
        const std::size_t column = *pivotOf(system[row]);
        found[column] = isolate(system[row], column, found);
        addDenominator(result.denominators, found[column].constant);
        for (const RationalFunction& coefficient : found[column].coefficients)
            addDenominator(result.denominators, coefficient);
    }
    result.general = std::move(found);
    return result;
}

}  // namespace solver
