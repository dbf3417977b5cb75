// The words of the steps that find the unknowns and of the check, one function per kind of step
// (worded_solving.cpp, worded_check.cpp), and of the compact elimination's (worded_compact.cpp);
// worded_steps.cpp words the elimination and Cramer's rule and puts the sections together.
#pragma once

#include <cstddef>
#include <string>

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

// "1", "2", "3": an equation's number in a sentence.
std::string equationNumber(std::size_t row);
std::string unknownName(std::size_t column);

}  // namespace wording
