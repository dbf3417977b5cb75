#include "wording/worded_steps.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "word_list.h"
#include "wording/number_text.h"

namespace linear {
namespace {

constexpr std::array<std::string_view, 3> Subscripts{"₁", "₂", "₃"};

std::string equationNumber(std::size_t row) {
    return std::to_string(row + 1);
}
std::string unknownName(std::size_t column) {
    return std::string(UnknownNames[column]);
}
Formula labelFormula(std::size_t row) {
    return symbol(equationLabel(row));
}
std::string signed_(const mpz_class& value) {
    return fractionText(mpq_class(value));
}

Formula multiple(const mpz_class& times, std::size_t row) {
    Formula formula = times == 1 ? Formula{} : symbol(signed_(times) + "·");
    append(formula, labelFormula(row));
    return formula;
}

Formula assignment(std::size_t row, const Formula& value) {
    Formula formula = symbol(equationLabel(row) + " ← ");
    append(formula, value);
    return formula;
}

WordedStep systemStep(std::string sentence, const Matrix& system,
                      std::vector<std::size_t> changed = {}, Formula operation = {}) {
    return {std::move(sentence),
            {SystemBlock{systemGrid(system), std::move(changed), std::move(operation)}}};
}

struct Words {
    WordedStep operator()(const WriteSystem& step) const {
        std::vector<std::string> labels;
        for (std::size_t row = 0; row < step.system.size(); ++row)
            labels.push_back(equationLabel(row));
        return systemStep(
            "Escreva o sistema; " + wordList(labels) + " são as equações, de cima para baixo:",
            step.system);
    }

    WordedStep operator()(const ClearFractions& step) const {
        return systemStep("Multiplique a equação " + equationNumber(step.row) + " por " +
                              step.factor.get_str(10) + " para tirar as frações:",
                          step.system, {step.row},
                          assignment(step.row, multiple(step.factor, step.row)));
    }

    WordedStep operator()(const DivideEquation& step) const {
        if (step.divisor == -1)
            return systemStep(
                "Multiplique a equação " + equationNumber(step.row) + " por " +
                    signed_(step.divisor) + ":",
                step.system, {step.row},
                assignment(step.row, symbol(std::string(Minus) + equationLabel(step.row))));
        Formula divided = labelFormula(step.row);
        append(divided, symbol(" ÷ "));
        append(divided, factor(step.divisor));
        return systemStep("Simplifique a equação " + equationNumber(step.row) +
                              ", dividindo-a por " + signed_(step.divisor) + ":",
                          step.system, {step.row}, assignment(step.row, divided));
    }

    WordedStep operator()(const SwapEquations& step) const {
        return systemStep("O coeficiente de " + unknownName(step.column) + " na equação " +
                              equationNumber(step.row) + " é zero: troque de lugar as equações " +
                              equationNumber(step.row) + " e " + equationNumber(step.with) + ":",
                          step.system, {step.row, step.with},
                          symbol(equationLabel(step.row) + " ↔ " + equationLabel(step.with)));
    }

    WordedStep operator()(const CombineEquations& step) const {
        const std::string other = "a equação " + equationNumber(step.pivot);
        const std::string added =
            step.other == 1    ? "some " + other
            : step.other == -1 ? "subtraia " + other
                               : "some " + other + " multiplicada por " + signed_(step.other);
        Formula combination = multiple(step.own, step.target);
        append(combination, symbol(step.other < 0 ? " \u2212 " : " + "));
        append(combination, multiple(abs(step.other), step.pivot));
        return systemStep(
            "Elimine " + unknownName(step.column) + " da equação " + equationNumber(step.target) +
                ": " +
                (step.own == 1 ? added
                               : "multiplique-a por " + step.own.get_str(10) + " e " + added) +
                ":",
            step.system, {step.target}, assignment(step.target, combination));
    }

