#pragma once
// A screen closed while it has the keyboard leaves Qt (6.4) holding a
// connection from its window to the application: Qt forgets the focus window
// without disconnecting it, and connects it once more the next time the
// screen becomes active. Over a school day that is a connection per pupil,
// each of them run at every focus change in the screen. This filter drops
// the connection as the closed window's surface goes. The connection is Qt's
// own private one, named by its string, so the filter acts only under the Qt
// versions it was checked against, and stops (with a warning) once a
// disconnect finds nothing to drop.
#include <QObject>

class ForgetClosedFocusWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_dropping = true;
};
