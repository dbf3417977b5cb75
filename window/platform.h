// What differs between the desktops the quiz runs on. Nothing else in the quiz asks which one it
// is.
#pragma once

#include <string_view>

namespace ui {

// The ending of a program's file name: ".exe" on Windows, nothing elsewhere.
std::string_view ProgramFileSuffix();

// The characters that end a directory in a program's path: '/' and '\' on Windows, only '/'
// elsewhere, where a backslash is a character of a file name like any other.
std::u16string_view DirectorySeparators();

// Whether the toolkit can reach a graphical desktop. On Linux and the BSDs that takes a display
// server named by DISPLAY or WAYLAND_DISPLAY, or a platform chosen through QT_QPA_PLATFORM;
// Windows and macOS always have one.
bool HasGraphicalDesktop();

}  // namespace ui
