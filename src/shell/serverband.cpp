#include "shell/serverband.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "shell/titlelayout.h"

#ifdef VORNALY_WITH_XCB
#include <xcb/xcb.h>

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// Whether the visual's pixels are 0xRRGGBB.
bool IsPlainTrueColour(xcb_connection_t* connection, xcb_visualid_t visual, std::uint8_t depth) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem; xcb_screen_next(&screens)) {
        xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screens.data);
        for (; depths.rem; xcb_depth_next(&depths)) {
            if (depths.data->depth != depth)
                continue;
            xcb_visualtype_iterator_t types = xcb_depth_visuals_iterator(depths.data);
            for (; types.rem; xcb_visualtype_next(&types))
                if (types.data->visual_id == visual)
                    return types.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           types.data->red_mask == 0xff0000 && types.data->green_mask == 0x00ff00 &&
                           types.data->blue_mask == 0x0000ff;
        }
    }
    return false;
}
// Whether the server takes images of this depth as one 32-bit word a pixel,
// least significant byte first, as this program's pixels are.
bool HasWordPixels(xcb_connection_t* connection, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    xcb_format_iterator_t formats = xcb_setup_pixmap_formats_iterator(setup);
    for (; formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    return false;
}
} // namespace

std::unique_ptr<ServerBand> ServerBand::For(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle() ||
        window->devicePixelRatioF() != 1.0)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeReply> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr));
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!attributes || !geometry || (geometry->depth != 24 && geometry->depth != 32) ||
        !IsPlainTrueColour(connection, attributes->visual, geometry->depth) ||
        !HasWordPixels(connection, geometry->depth))
        return nullptr;
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    // No exposure events for the parts a fill cannot reach.
    const std::uint32_t values[] = {0};
    xcb_create_gc(connection, gc, id, XCB_GC_GRAPHICS_EXPOSURES, values);
    const xcb_pixmap_t sides = xcb_generate_id(connection);
    xcb_create_pixmap(connection, geometry->depth, sides, id, SidesWidth, 1);
    return std::unique_ptr<ServerBand>(
        new ServerBand(connection, id, gc, sides, geometry->depth == 32));
}

ServerBand::~ServerBand() {
    xcb_free_pixmap(m_connection, m_sides);
    xcb_free_gc(m_connection, m_gc);
    xcb_flush(m_connection);
}

bool ServerBand::Fill(QSize frameSize, const Rgb& peak) {
    const int W = frameSize.width();
    const int H = frameSize.height();
    if (W <= 2 * FrameBandRings || H <= 2 * FrameBandRings)
        return false;
    const auto ramp = FrameRamp(peak);
    auto pixelOf = [&](int ring) {
        return (ramp[RingRampIndex(ring)].rgb() & 0xffffffu) | (m_alpha ? 0xff000000u : 0u);
    };
    // One row of each side: ring x at the left (x = 0..51), ring W - x at the
    // right (x = W - 51..W - 1). Every row of a side is this row, so the
    // server tiles it down the side a row at a time (one-pixel columns would
    // be filled a pixel at a time).
    std::uint32_t sides[SidesWidth];
    for (int x = 0; x < FrameBandRings; ++x)
        sides[x] = pixelOf(x);
    for (int j = 0; j < FrameBandRings - 1; ++j)
        sides[FrameBandRings + j] = pixelOf(FrameBandRings - 1 - j);
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_sides, m_gc, SidesWidth, 1, 0, 0, 0,
                  m_alpha ? 32 : 24, sizeof sides, reinterpret_cast<const std::uint8_t*>(sides));
    const std::uint32_t tiled[] = {XCB_FILL_STYLE_TILED, m_sides, 0};
    xcb_change_gc(m_connection, m_gc,
                  XCB_GC_FILL_STYLE | XCB_GC_TILE | XCB_GC_TILE_STIPPLE_ORIGIN_X, tiled);
    const xcb_rectangle_t left{0, 0, FrameBandRings, static_cast<std::uint16_t>(H)};
    xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &left);
    // The right side starts at the row's 53rd pixel.
    const auto rightOrigin = static_cast<std::uint32_t>(W - SidesWidth);
    xcb_change_gc(m_connection, m_gc, XCB_GC_TILE_STIPPLE_ORIGIN_X, &rightOrigin);
    const xcb_rectangle_t right{static_cast<std::int16_t>(W - (FrameBandRings - 1)), 0,
                                FrameBandRings - 1, static_cast<std::uint16_t>(H)};
    xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &right);
    const std::uint32_t solid = XCB_FILL_STYLE_SOLID;
    xcb_change_gc(m_connection, m_gc, XCB_GC_FILL_STYLE, &solid);
    // The rows of the top and bottom strips, ring i from x = i to x = W - i,
    // over the sides: in the corners the side colours stay where x is the
    // smaller. Rings k and 51 - k share ramp colour k.
    for (int k = 0; k < RampLength; ++k) {
        xcb_rectangle_t rows[4];
        int count = 0;
        for (const int i : {k, FrameBandRings - 1 - k}) {
            const auto across = static_cast<std::uint16_t>(W - 2 * i + 1);
            rows[count++] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(i), across, 1};
            rows[count++] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(H - i), across,
                             1};
        }
        const std::uint32_t pixel = pixelOf(k);
        xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, &pixel);
        xcb_poly_fill_rectangle(m_connection, m_window, m_gc, count, rows);
    }
    xcb_flush(m_connection);
    return true;
}

ServerBand::ServerBand(xcb_connection_t* connection, std::uint32_t window, std::uint32_t gc,
                       std::uint32_t sides, bool alpha)
    : m_connection(connection), m_window(window), m_gc(gc), m_sides(sides), m_alpha(alpha) {}

#else

std::unique_ptr<ServerBand> ServerBand::For(QWidget*) {
    return nullptr;
}
ServerBand::~ServerBand() = default;
bool ServerBand::Fill(QSize, const Rgb&) {
    return false;
}
ServerBand::ServerBand(xcb_connection_t* connection, std::uint32_t window, std::uint32_t gc,
                       std::uint32_t sides, bool alpha)
    : m_connection(connection), m_window(window), m_gc(gc), m_sides(sides), m_alpha(alpha) {}

#endif
