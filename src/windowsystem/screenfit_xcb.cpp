#include "windowsystem/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {
// The X connection Qt itself uses; none when the program runs on another platform.
xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeXReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using XReply = std::unique_ptr<T, FreeXReply>;
} // namespace

void FitWindowToScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    const qreal scale = screen ? screen->devicePixelRatio() : 1.0;
    if (scale == std::floor(scale) || QGuiApplication::screens().size() != 1)
        return; // whole scales map exactly; one screen is the root window
    xcb_connection_t* connection = XConnection();
    if (!connection || !window->isWindow())
        return;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return;
    const uint32_t width = qMin<uint32_t>(geometry->width, root->width_in_pixels - geometry->x);
    const uint32_t height = qMin<uint32_t>(geometry->height, root->height_in_pixels - geometry->y);
    if (width != geometry->width || height != geometry->height) {
        // A window of fixed size tells the window manager that size, rounded
        // up as well: one program pixel of slack lets it take the trimmed one.
        if (window->minimumSize() == window->maximumSize())
            window->setMinimumSize(window->minimumSize() - QSize(1, 1));
        const uint32_t size[] = {width, height};
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        xcb_flush(connection);
    }
}
