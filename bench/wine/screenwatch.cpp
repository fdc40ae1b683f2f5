#include "screenwatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
// The title's frame band lies in the outer 52 pixels, and its ticker runs
// in the rows from 119 pixels above the bottom; both redraw on the title's
// timer, so they are left out of the watched area.
constexpr int BandInset = 60;
constexpr int TickerTopFromBottom = 125, TickerBottomFromBottom = 85;
constexpr int SampleStep = 4;
// Two grabs are alike when at most this share of their pixels differ: the
// test screen's clock and a text cursor change that little, the smallest
// box covers more.
constexpr double AlikeShare = 0.005;

// A window may be gone before its damage object is made, or before its
// attributes are read: such errors are expected and harmless.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

ScreenWatch::ScreenWatch() : m_dpy(XOpenDisplay(nullptr)) {
    if (!m_dpy) {
        std::fprintf(stderr, "no X display\n");
        std::exit(1);
    }
    XSetErrorHandler(IgnoreXError);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(m_dpy, &m_damageEvent, &error) ||
        !XTestQueryExtension(m_dpy, &event, &error, &major, &minor) || !XShmQueryExtension(m_dpy)) {
        std::fprintf(stderr, "the X server lacks DAMAGE, XTEST or MIT-SHM\n");
        std::exit(1);
    }
    m_root = DefaultRootWindow(m_dpy);
    m_width = DisplayWidth(m_dpy, DefaultScreen(m_dpy));
    m_height = DisplayHeight(m_dpy, DefaultScreen(m_dpy));
    m_netWmName = XInternAtom(m_dpy, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
    m_wmState = XInternAtom(m_dpy, "WM_STATE", False);
    m_protocols = XInternAtom(m_dpy, "WM_PROTOCOLS", False);
    m_ping = XInternAtom(m_dpy, "_NET_WM_PING", False);
    m_image = XShmCreateImage(m_dpy, DefaultVisual(m_dpy, DefaultScreen(m_dpy)),
                              DefaultDepth(m_dpy, DefaultScreen(m_dpy)), ZPixmap, nullptr, &m_shm,
                              m_width - 2 * BandInset, m_height - 2 * BandInset);
    m_shm.shmid = shmget(IPC_PRIVATE, std::size_t(m_image->bytes_per_line) * m_image->height,
                         IPC_CREAT | 0600);
    m_shm.shmaddr = m_image->data = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
    m_shm.readOnly = False;
    XShmAttach(m_dpy, &m_shm);
    // New windows are watched from their creation on, before they can draw.
    XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
    Window parent = 0, root = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(m_dpy, m_root, &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i)
        Watch(children[i]);
    XFree(children);
    XSync(m_dpy, False);
    // Removed at once: the segment goes when both sides have let it go.
    shmctl(m_shm.shmid, IPC_RMID, nullptr);
}

ScreenWatch::~ScreenWatch() {
    XShmDetach(m_dpy, &m_shm);
    XDestroyImage(m_image);
    shmdt(m_shm.shmaddr);
    XCloseDisplay(m_dpy);
}

void ScreenWatch::Watch(Window window) {
    XSelectInput(m_dpy, window, PropertyChangeMask | StructureNotifyMask);
    XDamageCreate(m_dpy, window, XDamageReportRawRectangles);
}

std::string ScreenWatch::CaptionOf(Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::string caption;
    if (XGetWindowProperty(m_dpy, window, m_netWmName, 0, 1024, False, m_utf8, &type, &format,
                           &items, &left, &data) == Success &&
        data && type == m_utf8)
        caption.assign(reinterpret_cast<char*>(data), items);
    if (data)
        XFree(data);
    if (caption.empty()) {
        char* name = nullptr;
        if (XFetchName(m_dpy, window, &name) && name)
            caption = name;
        if (name)
            XFree(name);
    }
    return caption;
}

// Under a window manager the root's children are its frames: the client is
// the window inside that carries WM_STATE.
Window ScreenWatch::ClientOf(Window frame, int depth) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_dpy, frame, m_wmState, 0, 0, False, AnyPropertyType, &type, &format,
                       &items, &left, &data);
    if (data)
        XFree(data);
    if (type != None || depth == 0)
        return type != None ? frame : 0;
    Window parent = 0, root = 0, *children = nullptr;
    unsigned count = 0;
    Window client = 0;
    if (XQueryTree(m_dpy, frame, &root, &parent, &children, &count))
        for (unsigned i = 0; i < count && !client; ++i)
            client = ClientOf(children[i], depth - 1);
    if (children)
        XFree(children);
    return client;
}

