/*
 * Turns solutions and worded steps into plain text with "\n" between lines. answerText chooses by
 * the solution's kind, opening with the outcome sentence and closing with the set, the values or
 * the dependent unknowns in between. stepsText numbers the steps of each section and, like
 * blockText, passes every block through std::visit to PlainBlock, which returns bare lines for the
 * caller to indent and join. Tables go through gridLines, which measures all the cells before it
 * pads them, so the columns line up only in a fixed-width font.
 */
#include "wording/solution_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "parameter_text.h"
#include "rounding_note.h"
#include "word_list.h"
#include "wording/formula.h"
#include "wording/number_text.h"
#include "wording/worded_steps.h"

namespace wording {
namespace {

constexpr const char* Indent = "     ";
constexpr const char* BesideSystem = "    ";
constexpr const char* SumRule = "\u2500";  // box drawing's light horizontal, as a line in text

// "S = {(1, 2)} (SPD)": the line every answer ends with.
std::string setLine(const Formula& set, solver::SolutionKind kind) {
    return "S = " + plainText(set) + " (" + classAcronym(kind) + ")";
}

// values[i] belongs to UnknownNames[i], so the values must come in the order of that table and be
// no more than it holds.
std::string uniqueAnswer(const std::vector<mpq_class>& values) {
    std::string text = outcomeSentence(solver::SolutionKind::Unique);
    for (std::size_t column = 0; column < values.size(); ++column) {
        text.append("\n")
            .append(solver::UnknownNames[column])
            .append(" = ")
            .append(valueText(values[column]));
    }
    // The note depends on the values taken together and appears once, after the last of them; an
    // empty note adds no blank line.
    if (const std::string note = roundingNote(rounding(values), NoteVoice::Written); !note.empty())
        text += "\n" + note;
    return text + "\n" + setLine(solutionSet(values), solver::SolutionKind::Unique);
}

std::string infiniteAnswer(const std::vector<solver::VariableExpression>& general) {
    std::string text =
        outcomeSentence(solver::SolutionKind::Infinite) + "\n" + freeUnknownsSentence(general);
    // Computed once from the whole solution, so that a parameter keeps the same name in each
    // unknown's expression.
    const std::vector<Formula> names = parameterNames(general);
    for (std::size_t column = 0; column < general.size(); ++column) {
        if (!general[column].free)
            text.append("\n")
                .append(solver::UnknownNames[column])
                .append(" = ")
                .append(plainText(expression(general[column], names)));
    }
    return text + "\n" + setLine(solutionSet(general), solver::SolutionKind::Infinite);
}

// Pads by displayed width, not by bytes, since a character such as "₁" takes three bytes in UTF-8.
// Text wider than `width` is returned whole, never cut.
std::string padded(const std::string& text, std::size_t width, Align align) {
    // The std::min keeps this unsigned subtraction from wrapping round when the text is wider than
    // the column.
    const std::size_t gap = width - std::min(width, textWidth(text));
    switch (align) {
        case Align::Left:
            return text + std::string(gap, ' ');
        // An odd gap leaves its extra space on the right: a gap of 3 puts one space before and two
        // after.
        case Align::Center:
            return std::string(gap / 2, ' ') + text + std::string(gap - gap / 2, ' ');
        case Align::Right:
            return std::string(gap, ' ') + text;
    }
    return text;
}

// One line per row; empty columns take no room, and a column of cells is one space from the next.
std::vector<std::string> gridLines(const Grid& grid, std::string_view separator) {
    // The alignment list sets the number of columns, so no row may hold more cells than it has
    // entries: both vectors are indexed by j below.
    std::vector<std::size_t> widths(grid.alignment.size(), 0);
    for (const auto& row : grid.rows) {
        for (std::size_t j = 0; j < row.size(); ++j)
            widths[j] = std::max(widths[j], textWidth(plainText(row[j])));
    }
    std::vector<std::string> lines;
    for (const auto& row : grid.rows) {
        std::string line;
        for (std::size_t j = 0; j < row.size(); ++j) {
            // Width 0 means the column is empty in every row. Skipping it before the separator is
            // added avoids a double gap.
            if (widths[j] == 0) continue;
            // The first column printed is padded to at least one space, so a blank cell there
            // still leaves `line` non-empty and the next cell gets its separator.
            if (!line.empty()) line += separator;
            line += padded(plainText(row[j]), widths[j], grid.alignment[j]);
        }
        lines.push_back(line);
    }
    return lines;
}

struct PlainBlock {
    std::vector<std::string> operator()(const SystemBlock& block) const {
        std::vector<std::string> lines = gridLines(block.grid, " ");
        // Measured before the operation is appended, so that the rule below spans the equations
        // alone.
        std::size_t width = 0;
        for (const std::string& line : lines) width = std::max(width, textWidth(line));
        // Only the first changed row carries the operation. Its index counts rows without the
        // rule, so this must come before the insertion: in two rows with the second changed, index
        // 1 would otherwise be the rule.
        if (!block.changed.empty())
            lines[block.changed.front()] += BesideSystem + plainText(block.operation);
        if (block.sumBelow && !lines.empty()) {
            std::string rule;
            for (std::size_t k = 0; k < width; ++k) rule += SumRule;
            // The rule goes above the last row: of three rows, the third moves down to be the
            // fourth line.
            lines.insert(lines.end() - 1, rule);
        }
        return lines;
    }

