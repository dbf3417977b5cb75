// Back substitution on a row echelon form with a pivot on every diagonal entry (a system with
// exactly one solution): the last equation gives the last unknown, and each value found is put
// into the equation above. Appends one step per unknown, last unknown first.
// The values are the system's solution, already known (from Cramer's rule): each step's rest is
// then the pivot times the value, one product where the sum of fractions it equals would
// reduce a fraction for every term.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace linear {

void traceBackSubstitution(const Matrix& echelon, const std::vector<mpq_class>& values,
                           std::vector<Step>& steps);

}  // namespace linear