std::string ScreenWatch::FrontCaption() {
    Window parent = 0, root = 0, *children = nullptr;
    unsigned count = 0;
    std::string caption;
    if (!XQueryTree(m_dpy, m_root, &root, &parent, &children, &count))
        return caption;
    // Bottom first: the top-most shown window with a caption is the front one.
    for (unsigned i = count; i-- > 0 && caption.empty();) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_dpy, children[i], &attributes) ||
            attributes.map_state != IsViewable || attributes.c_class == InputOnly)
            continue;
        // Window managers and wine keep windows of a pixel, or off the
        // screen, mapped for their own ends: nobody sees them.
        const int left = std::max(attributes.x, 0), top = std::max(attributes.y, 0);
        const int right = std::min(attributes.x + attributes.width, m_width);
        const int bottom = std::min(attributes.y + attributes.height, m_height);
        if (right - left <= 1 || bottom - top <= 1)
            continue;
        const Window client = ClientOf(children[i], 2);
        m_front = client ? client : children[i];
        caption = CaptionOf(m_front);
    }
    XFree(children);
    return caption;
}

void ScreenWatch::SendPing() {
    if (!m_front)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_front;
    event.xclient.message_type = m_protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(m_ping);
    // The ping's number in place of a time stamp: the answer carries it back.
    event.xclient.data.l[1] = long(m_pings.size()) + 1;
    event.xclient.data.l[2] = long(m_front);
    XSendEvent(m_dpy, m_front, False, NoEventMask, &event);
    XFlush(m_dpy);
    m_pings.push_back({NowMs(), -1});
}

double ScreenWatch::Press(const char* keyName) {
    const KeyCode code = XKeysymToKeycode(m_dpy, XStringToKeysym(keyName));
    const double at = NowMs();
    XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    XFlush(m_dpy);
    return at;
}

bool ScreenWatch::Poll(int timeoutMs) {
    if (!XPending(m_dpy)) {
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
    }
    bool changed = false;
    while (XPending(m_dpy)) {
        XEvent event;
        XNextEvent(m_dpy, &event);
        switch (event.type) {
        case CreateNotify:
            Watch(event.xcreatewindow.window);
            break;
        case ClientMessage: {
            // A ping's answer comes back to the root window.
            const XClientMessageEvent& answer = event.xclient;
            const long number = answer.data.l[1];
            if (answer.message_type == m_protocols && Atom(answer.data.l[0]) == m_ping &&
                number >= 1 && number <= long(m_pings.size()) && m_pings[number - 1].answered < 0)
                m_pings[number - 1].answered = NowMs();
            break;
        }
        case MapNotify:
        case UnmapNotify:
        case ConfigureNotify:
        case DestroyNotify:
            changed = true;
            break;
        default:
            changed = changed || event.type == m_damageEvent + XDamageNotify;
            break;
        }
    }
    if (changed)
        m_grabs.push_back(GrabNow());
    return changed;
}

Grab ScreenWatch::GrabNow() {
    Grab grab;
    XShmGetImage(m_dpy, m_root, m_image, BandInset, BandInset, AllPlanes);
    grab.at = NowMs();
    const int tickerTop = m_height - TickerTopFromBottom - BandInset;
    const int tickerBottom = m_height - TickerBottomFromBottom - BandInset;
    for (int y = 0; y < m_image->height; y += SampleStep) {
        if (y >= tickerTop && y < tickerBottom)
            continue;
        const auto* row = reinterpret_cast<const unsigned*>(
            m_image->data + std::size_t(y) * m_image->bytes_per_line);
        for (int x = 0; x < m_image->width; x += SampleStep)
            grab.pixels.push_back(row[x] & 0xffffff);
    }
    return grab;
}

std::vector<Grab> ScreenWatch::TakeGrabs() {
    std::vector<Grab> grabs;
    grabs.swap(m_grabs);
    return grabs;
}

bool ScreenWatch::Alike(const Grab& a, const Grab& b) {
    if (a.pixels.size() != b.pixels.size())
        return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        differing += a.pixels[i] != b.pixels[i];
    return double(differing) <= AlikeShare * double(a.pixels.size());
}
