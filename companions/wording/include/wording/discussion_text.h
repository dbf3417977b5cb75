// A system discussed in terms of its parameter, in Portuguese: the steps as sections of the same
// blocks as a solution's (worded_steps.h), so that plain text, speech and the window's typeset
// view follow; and the answer as a textbook gives it, the class for each case, then the
// solution set in each: "SPD para k ≠ −1 e k ≠ 1; SPI para k = 1; SI para k = −1.".
#pragma once

#include <string>
#include <vector>

#include "solver/discussion.h"
#include "wording/worded_steps.h"

namespace wording {

// The system as typed, its coefficients polynomials in the letter, in the columns of systemGrid:
// "(k − 1)x + 2y = k".
Grid parametricSystemGrid(const solver::ParametricSystem& system);

// D worked out and factored; then the case D ≠ 0, with the solution as a function of the
// letter; then each root of D put in and the system escalonated; then the roots of a factor
// without rational roots.
std::vector<WordedSection> discussionSteps(const solver::Discussion& discussion);

// The classes by case in one line, then a line per case with its solution set: "Para k = 1:
// S = {(1 − α, α) : α ∈ ℝ} (SPI)".
std::string discussionAnswer(const solver::Discussion& discussion);
// The same for screen readers: "diferente de" for "≠", the sets in words, no mark named aloud.
std::string spokenDiscussionAnswer(const solver::Discussion& discussion);

}  // namespace wording
