// The methods of substitution and addition for two equations, judged apart from the solver: every
// step re-done on the system before it, every equation a step shows satisfied by the solution
// (by its values, or by the general solution at several values of α), every sum added up, and
// the choices (the unknown isolated, the multipliers) held to the rule a teacher follows. Random
// systems from a fixed seed, with zeros, fractions and decimals, cover one, none and infinitely
// many solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "solver/solve.h"
#include "test_support/minor_ranks.h"
#include "trace_replay.h"

namespace {

using solver::Matrix;
using solver::Row;
using solver::Step;
using solver::VariableExpression;

// Each equation holds its coefficients at 0 and 1 and its constant at index Unknowns. The replay
// also finds the other unknown or equation as 1 - index, which works for a size of 2 only.
constexpr std::size_t Unknowns = 2;

// The unknown `column` of an expression in the other unknown, at `other`.
mpq_class at(const VariableExpression& expression, const mpq_class& other) {
    // Every coefficient is multiplied by the same number, so the result is right only where the
    // expression's own unknown has coefficient 0. The isolation step checks that before it calls
    // this.
    mpq_class value = expression.constant;
    for (const mpq_class& coefficient : expression.coefficients) value += coefficient * other;
    return value;
}

// Two free unknowns match whatever their constants and coefficients hold, since valueAt ignores
// both for a free unknown. Otherwise the match is exact, coefficient by coefficient.
bool sameFunction(const VariableExpression& a, const VariableExpression& b) {
    return a.free == b.free &&
           (a.free || (a.constant == b.constant && a.coefficients == b.coefficients));
}

// The points the solution set is checked at: the values, or the general solution at several α.
std::vector<std::vector<mpq_class>> solutionPoints(const solver::Solution& solution) {
    // With no solution the list stays empty, so a loop over the points checks nothing.
    if (solution.kind == solver::SolutionKind::Unique) return {solution.values};
    std::vector<std::vector<mpq_class>> points;
    if (solution.kind == solver::SolutionKind::None) return points;
    // For two unknowns the choices are (1/3, 1/3), (1, 4/3) and (-13/3, -20/3). A free unknown
    // takes the number at its own column; the other is computed from its constant and
    // coefficients.
    for (const std::vector<mpq_class>& free : trace_replay::freeChoices(Unknowns)) {
        std::vector<mpq_class>& point = points.emplace_back();
        for (std::size_t j = 0; j < Unknowns; ++j)
            point.push_back(trace_replay::valueAt(solution.general[j], j, free));
    }
    return points;
}

// The arithmetic is on exact rationals, so equality needs no tolerance. An equation 0 = 0 holds at
// every point.
bool holdsAt(const Row& equation, const std::vector<mpq_class>& point) {
    mpq_class left = 0;
    for (std::size_t j = 0; j < Unknowns; ++j) left += equation[j] * point[j];
    return left == equation[Unknowns];
}

// Walks one method's trace, re-doing each step on the system it stands on.
struct MethodReplay {
    // The system starts as a copy, so clearing fractions in it leaves the given one as typed for
    // the steps that compare with it.
    MethodReplay(const Matrix& given_, const solver::Solution& solution_)
        : given(given_), solution(solution_), system(given_) {}

    // Both references must outlive the replay, which owns neither object.
    const Matrix& given;
    const solver::Solution& solution;
    // Only ClearFractions changes it. The multiplied equations go into a separate copy, because
    // later steps still read these rows.
    Matrix system;                               // as cleared; values are put back into it
    std::optional<Matrix> opposed;               // the addition's equations, multiplied
    std::optional<VariableExpression> isolated;  // the substitution's expression
    std::optional<Row> lastSum;                  // the equation in one unknown last reached
    // Set at the very end of the StateSolution step, so it stays false if that step stops early.
    bool stated = false;

    // For a system without a solution there are no points and this passes at once; there the
    // comparisons with the replayed rows are what test a shown equation.
    void shows(const Row& equation) const {
        for (const std::vector<mpq_class>& point : solutionPoints(solution))
            EXPECT_TRUE(holdsAt(equation, point)) << "a shown equation fails the solution";
    }
    void shows(const Matrix& rows) const {
        for (const Row& equation : rows) shows(equation);
    }

