/*
 * Turns the steps of solving two equations in two unknowns by addition into Portuguese sentences,
 * each with a block shown under it. There is one stepWords overload for each kind of step:
 * multiply the equations, add them, isolate an unknown, put its value into an equation. The
 * numbers arrive already computed in the step, and the code here chooses how to write them and
 * which lines to leave out. The first two overloads give a system grid with its changed rows and
 * operation, the last two give lines of equalities.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "step_words.h"
#include "word_list.h"
#include "wording/number_text.h"

namespace wording {
namespace {

// Also the index of the constant in an equation's row, since the coefficients come first.
constexpr std::size_t Unknowns = 2;

// "E₁ ← −2·E₁".
Formula scaling(std::size_t row, const mpz_class& multiplier) {
    // A multiplier of −1 shrinks to a bare minus sign: −1 gives "E₁ ← −E₁", while 3 gives "E₁ ←
    // 3·E₁".
    const std::string times =
        multiplier == -1 ? std::string(Minus) : plainText(number(multiplier)) + "·";
    return symbol(equationLabel(row) + " ← " + times + equationLabel(row));
}

// Each row gets one entry more than there are unknowns, for the constant.
solver::NotationMatrix wholeNotation(std::size_t rows) {
    return solver::NotationMatrix(
        rows, std::vector<solver::Notation>(Unknowns + 1, solver::Notation::Integer));
}

// "2x = 4", then "x = 2".
Equalities solved(const mpq_class& coefficient, std::size_t column, const mpq_class& constant,
                  const mpq_class& value, const StepContext& context) {
    Equalities lines{{{term(coefficient, column, true), number(constant)}}};
    // With coefficient 1 the first line already has the unknown alone on its left, so a second one
    // would repeat it.
    if (coefficient != 1) lines.lines.push_back({unknown(column), number(value, context.computed)});
    return lines;
}

}  // namespace

WordedStep stepWords(const solver::OpposeCoefficients& step, const StepContext&) {
    std::vector<std::string> multiplied;
    std::vector<std::size_t> changed;
    Formula operation;
    for (std::size_t row = 0; row < step.multipliers.size(); ++row) {
        const mpz_class& multiplier = step.multipliers[row];
        // An equation multiplied by 1 stays as it was, so it is left out of the sentence, the
        // changed rows and the operation alike: multipliers 1 and −2 mention the second equation
        // alone.
        if (multiplier == 1) continue;
        multiplied.push_back("a equação " + equationNumber(row) + " por " +
                             plainText(number(multiplier)));
        changed.push_back(row);
        if (!operation.empty()) append(operation, symbol(", "));
        append(operation, scaling(row, multiplier));
    }
    return {"Para que " + unknownName(step.column) +
                " tenha coeficientes opostos nas duas equações, multiplique " +
                wordList(multiplied) + ":",
            {SystemBlock{systemGrid(step.system, wholeNotation(step.system.size())),
                         std::move(changed), std::move(operation)}}};
}

// The two equations and their sum under them, as on the board.
WordedStep stepWords(const solver::AddEquations& step, const StepContext&) {
    // A copy, so that the sum can go below the equations as one more row; under two equations it
    // is row 2, the one marked as changed.
    solver::Matrix rows = step.system;
    rows.push_back(step.sum);
    return {"Some as equações membro a membro; " + unknownName(step.column) + " se cancela:",
            {SystemBlock{systemGrid(rows, wholeNotation(rows.size())),
                         {rows.size() - 1},
                         symbol(equationLabel(0) + " + " + equationLabel(1)),
                         true}}};
}

WordedStep stepWords(const solver::SolveForUnknown& step, const StepContext& context) {
    // An empty row means that the equation being solved is the sum of the two, which has no number
    // of its own.
    const std::string source =
        step.row ? "Da equação " + equationNumber(*step.row) : std::string("Da soma");
    return {source + ", isole " + unknownName(step.column) + ":",
            {solved(step.coefficient, step.column, step.constant, step.value, context)}};
}

// "2x + 3·2 = 8", "2x = 8 − 6", "2x = 2", "x = 1".
WordedStep stepWords(const solver::SubstituteValue& step, const StepContext& context) {
    // Written as a leading term because it opens the later lines, wherever it stood in the
    // equation.
    const Formula pivotTerm = term(step.equation[step.column], step.column, true);
    Formula substituted;
    for (std::size_t j = 0; j < Unknowns; ++j) {
        const mpq_class& coefficient = step.equation[j];
        // Terms with coefficient zero disappear, so the first term is found by substituted being
        // empty and not by j being 0.
        if (coefficient == 0) continue;
        if (j == step.column)
            append(substituted, term(coefficient, j, substituted.empty()));
        else
            // "−0,125 + y", not "(−0,125) + y": a first term with no coefficient needs no
            // parentheses.
            append(substituted, substitutedTerm(coefficient, solver::Notation::Integer,
                                                coefficient == 1 && substituted.empty()
                                                    ? number(step.knownValue, context.computed)
                                                    : factor(step.knownValue, context.computed),
                                                substituted.empty()));
    }
    // The first line keeps the equation's own constant; the known value moves to the right side
    // from the next line on.
    Equalities lines{{{substituted, number(step.equation[Unknowns])}}};
    std::vector<Formula> links{sum(step.rest.terms, context.computed)};
    for (Formula& link : sumLinks(step.rest, context.computed)) links.push_back(std::move(link));
    for (Equality& line : chain(pivotTerm, links).lines) appendNew(lines, std::move(line));
    // With coefficient 1 the chain already has the bare unknown on its left and needs no division.
    if (step.equation[step.column] != 1)
        lines.lines.push_back({unknown(step.column), number(step.value, context.computed)});
    return {"Na equação " + equationNumber(step.row) + ", substitua " + unknownName(step.known) +
                " = " + plainText(number(step.knownValue, context.computed)) + " para isolar " +
                unknownName(step.column) + ":",
            {lines}};
}

}  // namespace wording
