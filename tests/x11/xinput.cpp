/*
 * Sends synthetic keyboard and pointer input to the X server through XTEST, and exchanges window
 * manager messages and properties with it, on a display connection separate from Qt's. A single
 * heap-held connection, opened in the constructor and closed in the destructor, serves the member
 * functions here. Xlib buffers requests, so the functions that send something end with a flush or
 * sync; otherwise events could sit in the client while the test waits for their effect. Property
 * reads go through the helpers of xproperties.h.
 */
#include "xinput.h"

#include "xproperties.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

struct XInput::Connection {
    Display* display = nullptr;

    Atom internAtom(const char* name) const { return XInternAtom(display, name, False); }

    // Turns the key name into a keysym, then into the keycode the server expects. A keycode stands
    // for a physical key, so after lockLayoutGroup the same name can type another layout's letter.
    // An unknown name throws. The event is only queued: callers flush.
    void fakeKey(const char* name, bool down) const {
        const KeySym symbol = XStringToKeysym(name);
        if (symbol == NoSymbol)
            throw std::invalid_argument(name);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False,
                          CurrentTime);
    }

    QList<unsigned long> items(Window window, const char* property, Atom type) const {
        return PropertyItems(display, window, property, type);
    }
};

XInput::XInput() : m_x(new Connection) {
    m_x->display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    // The display is tested first, so the extension query never runs on a null connection.
    if (!m_x->display || !XTestQueryExtension(m_x->display, &event, &error, &major, &minor))
        throw std::runtime_error("no X server with the XTEST extension");
}

XInput::~XInput() {
    XCloseDisplay(m_x->display);
    delete m_x;
}

// The modifier goes down first and up last, so the stroke falls wholly inside it: with "Alt_L" and
// "Tab" the order is Alt down, Tab down, Tab up, Alt up.
void XInput::key(const char* name, const char* modifier) {
    if (modifier)
        m_x->fakeKey(modifier, true);
    m_x->fakeKey(name, true);
    m_x->fakeKey(name, false);
    if (modifier)
        m_x->fakeKey(modifier, false);
    XFlush(m_x->display);
}

// A key pressed here stays down across later calls until hold is called with the same name and
// false.
void XInput::hold(const char* name, bool down) {
    m_x->fakeKey(name, down);
    XFlush(m_x->display);
}

void XInput::lockLayoutGroup(int group) {
    XkbLockGroup(m_x->display, XkbUseCoreKbd, static_cast<unsigned>(group));
    XFlush(m_x->display);
}

void XInput::moveTo(QPoint at) {
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(m_x->display, -1, at.x(), at.y(), CurrentTime);
    XFlush(m_x->display);
}

void XInput::click(QPoint at) {
    // Button events carry no position; they happen where the pointer is, so it has to move first.
    moveTo(at);
    XTestFakeButtonEvent(m_x->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_x->display, 1, False, CurrentTime);
    XFlush(m_x->display);
}

void XInput::askToActivate(const QWidget* screen) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(screen->window()->winId());
    event.xclient.message_type = m_x->internAtom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with the substructure masks, which is how the request reaches the
    // window manager rather than the window named in it.
    XSendEvent(m_x->display, DefaultRootWindow(m_x->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(m_x->display);
}

void XInput::requestClose(const QWidget* screen) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(screen->window()->winId());
    event.xclient.message_type = m_x->internAtom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(m_x->internAtom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window, here Qt's connection.
    XSendEvent(m_x->display, event.xclient.window, False, NoEventMask, &event);
    XFlush(m_x->display);
}

QList<QByteArray> XInput::atomList(const QWidget* screen, const char* property) {
    return atomList(screen->window()->winId(), property);
}

QList<QByteArray> XInput::atomList(unsigned long window, const char* property) {
    return PropertyAtomNames(m_x->display, static_cast<Window>(window), property);
}

QString XInput::windowName(const QWidget* screen) {
    return WindowTitleOf(m_x->display, static_cast<Window>(screen->window()->winId()));
}

QList<unsigned long> XInput::clients() {
    return m_x->items(DefaultRootWindow(m_x->display), "_NET_CLIENT_LIST", XA_WINDOW);
}

void XInput::makeBottomPanel(QWidget* panel, int height) {
    const auto window = static_cast<Window>(panel->winId());
    const Atom dock = m_x->internAtom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(m_x->display, window, m_x->internAtom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // Slot 3 is the bottom reserve, slots 10 and 11 its first and last x: a panel 800 wide and 40
    // high gives 40, 0 and 799. The items are long because Xlib reads format 32 data as C longs,
    // even where those have 64 bits. _NET_WM_STRUT takes just the first four.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, panel->width() - 1};
    XChangeProperty(m_x->display, window, m_x->internAtom("_NET_WM_STRUT"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    XChangeProperty(m_x->display, window, m_x->internAtom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XSync(m_x->display, False); // in place before the window is mapped on Qt's connection
}

QList<unsigned long> XInput::stacking() {
    return m_x->items(DefaultRootWindow(m_x->display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}
