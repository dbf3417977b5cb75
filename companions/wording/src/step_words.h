// The words of the steps that find the unknowns and of the check, one function per kind of step
// (worded_solving.cpp, worded_check.cpp), and of the compact elimination's (worded_compact.cpp);
// worded_steps.cpp words the elimination and Cramer's rule and puts the sections together.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/trace.h"
#include "step_formulas.h"
#include "wording/worded_steps.h"

namespace wording {

WordedStep stepWords(const solver::FreeUnknowns& step, const StepContext& context);
WordedStep stepWords(const solver::IsolateUnknown& step, const StepContext& context);
WordedStep stepWords(const solver::GeneralSolution& step, const StepContext& context);
WordedStep stepWords(const solver::BackSubstitution& step, const StepContext& context);
WordedStep stepWords(const solver::CheckValues& step, const StepContext& context);
WordedStep stepWords(const solver::CheckGeneralSolution& step, const StepContext& context);
WordedStep stepWords(const solver::TrueGivenEquation& step, const StepContext& context);
WordedStep stepWords(const solver::ClearColumn& step, const StepContext& context);
// The methods for two equations (worded_substitution.cpp, worded_addition.cpp,
// worded_outcome.cpp).
WordedStep stepWords(const solver::IsolateForSubstitution& step, const StepContext& context);
WordedStep stepWords(const solver::SubstituteExpression& step, const StepContext& context);
WordedStep stepWords(const solver::EvaluateExpression& step, const StepContext& context);
WordedStep stepWords(const solver::OpposeCoefficients& step, const StepContext& context);
WordedStep stepWords(const solver::AddEquations& step, const StepContext& context);
WordedStep stepWords(const solver::SolveForUnknown& step, const StepContext& context);
WordedStep stepWords(const solver::SubstituteValue& step, const StepContext& context);
WordedStep stepWords(const solver::ReachedFalseEquation& step, const StepContext& context);
WordedStep stepWords(const solver::InfinitelyManySolutions& step, const StepContext& context);
WordedStep stepWords(const solver::StateSolution& step, const StepContext& context);

// The unknowns by their own letters, "x" and "y", for expressions of one in the other.
std::vector<Formula> unknownLetters(std::size_t unknowns);
// The equalities with a line left out where it repeats the one before it.
void appendNew(Equalities& lines, Equality line);

// "1", "2", "3": an equation's number in a sentence.
std::string equationNumber(std::size_t row);
std::string unknownName(std::size_t column);

}  // namespace wording
