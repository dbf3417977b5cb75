// The square matrices Cramer's rule takes from an augmented one, whatever its entries: numbers,
// or polynomials in a parameter.
#pragma once

#include <cstddef>
#include <vector>

namespace solver {

// The coefficients: every row without its constant.
template <typename Entry>
std::vector<std::vector<Entry>> coefficientsOf(const std::vector<std::vector<Entry>>& augmented) {
    std::vector<std::vector<Entry>> square;
    for (const std::vector<Entry>& row : augmented) square.emplace_back(row.begin(), row.end() - 1);
    return square;
}

// The coefficients with the constants in place of unknown `column`'s.
template <typename Entry>
std::vector<std::vector<Entry>> withConstantsIn(const std::vector<std::vector<Entry>>& augmented,
                                                std::size_t column) {
    std::vector<std::vector<Entry>> square = coefficientsOf(augmented);
    for (std::size_t row = 0; row < square.size(); ++row)
        square[row][column] = augmented[row].back();
    return square;
}

}  // namespace solver
