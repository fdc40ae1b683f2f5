#pragma once
// Keyboard focus drawn in every window from its first showing on.
#include <QObject>

// The style draws focus frames only in a window that has seen the focus move
// by Tab; the pupil moves it with digits, arrows and Enter, which never count.
// Installed on the application, this marks every window (screens and boxes
// alike) as keyboard-driven when it is shown.
class KeyboardFocusFrames : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
