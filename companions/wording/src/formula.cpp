/*
 * Builds mathematics as a flat sequence of pieces (numbers, unknowns, symbols, and fractions that
 * hold two nested formulas) and flattens it to plain text. The small builders make one number or
 * term, and the larger ones join these with append into equations, expressions over a common
 * denominator and solution sets. A Number piece holds only a magnitude; its minus is a separate
 * symbol before it. Terms leave a fractional coefficient bare, and plainText decides from the
 * neighbouring pieces whether it needs parentheses.
 */
#include "wording/formula.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/solution.h"
#include "wording/number_text.h"

namespace wording {
namespace {

// For pieces that are text alone: numerator and denominator stay empty, and a fraction is built by
// fraction() instead.
Piece piece(Piece::Kind kind, std::string text) {
    return Piece{kind, std::move(text), {}, {}};
}

Formula digits(const mpz_class& magnitude) {
    return {piece(Piece::Kind::Number, magnitude.get_str(10))};
}

// A coefficient's magnitude times a name: "x", "2x", "(3/4)x" (stacked when typeset), "2,5x".
Formula magnitudeTerm(const mpq_class& coefficient, const Formula& name,
                      solver::Notation notation) {
    // The sign is dropped here because term has already written it, either tight or between
    // spaces.
    const mpq_class magnitude = abs(coefficient);
    // A magnitude of 1 is left out, giving "x" and not "1x". Zero has no such case and would give
    // "0x", so a caller that wants no zero terms has to skip them itself.
    Formula formula = magnitude == 1 ? Formula{} : number(magnitude, notation);
    append(formula, name);
    return formula;
}

bool hasOperator(const Formula& formula) {
    return std::any_of(formula.begin(), formula.end(), [](const Piece& part) {
        // An operator between terms is known by the spaces written round it, as in " + ". A new
        // joining symbol without a space would not count, and plainText would leave its operands
        // without parentheses. A tight minus at the start does not count either.
        return part.kind == Piece::Kind::Fraction ||
               (part.kind == Piece::Kind::Symbol && part.text.find(' ') != std::string::npos);
    });
}

// Lets plainText write "1/(−2)", where the denominator has no spaced operator but still cannot
// follow the bar directly.
bool isNegativeStart(const Formula& formula) {
    return !formula.empty() && formula.front().kind == Piece::Kind::Symbol &&
           formula.front().text == Minus;
}

// Whether the symbol opens (`atStart`) or else closes with a product's or a quotient's sign: "·",
// " ÷ ", "2·".
bool hasProductSign(const Piece& part, bool atStart) {
    if (part.kind != Piece::Kind::Symbol) return false;
    const std::size_t first = part.text.find_first_not_of(' ');
    // A symbol of nothing but spaces has no sign. Leaving here also keeps npos from reaching
    // substr below, which would throw.
    if (first == std::string::npos) return false;
    const std::string_view text =
        std::string_view(part.text).substr(first, part.text.find_last_not_of(' ') + 1 - first);
    for (const std::string_view sign : {"\u00B7", "\u00F7"}) {
        // The side matters: "2·" ends with a sign but does not start with one, so the fraction
        // after it is a factor and the fraction before it is not.
        if (atStart ? text.starts_with(sign) : text.ends_with(sign)) return true;
    }
    return false;
}

std::string grouped(const Formula& formula, bool needsParentheses) {
    const std::string text = plainText(formula);
    return needsParentheses ? "(" + text + ")" : text;
}

// A term of an expression over its common denominator: its coefficient times that denominator,
// and the unknown it multiplies; none for the constant.
struct ScaledTerm {
    mpq_class coefficient;
    std::optional<std::size_t> column;
};

mpz_class commonDenominator(const solver::VariableExpression& expression) {
    // Starts from the constant's denominator and takes in each coefficient's by least common
    // multiple: 1/2 + (2/3)α gives lcm(2, 3) = 6. Whole numbers, zero included, have denominator 1
    // and change nothing.
    mpz_class denominator = expression.constant.get_den();
    for (const mpq_class& coefficient : expression.coefficients)
        denominator = lcm(denominator, coefficient.get_den());
    return denominator;
}

// The terms that are not zero, in the order they are written.
std::vector<ScaledTerm> scaledTerms(const solver::VariableExpression& expression,
                                    const mpz_class& denominator) {
    // With the common denominator as multiplier each coefficient becomes whole: 1/2 and 2/3 over 6
    // become 3 and 4. A column index travels with its coefficient, since skipped zeros break the
    // match between position and column.
    std::vector<ScaledTerm> terms;
    for (std::size_t j = 0; j < expression.coefficients.size(); ++j) {
        if (expression.coefficients[j] != 0)
            terms.push_back({expression.coefficients[j] * denominator, j});
    }
    // A positive constant goes first, as textbooks write "3 + 2α" and "2 − α"; a negative one
    // last: "α − 3", "−x − 1".
    const mpq_class constant = expression.constant * denominator;
    // A zero constant matches neither branch, so an expression that is zero throughout gives an
    // empty list, which callers test for.
    if (constant > 0)
        terms.insert(terms.begin(), {constant, std::nullopt});
    else if (constant < 0)
        terms.push_back({constant, std::nullopt});
    return terms;
}

// The constant as the first term, "−3", or after another, " − 3".
Formula constantTerm(const mpq_class& constant, bool first) {
    // As the first term the number writes its own tight minus. After another term the spaced sign
    // carries it, so only the magnitude follows and the minus is not written twice.
    if (first) return number(constant);
    Formula formula = symbol(constant < 0 ? " \u2212 " : " + ");
    append(formula, number(abs(constant)));
    return formula;
}

// The terms one after another, each named by `names`; `negated` writes each with the other sign.
Formula writtenSum(const std::vector<ScaledTerm>& terms, const std::vector<Formula>& names,
                   bool negated) {
    Formula sum;
    for (const auto& [coefficient, column] : terms) {
        // The explicit mpq_class gives both branches one type, since negating a GMP number yields
        // an expression template and not a number.
        const mpq_class written = negated ? mpq_class(-coefficient) : coefficient;
        // An empty sum marks the first term, which gets no plus and no spaces. names is indexed by
        // column, so it needs an entry for each column that has a term.
        append(sum, column ? term(written, names[*column], sum.empty())
                           : constantTerm(written, sum.empty()));
    }
    return sum;
}

}  // namespace

Formula symbol(std::string_view text) {
    return {piece(Piece::Kind::Symbol, std::string(text))};
}

// The column is not checked here and must lie within UnknownNames.
Formula unknown(std::size_t column) {
    return {piece(Piece::Kind::Unknown, std::string(solver::UnknownNames[column]))};
}

// Both parts are taken by value, so a caller that is done with a long sum can move it in.
Formula fraction(Formula numerator, Formula denominator) {
    return {Piece{Piece::Kind::Fraction, {}, std::move(numerator), std::move(denominator)}};
}

// The two formulas must be different objects: inserting a vector's own range into itself is
// undefined.
void append(Formula& formula, const Formula& more) {
    formula.insert(formula.end(), more.begin(), more.end());
}

// Chosen for temporaries, as in append(formula, number(...)); it moves the pieces, with their text
// and nested formulas, instead of copying them.
void append(Formula& formula, Formula&& more) {
    formula.insert(formula.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
}

// The minus goes first as its own piece and the magnitude follows in one of three forms: −3 is
// whole, −5/2 in decimal notation is "−2,5", and 1/3 stays a fraction even in decimal notation
// because it has no finite decimal. The value must be in lowest terms with a positive denominator,
// or 4/2 would not be seen as whole.
Formula number(const mpq_class& value, solver::Notation notation) {
    Formula formula = value < 0 ? symbol(Minus) : Formula{};
    if (value.get_den() == 1) {
        append(formula, digits(abs(value.get_num())));
    } else if (notation == solver::Notation::Decimal && hasExactDecimal(value)) {
        // The negative flag in the result goes unread, as the sign is already in the formula.
        const Decimal parts = exactDecimal(value);
        formula.push_back(piece(Piece::Kind::Number, parts.whole + "," + parts.fraction));
    } else {
        append(formula, fraction(digits(abs(value.get_num())), digits(value.get_den())));
    }
    return formula;
}

// A negative value gets parentheses so that it can follow a product sign, "2·(−3)"; zero and
// positive values stay bare.
Formula factor(const mpq_class& value, solver::Notation notation) {
    if (value >= 0) return number(value, notation);
    Formula formula = symbol("(");
    append(formula, number(value, notation));
    append(formula, symbol(")"));
    return formula;
}

Formula term(const mpq_class& coefficient, std::size_t column, bool first,
             solver::Notation notation) {
    return term(coefficient, unknown(column), first, notation);
}

// The sign depends on the position: −2 with x is "−2x" as the first term and " − 2x" after
// another. A positive first term gets no sign at all. The name may itself be several pieces, such
// as a letter's power followed by an unknown.
Formula term(const mpq_class& coefficient, const Formula& name, bool first,
             solver::Notation notation) {
    Formula formula;
    if (first)
        formula = coefficient < 0 ? symbol(Minus) : Formula{};
    else
        formula = symbol(coefficient < 0 ? " \u2212 " : " + ");
    append(formula, magnitudeTerm(coefficient, name, notation));
    return formula;
}

// The kind is Unknown, the same as for x, so plainText puts a fraction before it in parentheses:
// "(3/4)α".
Formula parameter(std::size_t index) {
    return {piece(Piece::Kind::Unknown, std::string(ParameterNames[index]))};
}

std::vector<Formula> parameterNames(const std::vector<solver::VariableExpression>& unknowns) {
    std::vector<Formula> names;
    std::size_t free = 0;
    // Parameters are dealt out from left to right among the free unknowns only: with y and z free
    // in x, y, z the names are x, α, β. The list keeps one entry per column, which lets writtenSum
    // look names up by column.
    for (std::size_t column = 0; column < unknowns.size(); ++column)
        names.push_back(unknowns[column].free ? parameter(free++) : unknown(column));
    return names;
}

Formula leftSide(const solver::Row& equation) {
    Formula formula;
    // The last entry is the right-hand side and is left out. Comparing j + 1 with the size, and
    // not j with size − 1, avoids unsigned wrap-around on an empty row.
    for (std::size_t j = 0; j + 1 < equation.size(); ++j) {
        if (equation[j] != 0) append(formula, term(equation[j], j, formula.empty()));
    }
    // A row without unknowns still needs a left side, so that it reads "0 = 5".
    return formula.empty() ? digits(0) : formula;
}

Formula equation(const solver::Row& equation) {
    Formula formula = leftSide(equation);
    append(formula, symbol(" = "));
    // The right-hand side is the row's last entry, so the row must not be empty.
    append(formula, number(equation.back()));
    return formula;
}

Formula expression(const solver::VariableExpression& expression,
                   const std::vector<Formula>& names) {
    // Puts the whole expression over one denominator: 1/2 + (2/3)α has denominator 6 and terms 3
    // and 4, written "(3 + 4α)/6" in plain text.
    const mpz_class denominator = commonDenominator(expression);
    const std::vector<ScaledTerm> terms = scaledTerms(expression, denominator);
    if (terms.empty()) return digits(0);

    // A single negative term takes its minus out of the fraction: "−2x/3".
    const bool negated = terms.size() == 1 && terms.front().coefficient < 0 && denominator != 1;
    // For −(2/3)α the only scaled term is −2 over 3; negated writes it as "2α", and the minus goes
    // before the fraction below. With several terms the signs stay in the numerator.
    Formula sum = writtenSum(terms, names, negated);
    if (denominator == 1) return sum;
    Formula formula = negated ? symbol(Minus) : Formula{};
    append(formula, fraction(std::move(sum), digits(denominator)));
    return formula;
}

Formula expandedTerms(const solver::VariableExpression& product,
                      const solver::VariableExpression& factor, const std::vector<Formula>& names,
                      bool first) {
    // The factor decides which terms appear and in what order, while the product supplies the
    // values, so the result can be compared term by term with what was multiplied. For −2·(3 − α)
    // this gives "−6 + 2α", where expression would put the negative constant last: "2α − 6".
    Formula sum;
    // A denominator of 1 leaves the factor's values unscaled; only their order and columns are
    // used.
    for (const ScaledTerm& written : scaledTerms(factor, 1)) {
        // Only the very first term goes without a spaced sign: first tells whether the caller has
        // written anything before this product.
        const bool opens = first && sum.empty();
        const std::optional<std::size_t> column = written.column;
        append(sum, column ? term(product.coefficients[*column], names[*column], opens)
                           : constantTerm(product.constant, opens));
    }
    // A zero factor has no terms but its product is still shown, as "0" at the start or " + 0"
    // after other terms.
    if (sum.empty()) return constantTerm(0, first);
    return sum;
}

Formula solutionSet(const std::vector<mpq_class>& values) {
    Formula formula = symbol(SetOpen);
    for (std::size_t column = 0; column < values.size(); ++column) {
        if (column > 0) append(formula, symbol(SetComma));
        append(formula, number(values[column]));
    }
    append(formula, symbol(SetClose));
    return formula;
}

Formula solutionSet(const std::vector<solver::VariableExpression>& unknowns) {
    const std::vector<Formula> names = parameterNames(unknowns);
    Formula formula = symbol(SetOpen);
    // Gathers the free names while the coordinates are written, for the list after the bar. If x =
    // 3 + 2α and y is free, the coordinates are "3 + 2α" and "α", and this holds "α". At least one
    // unknown must be free, or that list would be empty.
    Formula free;
    for (std::size_t column = 0; column < unknowns.size(); ++column) {
        if (column > 0) append(formula, symbol(SetComma));
        if (unknowns[column].free) {
            append(formula, names[column]);
            if (!free.empty()) append(free, symbol(SetComma));
            append(free, names[column]);
        } else {
            append(formula, expression(unknowns[column], names));
        }
    }
    append(formula, symbol(SetSuchThat));
    append(formula, free);
    append(formula, symbol(SetOfReals));
    return formula;
}

std::string plainText(const Formula& formula) {
    std::string text;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const Piece& part = formula[i];
        if (part.kind != Piece::Kind::Fraction) {
            text += part.text;
            continue;
        }
        // One rule for every factor: a fraction before an unknown or on either side of "·" or
        // "÷" is in parentheses, "(3/4)x", "(1/2)·(−2/5) − (1/3)·(3/4)".
        const bool isFactor =
            (i + 1 < formula.size() && (formula[i + 1].kind == Piece::Kind::Unknown ||
                                        hasProductSign(formula[i + 1], true))) ||
            (i > 0 && hasProductSign(formula[i - 1], false));
        // The denominator is held to a stricter rule than the numerator: several pieces are enough
        // for parentheses, because "1/2k" could be read as half of k. So 2k stays bare above the
        // bar and becomes "(2k)" below it. Both parts go through plainText again, which handles
        // fractions inside fractions.
        const std::string written =
            grouped(part.numerator, hasOperator(part.numerator)) + "/" +
            grouped(part.denominator, hasOperator(part.denominator) ||
                                          isNegativeStart(part.denominator) ||
                                          part.denominator.size() > 1);
        text += isFactor ? "(" + written + ")" : written;
    }
    return text;
}

std::size_t textWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 continue a
        // character. "−2" takes four bytes but counts as 2. It counts code points, so a combining
        // mark would add one.
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

}  // namespace wording
