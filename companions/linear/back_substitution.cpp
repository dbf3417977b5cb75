#include "companions/linear/back_substitution.h"

#include <cstddef>
#include <string>

#include "companions/linear/equation_text.h"
#include "companions/linear/number_text.h"
#include "companions/linear/word_list.h"

namespace linear {
namespace {

std::string productText(const mpq_class& coefficient, const mpq_class& value) {
    const mpq_class size = abs(coefficient);
    return size == 1 ? factorText(value) : factorText(size) + "·" + factorText(value);
}

Step solveRow(const Row& equation, std::size_t row, std::vector<mpq_class>& values) {
    const std::size_t unknowns = values.size();
    const std::string name(UnknownNames[row]);
    const std::string pivotTerm = termText(equation[row], name, true);
    std::string substituted = pivotTerm;
    std::vector<std::string> known;
    mpq_class rest = equation[unknowns];
    for (std::size_t j = row + 1; j < unknowns; ++j) {
        if (equation[j] == 0) continue;
        known.push_back(std::string(UnknownNames[j]) + " = " + fractionText(values[j]));
        substituted += (equation[j] < 0 ? " - " : " + ") + productText(equation[j], values[j]);
        rest -= equation[j] * values[j];
    }
    values[row] = rest / equation[row];

    Step step;
    if (known.empty()) {
        step.explanation = "Da equação " + std::to_string(row + 1) + ", isole " + name + ":";
        step.lines.push_back(equationText(equation));
    } else {
        step.explanation = "Na equação " + std::to_string(row + 1) + ", substitua " +
                           wordList(known) + " e isole " + name + ":";
        step.lines.push_back(substituted + " = " + fractionText(equation[unknowns]));
        step.lines.push_back(pivotTerm + " = " + fractionText(rest));
    }
    if (equation[row] != 1) step.lines.push_back(name + " = " + fractionText(values[row]));
    return step;
}

}  // namespace

std::vector<mpq_class> backSubstitute(const Matrix& echelon, std::vector<Step>& steps) {
    std::vector<mpq_class> values(echelon.size());
    for (std::size_t row = echelon.size(); row-- > 0;)
        steps.push_back(solveRow(echelon[row], row, values));
    return values;
}

}  // namespace linear