    void operator()(const solver::WriteSystem& step) { EXPECT_EQ(step.system, given); }
    // The factor multiplies the constant too: 1/2, 1/3, 1 with factor 6 becomes 3, 2, 6. Every
    // entry of the row must come out whole, which OpposeCoefficients relies on when it reads
    // numerators alone.
    void operator()(const solver::ClearFractions& step) {
        for (mpq_class& entry : system[step.row]) entry *= step.factor;
        EXPECT_EQ(step.system, system);
        for (const mpq_class& entry : system[step.row]) EXPECT_EQ(entry.get_den(), 1);
        shows(step.system);
    }
    // The contradiction is one already typed, so it is read from the given system. One reached by
    // working is a ReachedFalseEquation and is read from the last sum.
    void operator()(const solver::FalseEquation& step) {
        EXPECT_TRUE(step.asGiven);
        EXPECT_TRUE(trace_replay::withoutUnknowns(given[step.row]));
        EXPECT_EQ(given[step.row].back(), step.constant);
        EXPECT_NE(step.constant, 0);
    }
    // Clearing fractions keeps a row of zeros as it is, so the cleared system serves as well as
    // the given one here.
    void operator()(const solver::TrueEquations& step) {
        for (const std::size_t row : step.rows) {
            EXPECT_TRUE(trace_replay::withoutUnknowns(system[row]));
            EXPECT_EQ(system[row].back(), 0);
        }
    }
    void operator()(const solver::IsolateForSubstitution& step) {
        EXPECT_EQ(step.equation, system[step.row]);
        checkIsolationChoice(step);
        const std::size_t other = 1 - step.column;
        // Must hold for the evaluations below, since at() would multiply this coefficient by the
        // other unknown's value as well.
        EXPECT_EQ(step.value.coefficients[step.column], 0);
        // Both sides are linear in t, so agreeing at two different values already makes them
        // equal. For 1, 2, 5 solved for the first unknown the value is 5 - 2t; at t = -3 it is 11,
        // and 11 + 2·(-3) = 5.
        for (const long t : {-3L, 0L, 5L}) {
            const mpq_class value = at(step.value, t);
            EXPECT_EQ(step.equation[step.column] * value + step.equation[other] * t,
                      step.equation[Unknowns]);
            EXPECT_EQ(at(step.rest, t), step.equation[step.column] * value);
        }
        // Kept for SubstituteExpression and EvaluateExpression, which must show this same
        // expression and so have to come after this step.
        isolated = step.value;
    }
    void operator()(const solver::SubstituteExpression& step) {
        // A failed ASSERT leaves only this operator; checkMethod still goes on to the next step.
        ASSERT_TRUE(isolated) << "nothing isolated to substitute";
        EXPECT_TRUE(sameFunction(step.replacement, *isolated));
        EXPECT_EQ(step.equation, system[step.row]);
        EXPECT_EQ(step.column, 1 - step.replaced);
        // Putting 5 - 2y for x in 3, 4, 11 gives the coefficient 4 + 3·(-2) = -2 and the constant
        // 11 - 3·5 = -4, so y = 2.
        mpq_class coefficient = step.equation[step.column];
        coefficient += step.equation[step.replaced] * step.replacement.coefficients[step.column];
        trace_replay::checkSum(step.coefficient, coefficient);
        const mpq_class constant =
            step.equation[Unknowns] - step.equation[step.replaced] * step.replacement.constant;
        trace_replay::checkSum(step.constant, constant);
        for (const long t : {-2L, 1L, 4L}) {
            // The product is the replaced unknown's coefficient times the whole expression, here
            // 3·(5 - 2t), which is 9 at t = 1.
            EXPECT_EQ(at(step.product, t), step.equation[step.replaced] * at(step.replacement, t));
            // The equation in one unknown is the other equation with the expression put in.
            EXPECT_EQ(coefficient * t - constant,
                      step.equation[step.replaced] * at(step.replacement, t) +
                          step.equation[step.column] * t - step.equation[Unknowns]);
        }
        // A new row is all zeros, so the replaced unknown keeps coefficient 0 and the equation has
        // the full width that holdsAt and withoutUnknowns expect.
        Row reduced(Unknowns + 1);
        reduced[step.column] = coefficient;
        reduced[Unknowns] = constant;
        shows(reduced);
        // A coefficient 0 leaves 0 = constant, which has no value to solve for; whether it is true
        // or false is judged from lastSum by a later step.
        EXPECT_EQ(step.value.has_value(), coefficient != 0);
        if (step.value) {
            EXPECT_EQ(coefficient * *step.value, constant);
        }
        lastSum = reduced;
    }
    void operator()(const solver::EvaluateExpression& step) {
        ASSERT_TRUE(isolated);
        EXPECT_TRUE(sameFunction(step.expression, *isolated));
        EXPECT_EQ(step.known, 1 - step.column);
        // With y = 2 the expression 5 - 2y gives 1. The value put in and the value found are both
        // compared with the solver's own solution below.
        trace_replay::checkSum(step.sum, at(step.expression, step.knownValue));
        ASSERT_EQ(solution.kind, solver::SolutionKind::Unique);
        EXPECT_EQ(step.knownValue, solution.values[step.known]);
        EXPECT_EQ(step.sum.value, solution.values[step.column]);
    }
    void operator()(const solver::OpposeCoefficients& step) {
        ASSERT_EQ(step.multipliers.size(), Unknowns);
        // Taking the numerator drops any denominator, so these coefficients have to be whole by
        // now.
        const mpz_class a = system[0][step.column].get_num();
        const mpz_class b = system[1][step.column].get_num();
        // The least multipliers: each brings its coefficient to the least common multiple.
        EXPECT_EQ(abs(step.multipliers[0] * a), lcm(a, b));
        // For coefficients 4 and 2 the least common multiple is 4, met by multipliers 1 and -2.
        // Only sizes are compared here; AddEquations checks that the signs are opposite.
        EXPECT_EQ(abs(step.multipliers[1] * b), lcm(a, b));
        // With both multipliers 1 the step would change nothing, so it may not appear.
        EXPECT_FALSE(step.multipliers[0] == 1 && step.multipliers[1] == 1);
        // A copy is multiplied, as SolveForUnknown and SubstituteValue go back to the equations
        // before multiplication.
        opposed = system;
        for (std::size_t row = 0; row < Unknowns; ++row) {
            for (mpq_class& entry : (*opposed)[row]) entry *= step.multipliers[row];
        }
        EXPECT_EQ(step.system, *opposed);
        shows(step.system);
    }
    void operator()(const solver::AddEquations& step) {
        // Without an OpposeCoefficients step before it, the equations are added as they stand in
        // the system.
        const Matrix& added = opposed ? *opposed : system;
        EXPECT_EQ(step.system, added);
        EXPECT_EQ(added[0][step.column], -added[1][step.column]) << "not opposite";
        // Two zeros are also opposite, so this rules out adding equations that both lack the
        // unknown.
        EXPECT_NE(added[0][step.column], 0);
        Row sum(Unknowns + 1);
        // The constants are added with the coefficients: 3, 4, 11 and -2, -4, -10 give 1, 0, 1.
        for (std::size_t j = 0; j <= Unknowns; ++j) sum[j] = added[0][j] + added[1][j];
        EXPECT_EQ(step.sum, sum);
        shows(step.system);
        shows(step.sum);
        lastSum = step.sum;
    }
    void operator()(const solver::SolveForUnknown& step) {
        // A row names an equation of the system that has this one unknown already. Without a row,
        // the equation solved is the last one reached by adding or substituting.
        if (step.row) {
            const Row& equation = system[*step.row];
            EXPECT_EQ(equation[step.column], step.coefficient);
            EXPECT_EQ(equation[1 - step.column], 0);
            EXPECT_EQ(equation[Unknowns], step.constant);
        } else {
            ASSERT_TRUE(lastSum);
            EXPECT_EQ((*lastSum)[step.column], step.coefficient);
            EXPECT_EQ((*lastSum)[Unknowns], step.constant);
        }
        EXPECT_EQ(step.coefficient * step.value, step.constant);
        // Only a unique solution has a single value to compare with, so the step may not appear
        // for the other kinds.
        ASSERT_EQ(solution.kind, solver::SolutionKind::Unique);
        EXPECT_EQ(step.value, solution.values[step.column]);
    }
    void operator()(const solver::SubstituteValue& step) {
        EXPECT_EQ(step.equation, system[step.row]);
        EXPECT_EQ(step.known, 1 - step.column);
        // With x = 1 in 1, 2, 5 the rest is 5 - 1·1 = 4, and 2y = 4 gives y = 2.
        const mpq_class rest =
            step.equation[Unknowns] - step.equation[step.known] * step.knownValue;
        trace_replay::checkSum(step.rest, rest);
        EXPECT_EQ(step.equation[step.column] * step.value, rest);
        // The equation where the unknown is simplest: no other has a smaller coefficient.
        const mpq_class& used = step.equation[step.column];
        const mpq_class& unused = system[1 - step.row][step.column];
        // Compares sizes in the system before multiplication: for coefficients 4 and 2 the
        // equation with 2 must be used. On a tie either passes, and an equation with coefficient 0
        // cannot give the unknown, so it does not compete.
        EXPECT_TRUE(unused == 0 || abs(used) <= abs(unused));
        ASSERT_EQ(solution.kind, solver::SolutionKind::Unique);
        EXPECT_EQ(step.knownValue, solution.values[step.known]);
        EXPECT_EQ(step.value, solution.values[step.column]);
    }
    void operator()(const solver::ReachedFalseEquation& step) {
        // An equation must have been reached first. For example, x + y = 1 and x + y = 2 with
        // multipliers 1 and -1 add up to 0 = -1.
        ASSERT_TRUE(lastSum);
        EXPECT_TRUE(trace_replay::withoutUnknowns(*lastSum));
        EXPECT_EQ(lastSum->back(), step.constant);
        EXPECT_NE(step.constant, 0);
    }
    void operator()(const solver::InfinitelyManySolutions& step) {
        ASSERT_EQ(solution.kind, solver::SolutionKind::Infinite);
        // Collected in column order, so the step has to list its free unknowns in that order too.
        std::vector<std::size_t> free;
        for (std::size_t j = 0; j < Unknowns; ++j) {
            if (solution.general[j].free) free.push_back(j);
        }
        EXPECT_EQ(step.columns, free);
        // Where an equation was reached by adding or substituting, it must read 0 = 0; where none
        // was, there is nothing to test here.
        if (lastSum) {
            EXPECT_TRUE(trace_replay::withoutUnknowns(*lastSum));
            EXPECT_EQ(lastSum->back(), 0);
        }
    }
    void operator()(const solver::IsolateUnknown& step) {
        EXPECT_EQ(step.equation, system[step.row]);
        // Also requires the unknown to be the equation's first with a coefficient not zero, and
        // tries the expression at every choice of the free unknowns.
        trace_replay::checkIsolation(step);
        EXPECT_TRUE(sameFunction(step.value, solution.general[step.column]));
    }
    void operator()(const solver::StateSolution& step) {
        EXPECT_EQ(step.values, solution.values);
        // Stops here on a different length, since the loop below indexes both lists together.
        ASSERT_EQ(step.general.size(), solution.general.size());
        for (std::size_t j = 0; j < step.general.size(); ++j)
            EXPECT_TRUE(sameFunction(step.general[j], solution.general[j])) << "unknown " << j;
        stated = true;
    }
    // A plain overload wins over the template for its own step type, so only the remaining types
    // land here, such as ClearColumn. The elimination's Replay ignores such steps; here they are
    // an error.
    template <typename Other>
    void operator()(const Other&) {
        ADD_FAILURE() << "a step of another method";
    }

