// The yardstick for the program's start-up: a bare Qt Widgets window shown
// full screen that paints itself once. Built a second time with
// BARE_WITH_TEXT, it also draws one line of text, so that finding and
// loading a font is part of its first frame.
//   bare_window [launch-ns]
#include "firstframe.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 128));
#ifdef BARE_WITH_TEXT
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Акно 0123 Window"));
#endif
    }
};
} // namespace

int main(int argc, char* argv[]) {
    const qint64 launch = LaunchNanoseconds(argc, argv);
    std::printf("1_main_entered_ms=%.2f ", (MonotonicNanoseconds() - launch) / 1e6);
    QApplication app(argc, argv);
    BareWindow window;
    ReportFirstFrame(&window, launch);
    // Placed over the whole screen first, as the title screen places itself:
    // without a window manager nobody would enlarge a full-screen window, and
    // its first frame would be a default 640x480 one.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