    std::vector<std::string> operator()(const DeterminantBlock& block) const {
        const std::string name = plainText(block.name) + " = ";
        // The middle row, or the upper of the two middle ones: 3 rows give index 1, 4 rows also
        // give 1.
        const std::size_t nameRow = (block.entries.rows.size() - 1) / 2;
        std::vector<std::string> lines;
        for (const std::string& entries : gridLines(block.entries, "  ")) {
            const bool named = lines.size() == nameRow;
            // The other rows get as many spaces as the name is wide, which keeps the left bars in
            // one column.
            lines.push_back((named ? name : std::string(textWidth(name), ' ')) + "|  " + entries +
                            "  |");
        }
        return lines;
    }

    // Brackets on every row, "[ 2   3 |  8 ]", the operations beside their rows; the product
    // A·X = B with "·" and "=" on the middle row, as the determinant's name.
    std::vector<std::string> operator()(const MatrixBlock& block) const {
        std::vector<std::string> lines = bracketed(withBar(block));
        if (!block.unknowns.empty()) {
            const std::size_t middle = (lines.size() - 1) / 2;
            // The first pass appends "·" and the unknowns, the second "=" and the constants. Each
            // column needs at least as many entries as the matrix has rows, because right[row] is
            // read for every line.
            for (const auto& [between, column] :
                 {std::pair{"·", &block.unknowns}, std::pair{"=", &block.constants}}) {
                const std::vector<std::string> right = bracketed(columnGrid(*column));
                for (std::size_t row = 0; row < lines.size(); ++row)
                    lines[row] +=
                        (row == middle ? std::string(" ") + between + " " : "   ") + right[row];
            }
        }
        // operations[i] belongs to row i, and an empty formula marks a row without one. Added
        // last, they stand to the right of the whole product.
        for (std::size_t row = 0; row < block.operations.size(); ++row) {
            if (!block.operations[row].empty())
                lines[row] += BesideSystem + plainText(block.operations[row]);
        }
        return lines;
    }

    // Makes the bar a column of its own in a copy of the grid, so that gridLines spaces it like
    // the entries. A bar of 2 stands after the first two columns; the alignment list and the rows
    // must shift together to stay matched.
    static Grid withBar(const MatrixBlock& block) {
        Grid grid = block.entries;
        if (!block.bar) return grid;
        const auto at = static_cast<std::ptrdiff_t>(*block.bar);
        grid.alignment.insert(grid.alignment.begin() + at, Align::Center);
        for (auto& row : grid.rows) row.insert(row.begin() + at, symbol("|"));
        return grid;
    }

    static Grid columnGrid(const std::vector<Formula>& entries) {
        Grid grid{{}, {Align::Right}};
        for (const Formula& entry : entries) grid.rows.push_back({entry});
        return grid;
    }

    // gridLines pads each line to the same width, so the closing brackets line up as well.
    static std::vector<std::string> bracketed(const Grid& grid) {
        std::vector<std::string> lines;
        for (const std::string& entries : gridLines(grid, "  "))
            lines.push_back("[ " + entries + " ]");
        return lines;
    }

