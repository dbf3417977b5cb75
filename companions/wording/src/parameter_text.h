// The free unknowns named as parameters in running text, for the answer and the steps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wording {

// "α", "α e β", "α, β e γ": the first `count` parameters.
std::string parameterList(std::size_t count);
// Each free unknown given its parameter: "x = α, com α real qualquer", "y = α e z = β, com α e β
// reais quaisquer".
std::string parameterAssignments(const std::vector<std::size_t>& freeColumns);

}  // namespace wording
