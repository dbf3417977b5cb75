/*
 * Composes the Portuguese name of a field and the sentence that quotes such a name before the
 * reason it was refused.
 */
#include "field_names.h"

#include "solver/solution.h"

namespace companion_window {

std::string fieldName(std::size_t equation, std::size_t column, std::size_t unknowns) {
    const std::string prefix = "Equação " + std::to_string(equation + 1) + ", ";
    // Must come before the lookup: with 2 unknowns, column 2 is the constant, not a name's index.
    if (column == unknowns) return prefix + "termo independente";
    return prefix + "coeficiente de " + std::string(solver::UnknownNames[column]);
}

std::string fieldErrorMessage(std::string_view fieldName, std::string_view reason) {
    return "Confira o campo \"" + std::string(fieldName) + "\". " + std::string(reason);
}

}  // namespace companion_window
