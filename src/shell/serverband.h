#pragma once
// The frame band filled by the X server itself. A tick that moves the colour
// must change every pixel of the band (1.2 MB at 1920x1080); written into the
// shared backing store they would be copied once more by the server, while a
// fill sends 26 colours and their rectangles and the server only writes.
#include <QSize>
#include <cstdint>
#include <memory>

#include "shell/titleanimation.h"
#include "shell/titlelayout.h"

class QWidget;
struct xcb_connection_t;

class ServerBand {
public:
    // None unless the window is on an X server, unscaled, in a 24-bit true
    // colour visual whose pixels are 0xRRGGBB.
    static std::unique_ptr<ServerBand> For(QWidget* window);
    ~ServerBand();
    ServerBand(const ServerBand&) = delete;
    ServerBand& operator=(const ServerBand&) = delete;

    // Fills ring i (0..51) of the band of a window of the given size in ramp
    // colour RingRampIndex(i), in the parts of the window that are not covered.
    // False, drawing nothing, for a window too small for the rings to stay apart.
    bool Fill(QSize frameSize, const Rgb& peak);

private:
    ServerBand(xcb_connection_t* connection, std::uint32_t window, std::uint32_t gc,
               std::uint32_t sides, bool alpha);
    // The left side's row of colours (52 pixels) and the right side's (51).
    static constexpr int SidesWidth = 2 * FrameBandRings - 1;

    xcb_connection_t* m_connection;
    std::uint32_t m_window;
    std::uint32_t m_gc;
    std::uint32_t m_sides; // a pixmap of SidesWidth x 1
    bool m_alpha;          // a 32-bit visual: the pixels carry an opaque alpha byte
};
