// Loads the desktop's font configuration on a thread of its own while the application starts, so
// that it is ready when the window lays out its first text. Where the toolkit reads no such
// configuration (Windows, macOS) there is nothing to load. Only the configuration's loading runs
// on that thread; wait() returns once it is done, before anything measures text.
#pragma once

#include <thread>

namespace desktop {

class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    void wait();

private:
    std::thread m_loading;
};

}  // namespace desktop
