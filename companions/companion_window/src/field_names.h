// How the window names its fields to the student and to screen readers, and how it says that a
// field does not read: "Equação 2, coeficiente de y", "Equação 2, termo independente".
// `equation` counts from 0; `column` is an unknown's index, or `unknowns` for the constant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace companion_window {

std::string fieldName(std::size_t equation, std::size_t column, std::size_t unknowns);
std::string fieldErrorMessage(std::string_view fieldName, std::string_view reason);

}  // namespace companion_window
