#include "back_substitution.h"

#include <cstddef>
#include <optional>

namespace linear {

void traceBackSubstitution(const Matrix& echelon, const std::vector<mpq_class>& values,
                           std::vector<Step>& steps) {
    const std::size_t unknowns = echelon.size();
    for (std::size_t row = unknowns; row-- > 0;) {
        const Row& equation = echelon[row];
        BackSubstitution step{row, equation, std::vector<std::optional<mpq_class>>(unknowns),
                              equation[row] * values[row], values[row]};
        for (std::size_t j = row + 1; j < unknowns; ++j) {
            if (equation[j] != 0) step.known[j] = values[j];
        }
        steps.emplace_back(std::move(step));
    }
}

}  // namespace linear
