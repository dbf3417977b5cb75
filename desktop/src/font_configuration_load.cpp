#include "desktop/font_configuration_load.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <fontconfig/fontconfig.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace desktop {

FontConfigurationLoad::FontConfigurationLoad() {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#if defined(__GLIBC__)
    // One memory arena for all threads: a thread of its own would keep what the loading frees
    // while parsing, where the rest of the start cannot reuse it.
    mallopt(M_ARENA_MAX, 1);
#endif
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

}  // namespace desktop
