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

// Every minor of order `order` of `matrix`, rows and columns chosen in increasing order.
std::vector<Polynomial> minorsOfOrder(const PolynomialMatrix& matrix, std::size_t order);

}  // namespace solver
