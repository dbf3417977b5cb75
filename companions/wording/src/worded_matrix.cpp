/*
 * Words the elimination as operations on an augmented matrix, each step a Portuguese sentence and,
 * except for a false equation, a matrix. MatrixWords::append takes the solver's steps one at a
 * time and in order; a kind that MatrixStepWords can word is handled here, and its system is kept
 * in m_matrix. The first step of another kind makes finish write the kept matrix back as a system,
 * and append returns false so that the caller words that step itself. m_done is shared by the two
 * and lets that closing step be written once at most.
 */
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "matrix_words.h"
#include "row_operations.h"
#include "step_words.h"
#include "word_list.h"

namespace wording {
namespace {

// Takes the first columns entries of each row: the number of unknowns leaves the constants out,
// one more takes them in. The notation is read at the same indices, so typed has to be at least as
// large as the part that is read.
Grid entryGrid(const solver::Matrix& matrix, const solver::NotationMatrix& typed,
               std::size_t columns) {
    Grid grid;
    grid.alignment.assign(columns, Align::Right);
    for (std::size_t row = 0; row < matrix.size(); ++row) {
        std::vector<Formula> cells;
        for (std::size_t j = 0; j < columns; ++j)
            cells.push_back(number(matrix[row][j], typed[row][j]));
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

std::string lineNumber(std::size_t row) {
    return equationNumber(row);
}

struct MatrixStepWords {
    const StepContext& context;

    MatrixBlock augmented(const solver::Matrix& matrix,
                          std::vector<Formula> operations = {}) const {
        // The last entry of a row is the constant: rows of 4 entries mean 3 unknowns. The matrix
        // needs at least one row, since the width is read from the first.
        const std::size_t unknowns = matrix.front().size() - 1;
        // One slot for each row: rows without an operation get an empty formula, also when the
        // caller passes no operations at all.
        operations.resize(matrix.size());
        return {entryGrid(matrix, context.typed, unknowns + 1),
                unknowns,
                std::move(operations),
                {},
                {}};
    }

    // Gives two steps for one, A·X = B and then the augmented matrix, which is why these overloads
    // return a vector.
    std::vector<WordedStep> operator()(const solver::WriteSystem& step) const {
        const solver::Matrix& system = step.system;
        const std::size_t unknowns = system.front().size() - 1;
        MatrixBlock product{entryGrid(system, context.typed, unknowns), {}, {}, {}, {}};
        std::vector<std::string> lines;
        // One pass fills X and B together, taking the unknown with the index of the row, so it
        // counts on as many equations as unknowns.
        for (std::size_t row = 0; row < system.size(); ++row) {
            product.unknowns.push_back(unknown(row));
            product.constants.push_back(number(system[row].back(), context.typed[row].back()));
            lines.push_back(plainText(rowLabel(RowName::Line, row)));
        }
        return {{"Escreva o sistema na forma matricial A·X = B, com A a matriz dos coeficientes, "
                 "X a coluna das incógnitas e B a coluna dos termos independentes:",
                 {std::move(product)}},
                {"Forme a matriz aumentada, a matriz A com a coluna B ao lado, separada por uma "
                 "barra; " +
                     wordList(lines) + " são as suas linhas:",
                 {augmented(system)}}};
    }

    // Operations are indexed by row, so only the slot of the multiplied line is filled.
    std::vector<WordedStep> operator()(const solver::ClearFractions& step) const {
        std::vector<Formula> operations(step.system.size());
        operations[step.row] = scaledRow(RowName::Line, step.row, step.factor);
        const std::string cleared = step.decimals && step.fractions ? "os decimais e as frações"
                                    : step.decimals                 ? "os decimais"
                                                                    : "as frações";
        return {{"Multiplique a linha " + lineNumber(step.row) + " por " + step.factor.get_str(10) +
                     " para tirar " + cleared + ":",
                 {augmented(step.system, std::move(operations))}}};
    }

    std::vector<WordedStep> operator()(const solver::SwapEquations& step) const {
        std::vector<Formula> operations(step.system.size());
        // One formula tells the whole exchange, so the slot of the other line stays empty.
        operations[step.row] = swappedRows(RowName::Line, step.row, step.with);
        return {{"O elemento da coluna de " + unknownName(step.column) + " na linha " +
                     lineNumber(step.row) + " é zero: troque de lugar as linhas " +
                     lineNumber(step.row) + " e " + lineNumber(step.with) + ":",
                 {augmented(step.system, std::move(operations))}}};
    }

    std::vector<WordedStep> operator()(const solver::ClearColumn& step) const {
        std::vector<Formula> operations(step.system.size());
        std::vector<std::string> lines;
        for (const solver::RowCombination& combination : step.combinations) {
            operations[combination.target] = combinedRow(RowName::Line, combination, step.pivot);
            lines.push_back(lineNumber(combination.target));
        }
        return {{"Zere a coluna de " + unknownName(step.column) + " abaixo do pivô da linha " +
                     lineNumber(step.pivot) + ", combinando com ela " +
                     (lines.size() == 1 ? "a linha " : "as linhas ") + wordList(lines) + ":",
                 {augmented(step.system, std::move(operations))}}};
    }

    // As typed, the constant may be a decimal; after any operation it is whole.
    std::vector<WordedStep> operator()(const solver::FalseEquation& step) const {
        const solver::Notation notation =
            step.asGiven ? context.typed[step.row].back() : solver::Notation::Integer;
        // A constant 5 in row 1 that came from an operation gives "A linha 2 ficou com zeros antes
        // da barra e 5 depois dela", and the sentence stands without a matrix.
        const std::string constant = plainText(number(step.constant, notation));
        return {{"A linha " + lineNumber(step.row) + (step.asGiven ? " tem" : " ficou com") +
                     " zeros antes da barra e " + constant + " depois dela: é a equação 0 = " +
                     constant + ", uma igualdade falsa, e o sistema é impossível, não tem solução.",
                 {}}};
    }
};

// Holds for the step kinds that MatrixStepWords has an overload for, so adding an overload is
// enough to route a kind through the matrix. Such a kind must also have a system member, which
// append stores, unless it is FalseEquation.
template <typename Step>
concept MatrixStep = requires(const MatrixStepWords& words, const Step& step) {
    words(step);
};

}  // namespace

// Returns true when the step was worded here, and false when the caller still has to word it.
bool MatrixWords::append(const solver::Step& step, std::vector<WordedStep>& steps) {
    return std::visit(
        [this, &steps](const auto& kind) {
            if constexpr (MatrixStep<std::decay_t<decltype(kind)>>) {
                for (WordedStep& worded : MatrixStepWords{m_context}(kind))
                    steps.push_back(std::move(worded));
                // After a false equation there is nothing left to solve, so marking the work as
                // done keeps finish from writing the system back. Other kinds leave their matrix
                // for finish to use.
                if constexpr (std::is_same_v<std::decay_t<decltype(kind)>, solver::FalseEquation>)
                    m_done = true;
                else
                    m_matrix = kind.system;
                return true;
            } else {
                // Closing before the return puts the system ahead of the words the caller is about
                // to add, which refer to its equations.
                finish(steps);
                return false;
            }
        },
        step);
}

// Called by append at the first step of another kind and once more by the caller at the end, for
// lists that have no such step. Unless m_done is set, m_matrix must hold a row by then, because
// systemGrid reads the first one.
void MatrixWords::finish(std::vector<WordedStep>& steps) {
    if (m_done) return;
    m_done = true;
    steps.push_back({"Escreva a matriz escalonada de volta como sistema:",
                     {SystemBlock{systemGrid(m_matrix, m_context.typed), {}, {}}}});
}

}  // namespace wording
