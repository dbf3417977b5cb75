// Solves a system of two or three linear equations exactly.
//
// `augmented` has n rows of n coefficients followed by the constant, n = 2 or 3; any other
// shape throws std::invalid_argument. The result tells the three cases apart: one solution
// (its values), none (the elimination reaches "0 = c" with c not zero) and infinitely many
// (which unknowns are free and how the others depend on them). Its steps are those of the
// elimination and of Cramer's rule; the latter stops at D when D is zero. A solution is then put
// back into every equation of the system as given that has unknowns. The elimination is traced
// twice: an operation per step, and compactly, a column per step, each with its own back
// substitution.
// How each entry was typed changes only how an equation is cleared of decimals and fractions
// (see ClearFractions); the matrix alone is taken as typed in integers and fractions. `typed`
// must have a notation for every entry, or std::invalid_argument is thrown.
#pragma once

#include "solver/solution.h"

namespace solver {

Solution solveSystem(const TypedSystem& typed);
Solution solveSystem(const Matrix& augmented);

}  // namespace solver
