/*
 * Words the steps that find the unknowns one at a time, with the working as lines of equalities.
 * With free unknowns, one step gives them parameters, others isolate the remaining unknowns in
 * terms of these, and a last one states the set; with numeric values, back substitution does the
 * work. Both ways of isolating write the equation with the known put in, then the pivot term
 * alone, then the unknown itself if its coefficient is not 1. Parameter names and the notation for
 * computed numbers come from the shared StepContext.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "parameter_text.h"
#include "step_words.h"
#include "word_list.h"

namespace wording {
namespace {

std::string sentenceNumber(const mpq_class& value, solver::Notation notation) {
    return plainText(number(value, notation));
}

// A term with a known unknown put in: a free one as its parameter, "2α", another as its value.
Formula knownTerm(const mpq_class& coefficient, std::size_t column,
                  const solver::VariableExpression& known, const StepContext& context, bool first) {
    // The parameter stands where the unknown stood, so coefficient and parameter make a single
    // term.
    if (known.free) return term(coefficient, context.names[column], first);
    // The expression can have several terms, so it is grouped for the coefficient to multiply all
    // of it.
    return substitutedTerm(coefficient, solver::Notation::Integer,
                           grouped(expression(known, context.names)), first);
}

// Chooses among three sentences: nothing to put in, only parameters to put in ("y por α"), or
// values that are themselves expressions in the parameters.
std::string isolateSentence(const solver::IsolateUnknown& step, const StepContext& context) {
    const std::string row = equationNumber(step.row);
    const std::string solved = unknownName(step.column);
    std::vector<std::string> known;
    std::vector<std::string> replaced;
    bool allFree = true;
    for (std::size_t j = 0; j < step.known.size(); ++j) {
        // The set entries are named without a look at their coefficients, so known should be set
        // only for unknowns that the equation has.
        if (!step.known[j]) continue;
        known.push_back(unknownName(j));
        replaced.push_back(unknownName(j) + " por " + plainText(context.names[j]));
        allFree = allFree && step.known[j]->free;
    }
    // Tested before allFree, which is still true when nothing is known.
    if (known.empty()) return "Da equação " + row + ", isole " + solved + ":";
    if (allFree)
        return "Na equação " + row + ", substitua " + wordList(replaced) + " para isolar " +
               solved + ":";
    return "Na equação " + row + ", substitua " + wordList(known) +
           (known.size() == 1 ? " pelo seu valor" : " pelos seus valores") + " em função de " +
           parameterList(context.parameters) + " para isolar " + solved + ":";
}

}  // namespace

WordedStep stepWords(const solver::FreeUnknowns& step, const StepContext& context) {
    const std::string forUnknowns =
        " para " + std::to_string(context.names.size()) + " incógnitas: ";
    // Zero, one and several equations need different Portuguese, and only the last two mention the
    // unknowns: 1 equation and 3 names give "Resta 1 equação para 3 incógnitas: ".
    std::string sentence =
        step.remaining == 0 ? "Não resta equação alguma que limite as incógnitas: "
        : step.remaining == 1
            ? "Resta 1 equação" + forUnknowns
            : "Restam " + std::to_string(step.remaining) + " equações" + forUnknowns;
    std::vector<std::string> free;
    for (const std::size_t column : step.columns) free.push_back(unknownName(column));
    // The textbook's rule, said: what has no pivot is free.
    sentence += "o sistema tem infinitas soluções; " + wordList(free) +
                (free.size() == 1 ? ", sem pivô, fica livre" : ", sem pivô, ficam livres") +
                ": faça " + parameterAssignments(step.columns) + ".";
    return {sentence, {}};
}

// The known terms go to the other side as they are, then the side is gathered.
WordedStep stepWords(const solver::IsolateUnknown& step, const StepContext& context) {
    const std::size_t unknowns = step.known.size();
    // The equation holds one coefficient for each unknown and then the constant, at index
    // unknowns.
    const mpq_class& constant = step.equation[unknowns];
    const Formula pivotTerm = term(step.equation[step.column], step.column, true);
    Formula substituted;
    // A zero constant starts the moved side empty, so that it opens with its first moved term and
    // not with a 0.
    Formula moved = constant != 0 ? number(constant) : Formula{};
    bool onlyParameters = true;  // each in one term: the moved side is gathered already
    for (std::size_t j = 0; j < unknowns; ++j) {
        const mpq_class& coefficient = step.equation[j];
        if (coefficient == 0) continue;
        // The term being isolated keeps its place on the left and is never moved.
        if (j == step.column) {
            append(substituted, term(coefficient, j, substituted.empty()));
            continue;
        }
        // Any other unknown with a nonzero coefficient must already be known, as the entry is read
        // without a test.
        const solver::VariableExpression& known = *step.known[j];
        onlyParameters = onlyParameters && known.free;
        append(substituted, knownTerm(coefficient, j, known, context, substituted.empty()));
        // Moving a term changes its sign: 2x + 3y = 5 with y = α gives "2x + 3α" on the left and
        // "5 − 3α" as the moved side.
        append(moved, knownTerm(-coefficient, j, known, context, moved.empty()));
    }
    Equalities lines;
    // The two are equal when nothing was put in, and then one line such as 2x = 5 says it all.
    if (substituted == pivotTerm) {
        lines.lines.push_back({pivotTerm, number(constant)});
    } else {
        lines.lines.push_back({substituted, number(constant)});
        const Formula gathered = expression(step.rest, context.names);
        // With parameters alone the moved side has nothing to gather, and writing both would show
        // the same expression twice. An expression put in does need the line before gathering.
        const Equalities rest =
            chain(pivotTerm, onlyParameters ? std::vector<Formula>{gathered}
                                            : std::vector<Formula>{moved, gathered});
        lines.lines.insert(lines.lines.end(), rest.lines.begin(), rest.lines.end());
    }
    // With the coefficient 1 the line above already gives the unknown.
    if (step.equation[step.column] != 1)
        lines.lines.push_back({unknown(step.column), expression(step.value, context.names)});
    return {isolateSentence(step, context), {lines}};
}

WordedStep stepWords(const solver::GeneralSolution& step, const StepContext& context) {
    return {"Escreva o conjunto solução em função de " + parameterList(context.parameters) + ":",
            {Equalities{{{symbol("S"), solutionSet(step.unknowns)}}}}};
}

// With a fraction or a decimal to add, the other side is worked out as on paper; whole numbers
// are added at once.
WordedStep stepWords(const solver::BackSubstitution& step, const StepContext& context) {
    const std::size_t unknowns = step.known.size();
    const solver::Notation computed = context.computed;
    // The row also serves as the column: equation number row is solved for the unknown of the same
    // index, so the pivots have to lie on the diagonal.
    const Formula pivotTerm = term(step.equation[step.row], step.row, true);
    const Formula constant = number(step.equation[unknowns]);
    Formula substituted = pivotTerm;
    std::vector<std::string> known;
    // Only unknowns after the pivot are put in; earlier ones are not looked at, so their
    // coefficients have to be zero by now.
    for (std::size_t j = step.row + 1; j < unknowns; ++j) {
        if (!step.known[j]) continue;
        known.push_back(unknownName(j) + " = " + sentenceNumber(*step.known[j], computed));
        append(substituted, substitutedTerm(step.equation[j], solver::Notation::Integer,
                                            factor(*step.known[j], computed), false));
    }
    Equalities lines;
    std::string sentence;
    if (known.empty()) {
        sentence =
            "Da equação " + equationNumber(step.row) + ", isole " + unknownName(step.row) + ":";
        lines.lines.push_back({pivotTerm, constant});
    } else {
        sentence = "Na equação " + equationNumber(step.row) + ", substitua " + wordList(known) +
                   " para isolar " + unknownName(step.row) + ":";
        lines.lines.push_back({substituted, constant});
        // Whole numbers give one link, the value of the other side: 2x + 3y = 5 with y = 1 goes
        // straight to 2x = 2, and the last line then gives x = 1.
        std::vector<Formula> links{number(step.rest.value, computed)};
        // A denominator other than 1 in one term is enough to show the sum and its links. They
        // replace the single link above, so sumLinks has to lead to the value itself.
        if (std::any_of(step.rest.terms.begin(), step.rest.terms.end(),
                        [](const mpq_class& term) { return term.get_den() != 1; })) {
            links = {sum(step.rest.terms, computed)};
            for (Formula& link : sumLinks(step.rest, computed)) links.push_back(std::move(link));
        }
        const Equalities worked = chain(pivotTerm, links);
        lines.lines.insert(lines.lines.end(), worked.lines.begin(), worked.lines.end());
    }
    // The division by the pivot's coefficient gets a line of its own, left out for 1 because the
    // unknown already stands alone.
    if (step.equation[step.row] != 1)
        lines.lines.push_back({unknown(step.row), number(step.value, computed)});
    return {sentence, {lines}};
}

}  // namespace wording
