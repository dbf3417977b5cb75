// The solutions of a consistent system that has infinitely many: which unknowns are free and how
// each other one depends on them. With two unknowns, y is written as a function of x, as for the
// equation of a line, unless y is itself free; with three, the first unknowns are written as
// functions of the last ones, as in the usual escalonamento.
// Precondition: `echelon` is a row echelon form with no equation "0 = c" for c other than 0.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace linear {

std::vector<VariableExpression> generalSolution(const Matrix& echelon);

}  // namespace linear