    // The left sides are padded on their left to the widest one, which puts the "=" signs under
    // each other.
    std::vector<std::string> operator()(const Equalities& block) const {
        std::size_t width = 0;
        for (const Equality& line : block.lines)
            width = std::max(width, textWidth(plainText(line.left)));
        std::vector<std::string> lines;
        for (const Equality& line : block.lines)
            lines.push_back(padded(plainText(line.left), width, Align::Right) + " = " +
                            plainText(line.right));
        return lines;
    }
};

// Each step opens with a line break after text that already ends in one, which leaves a blank line
// before it. Numbering restarts at 1 in each section.
std::string sectionText(const WordedSection& section) {
    std::string text = section.heading + "\n";
    for (std::size_t i = 0; i < section.steps.size(); ++i) {
        const WordedStep& step = section.steps[i];
        text.append("\n")
            .append(std::to_string(i + 1))
            .append(". ")
            .append(step.sentence)
            .append("\n");
        for (const Block& block : step.blocks) {
            for (const std::string& line : std::visit(PlainBlock{}, block))
                text += Indent + line + "\n";
        }
    }
    return text;
}

}  // namespace

std::string answerText(const solver::Solution& solution) {
    switch (solution.kind) {
        case solver::SolutionKind::Unique:
            return uniqueAnswer(solution.values);
        case solver::SolutionKind::None:
            return outcomeSentence(solver::SolutionKind::None) + "\n" +
                   setLine(symbol(EmptySet), solver::SolutionKind::None);
        case solver::SolutionKind::Infinite:
            return infiniteAnswer(solution.general);
    }
    // Reached only if `kind` holds a value outside the enumerators handled above.
    return {};
}

std::string classAcronym(solver::SolutionKind kind) {
    switch (kind) {
        case solver::SolutionKind::Unique:
            return "SPD";
        case solver::SolutionKind::None:
            return "SI";
        case solver::SolutionKind::Infinite:
            return "SPI";
    }
    return {};
}

std::string className(solver::SolutionKind kind) {
    switch (kind) {
        case solver::SolutionKind::Unique:
            return "Sistema possível e determinado";
        case solver::SolutionKind::None:
            return "Sistema impossível";
        case solver::SolutionKind::Infinite:
            return "Sistema possível e indeterminado";
    }
    return {};
}

std::string outcomeSentence(solver::SolutionKind kind) {
    switch (kind) {
        case solver::SolutionKind::Unique:
            return className(kind) + ": uma única solução.";
        case solver::SolutionKind::None:
            return className(kind) +
                   ": não há solução, pois nenhum valor das incógnitas satisfaz todas as equações "
                   "ao mesmo tempo.";
        case solver::SolutionKind::Infinite:
            return className(kind) + ": infinitas soluções.";
    }
    return {};
}

std::string freeUnknownsSentence(const std::vector<solver::VariableExpression>& general) {
    std::vector<std::size_t> columns;
    std::vector<std::string> free;
    for (std::size_t column = 0; column < general.size(); ++column) {
        if (!general[column].free) continue;
        columns.push_back(column);
        free.emplace_back(solver::UnknownNames[column]);
    }
    // Exactly one free unknown takes the singular sentence; any other count takes the plural, with
    // the names joined by wordList. The assignments are built from column indexes, not from those
    // names.
    return (free.size() == 1 ? "A incógnita " + free.front() + " é livre: "
                             : "As incógnitas " + wordList(free) + " são livres: ") +
           parameterAssignments(columns) + ".";
}

std::string blankSystemSentence() {
    return "Todos os campos estão vazios: preencha os coeficientes e os termos independentes do "
           "sistema.";
}

std::string stepsText(const std::vector<WordedSection>& sections) {
    std::string text;
    // A section with steps already ends in a line break, so the one added here leaves a blank line
    // before the next heading.
    for (const WordedSection& section : sections)
        text.append(text.empty() ? "" : "\n").append(sectionText(section));
    return text;
}

// Gives the same lines as within a step, but without the indent and without a line break at the
// end.
std::string blockText(const Block& block) {
    std::string text;
    for (const std::string& line : std::visit(PlainBlock{}, block))
        text.append(text.empty() ? "" : "\n").append(line);
    return text;
}

}  // namespace wording
