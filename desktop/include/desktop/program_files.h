// How the desktops the programs run on name program files: what the quiz needs to find and start
// its companions and to take its title from its own path.
#pragma once

#include <string_view>

namespace desktop {

// The ending of a program's file name: ".exe" on Windows, nothing elsewhere.
std::string_view programFileSuffix();

// The characters that end a directory in a program's path: '/' and '\' on Windows, only '/'
// elsewhere, where a backslash is a character of a file name like any other.
std::u16string_view directorySeparators();

}  // namespace desktop
