// The steps of a solution as data: each operation with the numbers it used and, where it changes
// the system, the system after it. Nothing here is worded; renderers turn a trace into text for
// the student. Equations and unknowns are counted from 0.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace linear {

// Rows of rationals; an augmented matrix has n rows of n coefficients and the constant.
using Row = std::vector<mpq_class>;
using Matrix = std::vector<Row>;

// One unknown of a system with infinitely many solutions: either free, or
// constant + sum of coefficients[j] * unknown j, where only free unknowns j have nonzero
// coefficients.
struct VariableExpression {
    bool free = false;
    mpq_class constant;
    std::vector<mpq_class> coefficients;
};

// The system as given, before any operation.
struct WriteSystem {
    Matrix system;
};

// Equation `row` multiplied by the least common multiple of its denominators.
struct ClearFractions {
    std::size_t row;
    mpz_class factor;
    Matrix system;
};

// Equation `row` divided by `divisor`, the common factor of its integers with the sign that
// makes its first coefficient positive; -1 when only the sign changes.
struct DivideEquation {
    std::size_t row;
    mpz_class divisor;
    Matrix system;
};

// Equations `row` and `with` trade places because `row` lacks the unknown `column`.
struct SwapEquations {
    std::size_t row;
    std::size_t with;
    std::size_t column;
    Matrix system;
};

// E[target] <- own * E[target] + other * E[pivot], which removes the unknown `column`.
struct CombineEquations {
    std::size_t target;
    std::size_t pivot;
    std::size_t column;
    mpz_class own;
    mpz_class other;
    Matrix system;
};

// Equation `row` reads "0 = constant" with constant not 0: the system has no solution.
// `asGiven` when the student typed it so, before any operation.
struct FalseEquation {
    std::size_t row;
    mpq_class constant;
    bool asGiven;
};

// Equations left "0 = 0" at the end of the elimination.
struct TrueEquations {
    std::vector<std::size_t> rows;
};

// Infinitely many solutions: how many equations still hold unknowns, and the general solution.
struct GeneralSolution {
    std::size_t remaining;
    std::vector<VariableExpression> unknowns;
};

// Equation `row` of the echelon form, with the values already found for the unknowns after
// `row` put in, solved for unknown `row`: pivot * unknown = rest, unknown = value.
struct BackSubstitution {
    std::size_t row;
    Row equation;
    std::vector<std::optional<mpq_class>> known;  // one per unknown; set where substituted
    mpq_class rest;
    mpq_class value;
};

// One product of a determinant's expansion: its factors, taken with the sign of the formula.
struct DeterminantTerm {
    bool negative;
    std::vector<mpq_class> factors;
    mpq_class value;  // the signed product
};

// D (no `column`) or the determinant with the constants in place of unknown `column`.
struct Determinant {
    std::optional<std::size_t> column;
    Matrix square;
    std::vector<DeterminantTerm> terms;
    mpq_class value;
};

// D = 0: Cramer's rule gives no values.
struct CramerNotApplicable {};

// Each unknown's determinant over D, and the quotient.
struct CramerQuotients {
    mpq_class determinant;
    std::vector<mpq_class> numerators;
    std::vector<mpq_class> values;
};

using Step = std::variant<WriteSystem, ClearFractions, DivideEquation, SwapEquations,
                          CombineEquations, FalseEquation, TrueEquations, GeneralSolution,
                          BackSubstitution, Determinant, CramerNotApplicable, CramerQuotients>;

}  // namespace linear
