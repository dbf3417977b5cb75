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

std::u16string_view DirectorySeparators() {
#ifdef Q_OS_WIN
    return u"/\\";
#else
    return u"/";
#endif
}

bool HasGraphicalDesktop() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

}  // namespace ui
