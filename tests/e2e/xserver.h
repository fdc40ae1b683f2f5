#pragma once
// What the whole-program tests ask an X server directly, beside the program
// they run: its windows as the window manager and the server keep them, what
// the screen shows, and real key presses.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "../x11/xproperties.h"

// One connection to an X server, with the few questions a test of the whole
// program asks about its windows, their pixels and the keys.
class XServer {
public:
    explicit XServer(const QByteArray& name) : m_display(XOpenDisplay(name.constData())) {}
    ~XServer() {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool connected() const { return m_display != nullptr; }
    Display* display() const { return m_display; }
    Window root() const { return DefaultRootWindow(m_display); }
    Atom internAtom(const char* name) const { return XInternAtom(m_display, name, False); }

    QList<unsigned long> items(Window window, const char* property, Atom type) const {
        return PropertyItems(m_display, window, property, type);
    }
    QList<QByteArray> atomNames(Window window, const char* property) const {
        return PropertyAtomNames(m_display, window, property);
    }
    QString name(Window window) const { return WindowTitleOf(m_display, window); }
    QByteArray windowClass(Window window) const {
        XClassHint hint{};
        if (!XGetClassHint(m_display, window, &hint))
            return {};
        const QByteArray result(hint.res_class ? hint.res_class : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
        return result;
    }
    Window activeWindow() const {
        const auto active = items(root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.isEmpty() ? None : active.first();
    }
    Window inputFocus() const {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus;
    }
    // The window that holds `window`; None when the server knows no such
    // window (or it is the root).
    Window parentOf(Window window) const {
        Window rootWindow = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &rootWindow, &parent, &children, &count))
            return None;
        if (children)
            XFree(children);
        return parent;
    }
    // The top-level window (a child of the root, the frame under a window
    // manager) that holds `window`.
    Window topLevelOf(Window window) const {
        for (Window parent = parentOf(window); parent != None && parent != root();
             parent = parentOf(window))
            window = parent;
        return window;
    }
    bool holds(Window outer, Window inner) const {
        for (; inner != None && inner != root(); inner = parentOf(inner))
            if (inner == outer)
                return true;
        return false;
    }
    bool viewable(Window window) const {
        XWindowAttributes a{};
        return XGetWindowAttributes(m_display, window, &a) && a.map_state == IsViewable;
    }
    // The root's children as the server stacks them, bottom to top: the
    // viewable ones that show something on the screen.
    QList<Window> shownTopLevels() const {
        Window rootWindow = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        QList<Window> shown;
        if (!XQueryTree(m_display, root(), &rootWindow, &parent, &children, &count))
            return shown;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a{};
            if (XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable &&
                a.c_class == InputOutput && a.width > 2 && a.height > 2 &&
                a.x < DisplayWidth(m_display, 0) && a.y < DisplayHeight(m_display, 0) &&
                a.x + a.width > 0 && a.y + a.height > 0)
                shown << children[i];
        }
        if (children)
            XFree(children);
        return shown;
    }
    QList<unsigned long> children(Window window) const {
        Window rootWindow = None, parent = None, *list = nullptr;
        unsigned int count = 0;
        QList<unsigned long> result;
        if (XQueryTree(m_display, window, &rootWindow, &parent, &list, &count))
            for (unsigned int i = 0; i < count; ++i)
                result << list[i];
        if (list)
            XFree(list);
        return result;
    }
    // What a window itself holds at a point of it (under a compositor, its
    // own picture whatever lies over it).
    QRgb pixelOf(Window window, QPoint at) const {
        XImage* image = XGetImage(m_display, window, at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return qRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
    }
    QRect geometry(Window window) const {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(m_display, window, &a))
            return {};
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(m_display, window, root(), 0, 0, &x, &y, &child);
        return QRect(x, y, a.width, a.height);
    }
    void sendToRoot(Window window, const char* type, std::initializer_list<long> data) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = internAtom(type);
        event.xclient.format = 32;
        int i = 0;
        for (const long value : data)
            event.xclient.data.l[i++] = value;
        XSendEvent(m_display, root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(m_display);
    }
    QRgb pixel(QPoint at) const {
        XImage* image = XGetImage(m_display, root(), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const unsigned long value = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return qRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
    }
    QImage grab() const {
        const int w = DisplayWidth(m_display, 0), h = DisplayHeight(m_display, 0);
        XImage* image =
            XGetImage(m_display, root(), 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        QImage result(w, h, QImage::Format_RGB32);
        if (!image)
            return result;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned long v = XGetPixel(image, x, y);
                result.setPixel(x, y,
                                qRgb(int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)));
            }
        XDestroyImage(image);
        return result;
    }

    void key(const char* name, const char* modifier = nullptr) const {
        if (modifier)
            fakeKey(modifier, true);
        fakeKey(name, true);
        fakeKey(name, false);
        if (modifier)
            fakeKey(modifier, false);
        XFlush(m_display);
    }
    void hold(const char* name, bool down) const {
        fakeKey(name, down);
        XFlush(m_display);
    }

    void click(QPoint at) const {
        XTestFakeMotionEvent(m_display, 0, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

private:
    void fakeKey(const char* name, bool down) const {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(name)),
                          down ? True : False, CurrentTime);
    }
    Display* m_display;
};

// A window may go between two questions about it: that is an answer too.
inline int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

inline bool Similar(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 30;
}
