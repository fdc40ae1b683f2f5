#include "windowsystem/screenfilters.h"

#include "windowsystem/taskbarentry.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

ClickBringsScreenForward::ClickBringsScreenForward(std::initializer_list<QWidget*> screens,
                                                   QObject* parent)
    : QObject(parent), m_screens(screens) {}

bool ClickBringsScreenForward::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        QWidget* screen = static_cast<QWidget*>(watched)->window();
        if (std::find(m_screens.begin(), m_screens.end(), screen) != m_screens.end() &&
            !screen->isActiveWindow() && !QApplication::activeModalWidget()) {
            screen->raise();
            screen->activateWindow();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool GiveKeyboardBackAfterBox::eventFilter(QObject* watched, QEvent* event) {
    // A box is part of the screen that opened it: no task-bar entry of its own.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* box = qobject_cast<QDialog*>(watched);
        if (box && box->isWindow())
            SkipTaskBarNow(box);
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* box = qobject_cast<QDialog*>(watched);
        if (box && box->isWindow() && box->parentWidget())
            giveBack(box->parentWidget()->window());
    }
    return QObject::eventFilter(watched, event);
}

void GiveKeyboardBackAfterBox::giveBack(QWidget* opener) {
    // After the box's own loop has ended and its hiding is through.
    QTimer::singleShot(0, opener, [screen = QPointer<QWidget>(opener)] {
        if (!screen || !screen->isVisible() || !screen->isEnabled() ||
            QApplication::activeModalWidget())
            return;
        // Another screen took over meanwhile (the results of a run the
        // clock finished): it keeps the keyboard.
        QWidget* active = QApplication::activeWindow();
        if (active && active != screen)
            return;
        screen->activateWindow();
    });
}
