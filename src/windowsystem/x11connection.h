#pragma once
// The program's own connection to the X server, for the few things it tells
// the window manager itself, and what every reply of the server needs. Other
// platforms get no connection, and the callers then leave things to Qt.
#if VORNALY_WITH_XCB
#include <xcb/xcb.h>

#include <QByteArray>

#include <cstdlib>
#include <initializer_list>
#include <memory>

class QWidget;

// The connection, or none when the program does not run on an X server.
xcb_connection_t* XConnection();

// A reply of the server, freed when it goes.
struct FreeXReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using XReply = std::unique_ptr<T, FreeXReply>;

// An atom by name; each name is asked for once.
xcb_atom_t XAtom(xcb_connection_t* connection, const char* name);

// A message about `screen`'s window to the window manager (through the root
// window), as the window-manager conventions have clients send them.
void SendToWindowManager(QWidget* screen, const char* type, std::initializer_list<uint32_t> data);

// A window the window manager has iconified is mapped again, which asks it
// to show the window as it was.
void MapIfIconic(QWidget* window);

// The running window manager's name for itself (_NET_SUPPORTING_WM_CHECK),
// empty without one.
QByteArray WindowManagerName();

// Whether the window manager names the window as the active one (true when
// it keeps no such name): Qt counts a window active as soon as it had the
// keyboard for a moment, also when the window manager took it back.
bool WindowManagerCallsActive(QWidget* window);
#endif