    // An equation with one unknown first, then the smallest coefficient, a positive one on a tie.
    void checkIsolationChoice(const solver::IsolateForSubstitution& step) const {
        const mpq_class& chosen = step.equation[step.column];
        ASSERT_NE(chosen, 0);
        // True when exactly one coefficient is zero, so an equation without unknowns does not
        // count.
        const auto single = [](const Row& equation) {
            return (equation[0] == 0) != (equation[1] == 0);
        };
        const bool anySingle = single(system[0]) || single(system[1]);
        EXPECT_EQ(single(step.equation), anySingle);
        for (std::size_t row = 0; row < Unknowns; ++row) {
            // If any equation has one unknown, only those compete: for 2, 0, 4 and 1, 1, 3 the
            // coefficient 2 must be chosen although a 1 stands in the other. Otherwise both
            // equations compete.
            if (single(system[row]) != anySingle) continue;
            for (std::size_t j = 0; j < Unknowns; ++j) {
                const mpq_class& other = system[row][j];
                if (other == 0) continue;
                EXPECT_LE(abs(chosen), abs(other));
                // A negative choice fails only if a positive coefficient of the same size
                // competes. With -1, 3 and 4, -12 the choice is -1, as nothing else has size 1.
                if (abs(other) == abs(chosen) && other > 0) {
                    EXPECT_GT(chosen, 0);
                }
            }
        }
    }
};

void checkMethod(const Matrix& given, const solver::Solution& solution,
                 const std::vector<Step>& steps) {
    // An empty trace must stop here, since steps.back() below needs an element.
    ASSERT_FALSE(steps.empty());
    // One replay serves the whole trace and is visited as the same object, so what one step stores
    // is there for the next.
    MethodReplay replay{given, solution};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i + 1);
        std::visit(replay, steps[i]);
    }
    EXPECT_TRUE(std::holds_alternative<solver::StateSolution>(steps.back()));
    EXPECT_TRUE(replay.stated);
}

