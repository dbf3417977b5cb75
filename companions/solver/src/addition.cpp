/*
 * Solves two equations in two unknowns by adding them, appending each stage to the steps. The
 * cleared system goes to a search for the unknown and the multipliers that cost least; the scaled
 * equations are summed, the sum gives one unknown, and its value goes back into an unscaled
 * equation for the other. Equations that share no unknown are solved one by one, and a sum left
 * without unknowns ends in no solution or infinitely many.
 */
#include "addition.h"

#include <optional>
#include <tuple>
#include <utility>

#include "fraction_sum.h"
#include "two_equations.h"

namespace solver {
namespace {

constexpr std::size_t Unknowns = 2;

// The unknown the sum removes and each equation's multiplier.
struct Opposition {
    std::size_t column;
    std::vector<mpz_class> multipliers;
};

// The constant is multiplied along with the coefficients, so an equation keeps its solutions as
// long as its multiplier is not zero.
Matrix scaled(const Matrix& system, const std::vector<mpz_class>& multipliers) {
    Matrix result = system;
    for (std::size_t row = 0; row < result.size(); ++row) {
        for (mpq_class& entry : result[row]) entry *= multipliers[row];
    }
    return result;
}

Row sumOfRows(const Matrix& system) {
    Row sum(Unknowns + 1);
    for (std::size_t j = 0; j <= Unknowns; ++j) sum[j] = system[0][j] + system[1][j];
    return sum;
}

// The equation where `column` has the smallest coefficient, 1 before −1, the first on a tie.
std::size_t simplestFor(const Matrix& system, std::size_t column) {
    // Some equation must have `column`, since the result is read without a test for none; the
    // unknown just opposed is in both. With −1 in the first equation and 1 in the second, the
    // sizes tie and the sign picks the second.
    std::optional<std::tuple<mpq_class, bool, std::size_t>> best;
    for (std::size_t row = 0; row < system.size(); ++row) {
        const mpq_class& coefficient = system[row][column];
        if (coefficient == 0) continue;
        std::tuple<mpq_class, bool, std::size_t> key{abs(coefficient), coefficient < 0, row};
        if (!best || key < *best) best = std::move(key);
    }
    return std::get<2>(*best);
}

SubstituteValue substituteValue(const Matrix& system, std::size_t column, std::size_t known,
                                const mpq_class& knownValue) {
    const std::size_t row = simplestFor(system, column);
    const Row& equation = system[row];
    std::vector<mpq_class> terms;
    if (equation[Unknowns] != 0) terms.push_back(equation[Unknowns]);
    // Crossing to the other side changes the sign: 2x + 3y = 7 with y = 1 gives the terms 7 and
    // −3, the rest 4 and x = 2.
    if (equation[known] != 0 && knownValue != 0) terms.emplace_back(-equation[known] * knownValue);
    FractionSum rest = sumOf(std::move(terms));
    const mpq_class value = rest.value / equation[column];
    return {row, column, equation, known, knownValue, std::move(rest), value};
}

// Two equations each with one unknown of its own: each is solved apart, nothing to add.
void solveApart(const Matrix& system, std::vector<Step>& steps) {
    std::vector<mpq_class> values(Unknowns);
    for (std::size_t row = 0; row < system.size(); ++row) {
        // Relies on one nonzero coefficient per equation, in different columns: when x is missing,
        // y must be there to divide by.
        const std::size_t column = system[row][0] != 0 ? 0 : 1;
        values[column] = system[row][Unknowns] / system[row][column];
        steps.emplace_back(SolveForUnknown{row, column, system[row][column], system[row][Unknowns],
                                           values[column]});
    }
    steps.emplace_back(StateSolution{std::move(values), {}});
}

// None when no unknown is in both equations.
std::optional<Opposition> leastOpposition(const Matrix& system) {
    // The fewest equations multiplied, then the smallest multipliers, then a sum whose unknown
    // left has a positive coefficient, then x.
    using Key = std::tuple<int, mpz_class, bool, std::size_t>;
    std::optional<std::pair<Key, Opposition>> best;
    for (std::size_t column = 0; column < Unknowns; ++column) {
        // Reading the numerator alone is enough because the coefficients are whole once cleared.
        const mpz_class first = system[0][column].get_num();
        const mpz_class second = system[1][column].get_num();
        if (first == 0 || second == 0) continue;
        // The least common multiple is positive, so both quotients are too: 4 and 6 give 12, hence
        // 3 and 2. Signs are settled below.
        const mpz_class common = lcm(first, second);
        const mpz_class m1 = common / abs(first);
        const mpz_class m2 = common / abs(second);
        std::vector<std::vector<mpz_class>> options;
        if (sgn(first) != sgn(second))
            options.push_back({m1, m2});
        else
            options = {{-m1, m2}, {m1, -m2}};
        const std::size_t other = 1 - column;
        for (std::vector<mpz_class>& multipliers : options) {
            // A multiplier of −1 counts as work, so x + y = 3 and x − y = 1 are added as they
            // stand to remove y.
            const int multiplied = (multipliers[0] != 1 ? 1 : 0) + (multipliers[1] != 1 ? 1 : 0);
            const mpq_class left =
                multipliers[0] * system[0][other] + multipliers[1] * system[1][other];
            Key key{multiplied, abs(multipliers[0]) + abs(multipliers[1]), left < 0, column};
            // On a full tie, possible when the sum loses both unknowns, the strict comparison
            // keeps the earlier option, which negates the first equation.
            if (!best || key < best->first)
                best = {std::move(key), Opposition{column, std::move(multipliers)}};
        }
    }
    if (!best) return std::nullopt;
    return std::move(best->second);
}

}  // namespace

void solveByAddition(const Matrix& given, const NotationMatrix& typed, std::vector<Step>& steps) {
    const std::optional<Matrix> cleared = beginTwoEquations(given, typed, steps);
    if (!cleared) return;
    const Matrix& system = *cleared;
    const std::optional<Opposition> opposition = leastOpposition(system);
    if (!opposition) {
        solveApart(system, steps);
        return;
    }

    const Matrix opposed = scaled(system, opposition->multipliers);
    if (opposition->multipliers[0] != 1 || opposition->multipliers[1] != 1)
        steps.emplace_back(
            OpposeCoefficients{opposition->column, opposition->multipliers, opposed});
    const Row sum = sumOfRows(opposed);
    steps.emplace_back(AddEquations{opposition->column, opposed, sum});
    const std::size_t column = 1 - opposition->column;
    // The other unknown went too, leaving 0 = c: x + y = 1 and x + y = 2 come to 0 = 1.
    if (sum[column] == 0) {
        if (sum[Unknowns] != 0)
            endWithNoSolution(sum[Unknowns], steps);
        else
            endWithInfinitelyMany(system, 0, steps);
        return;
    }
    std::vector<mpq_class> values(Unknowns);
    values[column] = sum[Unknowns] / sum[column];
    // A sum that reads "unknown = c" already needs no step.
    if (sum[column] != 1)
        steps.emplace_back(
            SolveForUnknown{std::nullopt, column, sum[column], sum[Unknowns], values[column]});
    // Uses the system before scaling, whose coefficients are no larger than the opposed ones.
    SubstituteValue back = substituteValue(system, opposition->column, column, values[column]);
    values[opposition->column] = back.value;
    steps.emplace_back(std::move(back));
    steps.emplace_back(StateSolution{std::move(values), {}});
}

}  // namespace solver
