/*
 * Builds and combines linear functions of the unknowns, stored as a constant and a coefficient
 * vector.
 */
#include "function_arithmetic.h"

#include <vector>

namespace solver {

VariableExpression constantFunction(const mpq_class& value, std::size_t unknowns) {
    return {false, value, std::vector<mpq_class>(unknowns)};
}

// Even a free unknown must carry a full-length coefficient vector, as its size sets that of the
// result.
VariableExpression asFunction(const VariableExpression& unknown, std::size_t column) {
    if (!unknown.free) return unknown;
    VariableExpression itself = constantFunction(0, unknown.coefficients.size());
    itself.coefficients[column] = 1;
    return itself;
}

// `term` needs at least as many coefficients as `sum`.
void addMultiple(VariableExpression& sum, const mpq_class& factor, const VariableExpression& term) {
    sum.constant += factor * term.constant;
    for (std::size_t j = 0; j < sum.coefficients.size(); ++j)
        sum.coefficients[j] += factor * term.coefficients[j];
}

}  // namespace solver
