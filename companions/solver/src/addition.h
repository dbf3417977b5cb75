// The method of addition for two equations, as grade 8 is taught it: decimals and fractions
// cleared, each equation multiplied by the least integer that gives one unknown opposite
// coefficients (the unknown and the signs that need the fewest and smallest multipliers), the
// equations added member by member, the equation left solved, and its value put into the
// equation where the other unknown has the smallest coefficient. Appends the steps, ending with
// the solution set.
// Precondition: two equations of two unknowns, `typed` of the same shape.
#pragma once

#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace solver {

void solveByAddition(const Matrix& given, const NotationMatrix& typed, std::vector<Step>& steps);

}  // namespace solver