// An entry as a student types it: mostly small integers, some blanks, fractions and decimals.
struct TypedEntry {
    mpq_class value;
    solver::Notation notation;
};

// Out of ten draws, on average one is blank, two are fractions, one is a decimal and six are
// integers from -3 to 3.
TypedEntry randomEntry(std::mt19937& generator) {
    const auto pick = [&generator](std::uint32_t count) { return generator() % count; };
    const auto signedPick = [&pick](std::uint32_t count, long offset) {
        // The cast comes before the subtraction, so the result can go below zero instead of
        // wrapping round: signedPick(13, 6) runs from -6 to 6.
        return static_cast<long>(pick(count)) - offset;
    };
    switch (pick(10)) {
        case 0:
            return {0, solver::Notation::Blank};
        case 1:
        case 2: {
            mpq_class value(signedPick(13, 6), std::vector<long>{2, 3, 4, 6}[pick(4)]);
            // GMP needs lowest terms for comparing and for the denominator test: 4/6 becomes 2/3,
            // while 6/3 becomes 2 and is marked Integer.
            value.canonicalize();
            return {value,
                    value.get_den() == 1 ? solver::Notation::Integer : solver::Notation::Fraction};
        }
        case 3: {
            // Gives tenths or hundredths from -2 to 2. 5/100 is stored as 1/20 but stays Decimal,
            // while 20/10 becomes the integer 2.
            mpq_class value(signedPick(41, 20), pick(2) == 0 ? 10 : 100);
            value.canonicalize();
            return {value,
                    value.get_den() == 1 ? solver::Notation::Integer : solver::Notation::Decimal};
        }
        default:
            return {signedPick(7, 3), solver::Notation::Integer};
    }
}

