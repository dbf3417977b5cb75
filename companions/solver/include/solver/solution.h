// What solving a system gives: its kind, its values or the shape of its solutions, the steps
// that lead there, as a trace (trace.h), and the check of the solution in every equation.
#pragma once

#include <gmpxx.h>

#include <array>
#include <string_view>
#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace solver {

enum class SolutionKind {
    Unique,    // possível e determinado
    None,      // impossível
    Infinite,  // possível e indeterminado
};

struct Solution {
    SolutionKind kind = SolutionKind::None;
    std::vector<mpq_class> values;            // Unique: one per unknown
    std::vector<VariableExpression> general;  // Infinite: one per unknown
    mpq_class determinant;
    NotationMatrix notation;  // how each entry of the system was typed
    std::vector<Step> elimination;
    // The same elimination a column per step, without simplifying, then the unknowns found.
    std::vector<Step> compactElimination;
    std::vector<Step> cramer;        // the determinants; their quotients when not zero
    std::vector<Step> verification;  // each equation with unknowns checked; none without solution
    // The methods for two equations; empty for three.
    std::vector<Step> substitution;
    std::vector<Step> addition;
};

// The unknowns' names, in column order.
inline constexpr std::array<std::string_view, 3> UnknownNames{"x", "y", "z"};

}  // namespace solver
