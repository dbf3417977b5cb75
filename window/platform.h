// What differs between the desktops the quiz runs on. Nothing else in the quiz asks which one it
// is.
#pragma once

#include <QMargins>
#include <optional>
#include <string_view>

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

// Whether the toolkit can reach a graphical desktop. On Linux and the BSDs that takes a display
// server named by DISPLAY or WAYLAND_DISPLAY, or a platform chosen through QT_QPA_PLATFORM;
// Windows and macOS always have one.
bool HasGraphicalDesktop();

}  // namespace ui