// The second equation a multiple of the first half the time, its constant kept or moved, so
// that systems without a solution and with infinitely many come often.
solver::TypedSystem randomSystem(std::mt19937& generator) {
    solver::TypedSystem typed{
        Matrix(Unknowns, Row(Unknowns + 1)),
        solver::NotationMatrix(Unknowns, std::vector<solver::Notation>(Unknowns + 1))};
    for (std::size_t i = 0; i < Unknowns; ++i) {
        for (std::size_t j = 0; j <= Unknowns; ++j) {
            const TypedEntry entry = randomEntry(generator);
            typed.values[i][j] = entry.value;
            typed.notation[i][j] = entry.notation;
        }
    }
    // Proportional coefficients rule out a unique solution. From 1, 2, 3 with factor -2, shift 0
    // gives -2, -4, -6 and infinitely many solutions; shift 1 gives -2, -4, -5 and none.
    if (generator() % 2 == 0) {
        const mpq_class factor = std::vector<long>{-2, -1, 2, 3}[generator() % 4];
        const mpq_class shift = static_cast<long>(generator() % 2);
        for (std::size_t j = 0; j <= Unknowns; ++j) {
            typed.values[1][j] = typed.values[0][j] * factor + (j == Unknowns ? shift : 0);
            // The notation has to suit the new value: 1/2 times 2 is the integer 1, while 0.05
            // times 3 is 0.15 and stays a decimal, as the factor and the shift are whole.
            const bool whole = typed.values[1][j].get_den() == 1;
            typed.notation[1][j] = whole ? solver::Notation::Integer
                                         : (typed.notation[0][j] == solver::Notation::Decimal
                                                ? solver::Notation::Decimal
                                                : solver::Notation::Fraction);
        }
    }
    return typed;
}

