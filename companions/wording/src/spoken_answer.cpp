/*
 * Puts a solved system into Portuguese sentences for listening, one statement per line. The kind
 * of the solution decides the path: a unique one is read from its values, an infinite one from its
 * general expressions, and an impossible one needs neither. Both longer answers open with the
 * outcome, give an equality for each unknown that has one, and close with the solution set in
 * words. Formulas become words piece by piece on the way, and the joined text goes through
 * speakable once more at the end.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "rounding_note.h"
#include "wording/number_text.h"
#include "wording/solution_text.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

// "menos 1,2 vezes 10 elevado a menos 9".
std::string spokenDecimal(const Decimal& decimal) {
    std::string text = decimal.negative ? "menos " : "";
    text += decimal.whole;
    // An empty fraction brings no comma, so a whole part of 3 is read "3" and not "3,".
    if (!decimal.fraction.empty()) text += "," + decimal.fraction;
    // belowOne holds the size of the exponent without its sign, since "menos" is part of the fixed
    // words; 0 means no power of ten is read.
    if (decimal.belowOne != 0)
        text += " vezes 10 elevado a menos " + std::to_string(decimal.belowOne);
    return text;
}

// Both sides are joined into one formula before being spoken, so that the pauses and the "igual a"
// are decided with the whole equality in view.
std::string spokenEquality(std::size_t column, Formula right) {
    Formula equality = unknown(column);
    append(equality, symbol(" = "));
    append(equality, std::move(right));
    return spokenFormula(equality);
}

// "a, b e c"; a comma before "e" too where the item before it ends in a pause of its own
// ("5 menos 3 alfa, sobre 2, e alfa").
std::string spokenList(const std::vector<Formula>& items) {
    std::string text;
    // The words of the previous item, kept because the separator before the last item depends on
    // how that one sounded.
    std::string before;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0 && k + 1 == items.size())
            text += before.find(',') != std::string::npos ? ", e " : " e ";
        else if (k > 0)
            text += ", ";
        before = spokenFormula(items[k]);
        text += before;
    }
    return text;
}

// The last line of the answer, without the symbols of "S = {(1, 2)} (SPD)", which a screen
// reader names: "O conjunto solução é formado pelo par ordenado 1 e 2. Sistema possível e
// determinado."
std::string spokenSet(const std::string& members, solver::SolutionKind kind) {
    return "O conjunto solução " + members + ". " + className(kind) + ".";
}

// Any count other than 2 is worded as a triple, so callers must pass 2 or 3 unknowns. "Par" is
// masculine and "terna" feminine, hence the whole phrase changes and not just the noun.
std::string orderedTuples(std::size_t unknowns, bool plural) {
    if (unknowns == 2) return plural ? "pelos pares ordenados " : "pelo par ordenado ";
    return plural ? "pelas ternas ordenadas " : "pela terna ordenada ";
}

std::string uniqueAnswer(const std::vector<mpq_class>& values) {
    std::string text = outcomeSentence(solver::SolutionKind::Unique);
    for (std::size_t column = 0; column < values.size(); ++column) {
        text.append("\n").append(spokenEquality(column, number(values[column])));
        // A denominator of 1 means a whole number, which needs no second reading; 1/3 is followed
        // by "aproximadamente" and its decimal.
        if (values[column].get_den() != 1) {
            // The qualifier is needed: the variable being declared already hides the function of
            // the same name in its own initializer.
            const Decimal decimal = wording::decimal(values[column]);
            text += (decimal.exact ? ", igual a " : ", aproximadamente ") + spokenDecimal(decimal);
        }
        text += ".";
    }
    if (const std::string note = roundingNote(rounding(values), NoteVoice::Spoken); !note.empty())
        text += "\n" + note;
    std::vector<Formula> coordinates;
    for (const mpq_class& value : values) coordinates.push_back(number(value));
    return text + "\n" +
           spokenSet("é formado " + orderedTuples(values.size(), false) + spokenList(coordinates),
                     solver::SolutionKind::Unique);
}

std::string infiniteAnswer(const std::vector<solver::VariableExpression>& general) {
    std::string text = outcomeSentence(solver::SolutionKind::Infinite) + "\n" +
                       spokenSentence(freeUnknownsSentence(general));
    const std::vector<Formula> names = parameterNames(general);
    for (std::size_t column = 0; column < general.size(); ++column) {
        // A free unknown gets no equality of its own; it is heard as its parameter in the tuple
        // below.
        if (!general[column].free)
            text.append("\n")
                .append(spokenEquality(column, expression(general[column], names)))
                .append(".");
    }
    std::vector<Formula> coordinates;
    std::vector<Formula> free;
    // With x = 5 − α and y free, coordinates become "5 menos alfa" and "alfa" and free holds
    // "alfa", so the set ends in ", com alfa real qualquer".
    for (std::size_t column = 0; column < general.size(); ++column) {
        coordinates.push_back(general[column].free ? names[column]
                                                   : expression(general[column], names));
        if (general[column].free) free.push_back(names[column]);
    }
    return text + "\n" +
           spokenSet("é formado " + orderedTuples(general.size(), true) + spokenList(coordinates) +
                         ", com " + spokenList(free) +
                         (free.size() == 1 ? " real qualquer" : " reais quaisquer"),
                     solver::SolutionKind::Infinite);
}

}  // namespace

std::string spokenAnswer(const solver::Solution& solution) {
    switch (solution.kind) {
        case solver::SolutionKind::Unique:
            return speakable(uniqueAnswer(solution.values));
        case solver::SolutionKind::None:
            return speakable(outcomeSentence(solver::SolutionKind::None) + "\n" +
                             spokenSet("é vazio", solver::SolutionKind::None));
        case solver::SolutionKind::Infinite:
            return speakable(infiniteAnswer(solution.general));
    }
    // Reached only when kind matches none of the cases above; the answer is then empty.
    return {};
}

}  // namespace wording
