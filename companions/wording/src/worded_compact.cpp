#include <string>
#include <vector>

#include "row_operations.h"
#include "step_words.h"
#include "word_list.h"

namespace wording {

// One sentence for the whole column, and every operation beside the system on one line, as the
// board writes "E₂ ← E₂ − E₁ e E₃ ← E₃ − 2E₁".
WordedStep stepWords(const solver::ClearColumn& step, const StepContext& context) {
    std::vector<std::string> targets;
    std::vector<std::size_t> changed;
    Formula operations;
    for (const solver::RowCombination& combination : step.combinations) {
        targets.push_back(equationNumber(combination.target));
        changed.push_back(combination.target);
        if (!operations.empty()) append(operations, symbol(OperationsJoint));
        append(operations, combinedRow(RowName::Equation, combination, step.pivot));
    }
    const std::string equations =
        targets.size() == 1 ? "da equação " + targets.front() + ", combinando-a"
                            : "das equações " + wordList(targets) + ", combinando cada uma";
    return {"Elimine " + unknownName(step.column) + " " + equations + " com a equação " +
                equationNumber(step.pivot) + ":",
            {SystemBlock{systemGrid(step.system, context.typed), std::move(changed),
                         std::move(operations)}}};
}

}  // namespace wording
