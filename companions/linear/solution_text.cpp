/*
 * Turns a finished Solution into the two Portuguese texts to be shown, without solving anything
 * itself. The answer follows the kind of system: values for a unique solution, a fixed sentence
 * for none, and free and dependent unknowns for infinitely many. The steps text numbers two lists
 * of steps, each under its own heading. Numbers, expressions and lists of names are worded by
 * helpers shared with the other texts.
 */
#include "companions/linear/solution_text.h"

#include <cstddef>
#include <vector>

#include "companions/linear/equation_text.h"
#include "companions/linear/number_text.h"
#include "companions/linear/word_list.h"

namespace linear {
namespace {

std::string uniqueAnswer(const std::vector<mpq_class>& values) {
    std::string text = "Sistema possível e determinado: uma única solução.";
    bool rounded = false;
    for (std::size_t column = 0; column < values.size(); ++column) {
        text.append("\n")
            .append(UnknownNames[column])
            .append(" = ")
            .append(valueText(values[column]));
        // One rounded value is enough to call for the note. 1/3 sets the flag, while 7/2, shown as
        // 3,5, does not, so the note appears only when some line has "≈".
        rounded = rounded || (values[column].get_den() != 1 && !decimalText(values[column]).exact);
    }
    if (rounded)
        text += "\n≈ indica valor aproximado, com " + std::to_string(DecimalPlaces) +
                " casas decimais: a última sobe um quando a seguinte é 5 ou mais.";
    return text;
}

std::string infiniteAnswer(const std::vector<VariableExpression>& general) {
    std::vector<std::string> free;
    // Gathered apart from the free names so that the sentence on free unknowns comes first,
    // whatever the column order. Its lines start with their own line break, so it can be empty
    // without leaving a blank line.
    std::string dependent;
    for (std::size_t column = 0; column < general.size(); ++column) {
        const std::string name(UnknownNames[column]);
        if (general[column].free)
            free.push_back(name);
        else
            dependent += "\n" + name + " = " + expressionText(general[column]);
    }
    const std::string freeSentence =
        free.size() == 1
            ? "A incógnita " + free.front() + " é livre: pode ter qualquer valor."
            : "As incógnitas " + wordList(free) + " são livres: podem ter quaisquer valores.";
    return "Sistema possível e indeterminado: infinitas soluções.\n" + freeSentence + dependent;
}

std::string section(const std::string& heading, const std::vector<Step>& steps) {
    std::string text = heading + "\n";
    // Numbering starts again at 1 in each section. A step without lines shows its explanation
    // alone.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        text.append("\n")
            .append(std::to_string(i + 1))
            .append(". ")
            .append(steps[i].explanation)
            .append("\n");
        for (const std::string& line : steps[i].lines) text += "     " + line + "\n";
    }
    return text;
}

}  // namespace

std::string answerText(const Solution& solution) {
    switch (solution.kind) {
        case SolutionKind::Unique:
            return uniqueAnswer(solution.values);
        case SolutionKind::None:
            return "Sistema impossível: não há solução, pois nenhum valor das incógnitas satisfaz "
                   "todas "
                   "as equações ao mesmo tempo.";
        case SolutionKind::Infinite:
            return infiniteAnswer(solution.general);
    }
    // Reached only by a value outside the enumerators, for which the text is empty.
    return {};
}

std::string stepsText(const Solution& solution) {
    // The first section already ends in a line break, so this one leaves a blank line before the
    // next heading.
    return section("Método da eliminação (escalonamento)", solution.elimination) + "\n" +
           section("Regra de Cramer", solution.cramer);
}

}  // namespace linear
