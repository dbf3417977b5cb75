/*
 * Lays out equations, determinants and expressions as text aligned by padding cells on the left.
 * For a system, the left sides become a grid of term and sign cells, empty sides get a "0", the
 * widest cell of each column sets its width, and the lines are then joined with the constants.
 * Determinants reuse the width and padding helpers with one cell per entry. An expression is not
 * aligned: its terms are brought over a common denominator and joined.
 */
#include "companions/linear/equation_text.h"

#include <algorithm>
#include <cstddef>

#include "companions/linear/number_text.h"

namespace linear {
namespace {

std::string padLeft(const std::string& text, std::size_t width) {
    // Taking the minimum keeps the unsigned subtraction from wrapping when the text is wider than
    // the column; such text comes back unpadded.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The left side of each equation, cell by cell; a cell is empty where the term is zero. After
// the first column a sign has its own cell, so that signs and terms line up as on paper.
std::vector<std::vector<std::string>> leftCells(const Matrix& augmented) {
    std::vector<std::vector<std::string>> cells;
    for (const Row& equation : augmented) {
        const std::size_t unknowns = equation.size() - 1;
        // Terms sit at even indexes and signs at odd ones: three unknowns need five cells, with
        // the sign of unknown j at 2j - 1 and its term at 2j.
        std::vector<std::string> row(2 * unknowns - 1);
        bool first = true;
        for (std::size_t j = 0; j < unknowns; ++j) {
            if (equation[j] == 0) continue;
            if (j == 0) {
                // No sign cell precedes the first column, so this term carries its own minus.
                row[0] = termText(equation[0], UnknownNames[0], true);
            } else {
                // The first term shown gets no plus but keeps a minus: with x absent, "y" leaves
                // the sign cell empty and "-y" fills it.
                if (equation[j] < 0 || !first) row[2 * j - 1] = equation[j] < 0 ? '-' : '+';
                row[2 * j] = termText(abs(equation[j]), UnknownNames[j], true);
            }
            first = false;
        }
        cells.push_back(row);
    }
    return cells;
}

// An equation without unknowns shows "0" under the last term that any equation has.
void fillEmptySides(std::vector<std::vector<std::string>>& cells) {
    // Stays 0, the first column, when no equation has a term. It takes even values only, so the
    // "0" lands in a term cell, not a sign cell.
    std::size_t column = 0;
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); j += 2) {
            if (!row[j].empty()) column = std::max(column, j);
        }
    }
    for (auto& row : cells) {
        if (std::all_of(row.begin(), row.end(),
                        [](const std::string& cell) { return cell.empty(); }))
            row[column] = '0';
    }
}

std::vector<std::size_t> columnWidths(const std::vector<std::vector<std::string>>& cells) {
    // Needs at least one row, and no row longer than the first, whose length sizes the widths.
    std::vector<std::size_t> widths(cells.front().size(), 0);
    for (const auto& row : cells) {
        for (std::size_t j = 0; j < row.size(); ++j) widths[j] = std::max(widths[j], row[j].size());
    }
    return widths;
}

}  // namespace

std::string termText(const mpq_class& coefficient, std::string_view unknown, bool first) {
    const mpq_class magnitude = abs(coefficient);
    std::string body;
    // A magnitude of 1 is dropped only beside an unknown; a constant 1 must still show its digit.
    if (magnitude == 1 && !unknown.empty())
        body = std::string(unknown);
    else if (magnitude.get_den() == 1 || unknown.empty())
        body = fractionText(magnitude) + std::string(unknown);
    else
        body = std::string("(").append(fractionText(magnitude)).append(")").append(unknown);
    if (first) return coefficient < 0 ? "-" + body : body;
    return (coefficient < 0 ? "- " : "+ ") + body;
}

std::vector<std::string> systemLines(const Matrix& augmented) {
    std::vector<std::vector<std::string>> cells = leftCells(augmented);
    fillEmptySides(cells);
    const std::vector<std::size_t> widths = columnWidths(cells);
    std::size_t constantWidth = 0;
    for (const Row& equation : augmented)
        constantWidth = std::max(constantWidth, fractionText(equation.back()).size());

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < augmented.size(); ++i) {
        std::string line;
        for (std::size_t j = 0; j < widths.size(); ++j) {
            // An unused column is skipped with its separating space. For 2x - 3y = 5 and x + 10y =
            // -1 the widths are 2, 1 and 3, giving "2x -  3y =  5" and " x + 10y = -1".
            if (widths[j] == 0) continue;
            if (!line.empty()) line += ' ';
            line += padLeft(cells[i][j], widths[j]);
        }
        lines.push_back(line + " = " + padLeft(fractionText(augmented[i].back()), constantWidth));
    }
    return lines;
}

std::string equationText(const Row& equation) {
    // Alone in its matrix, the equation sets the widths itself, so no padding from other equations
    // appears.
    return systemLines(Matrix{equation}).front();
}

std::vector<std::string> determinantLines(std::string_view name, const Matrix& square) {
    std::vector<std::vector<std::string>> cells;
    for (const Row& row : square) {
        std::vector<std::string> texts;
        for (const mpq_class& entry : row) texts.push_back(fractionText(entry));
        cells.push_back(texts);
    }
    const std::vector<std::size_t> widths = columnWidths(cells);
    // Integer division picks the upper line of two and the middle line of three.
    const std::size_t nameRow = (square.size() - 1) / 2;
    const std::string label = std::string(name) + " = ";

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string line = i == nameRow ? label : std::string(label.size(), ' ');
        line += "|";
        for (std::size_t j = 0; j < widths.size(); ++j)
            line += "  " + padLeft(cells[i][j], widths[j]);
        lines.push_back(line + "  |");
    }
    return lines;
}

std::string expressionText(const VariableExpression& expression) {
    // The terms are multiplied by the common denominator to become whole numbers, so termText adds
    // no parentheses. A constant 5/3 with -2/3 for z gives denominator 3, terms "5" and "- 2z",
    // and the text "(5 - 2z)/3".
    mpz_class denominator = expression.constant.get_den();
    for (const mpq_class& coefficient : expression.coefficients)
        denominator = lcm(denominator, coefficient.get_den());

    std::vector<std::string> terms;
    if (expression.constant != 0)
        terms.push_back(termText(expression.constant * denominator, "", true));
    for (std::size_t j = 0; j < expression.coefficients.size(); ++j) {
        // The list is still empty when the constant is zero and no earlier unknown has appeared,
        // so this term is then written as a first one.
        if (expression.coefficients[j] != 0)
            terms.push_back(
                termText(expression.coefficients[j] * denominator, UnknownNames[j], terms.empty()));
    }
    if (terms.empty()) return "0";
    std::string sum;
    for (const std::string& term : terms) sum += (sum.empty() ? "" : " ") + term;
    if (denominator == 1) return sum;
    const std::string over = std::string("/").append(denominator.get_str(10));
    // A lone term needs no parentheses: "-2z/3".
    return terms.size() == 1 ? sum + over : "(" + sum + ")" + over;
}

}  // namespace linear
