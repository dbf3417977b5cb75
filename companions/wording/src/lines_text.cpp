/*
 * Describes in Portuguese how the two equations of a system in x and y lie as lines in the plane.
 * One routine makes the sentence for both readers, with a Writer that switches only the formulas
 * and points between plain and spoken form. The relation between the lines is not computed here
 * but read from the solution, which must therefore belong to the same system.
 */
#include "wording/lines_text.h"

#include <cstddef>
#include <vector>

#include "wording/formula.h"
#include "wording/number_text.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

// A row holds the coefficients of x and y and then the right-hand side. With both coefficients
// zero there is no line, whatever the right-hand side is.
bool isLine(const solver::Row& equation) {
    return equation[0] != 0 || equation[1] != 0;
}

std::string equationNumber(std::size_t row) {
    return std::to_string(row + 1);
}

// The sentence in plain text or for screen readers: only the mathematics in it differs.
struct Writer {
    bool spoken;

    std::string formula(const Formula& formula) const {
        return spoken ? spokenFormula(formula) : plainText(formula);
    }
    // Needs two values, abscissa first.
    std::string point(const std::vector<mpq_class>& values) const {
        if (spoken)
            return "de abscissa " + formula(number(values[0])) + " e ordenada " +
                   formula(number(values[1]));
        std::string point = "(";
        return point.append(fractionText(values[0]))
            .append(", ")
            .append(fractionText(values[1]))
            .append(")");
    }
};

std::string sentence(const solver::Matrix& system, const solver::Solution& solution,
                     const Writer& write) {
    std::vector<std::size_t> lines;
    bool unsatisfiable = false;
    std::string text;
    for (std::size_t row = 0; row < system.size(); ++row) {
        if (isLine(system[row])) {
            lines.push_back(row);
            continue;
        }
        // 0 = 5 holds at no point, 0 = 0 at every point; the right-hand side alone decides.
        const bool never = system[row][2] != 0;
        unsatisfiable = unsatisfiable || never;
        text += "A equação " + equationNumber(row) + ", " + write.formula(equation(system[row])) +
                ", não é uma reta: " + (never ? "nenhum" : "todo") + " ponto a satisfaz. ";
    }
    // With two lines no row has added to the text, so each case returns a full sentence of its
    // own.
    if (lines.size() == 2) {
        switch (solution.kind) {
            case solver::SolutionKind::Unique:
                return "As retas se cortam no ponto " + write.point(solution.values) + ".";
            case solver::SolutionKind::None:
                return "As retas são paralelas: não há ponto comum.";
            case solver::SolutionKind::Infinite:
                return "As retas coincidem: todos os seus pontos são soluções.";
        }
    }
    // Tested before the single line: with 0 = 5 beside x + y = 1 there is a line, but none of its
    // points is a solution.
    if (unsatisfiable) return text + "Não há ponto que satisfaça as duas equações.";
    if (lines.size() == 1)
        return text + "As soluções são os pontos da reta da equação " +
               equationNumber(lines.front()) + ".";
    // Reached when each row is 0 = 0.
    return text + "Todo ponto do plano é uma solução.";
}

}  // namespace

std::string linesSentence(const solver::Matrix& system, const solver::Solution& solution) {
    return sentence(system, solution, Writer{false});
}

std::string spokenLinesSentence(const solver::Matrix& system, const solver::Solution& solution) {
    // speakable runs over the finished sentence, after the formulas in it have been put into
    // words.
    return speakable(sentence(system, solution, Writer{true}));
}

// One sentence for each part, which a screen reader reads without naming a mark.
std::string spokenLinesPicture(const solver::Matrix& system, const solver::Solution& solution) {
    std::string text = "Gráfico nos eixos x e y.";
    std::size_t lines = 0;
    for (std::size_t row = 0; row < system.size(); ++row) {
        if (!isLine(system[row])) continue;
        ++lines;
        text += " A reta da equação " + equationNumber(row) + ", " +
                spokenFormula(equation(system[row])) + ".";
    }
    // No count is needed here: a unique solution in two unknowns takes two lines that cross.
    if (solution.kind == solver::SolutionKind::Unique)
        return text + " O ponto em que se cortam está marcado.";
    // Infinitely many solutions also come from one line beside 0 = 0, where there is no second
    // line to lie on the first, so the count is tested too.
    if (solution.kind == solver::SolutionKind::Infinite && lines == 2)
        return text + " Uma está sobre a outra.";
    return text;
}

std::string linesText(const solver::Matrix& system, const solver::Solution& solution) {
    return std::string(LinesHeading) + "\n\n" + linesSentence(system, solution) + "\n";
}

}  // namespace wording
