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
    if (!decimal.fraction.empty()) text += "," + decimal.fraction;
    if (decimal.belowOne != 0)
        text += " vezes 10 elevado a menos " + std::to_string(decimal.belowOne);
    return text;
}

std::string spokenEquality(std::size_t column, Formula right) {
    Formula equality = unknown(column);
    append(equality, symbol(" = "));
    append(equality, std::move(right));
    return spokenFormula(equality);
}

std::string uniqueAnswer(const std::vector<mpq_class>& values) {
    std::string text = outcomeSentence(solver::SolutionKind::Unique);
    for (std::size_t column = 0; column < values.size(); ++column) {
        text.append("\n").append(spokenEquality(column, number(values[column])));
        if (values[column].get_den() != 1) {
            const Decimal decimal = wording::decimal(values[column]);
            text += (decimal.exact ? ", igual a " : ", aproximadamente ") + spokenDecimal(decimal);
        }
        text += ".";
    }
    if (const std::string note = roundingNote(rounding(values), NoteVoice::Spoken); !note.empty())
        text += "\n" + note;
    return text;
}

std::string infiniteAnswer(const std::vector<solver::VariableExpression>& general) {
    std::string text = outcomeSentence(solver::SolutionKind::Infinite) + "\n" +
                       spokenSentence(freeUnknownsSentence(general));
    const std::vector<Formula> names = parameterNames(general);
    for (std::size_t column = 0; column < general.size(); ++column) {
        if (!general[column].free)
            text.append("\n")
                .append(spokenEquality(column, expression(general[column], names)))
                .append(".");
    }
    Formula set = symbol("S = ");
    append(set, solutionSet(general));
    return text + "\n" + spokenFormula(set) + ".";
}

}  // namespace

std::string spokenAnswer(const solver::Solution& solution) {
    switch (solution.kind) {
        case solver::SolutionKind::Unique:
            return speakable(uniqueAnswer(solution.values));
        case solver::SolutionKind::None:
            return speakable(outcomeSentence(solver::SolutionKind::None));
        case solver::SolutionKind::Infinite:
            return speakable(infiniteAnswer(solution.general));
    }
    return {};
}

}  // namespace wording
