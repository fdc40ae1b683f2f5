#include "windowsystem/windowsintitle.h"

#include <QApplication>
#include <QEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#if VORNALY_WITH_XCB
#include "windowsystem/x11connection.h"
#endif

namespace {
QPointer<QWidget> Title;
// The one window inside the title's that holds the others, as big as the
// title and cut down (an X shape) to the windows it shows. Qt takes a widget
// window directly inside another widget window for a part of that one and
// sends it the outer window's keys; inside this plain window each keeps its
// own.
QPointer<QWindow> Holder;
std::vector<QPointer<QWidget>> Held;
// Held windows that the title covers now.
std::vector<QPointer<QWidget>> Covered;

bool IsCovered(const QWidget* window) {
    return std::find(Covered.begin(), Covered.end(), window) != Covered.end();
}

// The holder shows what its shown, uncovered windows cover, and nothing
// where there are none.
void ShapeHolder() {
    if (!Holder)
        return;
    QRegion shown;
    for (const QPointer<QWidget>& window : Held)
        if (window && window->isVisible() && !IsCovered(window))
            shown += window->geometry();
    if (shown.isEmpty()) {
        Holder->hide();
        return;
    }
    Holder->setMask(shown);
    Holder->show();
}

// Keeps the holder's shape to its windows as they come, go and move, and its
// size to the title's.
class FollowHeldWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Title) {
            if (event->type() == QEvent::Resize && Holder)
                Holder->resize(Title->size());
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            ShapeHolder();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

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
    if (!WindowsLiveInTitle() || Holder)
        return;
    title->winId();
    Holder = new QWindow(title->windowHandle());
    Holder->setGeometry(QRect(QPoint(0, 0), title->size()));
    Holder->setTitle(title->windowTitle()); // a part of the title
    Holder->create();
    title->installEventFilter(new FollowHeldWindow(title));
    // Qt makes the title's widget the active window whenever a window inside
    // it has the keyboard: the held window that has it is made the active one
    // again, with its focus widget, its activation handlers and its look.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, title, [](QWindow* focused) {
        for (const QPointer<QWidget>& window : Held)
            if (window && focused && window->windowHandle() == focused && !IsCovered(window) &&
                QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
    });
}

void PlaceInTitle(QWidget* window) {
    if (!WindowsLiveInTitle() || !Holder || window == Title || LivesInTitle(window))
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->setParent(Holder);
    // Made again inside: the window manager keeps watching a window it saw
    // made on the root, and takes the keyboard back from it.
    handle->destroy();
    handle->create();
    // Qt's widget counts a window inside another as a child widget; it stays
    // a window for the program.
    window->overrideWindowFlags(flags);
    Held.emplace_back(window);
    window->installEventFilter(new FollowHeldWindow(window));
    QObject::connect(window, &QObject::destroyed, [] {
        std::erase_if(Held, [](const QPointer<QWidget>& w) { return !w; });
        std::erase_if(Covered, [](const QPointer<QWidget>& w) { return !w; });
    });
}

QWidget* BoxParentFor(QWidget* opener) {
    return Holder ? nullptr : opener;
}

bool LivesInTitle(const QWidget* window) {
    return window && std::find(Held.begin(), Held.end(), window) != Held.end();
}

bool CoveredByTitle(const QWidget* window) {
    return IsCovered(window);
}

void CoverByTitle(QWidget* window) {
    if (!LivesInTitle(window) || !window->isVisible() || IsCovered(window))
        return;
    Covered.emplace_back(window);
    ShapeHolder();
}

void UncoverInTitle([[maybe_unused]] QWidget* window) {
#if VORNALY_WITH_XCB
    xcb_connection_t* connection = XConnection();
    if (!connection || !LivesInTitle(window) || !window->isVisible())
        return;
    std::erase(Covered, window);
    ShapeHolder();
    window->raise();
    GiveKeyboard(connection, window);
#endif
}

KeepKeyboardInTitle::KeepKeyboardInTitle(QWidget* title, std::function<QWidget*()> wanted)
    : m_title(title), m_wanted(std::move(wanted)) {}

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
    QWidget* wanted = m_wanted();
    if (!wanted || !LivesInTitle(wanted) || !wanted->isVisible() || IsCovered(wanted))
        return false;
    if (xcb_connection_t* connection = XConnection())
        GiveKeyboard(connection, wanted);
    return true;
#else
    return false;
#endif
}
