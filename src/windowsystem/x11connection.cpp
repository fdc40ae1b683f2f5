/*
 * Talks to the X server over Qt's own connection, to ask the window manager about windows and to
 * send it requests. Functions that use the connection take it from XConnection or a caller and
 * give up early when there is none. Property reads go through XAtom for names and XReply for
 * ownership, so a value has to be copied out before its reply goes. Requests without a reply are
 * flushed at once, as xcb otherwise keeps them in its buffer.
 */
#include "windowsystem/x11connection.h"

#if VORNALY_WITH_XCB
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// An atom is the X server's for as long as it runs: each name is asked for
// once, not at every showing of a screen (each asking is a round trip to the
// server while it is busy mapping the window).
xcb_atom_t XAtom(xcb_connection_t* connection, const char* name) {
    // The transparent std::less<> lets find compare the plain C string with the keys, without
    // building a std::string for each lookup.
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    // A failed request is not remembered, so the next call with this name asks the server again.
    if (!reply)
        return XCB_ATOM_NONE;
    known.emplace(name, reply->atom);
    return reply->atom;
}

void SendToWindowManager(QWidget* screen, const char* type, std::initializer_list<uint32_t> data) {
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(screen->winId());
    message.type = XAtom(connection, type);
    // The event was zeroed above and has room for five values: {1, 2} goes out as 1, 2, 0, 0, 0,
    // and a sixth value would be dropped.
    std::size_t i = 0;
    for (const uint32_t value : data)
        if (i < 5)
            message.data.data32[i++] = value;
    xcb_send_event(connection, 0, root->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

namespace {
// Reads one 32-bit unit of the property. A property that is absent or of another type comes back
// with no value bytes, so the length check turns it into XCB_WINDOW_NONE.
xcb_window_t WindowOf(xcb_connection_t* connection, xcb_window_t window, const char* property) {
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, XAtom(connection, property), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}
} // namespace

QByteArray WindowManagerName() {
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return {};
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t check = WindowOf(connection, root->root, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_WINDOW_NONE)
        return {};
    // The length counts four-byte units: 64 of them cut the name off after 256 bytes.
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check, XAtom(connection, "_NET_WM_NAME"),
                         XAtom(connection, "UTF8_STRING"), 0, 64),
        nullptr));
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool WindowManagerCallsActive(QWidget* window) {
    xcb_connection_t* connection = XConnection();
    // The attribute is tested before any window id is needed, because winId() would create the
    // native window. Without a created window the answer stays true.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return true;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root->root, XAtom(connection, "_NET_ACTIVE_WINDOW"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return true;
    // A window inside another is active with the one the window manager knows.
    const QWindow* managed = window->windowHandle();
    while (managed && managed->parent())
        managed = managed->parent();
    // A property that is present but holds 0, no active window, matches no id and gives false.
    return managed && *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get())) ==
                          static_cast<xcb_window_t>(managed->winId());
}

void MapIfIconic(QWidget* window) {
    xcb_connection_t* connection = XConnection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = XAtom(connection, "WM_STATE");
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 2), nullptr));
    constexpr uint32_t IconicState = 3;
    // Without a readable WM_STATE the window is left alone; only the first of the two units, the
    // state, is compared.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4 ||
        *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != IconicState)
        return;
    xcb_map_window(connection, id);
    xcb_flush(connection);
}
#endif
