#include "application/frame_margins.h"

namespace ui {

// Where there is no X11, Qt's frame geometry is the frame.
std::optional<QMargins> windowManagerFrameMargins(const QWindow&) {
    return std::nullopt;
}

}  // namespace ui
