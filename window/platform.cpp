#include "window/platform.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <fontconfig/fontconfig.h>
#endif

namespace ui {

std::string_view ProgramFileSuffix() {
#ifdef Q_OS_WIN
    return ".exe";
#else
    return "";
#endif
}

FontConfigurationLoad::FontConfigurationLoad() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Qt's font database starts with FcInit too, and finds the configuration loaded.
    m_loading = std::thread([] { FcInit(); });
#endif
}

FontConfigurationLoad::~FontConfigurationLoad() {
    wait();
}

void FontConfigurationLoad::wait() {
    if (m_loading.joinable()) {
        m_loading.join();
    }
}

}  // namespace ui
