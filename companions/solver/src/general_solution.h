// The solutions of a consistent system that has infinitely many, found as on paper: the unknowns
// that no equation is solved for are free, and each equation, from the last up, is solved for its
// unknown with the free ones and those already found put in. With two unknowns, y is written as a
// function of x, as for the equation of a line, unless the equation lacks y; with three, the first
// unknowns as functions of the last ones, as in the usual escalonamento.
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
