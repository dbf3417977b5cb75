// A system of two equations in x and y as the picture a student draws of it: each equation
// ax + by = c, with a or b not zero, is a line of the plane, and the system's solutions are the
// points its lines share. An equation with neither unknown ("0 = 5", "0 = 0") is no line: no
// point satisfies it, or every point does. What the renderers of the picture say, in Portuguese,
// the point written exactly, as fractions.
//
// linesSentence: "As retas se cortam no ponto (1, 2).", "As retas são paralelas: não há ponto
//   comum.", "As retas coincidem: todos os seus pontos são soluções."; where an equation is no
//   line, which points satisfy it and what that leaves.
// spokenLinesSentence: the same for screen readers: the point by its abscissa and ordinate, the
//   equations in words.
// spokenLinesPicture: what the picture shows, for screen readers: the axes, each line with its
//   equation, and the point where they cut each other.
// linesText: LinesHeading and the sentence, as stepsText writes a section, for the plain text.
//
// Every function takes a system of two rows of three and the solution solveSystem gives for it.
#pragma once

#include <string>
#include <string_view>

#include "solver/solution.h"

namespace wording {

inline constexpr std::string_view LinesHeading = "Interpretação geométrica";

std::string linesSentence(const solver::Matrix& system, const solver::Solution& solution);
std::string spokenLinesSentence(const solver::Matrix& system, const solver::Solution& solution);
std::string spokenLinesPicture(const solver::Matrix& system, const solver::Solution& solution);
std::string linesText(const solver::Matrix& system, const solver::Solution& solution);

}  // namespace wording
