// The system escalonated with the letter kept as such, over quotients of polynomials in it, and
// its general solution for every value of the letter where nothing it divides by vanishes.
#pragma once

#include <vector>

#include "solver/discussion.h"

namespace solver {

struct FunctionElimination {
    // Each equation's entries whole, with no polynomial dividing all of them; the equations
    // without unknowns last.
    PolynomialMatrix echelon;
    std::vector<FunctionExpression> general;  // one per unknown
    // The denominators of the general solution that depend on the letter, each once.
    std::vector<Polynomial> denominators;
};

// Precondition: `augmented` has n rows of n + 1 entries, and the ranks of its coefficients and
// of itself, as polynomial matrices, are equal and below n.
FunctionElimination eliminateOverFunctions(const PolynomialMatrix& augmented);

}  // namespace solver
