// A solution as plain text, in Portuguese: what the clipboard and screen readers get, and what
// the window's answer shows.
//
// answerText: the kind of system in a sentence, then one line per unknown: its value as a
// reduced fraction with its decimal (see valueText in number_text.h), or, with infinitely many
// solutions, which unknowns are free, each named by a parameter (α, β, γ), how the others
// depend on them. When a decimal is rounded, a line says how. Every answer ends with the
// solution set and the class as textbooks write them: "S = {(1, 2)} (SPD)", "S = ∅ (SI)",
// "S = {(3 + 2α, α) : α ∈ ℝ} (SPI)".
// stepsText: the worded steps (wordedSteps), each section under its heading, steps numbered; the
// mathematics in lines for a monospace font, columns aligned, each operation beside the
// equation it changed.
#pragma once

#include <string>
#include <vector>

#include "solver/solution.h"
#include "wording/worded_steps.h"

namespace wording {

std::string answerText(const solver::Solution& solution);
// The first line of answerText, the kind of system in a sentence.
std::string outcomeSentence(solver::SolutionKind kind);
// The class as textbooks abbreviate it, "SPD", "SI", "SPI", and in words, "Sistema possível e
// determinado".
std::string classAcronym(solver::SolutionKind kind);
std::string className(solver::SolutionKind kind);
// The line of answerText that names the free unknowns: "A incógnita x é livre: x = α, …".
std::string freeUnknownsSentence(const std::vector<solver::VariableExpression>& general);
// What is said in place of an answer where every field is empty (isBlank in typed_system.h).
std::string blankSystemSentence();
std::string stepsText(const std::vector<WordedSection>& sections);
// One block's lines as stepsText writes them, without the indent: a part of the steps copied
// alone.
std::string blockText(const Block& block);

}  // namespace wording
