/*
 * Records the substitution method for two equations as a series of steps. The shared beginning may
 * already end with a solution set, and then nothing is added; otherwise one unknown is isolated,
 * its expression goes into the other equation, and what remains there decides between one
 * solution, none and infinitely many. Rows and columns are 0 or 1 throughout, so 1 minus an index
 * is the other one.
 */
#include "substitution.h"

#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

#include "fraction_sum.h"
#include "function_arithmetic.h"
#include "two_equations.h"

namespace solver {
namespace {

constexpr std::size_t Unknowns = 2;

// The equation and unknown the method isolates.
struct IsolationChoice {
    std::size_t row;
    std::size_t column;
};

// For 2x + 4y = 6 and x, the rest is 6 − 4y and the value, the rest times 1/2, is 3 − 2y. The
// chosen coefficient is divided by, so it must not be 0.
IsolateForSubstitution isolate(const Matrix& system, IsolationChoice choice) {
    const Row& equation = system[choice.row];
    const std::size_t other = 1 - choice.column;
    IsolateForSubstitution step{choice.row, choice.column, equation,
                                constantFunction(equation[Unknowns], Unknowns),
                                constantFunction(0, Unknowns)};
    step.rest.coefficients[other] = -equation[other];
    addMultiple(step.value, mpq_class(1) / equation[choice.column], step.rest);
    return step;
}

// Keeps zero terms out of the recorded sums, in the order given; the list is empty when every term
// is 0.
std::vector<mpq_class> nonzero(std::initializer_list<mpq_class> terms) {
    std::vector<mpq_class> kept;
    for (const mpq_class& term : terms) {
        if (term != 0) kept.push_back(term);
    }
    return kept;
}

// With x = 3 − 2y put into 3x + y = 5, the product is 9 − 6y, the coefficient of y is −6 + 1 = −5,
// the constant is 5 − 9 = −4, and y is 4/5.
SubstituteExpression substitute(const Matrix& system, std::size_t row,
                                const IsolateForSubstitution& isolated) {
    const Row& equation = system[row];
    const std::size_t column = 1 - isolated.column;
    VariableExpression product = constantFunction(0, Unknowns);
    addMultiple(product, equation[isolated.column], isolated.value);
    SubstituteExpression step{
        row,
        isolated.column,
        column,
        equation,
        isolated.value,
        product,
        sumOf(isolated.column == 0 ? nonzero({product.coefficients[column], equation[column]})
                                   : nonzero({equation[column], product.coefficients[column]})),
        sumOf(nonzero({equation[Unknowns], -product.constant})),
        std::nullopt};
    // A coefficient of 0 leaves the value empty; the caller then reads the constant to tell "0 =
    // 0" from a false equation.
    if (step.coefficient.value != 0) step.value = step.constant.value / step.coefficient.value;
    return step;
}

// Precondition: both equations have unknowns.
IsolationChoice isolationChoice(const Matrix& system) {
    // Smallest first: an equation with one unknown, then |coefficient|, then 1 before −1, then
    // the first equation and x.
    using Key = std::tuple<std::size_t, mpq_class, bool, std::size_t, std::size_t>;
    std::optional<Key> best;
    for (std::size_t row = 0; row < system.size(); ++row) {
        for (std::size_t column = 0; column < Unknowns; ++column) {
            const mpq_class& coefficient = system[row][column];
            if (coefficient == 0) continue;
            // Tuples compare field by field and false sorts before true: with 2x − y = 1 and x +
            // 3y = 4, −1 and 1 tie in size, and the x of the second equation wins.
            Key key{unknownsIn(system[row]), abs(coefficient), coefficient < 0, row, column};
            if (!best || key < *best) best = std::move(key);
        }
    }
    return {std::get<3>(*best), std::get<4>(*best)};
}

}  // namespace

void solveBySubstitution(const Matrix& given, const NotationMatrix& typed,
                         std::vector<Step>& steps) {
    const std::optional<Matrix> cleared = beginTwoEquations(given, typed, steps);
    if (!cleared) return;
    const Matrix& system = *cleared;
    const IsolationChoice choice = isolationChoice(system);
    IsolateForSubstitution isolated = isolate(system, choice);
    // Copied, and the substitution computed, before the isolation is moved into the steps.
    const VariableExpression expression = isolated.value;
    SubstituteExpression substituted = substitute(system, 1 - choice.row, isolated);
    steps.emplace_back(std::move(isolated));
    const std::optional<mpq_class> found = substituted.value;
    const mpq_class constant = substituted.constant.value;
    const std::size_t column = substituted.column;
    steps.emplace_back(std::move(substituted));
    // The unknown cancelled out: x + y = 1 and x + y = 3 leave 0 = 2, while a second x + y = 1
    // leaves 0 = 0.
    if (!found) {
        if (constant != 0)
            endWithNoSolution(constant, steps);
        else
            endWithInfinitelyMany(system, choice.row, steps);
        return;
    }

    std::vector<mpq_class> values(Unknowns);
    values[column] = *found;
    values[choice.column] = expression.constant + expression.coefficients[column] * *found;
    // When the expression is a plain number, isolating already gave the value and there is nothing
    // to evaluate.
    if (expression.coefficients[column] != 0)
        steps.emplace_back(EvaluateExpression{
            choice.column, expression, column, *found,
            sumOf(nonzero({expression.constant, expression.coefficients[column] * *found}))});
    steps.emplace_back(StateSolution{std::move(values), {}});
}

}  // namespace solver
