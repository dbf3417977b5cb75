#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "wording/spoken_text.h"

namespace wording {
namespace {

std::string sentences(const std::vector<std::string>& spoken) {
    std::string text;
    for (const std::string& sentence : spoken) text += (text.empty() ? "" : " ") + sentence + ".";
    return text;
}

struct BlockSpeech {
    // The operation first: the hearer then knows which equation to listen for.
    std::string operator()(const SystemBlock& block) const {
        std::vector<std::string> spoken;
        if (!block.operation.empty()) spoken.push_back(spokenFormula(block.operation));
        for (std::size_t row = 0; row < block.grid.rows.size(); ++row) {
            Formula equation;
            for (const Formula& cell : block.grid.rows[row]) append(equation, cell);
            spoken.push_back(equationLabel(row) + ": " + spokenFormula(equation));
        }
        return sentences(spoken);
    }

    std::string operator()(const DeterminantBlock& block) const {
        std::string text = "Determinante " + spokenFormula(block.name);
        const auto& rows = block.entries.rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            text += (row == 0 ? ", linha " : "; linha ") + std::to_string(row + 1) + ": ";
            for (std::size_t column = 0; column < rows[row].size(); ++column)
                text += (column == 0 ? "" : ", ") + spokenFormula(rows[row][column]);
        }
        return text + ".";
    }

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
