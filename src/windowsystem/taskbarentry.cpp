#include "windowsystem/taskbarentry.h"

#include <QEvent>
#include <QWidget>

#if VORNALY_WITH_XCB
#include "windowsystem/x11connection.h"

#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// Adds the two states to the window's _NET_WM_STATE before it is mapped;
// the window manager reads them when it takes the window on.
void AskToSkipTaskBar(QWidget* screen) {
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    const auto window = static_cast<xcb_window_t>(screen->winId());
    const xcb_atom_t state = XAtom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (reply && reply->format == 32) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        atoms.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = XAtom(connection, name);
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
    SendToWindowManager(screen, "_NET_WM_STATE",
                        {1, // add
                         XAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                         XAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
                         1}); // from an ordinary program
}

// A window manager drops the states when a window is hidden: ask again at
// every showing.
class SkipTaskBarOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            SkipTaskBarNow(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void SkipTaskBarNow(QWidget* window) {
    AskToSkipTaskBar(window);
    QTimer::singleShot(0, window, [window] { SendSkipTaskBarMessage(window); });
}

void KeepOutOfTaskBar(QWidget* screen) {
    screen->installEventFilter(new SkipTaskBarOnShow(screen));
}
#else
void SkipTaskBarNow(QWidget*) {}
void KeepOutOfTaskBar(QWidget*) {}
#endif
