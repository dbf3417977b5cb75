/*
 * Reads a block of a worked step aloud as a run of sentences. spokenBlock lets std::visit choose
 * the BlockSpeech overload for the kind of block held, so each kind that Block can hold needs an
 * overload it fits. The overloads gather phrases without a full stop, taking the words of each
 * formula from spokenFormula, and sentences() closes and joins them. Nothing is kept between
 * calls.
 */
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "word_list.h"
#include "wording/spoken_text.h"

namespace wording {
namespace {

// The row loops below stop at the end of this table, which keeps the index in range; a grid with
// more rows needs more ordinals here to be read in full.
constexpr std::array<std::string_view, 3> RowOrdinals{"Primeira", "Segunda", "Terceira"};

// Adds the full stop itself, so the phrases must come without one: "A" and "B" give "A. B.", and
// an empty list gives an empty text.
std::string sentences(const std::vector<std::string>& spoken) {
    std::string text;
    for (const std::string& sentence : spoken) text += (text.empty() ? "" : " ") + sentence + ".";
    return text;
}

struct BlockSpeech {
    // The operation first: the hearer then knows which equation to listen for.
    std::string operator()(const SystemBlock& block) const {
        std::vector<std::string> spoken;
        if (!block.operation.empty()) {
            std::string operation = spokenFormula(block.operation);
            // Replacing one char is enough because the word opens with a plain ASCII "e"; its
            // accented letters, of several bytes each, come later.
            if (operation.starts_with("equação")) operation.front() = 'E';
            spoken.push_back(std::move(operation));
        }
        const std::size_t rows = block.grid.rows.size();
        for (std::size_t row = 0; row < rows; ++row) {
            // The cells of a row are joined before being spoken, so that a sign in its own cell is
            // heard between its two terms. With sumBelow and three rows, the names are "Equação
            // 1", "Equação 2" and "Soma".
            Formula equation;
            for (const Formula& cell : block.grid.rows[row]) append(equation, cell);
            // The sum is no equation of the system, and is not numbered as one.
            const std::string name = block.sumBelow && row + 1 == rows
                                         ? std::string("Soma")
                                         : "Equação " + std::to_string(row + 1);
            spoken.push_back(name + ", " + spokenFormula(equation));
        }
        return sentences(spoken);
    }

    // Each row a sentence, named by an ordinal so that its number is not taken for an entry.
    std::string operator()(const DeterminantBlock& block) const {
        std::vector<std::string> spoken{"Determinante " + spokenFormula(block.name)};
        const auto& rows = block.entries.rows;
        for (std::size_t row = 0; row < rows.size() && row < RowOrdinals.size(); ++row) {
            std::vector<std::string> entries;
            for (const Formula& entry : rows[row]) entries.push_back(spokenFormula(entry));
            spoken.push_back(std::string(RowOrdinals[row]) + " linha, " + wordList(entries));
        }
        return sentences(spoken);
    }

    // The operations first, as for a system; then row by row, the bar said where it stands. The
    // product A·X = B names its three matrices.
    std::string operator()(const MatrixBlock& block) const {
        std::vector<std::string> spoken;
        for (const Formula& operation : block.operations) {
            if (!operation.empty()) spoken.push_back(capitalised(spokenFormula(operation)));
        }
        // Filled unknowns mark the product form, where this sentence names the first matrix and
        // the two after the rows name the others. Without them the rows follow the operations
        // directly.
        if (!block.unknowns.empty()) spoken.emplace_back("Matriz dos coeficientes");
        const auto& rows = block.entries.rows;
        for (std::size_t row = 0; row < rows.size() && row < RowOrdinals.size(); ++row) {
            std::string line = std::string(RowOrdinals[row]) + " linha";
            // bar is the index of the first entry after the bar: with bar 2, the row 1, 2, 5 is
            // read "Primeira linha, 1, 2, barra, 5".
            for (std::size_t j = 0; j < rows[row].size(); ++j)
                line += (block.bar == j ? ", barra, " : ", ") + spokenFormula(rows[row][j]);
            spoken.push_back(std::move(line));
        }
        if (!block.unknowns.empty()) {
            spoken.push_back("Vezes a matriz das incógnitas, " + spokenList(block.unknowns));
            spoken.push_back("Igual à matriz dos termos independentes, " +
                             spokenList(block.constants));
        }
        return sentences(spoken);
    }

    static std::string spokenList(const std::vector<Formula>& entries) {
        std::vector<std::string> spoken;
        for (const Formula& entry : entries) spoken.push_back(spokenFormula(entry));
        return wordList(spoken);
    }

    // Only these two openings are raised, so a phrase that starts with a symbol's name keeps its
    // case. Both start with an ASCII letter, which the subtraction relies on; the cast undoes the
    // promotion to int.
    static std::string capitalised(std::string text) {
        if (text.starts_with("equação") || text.starts_with("linha"))
            text.front() = static_cast<char>(text.front() - 'a' + 'A');
        return text;
    }

    // A line with an empty left side continues the chain above it and joins that sentence: x =
    // 24/2 followed by = 12 gives "x igual a 24 sobre 2, igual a 12." On the first line there is
    // nothing to join, so it starts a sentence.
    std::string operator()(const Equalities& block) const {
        std::vector<std::string> spoken;
        for (const Equality& line : block.lines) {
            Formula equality = line.left;
            append(equality, symbol(" = "));
            append(equality, line.right);
            if (line.left.empty() && !spoken.empty())
                spoken.back() += ", " + spokenFormula(equality);
            else
                spoken.push_back(spokenFormula(equality));
        }
        return sentences(spoken);
    }
};

}  // namespace

std::string spokenBlock(const Block& block) {
    return std::visit(BlockSpeech{}, block);
}

}  // namespace wording
