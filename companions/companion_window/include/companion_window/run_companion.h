// The whole of bivalo and trivalo: the application with one SystemWindow for the given number
// of unknowns (2 or 3), until that window closes.
#pragma once

#include <cstddef>

namespace companion_window {

int runCompanion(int& argc, char* argv[], std::size_t unknowns);

}  // namespace companion_window
