/*
 * Names the free unknowns of a solution as parameters in Portuguese running text, with singular or
 * plural wording to match their number.
 */
#include "parameter_text.h"

#include "solver/solution.h"
#include "word_list.h"
#include "wording/formula.h"

namespace wording {

std::string parameterList(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) names.emplace_back(ParameterNames[k]);
    return wordList(names);
}

std::string parameterAssignments(const std::vector<std::size_t>& freeColumns) {
    std::vector<std::string> assignments;
    // Parameters follow the order of freeColumns, which must be ascending to agree with
    // parameterNames.
    for (std::size_t k = 0; k < freeColumns.size(); ++k)
        assignments.push_back(std::string(solver::UnknownNames[freeColumns[k]]) + " = " +
                              std::string(ParameterNames[k]));
    return wordList(assignments) + ", com " + parameterList(freeColumns.size()) +
           (freeColumns.size() == 1 ? " real qualquer" : " reais quaisquer");
}

}  // namespace wording
