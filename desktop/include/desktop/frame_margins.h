// The frame the window manager has given a top-level window, where the desktop states it.
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace desktop {

// On X11 Qt learns of a frame only from a configure notice that may come after the window is
// shown, or never, so the manager's own statement of it (_NET_FRAME_EXTENTS) is read, without
// waiting: empty until the manager has framed the window. Empty too where the platform is not
// X11 or the manager states none: there Qt's own frame geometry holds. In device-independent
// pixels, rounded where the screen is scaled.
std::optional<QMargins> windowManagerFrameMargins(const QWindow& window);

}  // namespace desktop
