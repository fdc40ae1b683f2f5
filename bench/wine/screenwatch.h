#pragma once
// What the X server shows, watched from outside a program whatever its
// windows are: the caption of the top-most window shown, and the pixels of
// the screen's middle, grabbed each time a window draws, maps, unmaps or
// moves. A screen change is done at the first grab from which on the middle
// stays as it is once the change has settled, so the figure holds for a
// program of one window whose pages change inside it as for one whose
// screens are windows of their own.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <string>
#include <vector>

// One grab of the watched area, every SampleStep-th pixel of every
// SampleStep-th row, and when it was taken (ms of CLOCK_MONOTONIC).
struct Grab {
    double at = 0;
    std::vector<unsigned> pixels;
};

// A _NET_WM_PING sent to the front window and when its answer came back
// (-1 while none has): a program answers it only when it handles its
// events, so it tells when the program is busy, whatever it draws.
struct Ping {
    double sent = 0, answered = -1;
};

double NowMs();

class ScreenWatch {
public:
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The caption of the top-most window shown (under a window manager, of
    // the top-most client), empty when none is shown.
    std::string FrontCaption();
    // Pings the window FrontCaption() last found.
    void SendPing();
    // Every ping sent, the oldest first.
    const std::vector<Ping>& Pings() const { return m_pings; }
    // Presses and releases one key as a keyboard does; returns the moment.
    double Press(const char* keyName);
    // Handles the X events that have come, grabbing the screen when anything
    // was drawn or moved; returns whether it grabbed.
    bool Poll(int timeoutMs);
    Grab GrabNow();
    // The grabs since the last call.
    std::vector<Grab> TakeGrabs();
    static bool Alike(const Grab& a, const Grab& b);

private:
    void Watch(Window window);
    std::string CaptionOf(Window window);
    Window ClientOf(Window frame, int depth);

    Display* m_dpy = nullptr;
    Window m_root = 0;
    int m_damageEvent = 0;
    int m_width = 0, m_height = 0;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_shm{};
    Atom m_netWmName = 0, m_utf8 = 0, m_wmState = 0, m_protocols = 0, m_ping = 0;
    Window m_front = 0;
    std::vector<Grab> m_grabs;
    std::vector<Ping> m_pings;
};
