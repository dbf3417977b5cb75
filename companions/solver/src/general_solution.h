// The solutions of a consistent system that has infinitely many, found as on paper: the unknowns
// without a pivot in the echelon form are free, and each equation, from the last up, is solved for
// the unknown of its pivot with the free ones and those already found put in. One rule for two
// unknowns and three: x − 2y = 3 leaves y free and gives x = 3 + 2α.
// Appends FreeUnknowns, an IsolateUnknown for each equation that does not already read
// "unknown = c", and GeneralSolution.
// Precondition: `echelon` is a row echelon form with no equation "0 = c" for c other than 0, and
// its equations without unknowns last.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

std::vector<VariableExpression> generalSolution(const Matrix& echelon, std::vector<Step>& steps);

}  // namespace solver
