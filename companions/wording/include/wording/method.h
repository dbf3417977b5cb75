// The methods a teacher can choose to see a system solved by, and the steps of each: the same
// solution's trace worded as the method works on the board. Every method's page ends with the
// check of the solution ("Verificação") where there is one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "solver/solution.h"
#include "wording/worded_steps.h"

namespace wording {

enum class Method {
    Elimination,            // the elimination a column per step, as textbooks write it
    StepByStepElimination,  // the elimination one operation per step
    AugmentedMatrix,        // the compact elimination on the augmented matrix [A | B]
    Substitution,           // grades 8 and 9: one unknown isolated and put into the other equation
    Addition,               // grades 8 and 9: the equations scaled and added to cancel an unknown
    Cramer,                 // Cramer's rule alone
    All,                    // the elimination one operation per step, Cramer's rule, the check
};

// The methods for a system of `unknowns` unknowns, in the order a chooser offers them; the first
// is the one shown until another is chosen.
std::vector<Method> methodsFor(std::size_t unknowns);
// The method's name as a chooser shows it: "Regra de Cramer".
std::string_view methodName(Method method);
// A name that does not change with the wording, by which a choice is kept between runs.
std::string_view methodKey(Method method);
std::optional<Method> methodOfKey(std::string_view key);

std::vector<WordedSection> wordedSteps(const solver::Solution& solution, Method method);

}  // namespace wording
