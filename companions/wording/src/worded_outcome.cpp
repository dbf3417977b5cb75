/*
 * Words how the solving ends: a false equality, infinitely many solutions, or the solution set
 * with the class of the system. The overloads leave the context unread and take it so that they
 * can be called like the other stepWords.
 */
#include <cstddef>
#include <string>

#include "parameter_text.h"
#include "step_words.h"
#include "wording/solution_text.h"

namespace wording {

WordedStep stepWords(const solver::ReachedFalseEquation& step, const StepContext&) {
    return {"A igualdade 0 = " + plainText(number(step.constant)) +
                " é falsa, quaisquer que sejam os valores de x e y: o sistema é impossível, não "
                "tem solução.",
            {}};
}

WordedStep stepWords(const solver::InfinitelyManySolutions& step, const StepContext&) {
    // A count other than 0 is worded as one equation for two unknowns, so this step fits only
    // systems of two unknowns.
    const std::string limit = step.remaining == 0
                                  ? "Não resta equação alguma que limite as incógnitas"
                                  : "Resta 1 equação para 2 incógnitas";
    return {limit + ": o sistema tem infinitas soluções; faça " +
                parameterAssignments(step.columns) + ".",
            {}};
}

WordedStep stepWords(const solver::StateSolution& step, const StepContext&) {
    // Values are looked at before general expressions; with both empty the system has no solution
    // and the set is the empty one.
    const solver::SolutionKind kind = !step.values.empty()    ? solver::SolutionKind::Unique
                                      : !step.general.empty() ? solver::SolutionKind::Infinite
                                                              : solver::SolutionKind::None;
    const Formula set = kind == solver::SolutionKind::Unique     ? solutionSet(step.values)
                        : kind == solver::SolutionKind::Infinite ? solutionSet(step.general)
                                                                 : symbol(EmptySet);
    return {className(kind) + " (" + classAcronym(kind) + "); o conjunto solução é:",
            {Equalities{{{symbol("S"), set}}}}};
}

}  // namespace wording
