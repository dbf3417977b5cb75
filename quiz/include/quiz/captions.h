// The caption a label or button of Form1 shows, looked up in the problem set by component name.
// Empty for a name the problem set does not hold (answer fields, menus).
#pragma once

#include <string_view>

namespace quiz {

std::string_view captionOf(std::string_view component);

}  // namespace quiz
