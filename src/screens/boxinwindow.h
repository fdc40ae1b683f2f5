#pragma once
// A box drawn inside the window of the screen that opens it, centred over that
// screen: no window of its own for the desktop to place, stack or give a title
// bar. A veil over the whole window takes every click and key that is not the
// box's, so that nothing under the box is reached while it is open; the box
// keeps Tab among its own buttons. When it closes, the keyboard goes back to
// where it was, or to the screen then in front.
#include <QMessageBox>
#include <QPointer>
#include <memory>

class BoxVeil;

class BoxInWindow {
public:
    // `opener`: the screen (or a widget of it) the box is about; none for an
    // error that no screen caught (the box then goes over the program's window
    // if there is one, else it is a window of its own).
    BoxInWindow(QMessageBox::Icon icon, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons, QWidget* opener);
    ~BoxInWindow();
    BoxInWindow(const BoxInWindow&) = delete;
    BoxInWindow& operator=(const BoxInWindow&) = delete;

    QMessageBox& box() { return *m_box; }
    // Shows the box and waits for its answer (a QMessageBox::StandardButton).
    int exec();

private:
    QPointer<QWidget> m_focusBefore;
    std::unique_ptr<BoxVeil> m_veil; // holds the box when it is drawn in a window
    std::unique_ptr<QMessageBox> m_ownWindowBox;
    QMessageBox* m_box = nullptr;
};

// The box open now in `window` (the last one opened), if any.
QMessageBox* OpenBoxIn(const QWidget* window);
