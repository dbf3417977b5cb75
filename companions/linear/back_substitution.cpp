/*
 * Solves an echelon system from the last row upwards, recording for each row the values
 * substituted and the remainder divided by the pivot.
 */
#include "companions/linear/back_substitution.h"

#include <cstddef>
#include <optional>

namespace linear {

std::vector<mpq_class> backSubstitute(const Matrix& echelon, std::vector<Step>& steps) {
    const std::size_t unknowns = echelon.size();
    std::vector<mpq_class> values(unknowns);
    for (std::size_t row = unknowns; row-- > 0;) {
        const Row& equation = echelon[row];
        BackSubstitution step{row, equation, std::vector<std::optional<mpq_class>>(unknowns),
                              equation[unknowns], 0};
        for (std::size_t j = row + 1; j < unknowns; ++j) {
            // Unknowns absent from the equation stay empty in `known`, so the step lists only real
            // substitutions.
            if (equation[j] == 0) continue;
            step.known[j] = values[j];
            step.rest -= equation[j] * values[j];
        }
        values[row] = step.value = step.rest / equation[row];
        steps.emplace_back(std::move(step));
    }
    return values;
}

}  // namespace linear
