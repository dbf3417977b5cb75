// The formulas of a discussion in terms of a parameter: polynomials and quotients of them in the
// letter, a system whose coefficients depend on it, and the irrational roots of a quadratic.
#pragma once

#include <string>
#include <vector>

#include "solver/discussion.h"
#include "wording/formula.h"
#include "wording/worded_steps.h"

namespace wording {

// The letter itself, set as an unknown is: "k".
Formula letterFormula(char letter);
// "k²", "k": the letter to `power`, 1 to 3.
Formula letterPower(char letter, std::size_t power);
// "2k² − k + 3", highest power first; "0" for the zero polynomial.
Formula polynomialFormula(const solver::Polynomial& polynomial, char letter,
                          solver::Notation notation = solver::Notation::Fraction);
// The polynomial as a factor of a product: in parentheses where it is a sum or opens with a
// minus, "(k − 1)", "(−2k)".
Formula polynomialFactor(const solver::Polynomial& polynomial, char letter,
                         solver::Notation notation = solver::Notation::Fraction);
// "1/(k + 1)", "k": the numerator alone over a denominator 1.
Formula rationalFunctionFormula(const solver::RationalFunction& function, char letter);
// The system with its polynomial coefficients, "(k − 1)x + 2y = k", in the columns of
// systemGrid.
Grid parametricGrid(const solver::PolynomialMatrix& system, char letter,
                    solver::Notation notation = solver::Notation::Fraction);
// The root centre + sign·scale·√radicand, over one denominator: "(1 + √5)/2", "−√2".
Formula quadraticRoot(const solver::QuadraticRoots& roots, bool plus);
// "(1 ± √5)/2", both roots in one.
Formula quadraticRootsFormula(const solver::QuadraticRoots& roots);

// The general solution at the roots of a factor without rational roots, its polynomials as
// quotients over 1, to be written as the general solution for every value but a few is.
std::vector<solver::FunctionExpression> asFunctions(
    const std::vector<solver::ConjugateExpression>& unknowns);

// A general solution in the letter, its free unknowns named α, β, γ:
// "{(1 − (1/2)kα, α) : α ∈ ℝ}", "{(1/k − (1/k)α, α) : α ∈ ℝ}".
Formula generalSet(const std::vector<solver::FunctionExpression>& unknowns, char letter);
// Its coordinates alone, and the names of its free unknowns.
std::vector<Formula> generalCoordinates(const std::vector<solver::FunctionExpression>& unknowns,
                                        char letter);
std::vector<Formula> generalParameters(const std::vector<solver::FunctionExpression>& unknowns);

// "k = 2", "k ≠ −2", "k² + 1 = 0".
Formula condition(char letter, const Formula& value, bool equal);
// "k", as a sentence names the letter.
std::string letterName(char letter);

}  // namespace wording
