#include "window/platform.h"

#include <QtGlobal>

namespace ui {

std::string_view ProgramFileSuffix() {
#ifdef Q_OS_WIN
    return ".exe";
#else
    return "";
#endif
}

}  // namespace ui
