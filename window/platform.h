// What differs between the desktops the quiz runs on. Nothing else in the quiz asks which one it
// is.
#pragma once

#include <string_view>

namespace ui {

// The ending of a program's file name: ".exe" on Windows, nothing elsewhere.
std::string_view ProgramFileSuffix();

}  // namespace ui
