// Mathematics as a board shows it, apart from how it is drawn: numbers, unknowns, symbols and
// fractions with a numerator over a denominator. A plain-text renderer and the window's typeset
// view draw the same formulas. Signs are the true minus (U+2212), attached to the number or
// term they belong to ("−5y"); a positive fraction needs no parentheses, since it is stacked.
// A number is written as a fraction, or, where its notation is Notation::Decimal and it has an
// exact decimal, with a decimal comma, as the student typed it ("2,5"). A free unknown of a
// general solution is written as a parameter, α for the first, β and γ for the next.
#pragma once

#include <gmpxx.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/trace.h"
#include "solver/typed_system.h"

namespace wording {

inline constexpr std::string_view Minus = "\u2212";

// The symbols solutionSet writes, "{(" x ", " y ") : " x " ∈ ℝ}", by which speech finds the set.
inline constexpr std::string_view SetOpen = "{(";
inline constexpr std::string_view SetComma = ", ";
inline constexpr std::string_view SetSuchThat = ") : ";
inline constexpr std::string_view SetOfReals = " \u2208 \u211D}";
// A set of one pair or triple, "{(1, 2)}", and the empty set.
inline constexpr std::string_view SetClose = ")}";
inline constexpr std::string_view EmptySet = "\u2205";

// The parameters, in the order of the free unknowns they stand for.
inline constexpr std::array<std::string_view, 3> ParameterNames{"\u03B1", "\u03B2", "\u03B3"};

struct Piece {
    enum class Kind {
        Number,    // digits, without sign
        Unknown,   // a letter, set in italics
        Symbol,    // signs, operators and brackets, with the spaces around them
        Fraction,  // numerator over denominator
    };
    Kind kind;
    std::string text;  // all but Fraction
    std::vector<Piece> numerator;
    std::vector<Piece> denominator;

    bool operator==(const Piece&) const = default;
};
using Formula = std::vector<Piece>;

Formula symbol(std::string_view text);
Formula unknown(std::size_t column);
Formula fraction(Formula numerator, Formula denominator);
void append(Formula& formula, const Formula& more);
void append(Formula& formula, Formula&& more);

// "5", "−7/2"; "−3,5" as a decimal.
Formula number(const mpq_class& value, solver::Notation notation = solver::Notation::Fraction);
// A number as a factor of a product: in parentheses when negative, "(−7/2)".
Formula factor(const mpq_class& value, solver::Notation notation = solver::Notation::Fraction);
// "−2x" as the first term of a side, " − 2x" after another; the coefficient 1 is left out.
// `notation` is the coefficient's.
Formula term(const mpq_class& coefficient, std::size_t column, bool first,
             solver::Notation notation = solver::Notation::Fraction);
// The same with any name in place of the unknown: "2α".
Formula term(const mpq_class& coefficient, const Formula& name, bool first,
             solver::Notation notation = solver::Notation::Fraction);
// The parameter of the free unknown `index` places after the first: "α", "β", "γ".
Formula parameter(std::size_t index);
// One name per unknown of a general solution: the parameter of each free one, the unknown's own
// letter for the others.
std::vector<Formula> parameterNames(const std::vector<solver::VariableExpression>& unknowns);
// The left side of an equation, "0" when it has no unknowns.
Formula leftSide(const solver::Row& equation);
// "2x + 3y = 8".
Formula equation(const solver::Row& equation);
// An unknown that depends on free ones, each written by its name in `names` (one per unknown),
// a positive constant first, a negative one last: "3 + 2α", "(α − 3)/2", "−x − 1".
Formula expression(const solver::VariableExpression& expression, const std::vector<Formula>& names);
// A product of a number and `factor` with the parentheses taken away: `product`'s terms, each with
// its own coefficient, in the order of `factor`'s, "−2·(3 + 2α)" giving "−6 − 4α"; after other
// terms (`first` false) the first one too takes its sign apart, " + 3/2 − (1/2)α".
Formula expandedTerms(const solver::VariableExpression& product,
                      const solver::VariableExpression& factor, const std::vector<Formula>& names,
                      bool first);
// "{(1, −7/2)}": the only solution.
Formula solutionSet(const std::vector<mpq_class>& values);
// "{(3 + 2α, α) : α ∈ ℝ}".
Formula solutionSet(const std::vector<solver::VariableExpression>& unknowns);

// The formula as one line of text; a fraction is written a/b, with parentheses where the line
// would read otherwise ("(3 − x)/2", "−11/(−11)") and wherever it is a factor, before an unknown
// or beside "·" or "÷" ("(3/4)x", "(1/2)·(−2/5) − (1/3)·(3/4)").
std::string plainText(const Formula& formula);
// The number of characters `text` takes in a monospace font (one per UTF-8 code point).
std::size_t textWidth(std::string_view text);

}  // namespace wording
