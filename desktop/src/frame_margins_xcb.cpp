#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "desktop/frame_margins.h"

namespace desktop {
namespace {

// xcb's replies are allocated with malloc and freed by the caller.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> take(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = take(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
    // left, right, top, bottom
    constexpr std::uint32_t Extents = 4;
    const auto reply = take(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom(connection, "_NET_FRAME_EXTENTS"),
                         XCB_ATOM_CARDINAL, 0, Extents),
        nullptr));
    if (!reply || reply->format != 32 || reply->value_len != Extents) {
        return std::nullopt;
    }
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

}  // namespace

std::optional<QMargins> windowManagerFrameMargins(const QWindow& window) {
    // Other platforms, offscreen among them, may offer the X11 interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return std::nullopt;
    }
    const std::optional<QMargins> extents =
        frameExtents(x11->connection(), static_cast<xcb_window_t>(window.winId()));
    if (!extents) {
        return std::nullopt;
    }
    // The manager counts the screen's pixels; Qt's geometry is in device-independent ones.
    return (QMarginsF(*extents) / window.devicePixelRatio()).toMargins();
}

}  // namespace desktop
