#include "solver/solve.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <variant>

#include "back_substitution.h"
#include "cramer.h"
#include "elimination.h"
#include "general_solution.h"

namespace linear {
namespace {

void traceUndetermined(const Matrix& echelon, const std::vector<VariableExpression>& general,
                       std::vector<Step>& steps) {
    TrueEquations alwaysTrue;
    for (std::size_t row = 0; row < echelon.size(); ++row) {
        if (!hasUnknowns(echelon[row])) alwaysTrue.rows.push_back(row);
    }
    if (!alwaysTrue.rows.empty()) steps.emplace_back(alwaysTrue);
    steps.emplace_back(GeneralSolution{echelon.size() - alwaysTrue.rows.size(), general});
}

void requireShape(const Matrix& augmented) {
    const std::size_t n = augmented.size();
    if (n != 2 && n != 3) throw std::invalid_argument("a system has two or three equations");
    for (const Row& equation : augmented) {
        if (equation.size() != n + 1)
            throw std::invalid_argument(
                "each equation has one coefficient per unknown and a constant");
    }
}

}  // namespace

Solution solveSystem(const Matrix& augmented) {
    requireShape(augmented);
    Solution solution;
    const Elimination elimination = eliminate(augmented, solution.elimination);
    const Matrix& echelon = elimination.system;
    const auto rank =
        static_cast<std::size_t>(std::count_if(echelon.begin(), echelon.end(), hasUnknowns));
    CramerRule cramer = cramerRule(augmented);
    solution.determinant = cramer.determinant;
    if (elimination.impossible) {
        solution.kind = SolutionKind::None;
    } else if (rank == augmented.size()) {
        solution.kind = SolutionKind::Unique;
        // Full rank: D is not zero, and Cramer's quotients are the values.
        solution.values = std::get<CramerQuotients>(cramer.steps.back()).values;
        traceBackSubstitution(echelon, solution.values, solution.elimination);
    } else {
        solution.kind = SolutionKind::Infinite;
        solution.general = generalSolution(echelon);
        traceUndetermined(echelon, solution.general, solution.elimination);
    }
    solution.cramer = std::move(cramer.steps);
    return solution;
}

}  // namespace linear
