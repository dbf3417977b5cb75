// Arithmetic on unknowns written as functions of the free unknowns (VariableExpression), for the
// general solution and its check. Every function has one coefficient per unknown.
#pragma once

#include <cstddef>

#include "solver/trace.h"

namespace solver {

// The constant function `value`.
VariableExpression constantFunction(const mpq_class& value, std::size_t unknowns);
// The unknown `column` as a function: a free one is 1 times itself.
VariableExpression asFunction(const VariableExpression& unknown, std::size_t column);
// sum += factor · term.
void addMultiple(VariableExpression& sum, const mpq_class& factor, const VariableExpression& term);

}  // namespace solver
