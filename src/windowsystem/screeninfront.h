#pragma once
// The screen the pupil is on stays the program's screen in front, whatever
// the desktop does: a window manager that maps a new screen under the title,
// a window switcher or a task-bar entry that brings the title up during a
// run, show-desktop or a minimise that hides the screen. Only the pupil's own
// steps on the program (a click on the title's margin, the title shown by a
// screen) put the title in front of an open screen.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

// Shows the screen, restored if it was minimised, raised and with the keyboard.
void BringForward(QWidget* screen);

class KeepKeyboardInTitle;

class KeepScreenInFront : public QObject {
public:
    KeepScreenInFront(QWidget* title, std::vector<QWidget*> screens, QObject* parent);
    ~KeepScreenInFront() override;
    // The title is put in front by the pupil's step (a screen shown the title).
    void titleWanted();
    QWidget* screenInFront() const { return m_front; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isScreen(QObject* object) const;
    // Asks again, for a short while, until the screen in front has the keyboard.
    void insist();
    void checkInFront();

    QWidget* m_title;
    std::vector<QWidget*> m_screens;
    QPointer<QWidget> m_front;
    QTimer m_insisting;
    int m_asked = 0;
    std::unique_ptr<KeepKeyboardInTitle> m_keyboardInTitle;
};
