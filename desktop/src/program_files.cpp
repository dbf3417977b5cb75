/*
 * Platform differences in program file names and paths, settled at compile time.
 */
#include "desktop/program_files.h"

#include <QtGlobal>

namespace desktop {

std::string_view programFileSuffix() {
#ifdef Q_OS_WIN
    return ".exe";
#else
    return "";
#endif
}

std::u16string_view directorySeparators() {
#ifdef Q_OS_WIN
    // Windows accepts either slash between directories.
    return u"/\\";
#else
    return u"/";
#endif
}

}  // namespace desktop