    WordedStep operator()(const FalseEquation& step) const {
        return {"A equação " + equationNumber(step.row) + (step.asGiven ? " é" : " ficou") +
                    " 0 = " + fractionText(step.constant) +
                    ", uma igualdade falsa: o sistema é impossível, não tem solução.",
                {}};
    }

    WordedStep operator()(const TrueEquations& step) const {
        std::vector<std::string> numbers;
        for (const std::size_t row : step.rows) numbers.push_back(equationNumber(row));
        if (numbers.size() == 1)
            return {"A equação " + numbers.front() +
                        " ficou 0 = 0, que vale para quaisquer valores: pode ser deixada de lado.",
                    {}};
        return {"As equações " + wordList(numbers) +
                    " ficaram 0 = 0, que vale para quaisquer valores: podem ser deixadas de lado.",
                {}};
    }

    WordedStep operator()(const GeneralSolution& step) const {
        const std::size_t count = step.unknowns.size();
        const std::string forUnknowns = " para " + std::to_string(count) + " incógnitas: ";
        std::string sentence =
            step.remaining == 0 ? "Não resta equação alguma que limite as incógnitas: "
            : step.remaining == 1
                ? "Resta 1 equação" + forUnknowns
                : "Restam " + std::to_string(step.remaining) + " equações" + forUnknowns;
        std::vector<std::string> free;
        Equalities lines;
        for (std::size_t column = 0; column < count; ++column) {
            if (step.unknowns[column].free)
                free.push_back(unknownName(column));
            else
                lines.lines.push_back({unknown(column), expression(step.unknowns[column])});
        }
        lines.lines.push_back({symbol("S"), solutionSet(step.unknowns)});
        sentence += "o sistema tem infinitas soluções; " + wordList(free) +
                    (free.size() == 1 ? " fica livre:" : " ficam livres:");
        return {sentence, {lines}};
    }

    WordedStep operator()(const BackSubstitution& step) const {
        const std::size_t unknowns = step.known.size();
        const mpq_class& pivot = step.equation[step.row];
        const Formula pivotTerm = term(pivot, step.row, true);
        Formula substituted = pivotTerm;
        std::vector<std::string> known;
        for (std::size_t j = step.row + 1; j < unknowns; ++j) {
            if (!step.known[j]) continue;
            const mpq_class& value = *step.known[j];
            known.push_back(unknownName(j) + " = " + fractionText(value));
            const mpq_class coefficient = step.equation[j];
            append(substituted, symbol(coefficient < 0 ? " \u2212 " : " + "));
            if (abs(coefficient) != 1) {
                append(substituted, number(abs(coefficient)));
                append(substituted, symbol("·"));
            }
            append(substituted, factor(value));
        }
        Equalities lines;
        std::string sentence;
        if (known.empty()) {
            sentence =
                "Da equação " + equationNumber(step.row) + ", isole " + unknownName(step.row) + ":";
            lines.lines.push_back({pivotTerm, number(step.equation[unknowns])});
        } else {
            sentence = "Na equação " + equationNumber(step.row) + ", substitua " + wordList(known) +
                       " para isolar " + unknownName(step.row) + ":";
            lines.lines.push_back({substituted, number(step.equation[unknowns])});
            lines.lines.push_back({pivotTerm, number(step.rest)});
        }
        if (pivot != 1) lines.lines.push_back({unknown(step.row), number(step.value)});
        return {sentence, {lines}};
    }

