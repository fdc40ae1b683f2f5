#pragma once
// Reading a window's properties as the window manager and the task bar read
// them, for the tests that ask an X server directly.
#include <QByteArray>
#include <QList>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// A property of 32-bit items (windows, atoms) as a list; empty where the
// window has none.
inline QList<unsigned long> PropertyItems(Display* display, Window window, const char* property,
                                          Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False,
                           type, &actual, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                values << longs[i];
        }
        XFree(data);
    }
    return values;
}

inline QByteArray AtomName(Display* display, unsigned long atom) {
    char* name = XGetAtomName(display, atom);
    const QByteArray result(name ? name : "");
    if (name)
        XFree(name);
    return result;
}

// The atoms of a list property such as _NET_WM_STATE, by name.
inline QList<QByteArray> PropertyAtomNames(Display* display, Window window, const char* property) {
    QList<QByteArray> names;
    for (const unsigned long atom : PropertyItems(display, window, property, XA_ATOM))
        names << AtomName(display, atom);
    return names;
}

// _NET_WM_NAME: the window's title as the window manager shows it.
inline QString WindowTitleOf(Display* display, Window window) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString text;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096,
                           False, XInternAtom(display, "UTF8_STRING", False), &actual, &format,
                           &count, &after, &data) == Success &&
        data) {
        text =
            QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return text;
}