TEST(TwoEquationMethods, EveryStepHoldsForTheSolutionOfRandomSystems) {
    std::mt19937 generator(20270104);
    std::vector<int> kinds(3, 0);
    for (int c = 0; c < 4000; ++c) {
        const solver::TypedSystem typed = randomSystem(generator);
        SCOPED_TRACE(testing::Message() << "case " << c);
        const solver::Solution solution = solver::solveSystem(typed);
        // The kind from the ranks, not from any method.
        const std::size_t coefficientRank = test_support::rank(typed.values, Unknowns);
        const std::size_t augmentedRank = test_support::rank(typed.values, Unknowns + 1);
        // No solution when the constants raise the rank, one when the coefficients have full rank,
        // otherwise infinitely many. For 1, 2, 3 and -2, -4, -5 the ranks are 1 and 2, so there is
        // none.
        const solver::SolutionKind kind =
            coefficientRank < augmentedRank ? solver::SolutionKind::None
            : coefficientRank == Unknowns   ? solver::SolutionKind::Unique
                                            : solver::SolutionKind::Infinite;
        ASSERT_EQ(solution.kind, kind);
        ++kinds[static_cast<std::size_t>(kind)];
        {
            // The inner braces end this label before the next method is checked, so a failure
            // names only its own method.
            SCOPED_TRACE("substituição");
            checkMethod(typed.values, solution, solution.substitution);
        }
        {
            SCOPED_TRACE("adição");
            checkMethod(typed.values, solution, solution.addition);
        }
        // An ASSERT inside checkMethod returns only from there, so the loop has to look for
        // failures itself. It stops at the first failing case, which can also leave the counts
        // below short.
        if (testing::Test::HasFailure()) break;
    }
    // The generator reaches every kind often enough to mean something.
    for (const int count : kinds) EXPECT_GT(count, 200);
}

// Hand-picked shapes the random systems reach seldom: an equation with one unknown, equations
// each with its own unknown, an equation 0 = 0 or 0 = c as typed, coefficients already opposite.
TEST(TwoEquationMethods, EveryStepHoldsForTheRareShapes) {
    // Among them, 2x = 4 with 3x = 5 contradict each other, 4y = 8 with 2y = 4 leave x free, and
    // the all-zero system leaves both free. In the last, the second equation is -4 times the first
    // and the smallest coefficient is negative.
    const std::vector<Matrix> systems{
        {{2, 0, 4}, {0, 3, 6}},   {{2, 0, 4}, {3, 0, 5}}, {{2, 0, 4}, {1, 1, 3}},
        {{0, 0, 0}, {1, 2, 3}},   {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 2}, {1, 1, 1}},
        {{1, 1, 10}, {1, -1, 2}}, {{0, 4, 8}, {0, 2, 4}}, {{-1, 3, 2}, {4, -12, -8}},
    };
    for (const Matrix& system : systems) {
        SCOPED_TRACE(testing::Message() << "system " << &system - systems.data());
        const solver::Solution solution = solver::solveSystem(system);
        checkMethod(system, solution, solution.substitution);
        checkMethod(system, solution, solution.addition);
    }
}

// The teacher's choices on systems where the rule decides: x = 5 − 2y isolated from the
// equation with a coefficient 1; the equation multiplied by −2 so that y cancels, not both.
TEST(TwoEquationMethods, ChoosesAsATeacherWould) {
    const solver::Solution solution = solver::solveSystem(Matrix{{3, 4, 11}, {1, 2, 5}});
    // With no fractions to clear, the isolation must be the second step. std::get throws on
    // another step type, which fails the test.
    const auto& isolated = std::get<solver::IsolateForSubstitution>(solution.substitution[1]);
    EXPECT_EQ(isolated.row, 1);
    EXPECT_EQ(isolated.column, 0);
    const auto& opposed = std::get<solver::OpposeCoefficients>(solution.addition[1]);
    // Cancelling x would take the multipliers 1 and -3; the test holds the solver to y, with 1 and
    // -2.
    EXPECT_EQ(opposed.column, 1);
    EXPECT_EQ(opposed.multipliers, (std::vector<mpz_class>{1, -2}));
    // Coefficients already opposite: the equations are added as they are.
    const solver::Solution opposite = solver::solveSystem(Matrix{{1, 1, 10}, {1, -1, 2}});
    // The addition must be the second step itself, with no OpposeCoefficients before it.
    const auto& added = std::get<solver::AddEquations>(opposite.addition[1]);
    EXPECT_EQ(added.column, 1);
    EXPECT_EQ(added.sum, (Row{2, 0, 12}));
}

// Both methods are for two equations only; for a larger system the solver has to leave their
// traces empty.
TEST(TwoEquationMethods, NoneForThreeEquations) {
    const solver::Solution solution =
        solver::solveSystem(Matrix{{1, 1, 1, 6}, {1, -1, 2, 5}, {2, 1, -1, 1}});
    EXPECT_TRUE(solution.substitution.empty());
    EXPECT_TRUE(solution.addition.empty());
}

}  // namespace
