// A system whose coefficients depend on a parameter, a letter such as k, each entry of degree one
// in it, discussed as a textbook does: D as a polynomial, worked out as Cramer's rule works out a
// determinant, then factored over the rationals; where D is not zero, one solution as a function
// of the letter (Cramer's quotients, reduced); at each rational root of D the system with the
// root put in, solved by solveSystem; at the roots of a factor with no rational root, the system
// escalonated with the letter taken as such a root, which decides them all alike. A trace of
// values: nothing here is worded.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "solver/polynomial.h"
#include "solver/solution.h"
#include "solver/typed_system.h"

namespace solver {

using PolynomialRow = std::vector<Polynomial>;
using PolynomialMatrix = std::vector<PolynomialRow>;

// The augmented matrix, n rows of n coefficients and the constant, n = 2 or 3, each entry a
// polynomial of degree at most one in `letter`, and how each was typed.
struct ParametricSystem {
    char letter = 'k';
    PolynomialMatrix entries;
    NotationMatrix notation;
};

// One product of a determinant's expansion, as DeterminantTerm, of polynomials.
struct PolynomialTerm {
    bool negative;
    std::vector<Polynomial> factors;
    std::vector<std::size_t> columns;
    Polynomial value;  // the signed product, expanded
};

// D (no `column`) or the determinant with the constants in place of unknown `column`.
struct PolynomialDeterminant {
    std::optional<std::size_t> column;
    PolynomialMatrix square;
    std::vector<PolynomialTerm> terms;
    Polynomial value;
};

// A rational root of D and how many times its factor divides D.
struct RationalRoot {
    mpq_class value;
    unsigned multiplicity;
};

// The two real roots centre ± scale·√radicand of a quadratic with no rational root; `radicand`
// is a whole number greater than 1 with no square factor found.
struct QuadraticRoots {
    mpq_class centre;
    mpq_class scale;
    mpz_class radicand;
};

// D = content · (q₁·letter − p₁)^m₁ · … · rest, one factor per rational root p/q (lowest terms,
// q > 0), each with integer coefficients, and `rest` with integer coefficients, no common
// factor, a positive leading coefficient and no rational root: of degree 0 (the number 1), 2 or
// 3. Precondition of its making: D is not zero.
struct DeterminantFactors {
    mpq_class content;
    std::vector<RationalRoot> roots;  // in increasing order
    Polynomial rest;
    std::optional<QuadraticRoots> restRoots;  // where `rest` is a quadratic with real roots
};

// The system at a rational root of D: the root put in for the letter, and the system solved.
struct RootCase {
    mpq_class value;
    TypedSystem system;
    Solution solution;
};

// The roots of `factor`, a factor of D with no rational root, that are real: the system
// escalonated with the letter taken as one of them, every entry reduced by `factor` to a
// polynomial of lower degree, each equation multiplied by what makes its coefficients whole and
// divided by what they have in common. The roots of one such factor all give the same kind, as each
// is the image of another under a map that keeps the arithmetic.
// One unknown of the general solution at such roots, as VariableExpression, its numbers
// polynomials in the letter reduced by the factor: either free, or constant + the sum of
// coefficients[j] · unknown j over the free unknowns j.
struct ConjugateExpression {
    bool free = false;
    Polynomial constant;
    std::vector<Polynomial> coefficients;
};

struct ConjugateCase {
    Polynomial factor;
    std::optional<QuadraticRoots> roots;
    PolynomialMatrix echelon;
    SolutionKind kind;                         // None or Infinite
    std::vector<ConjugateExpression> general;  // Infinite: one per unknown
};

// One unknown of the general solution for every value of the letter but a few, as
// VariableExpression, its numbers quotients of polynomials in the letter, each reduced: either
// free, or constant + the sum of coefficients[j] · unknown j over the free unknowns j.
struct FunctionExpression {
    bool free = false;
    RationalFunction constant;
    std::vector<RationalFunction> coefficients;
};

// Where D is zero for every value, the system is never determined; its kind for all values but
// a few is decided by the ranks of the coefficients and of the augmented matrix, the largest
// orders of their minors that are not zero polynomials; those few are where every minor of that
// order vanishes, the roots of their greatest common divisor, each a case of its own. Where the
// kind is Infinite, the system is escalonated with the letter kept as such, and its general
// solution holds wherever no denominator of it vanishes: the roots of those denominators, where
// no rank falls, are cases of their own too, as the unknowns are then isolated otherwise.
struct Discussion {
    ParametricSystem system;
    PolynomialDeterminant determinant;
    // Unique where D is not zero; else the kind for every value but the cases below.
    SolutionKind generic = SolutionKind::Unique;
    DeterminantFactors factors;                              // where D is not zero
    std::vector<PolynomialDeterminant> unknownDeterminants;  // Dx, Dy, Dz, where D is not zero
    std::vector<RationalFunction> values;                    // x = Dx/D, ..., reduced
    std::vector<RootCase> rootCases;            // one per rational root, in increasing order
    std::vector<ConjugateCase> conjugateCases;  // one per factor without rational roots
    // Where D is zero for every value and `generic` is Infinite: the echelon form, each
    // equation's entries whole and with no common factor, and one expression per unknown.
    PolynomialMatrix genericEchelon;
    std::vector<FunctionExpression> general;
};

// Throws std::invalid_argument unless the system has the shape above, with every entry of
// degree at most one.
Discussion discussSystem(const ParametricSystem& system);

// The system with `value` put in for the letter, each entry as it is then typed: its own
// notation where it has no letter, else a decimal where it was typed as one and its value has
// an exact decimal, else a fraction.
TypedSystem substituted(const ParametricSystem& system, const mpq_class& value);

}  // namespace solver
