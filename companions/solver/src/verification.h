// The check a student is asked to make: the solution put back into each equation of the system as
// given, whose left side must come to its constant. An equation without unknowns, "0 = 0", has
// nothing to check. Appends one step per equation checked.
#pragma once

#include <vector>

#include "solver/trace.h"

namespace solver {

void traceVerification(const Matrix& given, const std::vector<mpq_class>& values,
                       std::vector<Step>& steps);
void traceVerification(const Matrix& given, const std::vector<VariableExpression>& general,
                       std::vector<Step>& steps);

}  // namespace solver
