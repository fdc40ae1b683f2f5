#pragma once
// The program's one window: full-screen and borderless, it holds the four
// screens as child widgets and stacks them itself, so the desktop has only
// this window to place, raise or hide, on every window system alike. Which
// screen is in front is the program's own state: showing a screen raises it
// among the others and gives it the keyboard; the screen that goes hidden
// while in front gives way to the top-most screen still shown. The window's
// title is the caption of what is in front: a box, or else the screen; the
// desktop's close request goes there too.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class ProgramWindow : public QWidget {
public:
    ProgramWindow();
    // The window that holds `widget` as one of its screens or inside one;
    // nullptr for a screen that is a window of its own (a test of one screen).
    static ProgramWindow* Of(const QWidget* widget);

    // A screen of this window, bottom-most first; the first fills the window.
    void addScreen(QWidget* screen);
    // Runs with each screen brought forward, also one already in front.
    void setOnScreenForward(std::function<void(QWidget*)> forward) {
        m_onScreenForward = std::move(forward);
    }
    // Shows the screen over the others, with the keyboard (unless a box is
    // open: it keeps it), the window restored if it was minimised.
    void bringForward(QWidget* screen);
    QWidget* screenInFront() const { return m_front; }

    // Boxes drawn in this window (screens/boxinwindow.h) say when they open
    // and close; the one opened last is in front.
    void boxOpened(QWidget* veil, const QString& caption);
    void boxClosed(QWidget* veil);
    bool boxOpen() const { return !m_boxes.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCaption();
    QWidget* topmostShownScreen() const;

    struct Box {
        QPointer<QWidget> veil;
        QString caption;
    };
    std::vector<QWidget*> m_screens;
    std::vector<Box> m_boxes;
    QPointer<QWidget> m_front;
    std::function<void(QWidget*)> m_onScreenForward = [](QWidget*) {};
};

// A screen to the front with the keyboard: through its program window, or, for
// a screen that is a window of its own, as the window system raises windows.
void BringForward(QWidget* screen);

// Whether the screen is the one in front (a window of its own: whether it is
// the active window).
bool IsScreenInFront(const QWidget* screen);
