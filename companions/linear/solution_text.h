// A solution as the window shows it, in Portuguese.
//
// answerText: the kind of system in a sentence, then one line per unknown: its value as a
// reduced fraction with its decimal (see valueText in number_text.h), or, with infinitely many
// solutions, which unknowns are free and how the others depend on them. When a decimal is
// rounded, a last line says how.
// stepsText: the elimination, then Cramer's rule, each under its heading, steps numbered.
#pragma once

#include <string>

#include "companions/linear/solution.h"

namespace linear {

std::string answerText(const Solution& solution);
std::string stepsText(const Solution& solution);

}  // namespace linear
