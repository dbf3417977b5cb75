#include "desktop/frame_margins.h"

namespace desktop {

// Where there is no X11, Qt's frame geometry is the frame.
std::optional<QMargins> windowManagerFrameMargins(const QWindow&) {
    return std::nullopt;
}

}  // namespace desktop
