// The floor of showing a screen: two bare Qt windows with the program's
// window flags and nothing in them but their fill. Space on the full-screen
// "Form0" shows "Screen" (the registration screen's size and place) with the
// keyboard; Escape hides it and gives the keyboard back. It answers the
// latency driver's state line as the program's probe does.
//   bench_bare_screens
#include "screens/screenwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {
class BareScreen : public QWidget {
public:
    BareScreen(const char* name, const QColor& fill) : QWidget(nullptr, ScreenFlags(nullptr)) {
        setObjectName(QLatin1String(name));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, fill);
        setPalette(palette);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    std::function<void(int)> onKey;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (onKey && !event->isAutoRepeat())
            onKey(event->key());
    }
};

void ReplyToProbe(const QWidget& title) {
    char line[64];
    if (read(STDIN_FILENO, line, sizeof line) <= 0) {
        QCoreApplication::quit();
        return;
    }
    const QWidget* active = QApplication::activeWindow();
    std::printf("active=%s focus=none finished=1 group=0 kind=0 answer= title=%llu window=%llu "
                "clock= tick= modal=0\n",
                active ? active->objectName().toLatin1().constData() : "none",
                static_cast<unsigned long long>(title.internalWinId()),
                static_cast<unsigned long long>(active ? active->internalWinId() : 0));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareScreen title("Form0", Qt::black);
    BareScreen screen("Screen", QColor(192, 192, 192));
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    title.setGeometry(whole);
    // As the registration screen: 50 pixels in from each edge of the title.
    screen.setGeometry(whole.adjusted(50, 50, -49, -49));
    title.onKey = [&](int key) {
        if (key != Qt::Key_Space)
            return;
        screen.show();
        screen.raise();
        screen.activateWindow();
    };
    screen.onKey = [&](int key) {
        if (key != Qt::Key_Escape)
            return;
        screen.hide();
        title.raise();
        title.activateWindow();
    };
    title.showFullScreen();
    title.activateWindow();
    QSocketNotifier probe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&probe, &QSocketNotifier::activated, [&title] { ReplyToProbe(title); });
    return QApplication::exec();
}
