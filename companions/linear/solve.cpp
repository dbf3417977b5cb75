/*
 * Checks the shape of a system, solves it by elimination, classifies it and adds Cramer's rule as
 * a second account. The echelon form decides the kind: a false equality means no solution, as many
 * equations with unknowns as there are unknowns means a single one, and anything less means
 * infinitely many. Each case appends its closing explanation to the elimination steps. Cramer's
 * rule then runs on the system as given, whatever the kind.
 */
#include "companions/linear/solve.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "companions/linear/back_substitution.h"
#include "companions/linear/cramer.h"
#include "companions/linear/elimination.h"
#include "companions/linear/equation_text.h"
#include "companions/linear/general_solution.h"
#include "companions/linear/word_list.h"

namespace linear {
namespace {

bool hasUnknowns(const Row& equation) {
    // The constant is left out of the test, so both "0 = 5" and "0 = 0" count as having no
    // unknowns.
    return std::any_of(equation.begin(), equation.end() - 1,
                       [](const mpq_class& entry) { return entry != 0; });
}

// Appends the reason the system has no solution; false when it has some.
bool explainImpossible(const Matrix& echelon, std::vector<Step>& steps) {
    // One false equality settles the matter, so the search stops at the first. Its number is its
    // position in the echelon form, after any swaps.
    for (std::size_t row = 0; row < echelon.size(); ++row) {
        if (!hasUnknowns(echelon[row]) && echelon[row].back() != 0) {
            steps.push_back({"A equação " + std::to_string(row + 1) + " ficou " +
                                 equationText(echelon[row]) +
                                 ", uma igualdade falsa: o sistema é impossível, não tem solução.",
                             {}});
            return true;
        }
    }
    return false;
}

std::string remainingText(std::size_t equations, std::size_t unknowns) {
    const std::string forUnknowns = " para " + std::to_string(unknowns) + " incógnitas: ";
    if (equations == 0) return "Não resta equação alguma que limite as incógnitas: ";
    if (equations == 1) return "Resta 1 equação" + forUnknowns;
    return "Restam " + std::to_string(equations) + " equações" + forUnknowns;
}

void explainAlwaysTrue(const Matrix& echelon, std::vector<Step>& steps) {
    std::vector<std::string> numbers;
    for (std::size_t row = 0; row < echelon.size(); ++row) {
        // Finding no unknowns is enough here: explainImpossible has already ruled out a nonzero
        // constant, so what is left is 0 = 0.
        if (!hasUnknowns(echelon[row])) numbers.push_back(std::to_string(row + 1));
    }
    if (numbers.empty()) return;
    steps.push_back(
        {numbers.size() == 1
             ? "A equação " + numbers.front() +
                   " ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado."
             : "As equações " + wordList(numbers) +
                   " ficaram 0 = 0, que vale para quaisquer valores: podem ser deixadas de lado.",
         {}});
}

void explainUndetermined(const Matrix& echelon, const std::vector<VariableExpression>& general,
                         std::vector<Step>& steps) {
    explainAlwaysTrue(echelon, steps);
    // Equations that became 0 = 0 limit nothing and are not counted: with one of them among three,
    // the text speaks of 2 equations for 3 unknowns.
    const auto remaining =
        static_cast<std::size_t>(std::count_if(echelon.begin(), echelon.end(), hasUnknowns));
    std::vector<std::string> free;
    Step result;
    for (std::size_t column = 0; column < general.size(); ++column) {
        const std::string name(UnknownNames[column]);
        if (general[column].free)
            free.push_back(name);
        else
            result.lines.push_back(name + " = " + expressionText(general[column]));
    }
    // The ending depends on the lines gathered above: a colon introduces the dependent unknowns,
    // and a full stop closes the sentence when all are free.
    result.explanation = remainingText(remaining, general.size()) +
                         "o sistema tem infinitas soluções, e " + wordList(free) +
                         (free.size() == 1 ? " fica livre" : " ficam livres") +
                         (result.lines.empty() ? "." : ":");
    steps.push_back(result);
}

void requireShape(const Matrix& augmented) {
    const std::size_t n = augmented.size();
    // The later stages rely on these sizes: UnknownNames holds three names, and the determinant
    // tables cover two and three rows.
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
    // The elimination works on its own copy, which leaves `augmented` unchanged for Cramer's rule
    // below.
    const Matrix echelon = eliminate(augmented, solution.elimination);
    const std::size_t rank =
        static_cast<std::size_t>(std::count_if(echelon.begin(), echelon.end(), hasUnknowns));
    // This must come before the rank is compared. x + y = 1 and x + y = 2 reduce to a second
    // equation 0 = 1 with rank 1 of 2, which would otherwise pass for infinitely many solutions.
    if (explainImpossible(echelon, solution.elimination)) {
        solution.kind = SolutionKind::None;
    } else if (rank == augmented.size()) {
        solution.kind = SolutionKind::Unique;
        solution.values = backSubstitute(echelon, solution.elimination);
    } else {
        solution.kind = SolutionKind::Infinite;
        solution.general = generalSolution(echelon);
        explainUndetermined(echelon, solution.general, solution.elimination);
    }
    // The echelon form would not do here, since swapping and scaling equations change the
    // determinant.
    CramerRule cramer = cramerRule(augmented);
    solution.determinant = cramer.determinant;
    solution.cramer = std::move(cramer.steps);
    return solution;
}

}  // namespace linear
