#include "shell/taskbarentry.h"

#include <QEvent>
#include <QWidget>

#if VORNALY_WITH_XCB
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// The program's X connection, or none on another platform.
xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// An atom is the X server's for as long as it runs: each name is asked for
// once, not at every showing of a screen (each asking is a round trip to the
// server while it is busy mapping the window).
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    if (!reply)
        return XCB_ATOM_NONE;
    known.emplace(name, reply->atom);
    return reply->atom;
}

// Adds the two states to the window's _NET_WM_STATE before it is mapped;
// the window manager reads them when it takes the window on.
void AskToSkipTaskBar(QWidget* screen) {
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    const auto window = static_cast<xcb_window_t>(screen->winId());
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (reply && reply->format == 32) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = Atom(connection, name);
        if (std::find(atoms.begin(), atoms.end(), wanted) == atoms.end())
            atoms.push_back(wanted);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection);
}

// Once the window is mapped, the window manager takes such a wish as a
// message to the root window (and Qt rewrites the property at mapping).
void SendSkipTaskBarMessage(QWidget* screen) {
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(screen->winId());
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    message.data.data32[2] = Atom(connection, "_NET_WM_STATE_SKIP_PAGER");
    message.data.data32[3] = 1; // from an ordinary program
    xcb_send_event(connection, 0, root->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// A window manager drops the states when a window is hidden: ask again at
// every showing.
class SkipTaskBarOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* screen = static_cast<QWidget*>(watched);
            AskToSkipTaskBar(screen);
            QTimer::singleShot(0, screen, [screen] { SendSkipTaskBarMessage(screen); });
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void KeepOutOfTaskBar(QWidget* screen) {
    screen->installEventFilter(new SkipTaskBarOnShow(screen));
}
#else
void KeepOutOfTaskBar(QWidget*) {}
#endif
