#include "windowsystem/screeninfront.h"

#include "windowsystem/screenfit.h"
#include "windowsystem/windowsintitle.h"
#include "windowsystem/x11connection.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace {
constexpr int InsistEvery = 100; // ms
constexpr int InsistTimes = 30;
// A window manager gives the title the keyboard as the pupil presses the
// button on its margin, before the program sees the press.
constexpr int ClickOnTitleWithin = 250; // ms

// What a task bar does for its entry: the window manager restores the window
// if it was minimised and gives it the keyboard. Window managers that keep
// the keyboard where it was for a program's own asking (they mark the window
// as wanting attention instead) follow this one.
void AskWindowManagerToActivate([[maybe_unused]] QWidget* screen) {
#if VORNALY_WITH_XCB
    if (screen->isVisible() && screen->testAttribute(Qt::WA_WState_Created))
        SendToWindowManager(screen, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
#endif
}
// Window managers that keep their panels in a layer over the windows that
// stay on top (IceWM) take the older layer hint: all four screens lie over the
// docks, as the full-screen title does while it has the keyboard. The hint is
// read when the window manager takes a window on; a message asks again later.
constexpr uint32_t LayerAboveDock = 10;

void AskForLayerAbovePanels([[maybe_unused]] QWidget* screen) {
#if VORNALY_WITH_XCB
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(screen->winId()), XAtom(connection, "_WIN_LAYER"),
                        XCB_ATOM_CARDINAL, 32, 1, &LayerAboveDock);
    xcb_flush(connection);
    QTimer::singleShot(0, screen, [screen] {
        if (screen->isVisible())
            SendToWindowManager(screen, "_WIN_LAYER", {LayerAboveDock, XCB_CURRENT_TIME});
    });
#endif
}

// The title whose windows the screens are while they are in front of it.
QPointer<QWidget> TheTitle;

// Window managers that put a full-screen window back under their panels as
// soon as another window has the keyboard (Fluxbox), or hand the keyboard to
// a window of a program only when it belongs to the one in front (weston),
// leave the title over their panels while a window of its own has it: there
// each screen in front is a window of the title's (WM_TRANSIENT_FOR). Other
// window managers keep a window's own windows over it even after a click on
// its margin, which is the pupil's way back to the title, so they are left
// as they are.
bool WindowManagerWantsScreensTied() {
#if VORNALY_WITH_XCB
    const QByteArray name = WindowManagerName();
    return name == "Fluxbox" || name.startsWith("Weston");
#else
    return false;
#endif
}

