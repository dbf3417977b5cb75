#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "parameter_text.h"
#include "step_words.h"

namespace wording {
namespace {

std::string checkSentence(const solver::Row& equation, std::size_t row,
                          solver::Notation constantTyped, const std::string& what) {
    return "Na equação " + equationNumber(row) + " do sistema dado, substitua " + what +
           ": o lado esquerdo deve dar " + plainText(number(equation.back(), constantTyped)) +
           ", o lado direito";
}

}  // namespace

// The products, the sum worked out, and the constant as it was typed where it reads otherwise.
WordedStep stepWords(const solver::CheckValues& step, const StepContext& context) {
    const std::vector<solver::Notation>& typed = context.typed[step.row];
    const solver::Notation computed = context.computed;
    Formula substituted;
    for (std::size_t j = 0; j < step.values.size(); ++j) {
        const mpq_class& coefficient = step.equation[j];
        if (coefficient == 0) continue;
        const bool first = substituted.empty();
        const Formula value = first && coefficient == 1 ? number(step.values[j], computed)
                                                        : factor(step.values[j], computed);
        append(substituted, substitutedTerm(coefficient, typed[j], value, first));
    }
    std::vector<Formula> links{sum(step.left.terms, computed)};
    for (Formula& link : sumLinks(step.left, computed)) links.push_back(std::move(link));
    const Formula constant = number(step.equation.back(), typed.back());
    if (number(step.left.value, computed) != constant) links.push_back(constant);
    return {checkSentence(step.equation, step.row, typed.back(), "os valores encontrados") + ":",
            {chain(substituted, links)}};
}

WordedStep stepWords(const solver::CheckGeneralSolution& step, const StepContext& context) {
    const std::vector<solver::Notation>& typed = context.typed[step.row];
    Formula substituted;
    for (std::size_t j = 0; j < step.unknowns.size(); ++j) {
        const mpq_class& coefficient = step.equation[j];
        if (coefficient == 0) continue;
        const solver::VariableExpression& known = step.unknowns[j];
        const bool first = substituted.empty();
        if (known.free)
            append(substituted, term(coefficient, context.names[j], first, typed[j]));
        else
            append(substituted, substitutedTerm(coefficient, typed[j],
                                                grouped(expression(known, context.names)), first));
    }
    std::vector<Formula> links{expression(step.left, context.names)};
    const Formula constant = number(step.equation.back(), typed.back());
    if (links.front() != constant) links.push_back(constant);
    const std::string whatever =
        context.parameters == 1 ? ", qualquer que seja " : ", quaisquer que sejam ";
    return {checkSentence(step.equation, step.row, typed.back(), "a solução geral") + whatever +
                parameterList(context.parameters) + ":",
            {chain(substituted, links)}};
}

}  // namespace wording
