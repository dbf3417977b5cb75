// What the methods of grades 8 and 9 for two equations share: how they begin (the system
// written, an equation "0 = c" as given named, decimals and fractions cleared, equations "0 = 0"
// set aside) and how a system with infinitely many solutions ends (one unknown made free, the
// other isolated as a function of it, the set stated). Each method finds the solution itself,
// apart from the elimination, and ends its steps with it (StateSolution).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace solver {

// The system cleared, with both equations holding unknowns, for the method proper; none when the
// steps already ended with the solution set.
std::optional<Matrix> beginTwoEquations(const Matrix& given, const NotationMatrix& typed,
                                        std::vector<Step>& steps);

// "0 = 0" left with equation `row` alone holding unknowns: the unknown without a coefficient, or
// the second, is free, the other isolated; appends the steps and the stated set.
void endWithInfinitelyMany(const Matrix& system, std::size_t row, std::vector<Step>& steps);

// "0 = constant", constant not 0: appends the steps that say so and the empty set.
void endWithNoSolution(const mpq_class& constant, std::vector<Step>& steps);

// The number of unknowns equation `equation` holds.
std::size_t unknownsIn(const Row& equation);

}  // namespace solver