// Qt clears the hint of an ordinary window as it asks for the mapping, so it
// is written again right after that asking, in the same batch of requests:
// the window manager finds it when it takes the window on.
void TieToTitle([[maybe_unused]] QWidget* screen, [[maybe_unused]] bool tied) {
#if VORNALY_WITH_XCB
    xcb_connection_t* connection = XConnection();
    if (!connection || !TheTitle || screen == TheTitle || LivesInTitle(screen) ||
        !screen->testAttribute(Qt::WA_WState_Created) || !WindowManagerWantsScreensTied())
        return;
    const auto window = static_cast<xcb_window_t>(screen->winId());
    if (tied) {
        const auto titleWindow = static_cast<xcb_window_t>(TheTitle->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &titleWindow);
    } else {
        xcb_delete_property(connection, window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
#endif
}
} // namespace

void BringForward(QWidget* screen) {
    if (screen->windowState() & Qt::WindowMinimized)
        screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    screen->show();
    FitWindowToScreen(screen);
    TieToTitle(screen, true);
    screen->raise();
    screen->activateWindow();
    UncoverInTitle(screen);
}

KeepScreenInFront::KeepScreenInFront(QWidget* title, std::vector<QWidget*> screens, QObject* parent)
    : QObject(parent), m_title(title), m_screens(std::move(screens)), m_front(title) {
    TheTitle = title;
    HoldWindowsInTitle(title);
    if (WindowsLiveInTitle()) {
        for (QWidget* screen : m_screens)
            PlaceInTitle(screen);
        m_keyboardInTitle = std::make_unique<KeepKeyboardInTitle>(title, [this]() -> QWidget* {
            QWidget* box = QApplication::activeModalWidget();
            return box ? box : m_front.data();
        });
        qApp->installNativeEventFilter(m_keyboardInTitle.get());
    }
    // A screen that goes (the program ending) is no screen of the title's any more.
    for (QWidget* screen : m_screens)
        connect(screen, &QObject::destroyed, this,
                [this, screen] { std::erase(m_screens, screen); });
    m_insisting.setInterval(InsistEvery);
    connect(&m_insisting, &QTimer::timeout, this, &KeepScreenInFront::checkInFront);
    qApp->installEventFilter(this);
    if (m_title->isVisible()) // shown and drawn before the other screens were made
        AskForLayerAbovePanels(m_title);
}

KeepScreenInFront::~KeepScreenInFront() = default;

void KeepScreenInFront::titleWanted() {
    // The window manager stacks a window's own windows over it: the title
    // lets them go to come in front of them.
    for (QWidget* screen : m_screens) {
        TieToTitle(screen, false);
        CoverByTitle(screen);
    }
    m_front = m_title;
    m_insisting.stop();
}

bool KeepScreenInFront::isScreen(QObject* object) const {
    return std::find(m_screens.begin(), m_screens.end(), object) != m_screens.end();
}

bool KeepScreenInFront::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_title)
            AskForLayerAbovePanels(m_title);
        if (isScreen(watched)) {
            AskForLayerAbovePanels(static_cast<QWidget*>(watched));
            m_front = static_cast<QWidget*>(watched);
            insist();
        }
        // A box of a screen belongs to the title as well: a window manager
        // that looks at the title's own windows only (Fluxbox) then keeps
        // the title over its panels while the box has the keyboard. Qt
        // names a box's window as it maps it.
        // (A box inside the title's window has no parent widget.)
        if (auto* box = qobject_cast<QDialog*>(watched);
            box && box->isWindow() && box->windowHandle() && m_title->windowHandle() &&
            box->parentWidget() && isScreen(box->parentWidget()->window()) &&
            WindowManagerWantsScreensTied())
            box->windowHandle()->setTransientParent(m_title->windowHandle());
        break;
    case QEvent::ShowToParent: // sent once the window is mapped
        if (isScreen(watched))
            TieToTitle(static_cast<QWidget*>(watched), true);
        break;
    case QEvent::Hide:
        // The program hid the screen; a window system's hiding (a minimise)
        // leaves it the pupil's screen.
        if (watched == m_front && watched != m_title && !event->spontaneous())
            m_front = m_title;
        break;
    case QEvent::MouseButtonPress:
        // A click on the title's margin: the pupil's own step to the title.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_title)
            titleWanted();
        else if (watched->isWidgetType() && isScreen(static_cast<QWidget*>(watched)->window())) {
            m_front = static_cast<QWidget*>(watched)->window();
            TieToTitle(m_front, true);
        }
        break;
    case QEvent::WindowStateChange:
        // The pupil's screen minimised (its button, show-desktop): a run is
        // never left that way; the screen comes straight back.
        if (watched == m_front && watched != m_title &&
            (m_front->windowState() & Qt::WindowMinimized))
            QTimer::singleShot(0, this, [this] {
                if (m_front && m_front != m_title && m_front->isVisible() &&
                    !QApplication::activeModalWidget()) {
                    BringForward(m_front);
                    insist();
                }
            });
        break;
    case QEvent::WindowActivate:
        // (A screen inside the title's that the title covers may still get
        // the keyboard given to it a moment before: the title stays in front.)
        if (isScreen(watched) && !CoveredByTitle(static_cast<QWidget*>(watched)))
            m_front = static_cast<QWidget*>(watched);
        // The desktop brought the title up (the window switcher, the task
        // bar's entry, the way back from show-desktop): the pupil's screen
        // comes back over it.
        else if (watched == m_title && m_front && m_front != m_title && m_front->isVisible() &&
                 !QApplication::activeModalWidget())
            QTimer::singleShot(ClickOnTitleWithin, this, [this] {
                // Still so once the events of the moment are through (a box
                // that opened meanwhile keeps the keyboard, a click on the
                // title's margin that gave it the keyboard keeps it there).
                // (The desktop may have moved the keyboard on meanwhile, to
                // none of the program's windows, as Xfce's way back from
                // show-desktop does.)
                QWidget* active = QApplication::activeWindow();
                if (m_front && m_front != m_title && m_front->isVisible() &&
                    (active == m_title || !active) && !QApplication::activeModalWidget()) {
                    BringForward(m_front);
                    insist();
                }
            });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeepScreenInFront::insist() {
    m_asked = 0;
    m_insisting.start();
}

void KeepScreenInFront::checkInFront() {
    QWidget* front = m_front;
    if (!front || ++m_asked > InsistTimes || QApplication::activeModalWidget()) {
        m_insisting.stop();
        return;
    }
    if (front->isActiveWindow() && !(front->windowState() & Qt::WindowMinimized)
#if VORNALY_WITH_XCB
        && WindowManagerCallsActive(front)
#endif
    ) {
        m_insisting.stop();
        return;
    }
    if (!front->isVisible())
        return;
    if (front->windowState() & Qt::WindowMinimized)
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
#if VORNALY_WITH_XCB
    MapIfIconic(front);
#endif
    TieToTitle(front, true);
    front->raise();
    AskWindowManagerToActivate(front);
}
