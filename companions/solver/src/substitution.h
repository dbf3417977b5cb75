// The method of substitution for two equations, as grade 8 is taught it: decimals and fractions
// cleared, one unknown isolated in one equation (chosen as a teacher would: an equation with one
// unknown first, then the smallest coefficient, 1 before −1), its expression put into the other
// equation, which then has one unknown; its value put back into the expression. Appends the
// steps, ending with the solution set.
// Precondition: two equations of two unknowns, `typed` of the same shape.
#pragma once

#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace solver {

void solveBySubstitution(const Matrix& given, const NotationMatrix& typed,
                         std::vector<Step>& steps);

}  // namespace solver
