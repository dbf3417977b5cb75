// Back substitution on a row echelon form with a pivot on every diagonal entry (a system with
// exactly one solution): the last equation gives the last unknown, and each value found is put
// into the equation above. Appends one step per unknown, last unknown first, but none for an
// equation that already reads "unknown = c".
// The values are the system's solution, already known (from Cramer's rule); each step works out
// the sum its equation leaves on the other side, as the student does.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

void traceBackSubstitution(const Matrix& echelon, const std::vector<mpq_class>& values,
                           std::vector<Step>& steps);

}  // namespace solver
