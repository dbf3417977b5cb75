/*
 * Solves a linear system of two or three equations and records the steps of several methods side
 * by side. The shape is checked first; elimination then settles the kind of solution, and Cramer's
 * rule supplies the values when there is just one. Those values, or the general solution, feed the
 * verification, and the compact trace reads the kind and the values, so they must be set before it
 * runs. Substitution and addition are recorded for two unknowns only.
 */
#include "solver/solve.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <variant>

#include "addition.h"
#include "back_substitution.h"
#include "compact_elimination.h"
#include "cramer.h"
#include "elimination.h"
#include "general_solution.h"
#include "substitution.h"
#include "verification.h"

namespace solver {
namespace {

// In the echelon form of a consistent system, an equation left without unknowns reads 0 = 0; such
// rows are recorded by index from 0.
void traceTrueEquations(const Matrix& echelon, std::vector<Step>& steps) {
    TrueEquations alwaysTrue;
    for (std::size_t row = 0; row < echelon.size(); ++row) {
        if (!hasUnknowns(echelon[row])) alwaysTrue.rows.push_back(row);
    }
    if (!alwaysTrue.rows.empty()) steps.emplace_back(std::move(alwaysTrue));
}

// The compact elimination, then the unknowns found from its own echelon form; it comes to the
// same kind and the same solution as the elimination an operation per step.
std::vector<Step> compactTrace(const TypedSystem& typed, const Solution& solution) {
    std::vector<Step> steps;
    const Matrix echelon = eliminateCompactly(typed.values, typed.notation, steps).system;
    // A system without solutions gets no steps past the elimination.
    if (solution.kind == SolutionKind::Unique) {
        traceBackSubstitution(echelon, solution.values, steps);
    } else if (solution.kind == SolutionKind::Infinite) {
        traceTrueEquations(echelon, steps);
        // Called for the steps it appends; the solution already holds the general expressions.
        generalSolution(echelon, steps);
    }
    return steps;
}

void requireShape(const TypedSystem& typed) {
    const std::size_t n = typed.values.size();
    if (n != 2 && n != 3) throw std::invalid_argument("a system has two or three equations");
    for (const Row& equation : typed.values) {
        if (equation.size() != n + 1)
            throw std::invalid_argument(
                "each equation has one coefficient per unknown and a constant");
    }
    const auto shaped = [n](const std::vector<Notation>& row) { return row.size() == n + 1; };
    if (typed.notation.size() != n ||
        !std::all_of(typed.notation.begin(), typed.notation.end(), shaped))
        throw std::invalid_argument("each entry has a notation");
}

}  // namespace

Solution solveSystem(const TypedSystem& typed) {
    requireShape(typed);
    const Matrix& augmented = typed.values;
    Solution solution;
    solution.notation = typed.notation;
    const Elimination elimination = eliminate(augmented, typed.notation, solution.elimination);
    const Matrix& echelon = elimination.system;
    // In echelon form the rank is the number of equations that still have unknowns: x + y = 2 with
    // 2x + 2y = 4 leaves 0 = 0 below, so the rank is 1 of 2 and there are infinitely many
    // solutions.
    const auto rank =
        static_cast<std::size_t>(std::count_if(echelon.begin(), echelon.end(), hasUnknowns));
    CramerRule cramer = cramerRule(augmented);
    solution.determinant = cramer.determinant;
    // Tested before the rank, since an impossible system also has a rank below the number of
    // unknowns and would otherwise pass for an infinite one.
    if (elimination.impossible) {
        solution.kind = SolutionKind::None;
    } else if (rank == augmented.size()) {
        solution.kind = SolutionKind::Unique;
        // Full rank: D is not zero, and Cramer's quotients are the values.
        solution.values = std::get<CramerQuotients>(cramer.steps.back()).values;
        traceBackSubstitution(echelon, solution.values, solution.elimination);
        traceVerification(augmented, solution.values, solution.verification);
    } else {
        solution.kind = SolutionKind::Infinite;
        traceTrueEquations(echelon, solution.elimination);
        solution.general = generalSolution(echelon, solution.elimination);
        traceVerification(augmented, solution.general, solution.verification);
    }
    // Moved only now, because the values of a unique solution are read from the last of these
    // steps above.
    solution.cramer = std::move(cramer.steps);
    solution.compactElimination = compactTrace(typed, solution);
    if (augmented.size() == 2) {
        solveBySubstitution(augmented, typed.notation, solution.substitution);
        solveByAddition(augmented, typed.notation, solution.addition);
    }
    return solution;
}

Solution solveSystem(const Matrix& augmented) {
    return solveSystem(TypedSystem{augmented, notationOfValues(augmented)});
}

}  // namespace solver
