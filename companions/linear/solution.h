// What solving a system gives: its kind, its values or the shape of its solutions, and the
// steps that lead there, ready to be shown as text.
#pragma once

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace linear {

// Rows of rationals; an augmented matrix has n rows of n coefficients and the constant.
using Row = std::vector<mpq_class>;
using Matrix = std::vector<Row>;

enum class SolutionKind {
    Unique,    // possível e determinado
    None,      // impossível
    Infinite,  // possível e indeterminado
};

// One unknown of a system with infinitely many solutions: either free, or
// constant + sum of coefficients[j] * unknown j, where only free unknowns j have nonzero
// coefficients.
struct VariableExpression {
    bool free = false;
    mpq_class constant;
    std::vector<mpq_class> coefficients;
};

struct Step {
    std::string explanation;         // what to do, in one or two sentences
    std::vector<std::string> lines;  // the system or the computation after it, for a monospace font
};

struct Solution {
    SolutionKind kind = SolutionKind::None;
    std::vector<mpq_class> values;            // Unique: one per unknown
    std::vector<VariableExpression> general;  // Infinite: one per unknown
    mpq_class determinant;
    std::vector<Step> elimination;
    std::vector<Step> cramer;  // the determinants; their quotients when not zero
};

// The unknowns' names, in column order.
inline constexpr std::array<std::string_view, 3> UnknownNames{"x", "y", "z"};

}  // namespace linear
