// The cases of a discussion, for its answer and its steps: the class in each, the values of the
// letter it holds for, and the solution set where it is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/discussion.h"
#include "wording/formula.h"

namespace wording {

struct DiscussedCase {
    solver::SolutionKind kind;
    // "k ≠ 1", "k = 1", "k³ + 2 = 0"; none for every value of the letter.
    std::vector<Formula> conditions;
    bool equalities;  // values the letter takes, joined by "ou", not values it avoids, by "e"
    Formula set;
    const solver::Solution* solution = nullptr;  // at a rational value, the system solved
    // Infinitely many solutions in terms of the letter: at the roots of a factor without
    // rational roots, or for every value but the cases where D is always zero; else empty.
    std::vector<solver::FunctionExpression> general;
    // The values the class holds for, where they are more than the set's: the general solution
    // for every value but the cases is of the class of some of those cases too.
    std::optional<std::vector<Formula>> classConditions;
};

// Whether a case of the kind the system has for every value but a few is a case of its own:
// only where its solution set differs from the general one, written in terms of the letter.
bool standsApart(const solver::Discussion& discussion, solver::SolutionKind kind);

// In the order of the discussion: D ≠ 0 (or, where D is always zero, every value but the
// cases), each rational root, each factor without rational roots.
std::vector<DiscussedCase> discussedCases(const solver::Discussion& discussion);

// "k ≠ 1 e k ≠ −1", "k = 1 ou k = 2", "qualquer valor de k".
std::string conditionsText(const DiscussedCase& discussed, char letter);
std::string spokenConditions(const DiscussedCase& discussed, char letter);

}  // namespace wording