    WordedStep operator()(const Determinant& step) const {
        Formula title = symbol("D");
        if (step.column) append(title, unknown(*step.column));
        Grid entries;
        for (const Row& row : step.square) {
            std::vector<Formula> cells;
            for (const mpq_class& entry : row) cells.push_back(number(entry));
            entries.rows.push_back(std::move(cells));
        }
        entries.alignment.assign(step.square.size(), Align::Right);

        Formula products;
        Formula values;
        for (const DeterminantTerm& term : step.terms) {
            const bool first = products.empty();
            if (!first) append(products, symbol(term.negative ? " \u2212 " : " + "));
            for (std::size_t k = 0; k < term.factors.size(); ++k) {
                if (k > 0) append(products, symbol("·"));
                append(products, factor(term.factors[k]));
            }
            if (first) {
                append(values, number(term.value));
            } else {
                const bool minus = term.value < 0 || (term.value == 0 && term.negative);
                append(values, symbol(minus ? " \u2212 " : " + "));
                append(values, number(abs(term.value)));
            }
        }
        append(values, symbol(" = "));
        append(values, number(step.value));

        const std::string sentence =
            step.column
                ? "Calcule D" + unknownName(*step.column) + ", o determinante com a coluna de " +
                      unknownName(*step.column) + " trocada pelos termos independentes:"
            : step.square.size() == 3
                ? "Calcule D, o determinante dos coeficientes das incógnitas, pela regra de Sarrus:"
                : "Calcule D, o determinante dos coeficientes das incógnitas:";
        return {sentence,
                {DeterminantBlock{title, std::move(entries)},
                 Equalities{{{title, products}, {{}, values}}}}};
    }

    WordedStep operator()(const CramerNotApplicable&) const {
        return {"Como D = 0, a regra de Cramer não se aplica: o sistema não tem solução única.",
                {}};
    }

    WordedStep operator()(const CramerQuotients& step) const {
        Equalities lines;
        for (std::size_t column = 0; column < step.values.size(); ++column) {
            Formula named = symbol("D");
            append(named, unknown(column));
            Formula right = fraction(named, symbol("D"));
            append(right, symbol(" = "));
            append(right, fraction(number(step.numerators[column]), number(step.determinant)));
            append(right, symbol(" = "));
            append(right, number(step.values[column]));
            lines.lines.push_back({unknown(column), right});
        }
        return {"Divida cada determinante por D:", {lines}};
    }
};

WordedSection section(std::string heading, const std::vector<Step>& steps) {
    WordedSection worded{std::move(heading), {}};
    for (const Step& step : steps) worded.steps.push_back(std::visit(Words{}, step));
    return worded;
}

}  // namespace

std::string equationLabel(std::size_t row) {
    return std::string("E").append(Subscripts[row]);
}

Grid systemGrid(const Matrix& system) {
    const std::size_t unknowns = system.front().size() - 1;
    const std::size_t equalsColumn = 2 * unknowns - 1;
    Grid grid;
    grid.alignment.assign(equalsColumn + 2, Align::Right);
    for (std::size_t j = 1; j < unknowns; ++j) grid.alignment[2 * j - 1] = Align::Center;
    grid.alignment[equalsColumn] = Align::Center;

    // An equation without unknowns shows "0" under the last term that any equation has.
    std::size_t zeroColumn = 0;
    for (const Row& equation : system) {
        for (std::size_t j = 0; j < unknowns; ++j) {
            if (equation[j] != 0) zeroColumn = std::max(zeroColumn, 2 * j);
        }
    }
    for (const Row& equation : system) {
        std::vector<Formula> cells(equalsColumn + 2);
        bool first = true;
        for (std::size_t j = 0; j < unknowns; ++j) {
            if (equation[j] == 0) continue;
            if (first) {
                cells[2 * j] = term(equation[j], j, true);
            } else {
                cells[2 * j - 1] = symbol(equation[j] < 0 ? Minus : "+");
                cells[2 * j] = term(abs(equation[j]), j, true);
            }
            first = false;
        }
        if (first) cells[zeroColumn] = number(mpq_class(0));
        cells[equalsColumn] = symbol("=");
        cells[equalsColumn + 1] = number(equation.back());
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

std::vector<WordedSection> wordedSteps(const Solution& solution) {
    return {section("Método da eliminação (escalonamento)", solution.elimination),
            section("Regra de Cramer", solution.cramer)};
}

}  // namespace linear
