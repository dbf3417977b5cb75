// The start of each of the three programs: the application object, or, when no graphical desktop
// can be reached (no display named, or one named that is not there), one sentence in Portuguese
// on the error stream and exit status 1 instead of the toolkit's abort.
#pragma once

#include <QApplication>
#include <memory>
#include <string_view>

namespace desktop {

// `programName` is the name the student knows the program by, as the sentence names it.
std::unique_ptr<QApplication> startApplication(int& argc, char* argv[],
                                               std::string_view programName);

}  // namespace desktop
