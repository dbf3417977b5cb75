// The rational roots of a polynomial and what is left of it, for D's factors.
#pragma once

#include <optional>
#include <vector>

#include "solver/discussion.h"
#include "solver/polynomial.h"

namespace solver {

// The distinct rational roots, in increasing order; none for a constant. By the rational-root
// theorem, a root p/q of a polynomial with integer coefficients and leading coefficient a has q
// dividing a, so a times the root is whole: a whole root of a monic polynomial, found by lifting
// its roots modulo a small prime; where every prime tried divides the discriminant, each real
// root is narrowed down by Sturm's sequence and halving instead.
std::vector<mpq_class> rationalRoots(const Polynomial& polynomial);

// `polynomial`, not zero, as content, one factor per rational root and the rest.
DeterminantFactors factorOverRationals(const Polynomial& polynomial);

// The real roots of a quadratic with integer coefficients and no rational root; none where its
// discriminant is negative.
std::optional<QuadraticRoots> quadraticRoots(const Polynomial& quadratic);

}  // namespace solver
