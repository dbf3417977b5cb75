// A solution's trace as the student reads it: each step a sentence in Portuguese and the
// mathematics under it as blocks of formulas (a system with the operation beside it, a
// determinant, equalities aligned at "=", a matrix between brackets). Both renderers, plain text
// and the window's typeset view, draw these blocks; neither words a step itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/solution.h"
#include "wording/formula.h"

namespace wording {

enum class Align { Left, Center, Right };

// Cells in rows and columns; every row has one cell per alignment.
struct Grid {
    std::vector<std::vector<Formula>> rows;
    std::vector<Align> alignment;
};

// Between the operations of one step on several equations: "E₂ ← E₂ − E₁ e E₃ ← E₃ − 2E₁".
// Where they do not fit beside the system, each stands on a line of its own under it.
inline constexpr std::string_view OperationsJoint = " e ";

// The system, the equations an operation changed, and the operation as on the board
// ("E₂ ← 2·E₂ − 3·E₁"); `operation` is empty when the system is only written.
struct SystemBlock {
    Grid grid;
    std::vector<std::size_t> changed;
    Formula operation;
    // The last row is the sum of the rows above it, set under a line as on the board.
    bool sumBelow = false;
};

// "D = " and the entries between bars.
struct DeterminantBlock {
    Formula name;
    Grid entries;
};

struct Equality {
    Formula left;  // empty on a line that goes on from the one above: "  = −2 − 9 = −11"
    Formula right;
};
struct Equalities {
    std::vector<Equality> lines;
};

// A matrix between brackets: the augmented matrix [A | B], the bar before column `bar`, each
// row with the operation that changed it beside it ("L₂ ← L₂ − 2L₁"); or, where `unknowns` is
// not empty, the product A·X = B, the matrix followed by the column of the unknowns and, after
// "=", the column of the constants, one entry per row.
struct MatrixBlock {
    Grid entries;
    std::optional<std::size_t> bar;
    std::vector<Formula> operations;  // one per row, empty where the row did not change
    std::vector<Formula> unknowns;
    std::vector<Formula> constants;
};

using Block = std::variant<SystemBlock, DeterminantBlock, Equalities, MatrixBlock>;

struct WordedStep {
    std::string sentence;
    std::vector<Block> blocks;
};

// What a section of a page is, by which a key reaches it whatever the method: the method's own
// working (an elimination, a substitution, ...), Cramer's rule, or the check.
enum class SectionKind { Working, Cramer, Check };

struct WordedSection {
    std::string heading;
    std::vector<WordedStep> steps;
    SectionKind kind = SectionKind::Working;
};

// The elimination, then Cramer's rule, then, where there is a solution, its check in every
// equation ("Verificação").
std::vector<WordedSection> wordedSteps(const solver::Solution& solution);

// The name of equation `row` in the steps: "E₁", "E₂", "E₃".
std::string equationLabel(std::size_t row);

// The system as a grid: terms, signs between them, "=" and the constant in columns; an entry
// that is not whole is written as `typed` says it was typed. An unknown that no equation has is
// written once, "0y", in the first equation that has unknowns.
Grid systemGrid(const solver::Matrix& system, const solver::NotationMatrix& typed);

}  // namespace wording
