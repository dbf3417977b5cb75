// Determinants of polynomials, expanded as Cramer's rule expands them (by Sarrus for three), and
// the minors that give a matrix's rank for every value of the letter.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/discussion.h"

namespace solver {

// Precondition: `square` is 2 by 2 or 3 by 3.
PolynomialDeterminant polynomialDeterminant(std::optional<std::size_t> column,
                                            const PolynomialMatrix& square);

// The n by n coefficients of an augmented matrix, and the same with the constants in place of
// unknown `column`.
PolynomialMatrix coefficientsOf(const PolynomialMatrix& augmented);
PolynomialMatrix withConstantsIn(const PolynomialMatrix& augmented, std::size_t column);

// Every minor of order `order` of `matrix`, rows and columns chosen in increasing order.
std::vector<Polynomial> minorsOfOrder(const PolynomialMatrix& matrix, std::size_t order);

}  // namespace solver
