// The check a student is asked to make: the solution put back into each equation of the system as
// given, whose left side must come to its constant. An equation without unknowns, "0 = 0", has
// nothing to check; only a system with infinitely many solutions has one, and there it is named
// (TrueGivenEquation), so that no equation goes missing without a word. Appends one step per
// equation.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

void traceVerification(const Matrix& given, const std::vector<mpq_class>& values,
                       std::vector<Step>& steps);
void traceVerification(const Matrix& given, const std::vector<VariableExpression>& general,
                       std::vector<Step>& steps);

}  // namespace solver
