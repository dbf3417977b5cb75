// The products a determinant of order 1, 2 or 3 is the signed sum of, each with one factor from
// every row, whatever its entries: numbers for Cramer's rule, polynomials in a parameter for a
// discussion.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace solver {

// One product: row i contributes its entry in column columns[i].
struct SignedProduct {
    bool negative;
    std::array<std::size_t, 3> columns;
};

// For order 3 by the rule of Sarrus: the three diagonals down to the right, then the three down
// to the left. Precondition: `order` is 1, 2 or 3.
std::span<const SignedProduct> productsOf(std::size_t order);

}  // namespace solver
