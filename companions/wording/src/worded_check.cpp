/*
 * Words the checks that put a solution back into an equation of the given system, either a single
 * set of values or a general solution with parameters. Both build the left side with the values
 * put in, then a list of links that chain writes after it, ending at the equation's constant.
 * checkSentence gives both their opening words. A given equation that reads 0 = 0 gets a sentence
 * and no block, as it has nothing to work out.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "parameter_text.h"
#include "step_words.h"

namespace wording {
namespace {

// Returns the sentence without its colon, because the check of a general solution still has to add
// its parameters. The constant is the last entry of the row and is written as it was typed.
std::string checkSentence(const solver::Row& equation, std::size_t row,
                          solver::Notation constantTyped, const std::string& what) {
    return "Na equação " + equationNumber(row) + " do sistema dado, substitua " + what +
           ": o lado esquerdo deve dar " + plainText(number(equation.back(), constantTyped)) +
           ", o lado direito";
}

}  // namespace

// The products, the sum worked out, and the constant as it was typed where it reads otherwise.
WordedStep stepWords(const solver::CheckValues& step, const StepContext& context) {
    // Follows the order of the equation's entries, with the constant last. Coefficients and
    // constant keep the typed notation, while the values found use the computed one.
    const std::vector<solver::Notation>& typed = context.typed[step.row];
    const solver::Notation computed = context.computed;
    Formula substituted;
    for (std::size_t j = 0; j < step.values.size(); ++j) {
        const mpq_class& coefficient = step.equation[j];
        if (coefficient == 0) continue;
        const bool first = substituted.empty();
        // A leading value with coefficient 1 has nothing before it and goes without parentheses:
        // "−2 + 3·4", not "(−2) + 3·4".
        const Formula value = first && coefficient == 1 ? number(step.values[j], computed)
                                                        : factor(step.values[j], computed);
        append(substituted, substitutedTerm(coefficient, typed[j], value, first));
    }
    std::vector<Formula> links{sum(step.left.terms, computed)};
    for (Formula& link : sumLinks(step.left, computed)) links.push_back(std::move(link));
    const Formula constant = number(step.equation.back(), typed.back());
    // The written formulas are compared, not the numbers: a result written 1/2 against a typed 0,5
    // adds one more link, while equal writing adds none.
    if (number(step.left.value, computed) != constant) links.push_back(constant);
    return {checkSentence(step.equation, step.row, typed.back(), "os valores encontrados") + ":",
            {chain(substituted, links)}};
}

// A product of a coefficient and an unknown's fraction of a sum, worked out: "−2·((α − 3)/2)"
// becomes "−(α − 3)"; the coefficient's sign stays outside.
Formula workedProduct(const mpq_class& coefficient, const solver::VariableExpression& product,
                      const StepContext& context, bool first) {
    // The product already contains the coefficient's sign, so a negative coefficient flips the
    // constant and each parameter's coefficient, and the minus is written outside. In −2·((α −
    // 3)/2) the product is −α + 3, which flips to α − 3 and comes out as "−(α − 3)".
    solver::VariableExpression magnitude = product;
    if (coefficient < 0) {
        magnitude.constant = -magnitude.constant;
        for (mpq_class& each : magnitude.coefficients) each = -each;
    }
    // The coefficient passed on is just its sign, since its size is already worked into the
    // expression.
    return substitutedTerm(coefficient < 0 ? -1 : 1, solver::Notation::Integer,
                           grouped(expression(magnitude, context.names)), first);
}

// A whole mpq_class in canonical form has denominator 1, so one other denominator is enough.
bool hasFraction(const solver::VariableExpression& expression) {
    return expression.constant.get_den() != 1 ||
           std::any_of(expression.coefficients.begin(), expression.coefficients.end(),
                       [](const mpq_class& coefficient) { return coefficient.get_den() != 1; });
}

// Simplified line by line down to the identity, as the check of a single solution is: the
// products of fractions worked out where there are any, the parentheses taken away, the like
// terms gathered.
WordedStep stepWords(const solver::CheckGeneralSolution& step, const StepContext& context) {
    const std::vector<solver::Notation>& typed = context.typed[step.row];
    // The three versions of the left side grow together, one term at a time, so that first, read
    // from substituted, holds for all of them.
    Formula substituted;
    Formula products;
    Formula expanded;
    bool fractions = false;
    for (std::size_t j = 0; j < step.unknowns.size(); ++j) {
        const mpq_class& coefficient = step.equation[j];
        if (coefficient == 0) continue;
        const solver::VariableExpression& known = step.unknowns[j];
        const bool first = substituted.empty();
        // A free unknown stands for itself under its parameter's name; there is nothing to
        // multiply or expand, so the same term goes into all three.
        if (known.free) {
            const Formula alone = term(coefficient, context.names[j], first, typed[j]);
            append(substituted, alone);
            append(products, alone);
            append(expanded, alone);
            continue;
        }
        const Formula put = grouped(expression(known, context.names));
        append(substituted, substitutedTerm(coefficient, typed[j], put, first));
        append(products, workedProduct(coefficient, step.products[j], context, first));
        append(expanded, expandedTerms(step.products[j], known, context.names, first));
        // A coefficient of 1 or −1 has nothing to cancel with a denominator. The line of products
        // is kept when some other coefficient meets an unknown with a fraction, as in 2·((α −
        // 3)/2).
        fractions = fractions || (abs(coefficient) != 1 && hasFraction(known));
    }
    std::vector<Formula> links;
    if (fractions) links.push_back(std::move(products));
    links.push_back(std::move(expanded));
    // The constant alone is written because the parameters cancel when the general solution
    // satisfies the equation.
    links.push_back(number(step.left.constant));
    const Formula constant = number(step.equation.back(), typed.back());
    // The last link is the constant just worked out; the typed one follows it only if it reads
    // differently.
    if (links.back() != constant) links.push_back(constant);
    const std::string whatever =
        context.parameters == 1 ? ", qualquer que seja " : ", quaisquer que sejam ";
    return {checkSentence(step.equation, step.row, typed.back(), "a solução geral") + whatever +
                parameterList(context.parameters) + ":",
            {chain(substituted, links)}};
}

WordedStep stepWords(const solver::TrueGivenEquation& step, const StepContext&) {
    return {"A equação " + equationNumber(step.row) +
                " do sistema dado é 0 = 0, que vale para quaisquer valores: não há o que "
                "substituir nela.",
            {}};
}

}  // namespace wording
