// Equations, determinants and expressions as lines for a monospace font, written as on paper:
// a coefficient 1 is left out ("x", "-y"), so is a zero term, and a coefficient that is a
// fraction goes in parentheses ("(3/4)x"). All texts are ASCII, so a byte is a column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/linear/solution.h"

namespace linear {

// "-2x" as the first term of a side, "- 2x" after another; an empty unknown makes a constant.
std::string termText(const mpq_class& coefficient, std::string_view unknown, bool first);

// One line per equation of an augmented matrix, terms and constants aligned in columns; an
// equation without unknowns shows as "0 = 5".
std::vector<std::string> systemLines(const Matrix& augmented);
std::string equationText(const Row& equation);

// A determinant between bars, named on its middle line: "D = | 1  -1 |".
std::vector<std::string> determinantLines(std::string_view name, const Matrix& square);

// The right side of "y = ..." for an unknown that depends on free ones: "(5 - 2x)/3", "2 - z".
std::string expressionText(const VariableExpression& expression);

}  // namespace linear
