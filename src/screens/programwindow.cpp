#include "screens/programwindow.h"

#include "platform/titlebounds.h"
#include "screens/boxinwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <algorithm>

ProgramWindow::ProgramWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("ProgramWindow"));
    setGeometry(TitleBounds());
}

ProgramWindow* ProgramWindow::Of(const QWidget* widget) {
    return widget ? dynamic_cast<ProgramWindow*>(widget->window()) : nullptr;
}

void ProgramWindow::addScreen(QWidget* screen) {
    m_screens.push_back(screen);
    screen->installEventFilter(this);
    connect(screen, &QObject::destroyed, this, [this, screen] { std::erase(m_screens, screen); });
    if (m_screens.size() == 1)
        screen->setGeometry(rect());
    // Its face covers what lies under it, and a screen reader names it by
    // its caption, as a window's.
    screen->setAutoFillBackground(true);
    screen->setAccessibleName(screen->windowTitle());
}

void ProgramWindow::bringForward(QWidget* screen) {
    screen->show();
    screen->raise();
    // A box stays over every screen, the one that comes up meanwhile too.
    for (const Box& box : m_boxes)
        if (box.veil)
            box.veil->raise();
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // (Asked again while it has the keyboard, the window system hands it
    // round once more.)
    if (!isActiveWindow())
        activateWindow();
    m_front = screen;
    if (m_boxes.empty()) {
        // The keyboard where it last was on this screen, else the screen itself
        // (its activation handler may move it on).
        QWidget* focus = screen->focusWidget();
        if (!focus || !focus->isVisible() || !focus->isEnabled() ||
            (focus != screen && !screen->isAncestorOf(focus)))
            focus = screen;
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    showCaption();
    m_onScreenForward(screen);
    // An open box keeps the keyboard, whatever the screen's activation did with it.
    if (!m_boxes.empty() && m_boxes.back().veil) {
        QWidget* veil = m_boxes.back().veil;
        if (QWidget* inBox = veil->focusWidget(); inBox && !veil->isAncestorOf(focusWidget()))
            inBox->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void ProgramWindow::boxOpened(QWidget* veil, const QString& caption) {
    m_boxes.push_back({veil, caption});
    showCaption();
}

void ProgramWindow::boxClosed(QWidget* veil) {
    std::erase_if(m_boxes, [veil](const Box& box) { return !box.veil || box.veil == veil; });
    showCaption();
}

void ProgramWindow::showCaption() {
    QString caption;
    if (!m_boxes.empty())
        caption = m_boxes.back().caption;
    else if (m_front)
        caption = m_front->windowTitle();
    setWindowTitle(caption);
}

QWidget* ProgramWindow::topmostShownScreen() const {
    // Children are kept in their stacking order, bottom-most first.
    const QObjectList& children = this->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* screen = qobject_cast<QWidget*>(*it);
            screen && screen->isVisible() &&
            std::find(m_screens.begin(), m_screens.end(), screen) != m_screens.end())
            return screen;
    return nullptr;
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
    // The program hid the screen in front (a minimised window hides its
    // screens too, but not on the program's asking).
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == m_front) {
        m_front = nullptr;
        if (QWidget* next = topmostShownScreen())
            bringForward(next);
    } else if (event->type() == QEvent::WindowTitleChange) {
        auto* screen = static_cast<QWidget*>(watched);
        screen->setAccessibleName(screen->windowTitle());
        if (watched == m_front)
            showCaption();
    }
    return QWidget::eventFilter(watched, event);
}

void ProgramWindow::resizeEvent(QResizeEvent* event) {
    // The bottom-most screen, the title, fills the window.
    if (!m_screens.empty())
        m_screens.front()->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // The desktop's close request (Alt+F4) goes to what is in front, as it
    // went to the window in front: a box is answered as its Esc answers it,
    // a screen is closed (the title's closing ends the program). The window
    // itself stays until the program ends.
    event->ignore();
    if (QMessageBox* box = OpenBoxIn(this))
        box->close();
    else if (QWidget* front = m_front ? m_front.data() : topmostShownScreen())
        front->close();
}

void BringForward(QWidget* screen) {
    if (ProgramWindow* window = ProgramWindow::Of(screen); window && window != screen) {
        window->bringForward(screen);
        return;
    }
    screen->show();
    screen->raise();
    screen->activateWindow();
}

bool IsScreenInFront(const QWidget* screen) {
    if (ProgramWindow* window = ProgramWindow::Of(screen); window && window != screen)
        return window->screenInFront() == screen && screen->isVisible();
    return screen->isActiveWindow() && screen->isVisible();
}
