// What differs between the desktops the quiz runs on. Nothing else in the quiz asks which one it
// is.
#pragma once

#include <QMargins>
#include <optional>
#include <string_view>
#include <thread>

class QWindow;

namespace ui {

// The ending of a program's file name: ".exe" on Windows, nothing elsewhere.
std::string_view ProgramFileSuffix();

// The characters that end a directory in a program's path: '/' and '\' on Windows, only '/'
// elsewhere, where a backslash is a character of a file name like any other.
std::u16string_view DirectorySeparators();

// The margins of the frame the window manager gives a top-level window, as the manager states them.
// On X11 Qt learns of a frame only from a configure notice that may come after the window is shown,
// or never, so the manager is asked (_NET_FRAME_EXTENTS); for a window not yet shown it is asked to
// estimate them (_NET_REQUEST_FRAME_EXTENTS) and waited for a fifth of a second at most. Empty
// where the platform is not X11 or the manager states none: there Qt's own frame geometry holds.
// In device-independent pixels, rounded where the screen is scaled.
std::optional<QMargins> WindowManagerFrameMargins(const QWindow& window);

// Loads the desktop's font configuration on a thread of its own while the application starts, so
// that it is ready when the window lays out its first text. Where the toolkit reads no such
// configuration (Windows, macOS) there is nothing to load. Only the configuration's loading runs
// on that thread; wait() returns once it is done, before anything measures text.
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

}  // namespace ui
