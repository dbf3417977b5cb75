#include "window/platform.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <fontconfig/fontconfig.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {
namespace {

#if QT_CONFIG(xcb)
// xcb's replies are allocated with malloc and freed by the caller.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Take(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Take(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    // left, right, top, bottom
    constexpr std::uint32_t Extents = 4;
    const auto reply = Take(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, Atom(connection, "_NET_FRAME_EXTENTS"),
                         XCB_ATOM_CARDINAL, 0, Extents),
        nullptr));
    if (!reply || reply->format != 32 || reply->value_len != Extents) {
        return std::nullopt;
    }
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

bool ManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    constexpr std::uint32_t MostFeatures = 1024;
    const auto reply = Take(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         MostFeatures),
        nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* features = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return std::find(features, features + reply->value_len, feature) != features + reply->value_len;
}

// Asks the manager to state the frame it will give a window not yet shown, and waits for the
// answer a moment at most.
std::optional<QMargins> AskFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Take(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!geometry || !ManagerSupports(connection, geometry->root, request)) {
        return std::nullopt;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    constexpr int Attempts = 40;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (std::optional<QMargins> extents = FrameExtents(connection, window)) {
            return extents;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}
#endif

}  // namespace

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

std::optional<QMargins> WindowManagerFrameMargins(const QWindow& window) {
#if QT_CONFIG(xcb)
    // Other platforms, offscreen among them, may offer the X11 interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 != nullptr &&
        x11->connection() != nullptr) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        std::optional<QMargins> extents = FrameExtents(x11->connection(), id);
        if (!extents) {
            extents = AskFrameExtents(x11->connection(), id);
        }
        // The manager counts the screen's pixels; Qt's geometry is in device-independent ones.
        if (extents) {
            return (QMarginsF(*extents) / window.devicePixelRatio()).toMargins();
        }
        return std::nullopt;
    }
#endif
    Q_UNUSED(window);
    return std::nullopt;
}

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

}  // namespace ui
