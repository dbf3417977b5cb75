/*
 * Puts a solution back into the equations as given and records the resulting left sides, one
 * overload for plain values, the other for expressions in the free unknowns. Both keep the row
 * index of the given system, so a step still points at its own equation when another is skipped.
 */
#include "verification.h"

#include <cstddef>
#include <utility>

#include "elimination.h"
#include "fraction_sum.h"
#include "function_arithmetic.h"

namespace solver {

void traceVerification(const Matrix& given, const std::vector<mpq_class>& values,
                       std::vector<Step>& steps) {
    for (std::size_t row = 0; row < given.size(); ++row) {
        const Row& equation = given[row];
        if (!hasUnknowns(equation)) continue;
        std::vector<mpq_class> products;
        for (std::size_t j = 0; j < values.size(); ++j) {
            // Zero products are left out of the sum, so the list is empty when every one is 0.
            if (equation[j] != 0 && values[j] != 0) products.emplace_back(equation[j] * values[j]);
        }
        steps.emplace_back(CheckValues{row, equation, values, sumOf(std::move(products))});
    }
}

void traceVerification(const Matrix& given, const std::vector<VariableExpression>& general,
                       std::vector<Step>& steps) {
    const std::size_t unknowns = general.size();
    for (std::size_t row = 0; row < given.size(); ++row) {
        const Row& equation = given[row];
        if (!hasUnknowns(equation)) {
            steps.emplace_back(TrueGivenEquation{row});
            continue;
        }
        std::vector<VariableExpression> products;
        VariableExpression left = constantFunction(0, unknowns);
        for (std::size_t j = 0; j < unknowns; ++j) {
            VariableExpression& product = products.emplace_back(constantFunction(0, unknowns));
            addMultiple(product, equation[j], asFunction(general[j], j));
            // The running sum makes the free unknowns cancel when the solution is right: x + y = 3
            // with x = 3 − y gives (3 − y) + y = 3.
            addMultiple(left, 1, product);
        }
        steps.emplace_back(
            CheckGeneralSolution{row, equation, general, std::move(products), std::move(left)});
    }
}

}  // namespace solver
