// The compact elimination worded on the augmented matrix: the system as A·X = B, the matrix
// [A | B], each operation on its rows with the matrix after it, and at the end the reduced matrix
// read back as a system, from which the unknowns are found as on the system itself.
#pragma once

#include <vector>

#include "solver/trace.h"
#include "step_formulas.h"
#include "wording/worded_steps.h"

namespace wording {

class MatrixWords {
public:
    explicit MatrixWords(const StepContext& context) : m_context(context) {}

    // Appends the step as the matrix shows it; false, appending nothing but the reduced matrix
    // read back before the first of them, for a step that finds the unknowns.
    bool append(const solver::Step& step, std::vector<WordedStep>& steps);
    // The reduced matrix read back, where no step found the unknowns and the system has
    // solutions.
    void finish(std::vector<WordedStep>& steps);

private:
    const StepContext& m_context;
    solver::Matrix m_matrix;  // as the last operation left it
    bool m_done = false;      // read back, or found impossible
};

}  // namespace wording
