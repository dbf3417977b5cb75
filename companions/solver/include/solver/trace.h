// The steps of a solution as data: each operation with the numbers it used and, where it changes
// the system, the system after it. Nothing here is worded; renderers turn a trace into text for
// the student. Equations and unknowns are counted from 0.
//
// Every equation is rid of what is not whole (ClearFractions) before any equation is combined
// with another or moved: so an entry of a recorded system that is not an integer is an entry as
// the student typed it, in the place it was typed, and a renderer may write it as it was typed.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace solver {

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

// A sum worked out as on paper: its terms over their least common denominator, the numerators
// added, the fraction reduced.
struct FractionSum {
    std::vector<mpq_class> terms;
    mpz_class denominator;              // the least common multiple of the terms' denominators
    std::vector<mpz_class> numerators;  // each term times `denominator`
    mpz_class numerator;                // their sum
    mpq_class value;                    // numerator / denominator, reduced
};

// Equation `row` multiplied by the least number that makes its entries whole: a power of ten for
// the decimals as typed, a common multiple of the denominators for the fractions.
struct ClearFractions {
    std::size_t row;
    mpz_class factor;
    bool decimals;   // it had decimals
    bool fractions;  // it had fractions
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

// E[target] <- own * E[target] + other * E[pivot], one equation of a ClearColumn.
struct RowCombination {
    std::size_t target;
    mpz_class own;
    mpz_class other;
};

// The unknown `column` eliminated at once from every equation below `pivot` that has it, each
// combined with the pivot's equation, as a textbook clears a column in one step.
struct ClearColumn {
    std::size_t pivot;
    std::size_t column;
    std::vector<RowCombination> combinations;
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

// Infinitely many solutions: how many equations still hold unknowns, and the unknowns left free,
// each to take any value.
struct FreeUnknowns {
    std::size_t remaining;
    std::vector<std::size_t> columns;
};

// Equation `row` of the echelon form solved for unknown `column`, the unknowns already known put
// in as functions of the free ones: pivot * unknown = rest, unknown = value. An equation that
// already reads "unknown = c" has no step.
struct IsolateUnknown {
    std::size_t row;
    std::size_t column;
    Row equation;
    std::vector<std::optional<VariableExpression>> known;  // one per unknown; set where put in
    VariableExpression rest;
    VariableExpression value;
};

// Infinitely many solutions: every unknown, free or as a function of the free ones.
struct GeneralSolution {
    std::vector<VariableExpression> unknowns;
};

// Equation `row` of the echelon form, with the values already found for the unknowns after
// `row` put in, solved for unknown `row`: pivot * unknown = rest, unknown = value. The terms of
// the rest are the constant and each known term taken to the other side, zeros left out. An
// equation that already reads "unknown = c" has no step.
struct BackSubstitution {
    std::size_t row;
    Row equation;
    std::vector<std::optional<mpq_class>> known;  // one per unknown; set where substituted
    FractionSum rest;
    mpq_class value;
};

// One product of a determinant's expansion: its factors, one from each row, taken with the sign
// of the formula.
struct DeterminantTerm {
    bool negative;
    std::vector<mpq_class> factors;
    std::vector<std::size_t> columns;  // where each row's factor stands
    mpq_class value;                   // the signed product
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

// Each unknown's determinant over D, and the quotient. A quotient of decimals is cleared as an
// equation is: numerator and D times the least power of ten that makes both whole.
struct CramerQuotients {
    mpq_class determinant;
    std::vector<mpq_class> numerators;
    std::vector<mpq_class> values;
    // One per quotient; 1 where both are whole, or where one has no exact decimal.
    std::vector<mpz_class> powersOfTen;
};

// Equation `row` of the system as given with the solution put into its left side: the product of
// each coefficient and its value, zeros left out, and their sum, which is the constant.
struct CheckValues {
    std::size_t row;
    Row equation;
    std::vector<mpq_class> values;
    FractionSum left;
};

// Equation `row` of the system as given with the general solution put into its left side, which
// comes to the constant whatever values the free unknowns take.
struct CheckGeneralSolution {
    std::size_t row;
    Row equation;
    std::vector<VariableExpression> unknowns;
    std::vector<VariableExpression> products;  // one per unknown: its coefficient times it
    VariableExpression left;                   // their sum
};

// Equation `row` of the system as given reads "0 = 0": it holds whatever the values, and there
// is nothing to put them into.
struct TrueGivenEquation {
    std::size_t row;
};

// The steps of the methods for two equations, substitution and addition, follow.

// Substitution: equation `row` solved for unknown `column`, the other unknown kept as it is:
// pivot * unknown = rest, unknown = value, both functions of the other unknown.
struct IsolateForSubstitution {
    std::size_t row;
    std::size_t column;
    Row equation;
    VariableExpression rest;
    VariableExpression value;
};

// The unknown `replaced` put into equation `row` as the function `replacement` of the unknown
// `column`, the product expanded (`product`: the coefficient times the replacement) and the terms
// gathered: the coefficients of `column` on the left, the constants on the right. Where the
// gathered coefficient is not zero, `value` is the unknown's.
struct SubstituteExpression {
    std::size_t row;
    std::size_t replaced;
    std::size_t column;
    Row equation;
    VariableExpression replacement;
    VariableExpression product;
    FractionSum coefficient;
    FractionSum constant;
    std::optional<mpq_class> value;
};

// The value found put into the isolated unknown's expression: `sum` is the expression's constant
// and its other term with the value in, added.
struct EvaluateExpression {
    std::size_t column;
    VariableExpression expression;
    std::size_t known;
    mpq_class knownValue;
    FractionSum sum;
};

// Addition: each equation multiplied by an integer so that the unknown `column` has opposite
// coefficients in the two; a multiplier 1 leaves its equation as it is.
struct OpposeCoefficients {
    std::size_t column;
    std::vector<mpz_class> multipliers;  // one per equation
    Matrix system;
};

// The two equations added member by member, which removes the unknown `column`.
struct AddEquations {
    std::size_t column;
    Matrix system;  // the two equations added
    Row sum;
};

// An equation with the one unknown `column` left, coefficient * unknown = constant, solved.
// `row` is the system's equation it is, none for a sum of equations.
struct SolveForUnknown {
    std::optional<std::size_t> row;
    std::size_t column;
    mpq_class coefficient;
    mpq_class constant;
    mpq_class value;
};

// Equation `row` of the system with unknown `known` given its value, solved for unknown `column`:
// the rest is the constant and the known term taken to the other side.
struct SubstituteValue {
    std::size_t row;
    std::size_t column;
    Row equation;
    std::size_t known;
    mpq_class knownValue;
    FractionSum rest;
    mpq_class value;
};

// The method reached "0 = constant" with constant not 0: no solution.
struct ReachedFalseEquation {
    mpq_class constant;
};

// Infinitely many solutions: "0 = 0" reached (`remaining` 1, one equation left for two unknowns)
// or no equation with unknowns at all (`remaining` 0); the unknowns in `columns` are free.
struct InfinitelyManySolutions {
    std::size_t remaining;
    std::vector<std::size_t> columns;
};

// The solution set and the system's class: one solution (`values`), infinitely many (`general`)
// or, with both empty, none.
struct StateSolution {
    std::vector<mpq_class> values;
    std::vector<VariableExpression> general;
};

using Step =
    std::variant<WriteSystem, ClearFractions, DivideEquation, SwapEquations, CombineEquations,
                 FalseEquation, TrueEquations, FreeUnknowns, IsolateUnknown, GeneralSolution,
                 BackSubstitution, Determinant, CramerNotApplicable, CramerQuotients, CheckValues,
                 CheckGeneralSolution, TrueGivenEquation, ClearColumn, IsolateForSubstitution,
                 SubstituteExpression, EvaluateExpression, OpposeCoefficients, AddEquations,
                 SolveForUnknown, SubstituteValue, ReachedFalseEquation, InfinitelyManySolutions,
                 StateSolution>;

}  // namespace solver
