// Random small systems, from a fixed seed, judged against an independent statement of the rule:
// the ranks of the coefficient and augmented matrices, computed from their minors, decide the
// kind (Rouché-Capelli), and any claimed solution must satisfy every equation. Every operation
// of the trace is re-done on the system before it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "companions/linear/solve.h"
#include "trace_replay.h"

namespace {

using Integers = std::vector<std::vector<std::int64_t>>;

// The determinant of the chosen rows and columns, by expansion along the first chosen row. Both
// lists must have the same length, at least one. For rows 1 2 and 3 4 it gives 1·4 - 2·3 = -2.
// With entries from -2 to 2 and at most three rows, the sums stay far inside 64 bits.
std::int64_t minor(const Integers& m, const std::vector<std::size_t>& rows,
                   const std::vector<std::size_t>& columns) {
    if (rows.size() == 1) return m[rows[0]][columns[0]];
    std::int64_t sum = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        std::vector<std::size_t> rest = columns;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
        const std::vector<std::size_t> lower(rows.begin() + 1, rows.end());
        const std::int64_t term = m[rows[0]][columns[k]] * minor(m, lower, rest);
        // The sign follows the position within the chosen columns, not the column's number in the
        // matrix.
        sum += k % 2 == 0 ? term : -term;
    }
    return sum;
}

// Every set of k indices below n, each in ascending order, found by counting through the bit
// masks. For n = 3 and k = 2, masks 3, 5 and 6 give {0,1}, {0,2} and {1,2}.
std::vector<std::vector<std::size_t>> subsets(std::size_t n, std::size_t k) {
    std::vector<std::vector<std::size_t>> result;
    for (std::size_t mask = 0; mask < (std::size_t{1} << n); ++mask) {
        std::vector<std::size_t> chosen;
        for (std::size_t i = 0; i < n; ++i) {
            if (mask & (std::size_t{1} << i)) chosen.push_back(i);
        }
        if (chosen.size() == k) result.push_back(chosen);
    }
    return result;
}

// The largest k with a nonzero k by k minor among the first `columns` columns.
std::size_t rank(const Integers& m, std::size_t columns) {
    // Sizes are tried from the largest down, so the first nonzero minor settles the rank; a matrix
    // of zeros falls through to 0.
    for (std::size_t k = m.size(); k > 0; --k) {
        for (const auto& rows : subsets(m.size(), k)) {
            for (const auto& chosen : subsets(columns, k)) {
                if (minor(m, rows, chosen) != 0) return k;
            }
        }
    }
    return 0;
}

// The last entry of an equation is its right-hand side. The arithmetic is rational, so equality is
// exact and needs no tolerance.
bool satisfies(const Integers& system, const std::vector<mpq_class>& values) {
    for (const auto& equation : system) {
        mpq_class left = 0;
        for (std::size_t j = 0; j < values.size(); ++j)
            left += static_cast<long>(equation[j]) * values[j];
        if (left != static_cast<long>(equation.back())) return false;
    }
    return true;
}

class RandomSystems : public testing::TestWithParam<std::size_t> {};

TEST_P(RandomSystems, AgreeWithRanksAndSatisfyEveryEquation) {
    const std::size_t n = GetParam();
    // The standard fixes this generator's output, and taking remainders avoids the library's
    // distributions, whose results may differ between platforms.
    std::mt19937 generator(20240607);
    constexpr int Cases = 3000;
    constexpr std::uint32_t Spread = 5;  // coefficients from -2 to 2 make many singular systems
    for (int c = 0; c < Cases; ++c) {
        Integers integers(n, std::vector<std::int64_t>(n + 1));
        linear::Matrix system(n, linear::Row(n + 1));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j <= n; ++j) {
                // The remainder, 0 to 4, becomes signed before 2 is taken away; an unsigned
                // subtraction would wrap around.
                integers[i][j] = static_cast<std::int64_t>(generator() % Spread) - 2;
                system[i][j] = static_cast<long>(integers[i][j]);
            }
        }
        const std::size_t coefficientRank = rank(integers, n);
        const std::size_t augmentedRank = rank(integers, n + 1);
        const linear::Solution solution = linear::solveSystem(system);
        SCOPED_TRACE(testing::Message() << "case " << c);
        std::vector<std::size_t> all(n);
        for (std::size_t k = 0; k < n; ++k) all[k] = k;
        EXPECT_EQ(solution.determinant, static_cast<long>(minor(integers, all, all)));
        trace_replay::checkElimination(system, solution.elimination);
        trace_replay::checkDeterminants(solution.cramer);

        if (coefficientRank < augmentedRank) {
            EXPECT_EQ(solution.kind, linear::SolutionKind::None);
        } else if (coefficientRank == n) {
            // A wrong kind ends the test here, before the values that go with this kind are read.
            ASSERT_EQ(solution.kind, linear::SolutionKind::Unique);
            EXPECT_TRUE(satisfies(integers, solution.values));
        } else {
            ASSERT_EQ(solution.kind, linear::SolutionKind::Infinite);
            std::vector<mpq_class> values(n);
            std::size_t free = 0;
            for (std::size_t j = 0; j < n; ++j) {
                // Free unknowns get 3, 6 and so on, distinct and nonzero, so that a wrong
                // coefficient is likely to show.
                if (solution.general[j].free) values[j] = static_cast<long>(3 * ++free);
            }
            EXPECT_EQ(free, n - coefficientRank);
            // The free values are all set by now, so one pass is enough as long as each expression
            // depends on free unknowns only.
            for (std::size_t j = 0; j < n; ++j) {
                if (solution.general[j].free) continue;
                values[j] = solution.general[j].constant;
                for (std::size_t k = 0; k < n; ++k)
                    values[j] += solution.general[j].coefficients[k] * values[k];
            }
            EXPECT_TRUE(satisfies(integers, values));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomSystems, testing::Values(std::size_t{2}, std::size_t{3}));

}  // namespace
