// The system escalonated with the letter taken as a root of a factor with no rational root:
// arithmetic on polynomials modulo that factor, where every entry that is not zero has an
// inverse.
#pragma once

#include <vector>

#include "solver/discussion.h"
#include "solver/polynomial.h"

namespace solver {

struct ResidueElimination {
    // Each entry of degree below the factor's, each equation with whole coefficients that have
    // no common factor.
    PolynomialMatrix echelon;
    SolutionKind kind;                         // None, Infinite, or Unique where the rank is full
    std::vector<ConjugateExpression> general;  // Infinite: each unknown, free or not
};

// Precondition: `factor` has whole coefficients, degree 2 or more and no factor of lower degree;
// `augmented` has n rows of n + 1 entries.
ResidueElimination eliminateModulo(const PolynomialMatrix& augmented, const Polynomial& factor);

}  // namespace solver
