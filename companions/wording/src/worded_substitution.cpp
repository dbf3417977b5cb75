/*
 * Words the substitution method for two unknowns in Portuguese: a sentence saying what to do, then
 * the equations a student would write under it. The three stepWords overloads isolate one unknown,
 * put its expression into the other equation, and evaluate the first unknown from the value found.
 * The numbers come from the solver step; the helpers decide signs, parentheses and which lines are
 * worth showing. Nothing is kept between calls, so each step must carry the data its own wording
 * needs.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "step_words.h"
#include "wording/number_text.h"

namespace wording {
namespace {

// Also the index of the right side: an equation here holds its coefficients at 0 and 1 and its
// constant at 2.
constexpr std::size_t Unknowns = 2;

// The terms of `column` gathered on the left, "−6y + 4y"; "0" for none.
Formula unknownTerms(const std::vector<mpq_class>& coefficients, std::size_t column) {
    // Without this, an empty list would leave that side of the equation blank.
    if (coefficients.empty()) return number(0);
    Formula formula;
    for (const mpq_class& coefficient : coefficients)
        append(formula, term(coefficient, column, formula.empty()));
    return formula;
}

Formula gatheredSide(const mpq_class& coefficient, std::size_t column) {
    return coefficient == 0 ? number(0) : term(coefficient, column, true);
}

// The other equation's left side with the replaced unknown's term given by `replacedTerm`.
Formula sideWith(const solver::SubstituteExpression& step, const Formula& replacedTerm) {
    Formula side;
    // Going by column keeps the replaced term where its unknown stood. `replacedTerm` is appended
    // as it is, so the caller must already have given it the sign for its place.
    for (std::size_t j = 0; j < Unknowns; ++j) {
        if (step.equation[j] == 0) continue;
        if (j == step.replaced)
            append(side, replacedTerm);
        else
            append(side, term(step.equation[j], j, side.empty()));
    }
    return side;
}

// An expression of an unknown put in as a factor is in parentheses, "5·(2y)", unless it is the
// unknown alone, "5·y"; a number only where it is negative or a sum.
bool hasUnknown(const Formula& formula) {
    // The recursion ends at empty numerators and denominators, for which any_of is false.
    return std::any_of(formula.begin(), formula.end(), [](const Piece& part) {
        return part.kind == Piece::Kind::Unknown || hasUnknown(part.numerator) ||
               hasUnknown(part.denominator);
    });
}

Formula inParentheses(const Formula& replacement) {
    Formula formula = grouped(replacement);
    // A result that differs from the replacement was already grouped, so it gets no second pair of
    // parentheses.
    if (!hasUnknown(replacement) || formula != replacement || replacement.size() == 1)
        return formula;
    Formula grouping = symbol("(");
    append(grouping, formula);
    append(grouping, symbol(")"));
    return grouping;
}

}  // namespace

std::vector<Formula> unknownLetters(std::size_t unknowns) {
    std::vector<Formula> letters;
    for (std::size_t column = 0; column < unknowns; ++column) letters.push_back(unknown(column));
    return letters;
}

void appendNew(Equalities& lines, Equality line) {
    // Only the last line is compared, and only its two sides. When 3x = 7 is isolated for x there
    // is no other term to move, so the same line comes twice and is written once.
    if (!lines.lines.empty() && lines.lines.back().left == line.left &&
        lines.lines.back().right == line.right)
        return;
    lines.lines.push_back(std::move(line));
}

// "x + 2y = 5", then "x = 5 − 2y"; "3x = 7 − 2y", then "x = (7 − 2y)/3".
WordedStep stepWords(const solver::IsolateForSubstitution& step, const StepContext&) {
    const std::vector<Formula> letters = unknownLetters(Unknowns);
    const Formula pivotTerm = term(step.equation[step.column], step.column, true);
    Equalities lines;
    appendNew(lines, {leftSide(step.equation), number(step.equation[Unknowns])});
    appendNew(lines, {pivotTerm, expression(step.rest, letters)});
    // With a coefficient of 1 the line above already gives the unknown. Otherwise the left sides
    // differ, as 3x and x do, so no check for a repeat is needed.
    if (step.equation[step.column] != 1)
        lines.lines.push_back({unknown(step.column), expression(step.value, letters)});
    return {"Isole " + unknownName(step.column) + " na equação " + equationNumber(step.row) + ":",
            {lines}};
}

// "3·(5 − 2y) + 4y = 11", "15 − 6y + 4y = 11", "−6y + 4y = 11 − 15", "−2y = −4", "y = 2".
WordedStep stepWords(const solver::SubstituteExpression& step, const StepContext& context) {
    const std::vector<Formula> letters = unknownLetters(Unknowns);
    const Formula replacement = expression(step.replacement, letters);
    const Formula constant = number(step.equation[Unknowns]);
    const mpq_class& coefficient = step.equation[step.replaced];
    Equalities lines;
    std::string sentence;
    if (coefficient == 0) {
        sentence = "A equação " + equationNumber(step.row) + " não tem " +
                   unknownName(step.replaced) + ": resolva-a para " + unknownName(step.column) +
                   ":";
    } else {
        // Where the unknown left has gone too, there is nothing to solve for, only a statement.
        const bool solvable = step.equation[step.column] != 0 || !step.coefficient.terms.empty();
        sentence = "Na equação " + equationNumber(step.row) + ", substitua " +
                   unknownName(step.replaced) + " por " + plainText(replacement) +
                   (solvable ? " e resolva a equação em " + unknownName(step.column) : "") + ":";
        // The replaced term leads if it is in column 0, or if column 0 has coefficient 0 and
        // sideWith skips it. This must agree with the order in sideWith, or the term is written
        // with the wrong kind of sign.
        const bool first = step.equation[0] == 0 || step.replaced == 0;
        appendNew(lines, {sideWith(step, substitutedTerm(coefficient, solver::Notation::Integer,
                                                         inParentheses(replacement), first)),
                          constant});
        appendNew(lines,
                  {sideWith(step, expandedTerms(step.product, step.replacement, letters, first)),
                   constant});
    }
    // Both branches meet here. For 3x + 4y = 11 with x = 5 − 2y, the terms −6 and 4 stand against
    // 11 − 15 and then gather to −2y = −4.
    appendNew(lines, {unknownTerms(step.coefficient.terms, step.column),
                      sum(step.constant.terms, solver::Notation::Fraction)});
    appendNew(lines,
              {gatheredSide(step.coefficient.value, step.column), number(step.constant.value)});
    // Without a value the lines stop at the gathered statement, such as 0 = 5; with coefficient 1
    // they already end in the value.
    if (step.value && step.coefficient.value != 1)
        lines.lines.push_back({unknown(step.column), number(*step.value, context.computed)});
    return {std::move(sentence), {lines}};
}

// "x = 5 − 2·2", "= 5 − 4", "= 1".
WordedStep stepWords(const solver::EvaluateExpression& step, const StepContext& context) {
    const std::vector<Formula> letters = unknownLetters(Unknowns);
    const mpq_class& constant = step.expression.constant;
    // A constant of 0 is left out, and the empty formula then tells substitutedTerm that its term
    // leads.
    Formula substituted = constant != 0 ? number(constant) : Formula{};
    append(substituted,
           substitutedTerm(step.expression.coefficients[step.known], solver::Notation::Fraction,
                           factor(step.knownValue, context.computed), substituted.empty()));
    // The value found is written as the others are: in decimals where the system had them.
    std::vector<Formula> links{substituted, sum(step.sum.terms, context.computed)};
    std::vector<Formula> worked = sumLinks(step.sum, context.computed);
    // When sumLinks has no links to give, the value is added so that the chain still ends in a
    // result.
    if (worked.empty()) worked.push_back(number(step.sum.value, context.computed));
    for (Formula& link : worked) links.push_back(std::move(link));
    return {"Substitua " + unknownName(step.known) + " = " +
                plainText(number(step.knownValue, context.computed)) + " em " +
                unknownName(step.column) + " = " + plainText(expression(step.expression, letters)) +
                ":",
            {chain(unknown(step.column), links)}};
}

}  // namespace wording
