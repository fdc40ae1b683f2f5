#include "windowsystem/windowsintitle.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#if VORNALY_WITH_XCB
#include "windowsystem/x11connection.h"
#endif

namespace {
QPointer<QWidget> Title;

// Windows inside the title's that the title covers now.
std::vector<QPointer<QWidget>> Covered;

bool IsCovered(const QWidget* window) {
    return std::find(Covered.begin(), Covered.end(), window) != Covered.end();
}

#if VORNALY_WITH_XCB
// Past the server's time of the compositor's own focus change: a request
// stamped with an earlier event's time would be ignored.
void GiveKeyboard(xcb_connection_t* connection, const QWidget* window) {
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}
#endif
} // namespace

bool WindowsLiveInTitle() {
#if VORNALY_WITH_XCB
    static const bool inside = WindowManagerName().startsWith("Weston");
    return inside;
#else
    return false;
#endif
}

void HoldWindowsInTitle(QWidget* title) {
    Title = title;
}

void PlaceInTitle(QWidget* window) {
    if (!WindowsLiveInTitle() || !Title || window == Title || LivesInTitle(window))
        return;
    Title->winId();
    const Qt::WindowFlags flags = window->windowFlags();
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->setParent(Title->windowHandle());
    // Made again inside the title's: the window manager keeps watching the
    // window it saw made on the root.
    handle->destroy();
    handle->create();
    // Qt's widget takes its window's new parent for one of its own; it stays
    // a window for the program.
    window->overrideWindowFlags(flags);
}

QWidget* BoxParentFor(QWidget* opener) {
    return WindowsLiveInTitle() && Title ? nullptr : opener;
}

bool LivesInTitle(const QWidget* window) {
    return window && window->isWindow() && window->windowHandle() &&
           window->windowHandle()->parent();
}

void CoverByTitle([[maybe_unused]] QWidget* window) {
#if VORNALY_WITH_XCB
    xcb_connection_t* connection = XConnection();
    if (!connection || !LivesInTitle(window) || !window->isVisible() || IsCovered(window))
        return;
    Covered.emplace_back(window);
    xcb_unmap_window(connection, static_cast<xcb_window_t>(window->winId()));
    xcb_flush(connection);
#endif
}

void UncoverInTitle([[maybe_unused]] QWidget* window) {
#if VORNALY_WITH_XCB
    xcb_connection_t* connection = XConnection();
    if (!connection || !LivesInTitle(window) || !window->isVisible())
        return;
    std::erase_if(Covered, [window](const QPointer<QWidget>& w) { return !w || w == window; });
    xcb_map_window(connection, static_cast<xcb_window_t>(window->winId()));
    window->raise();
    GiveKeyboard(connection, window);
#endif
}

KeepKeyboardInTitle::KeepKeyboardInTitle(QWidget* title, std::function<QWidget*()> holder)
    : m_title(title), m_holder(std::move(holder)) {}

bool KeepKeyboardInTitle::nativeEventFilter([[maybe_unused]] const QByteArray& eventType,
                                            [[maybe_unused]] void* message, qintptr*) {
#if VORNALY_WITH_XCB
    if (eventType != "xcb_generic_event_t" || !m_title)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_FOCUS_IN)
        return false;
    const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
    if (focus->event != static_cast<xcb_window_t>(m_title->winId()) ||
        focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->mode == XCB_NOTIFY_MODE_GRAB ||
        focus->mode == XCB_NOTIFY_MODE_UNGRAB)
        return false;
    QWidget* holder = m_holder();
    if (!holder || !LivesInTitle(holder) || !holder->isVisible() || IsCovered(holder))
        return false;
    if (xcb_connection_t* connection = XConnection())
        GiveKeyboard(connection, holder);
    return true;
#else
    return false;
#endif
}
