/*
 * rank takes row and column choices from subsets, largest size first, and stops at the first whose
 * minor is not zero; satisfiesEvery works apart from them, by substitution.
 */
#include "test_support/minor_ranks.h"

#include <algorithm>

namespace test_support {
namespace {

std::vector<std::vector<std::size_t>> subsets(std::size_t of, std::size_t size) {
    std::vector<std::vector<std::size_t>> result;
    // Bit i of the mask picks index i, so 2 of 3 gives {0,1}, {0,2}, {1,2}; `of` must stay below
    // the width of unsigned.
    for (unsigned mask = 0; mask < (1U << of); ++mask) {
        std::vector<std::size_t> subset;
        for (std::size_t i = 0; i < of; ++i) {
            if (mask & (1U << i)) subset.push_back(i);
        }
        if (subset.size() == size) result.push_back(subset);
    }
    return result;
}

}  // namespace

mpq_class minor(const solver::Matrix& matrix, const std::vector<std::size_t>& rows,
                std::vector<std::size_t> columns) {
    mpq_class sum = 0;
    // next_permutation ends on wrapping round to ascending order, so an unsorted start would lose
    // terms of the sum. The sign is thus that of ascending columns, whatever order came in.
    std::sort(columns.begin(), columns.end());
    do {
        std::size_t inversions = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            for (std::size_t j = i + 1; j < columns.size(); ++j)
                inversions += columns[i] > columns[j];
        }
        mpq_class product = inversions % 2 == 0 ? 1 : -1;
        for (std::size_t i = 0; i < rows.size(); ++i) product *= matrix[rows[i]][columns[i]];
        sum += product;
    } while (std::next_permutation(columns.begin(), columns.end()));
    return sum;
}

std::size_t rank(const solver::Matrix& matrix, std::size_t columns) {
    // A size above `columns` has no column subsets and falls through.
    for (std::size_t size = matrix.size(); size > 0; --size) {
        for (const auto& rows : subsets(matrix.size(), size)) {
            for (const auto& chosen : subsets(columns, size)) {
                if (minor(matrix, rows, chosen) != 0) return size;
            }
        }
    }
    return 0;
}

bool satisfiesEvery(const solver::Matrix& system, const std::vector<mpq_class>& values) {
    return std::all_of(system.begin(), system.end(), [&values](const solver::Row& equation) {
        mpq_class left = 0;
        // Each equation needs one entry more than `values`, its right side.
        for (std::size_t j = 0; j < values.size(); ++j) left += equation[j] * values[j];
        return left == equation.back();
    });
}

}  // namespace test_support
