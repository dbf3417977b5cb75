/*
 * Walks the echelon form from the last equation up and records how each unknown follows from those
 * after it. The values come from the caller; only the sum on the other side is worked out here.
 */
#include "back_substitution.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "elimination.h"
#include "fraction_sum.h"

namespace solver {

void traceBackSubstitution(const Matrix& echelon, const std::vector<mpq_class>& values,
                           std::vector<Step>& steps) {
    const std::size_t unknowns = echelon.size();
    for (std::size_t row = unknowns; row-- > 0;) {
        const Row& equation = echelon[row];
        if (isIsolated(equation, row)) continue;
        std::vector<std::optional<mpq_class>> known(unknowns);
        std::vector<mpq_class> terms;
        if (equation[unknowns] != 0) terms.push_back(equation[unknowns]);
        for (std::size_t j = row + 1; j < unknowns; ++j) {
            if (equation[j] == 0) continue;
            // A value of 0 is still marked as put in, though its term is left out of the sum.
            known[j] = values[j];
            if (values[j] != 0) terms.emplace_back(-equation[j] * values[j]);
        }
        steps.emplace_back(BackSubstitution{row, equation, std::move(known),
                                            sumOf(std::move(terms)), values[row]});
    }
}

}  // namespace solver
