// The compact elimination, a column cleared per step: random systems from a fixed seed, each
// step re-done on the system before it, every system it records satisfied by the solution, and
// a false equation at its end exactly when the system has none; and the few steps a textbook
// takes for a 3×3.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <variant>
#include <vector>

#include "solver/solve.h"
#include "test_support/minor_ranks.h"
#include "test_support/rational_literal.h"
#include "trace_replay.h"

namespace {

using solver::Matrix;
using solver::Solution;
using solver::SolutionKind;

// The values of the unknowns at each choice of the free ones: the solution itself when unique.
std::vector<std::vector<mpq_class>> solutionPoints(const Solution& solution) {
    if (solution.kind == SolutionKind::Unique) return {solution.values};
    std::vector<std::vector<mpq_class>> points;
    const std::size_t n = solution.general.size();
    for (const std::vector<mpq_class>& free : trace_replay::freeChoices(n)) {
        std::vector<mpq_class>& point = points.emplace_back();
        for (std::size_t j = 0; j < n; ++j)
            point.push_back(trace_replay::valueAt(solution.general[j], j, free));
    }
    return points;
}

template <typename Kind>
std::size_t countOf(const std::vector<solver::Step>& steps) {
    std::size_t count = 0;
    for (const solver::Step& step : steps) {
        if (std::holds_alternative<Kind>(step)) ++count;
    }
    return count;
}

class RandomCompactElimination : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomCompactElimination, EveryRecordedSystemHoldsForTheSolution) {
    const std::size_t n = GetParam();
    std::mt19937 generator(20270104);
    constexpr int Cases = 3000;
    constexpr std::uint32_t Spread = 7;  // -3 to 3: many singular systems, and pivots that
                                         // do not divide the entries below them
    for (int c = 0; c < Cases; ++c) {
        Matrix system(n, solver::Row(n + 1));
        for (auto& row : system) {
            for (mpq_class& entry : row) {
                entry = static_cast<long>(generator() % Spread) - 3;
                if (generator() % 8 == 0) entry /= 2;  // a fraction, which is cleared first
            }
        }
        SCOPED_TRACE(testing::Message() << "case " << c);
        const Solution solution = solver::solveSystem(system);
        const std::vector<solver::Step>& steps = solution.compactElimination;
        trace_replay::checkElimination(system, steps);
        EXPECT_EQ(countOf<solver::DivideEquation>(steps), 0U);
        EXPECT_EQ(countOf<solver::CombineEquations>(steps), 0U);
        EXPECT_LE(countOf<solver::ClearColumn>(steps), n - 1);

        const bool none = test_support::rank(system, n) < test_support::rank(system, n + 1);
        EXPECT_EQ(std::holds_alternative<solver::FalseEquation>(steps.back()), none);
        EXPECT_EQ(countOf<solver::FalseEquation>(steps), none ? 1U : 0U);
        if (none) continue;
        for (const std::vector<mpq_class>& point : solutionPoints(solution)) {
            for (const solver::Step& step : steps) {
                if (const Matrix* recorded = trace_replay::recordedSystem(step)) {
                    EXPECT_TRUE(test_support::satisfiesEvery(*recorded, point));
                }
            }
        }
        if (solution.kind == SolutionKind::Infinite) {
            const auto* general = std::get_if<solver::GeneralSolution>(&steps.back());
            ASSERT_NE(general, nullptr);
            for (std::size_t j = 0; j < n; ++j) {
                EXPECT_EQ(general->unknowns[j].free, solution.general[j].free) << "unknown " << j;
                EXPECT_EQ(general->unknowns[j].constant, solution.general[j].constant);
                EXPECT_EQ(general->unknowns[j].coefficients, solution.general[j].coefficients);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomCompactElimination,
                         testing::Values(std::size_t{2}, std::size_t{3}));

// One step per column, the multipliers as a textbook writes them, then one per unknown.
TEST(CompactElimination, ClearsEachColumnInOneStep) {
    const Matrix system =
        matrix({{"1", "1", "1", "6"}, {"1", "2", "3", "14"}, {"2", "3", "1", "11"}});
    const Solution solution = solver::solveSystem(system);
    const std::vector<solver::Step>& steps = solution.compactElimination;
    ASSERT_EQ(steps.size(), 6U);
    const auto& first = std::get<solver::ClearColumn>(steps[1]);
    ASSERT_EQ(first.combinations.size(), 2U);
    EXPECT_EQ(first.combinations[0].own, 1);
    EXPECT_EQ(first.combinations[0].other, -1);
    EXPECT_EQ(first.combinations[1].own, 1);
    EXPECT_EQ(first.combinations[1].other, -2);
    const auto& second = std::get<solver::ClearColumn>(steps[2]);
    ASSERT_EQ(second.combinations.size(), 1U);
    EXPECT_EQ(second.combinations[0].target, 2U);
    EXPECT_EQ(second.combinations[0].other, -1);
    EXPECT_EQ(second.system[2], matrix({{"0", "0", "-3", "-9"}}).front());
    for (std::size_t k = 3; k < steps.size(); ++k)
        EXPECT_TRUE(std::holds_alternative<solver::BackSubstitution>(steps[k])) << "step " << k;
}

// A pivot that does not divide the entry below it: both equations scaled, the least multiples.
TEST(CompactElimination, ScalesBothEquationsWhereThePivotDoesNotDivide) {
    const Solution solution = solver::solveSystem(matrix({{"2", "3", "8"}, {"3", "-1", "1"}}));
    const auto& step = std::get<solver::ClearColumn>(solution.compactElimination[1]);
    ASSERT_EQ(step.combinations.size(), 1U);
    EXPECT_EQ(step.combinations[0].own, 2);
    EXPECT_EQ(step.combinations[0].other, -3);
}

}  // namespace
