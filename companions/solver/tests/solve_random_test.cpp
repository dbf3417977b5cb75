// Random small systems, from a fixed seed, judged against an independent statement of the rule:
// the ranks of the coefficient and augmented matrices, computed from their minors, decide the
// kind (Rouché-Capelli), and any claimed solution must satisfy every equation. Every operation
// of the trace is re-done on the system before it, and the check of the solution added up.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "solver/solve.h"
#include "test_support/minor_ranks.h"
#include "trace_replay.h"

namespace {

class RandomSystems : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomSystems, AgreeWithRanksAndSatisfyEveryEquation) {
    const std::size_t n = GetParam();
    std::mt19937 generator(20240607);
    constexpr int Cases = 3000;
    constexpr std::uint32_t Spread = 5;  // coefficients from -2 to 2 make many singular systems
    for (int c = 0; c < Cases; ++c) {
        solver::Matrix system(n, solver::Row(n + 1));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j <= n; ++j)
                system[i][j] = static_cast<long>(generator() % Spread) - 2;
        }
        const std::size_t coefficientRank = test_support::rank(system, n);
        const std::size_t augmentedRank = test_support::rank(system, n + 1);
        const solver::Solution solution = solver::solveSystem(system);
        SCOPED_TRACE(testing::Message() << "case " << c);
        std::vector<std::size_t> all(n);
        for (std::size_t k = 0; k < n; ++k) all[k] = k;
        EXPECT_EQ(solution.determinant, test_support::minor(system, all, all));
        trace_replay::checkElimination(system, solution.elimination);
        trace_replay::checkDeterminants(solution.cramer);

        if (coefficientRank < augmentedRank) {
            EXPECT_EQ(solution.kind, solver::SolutionKind::None);
            EXPECT_TRUE(solution.verification.empty());
            continue;
        }
        trace_replay::checkVerification(system, solution.verification);
        if (coefficientRank == n) {
            ASSERT_EQ(solution.kind, solver::SolutionKind::Unique);
            EXPECT_TRUE(test_support::satisfiesEvery(system, solution.values));
        } else {
            ASSERT_EQ(solution.kind, solver::SolutionKind::Infinite);
            std::vector<mpq_class> values(n);
            std::size_t free = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if (solution.general[j].free) values[j] = static_cast<long>(3 * ++free);
            }
            EXPECT_EQ(free, n - coefficientRank);
            for (std::size_t j = 0; j < n; ++j) {
                if (solution.general[j].free) continue;
                values[j] = solution.general[j].constant;
                for (std::size_t k = 0; k < n; ++k)
                    values[j] += solution.general[j].coefficients[k] * values[k];
            }
            EXPECT_TRUE(test_support::satisfiesEvery(system, values));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomSystems, testing::Values(std::size_t{2}, std::size_t{3}));

}  // namespace
