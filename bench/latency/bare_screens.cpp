// The floor of showing a screen: two bare Qt windows with the program's
// window flags and nothing in them but their fill. Space on the full-screen
// "Form0" shows "Screen" (the registration screen's size and place) with the
// keyboard; Escape hides it and gives the keyboard back. It answers the
// latency driver's state line as the program's probe does.
// Built a second time with BARE_IN_ONE_WINDOW (bench_bare_child_screens),
// "Screen" is a bare child widget of "Form0", shown and raised in it, as the
// program's one window changes the screen in front.
//   bench_bare_screens, bench_bare_child_screens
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
#ifdef BARE_IN_ONE_WINDOW
constexpr bool InOneWindow = true;
#else
constexpr bool InOneWindow = false;
#endif

class BareScreen : public QWidget {
public:
    BareScreen(const char* name, const QColor& fill, QWidget* parent = nullptr)
        : QWidget(parent, parent ? Qt::Widget : ScreenFlags(nullptr)) {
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

void ReplyToProbe(const QWidget& title, const QWidget& screen) {
    char line[64];
    if (read(STDIN_FILENO, line, sizeof line) <= 0) {
        QCoreApplication::quit();
        return;
    }
    // In one window the screen in front is the shown child, and everything
    // is drawn in the title's window.
    const QWidget* active =
        InOneWindow ? (screen.isVisible() ? &screen : &title) : QApplication::activeWindow();
    const QWidget* window = InOneWindow ? &title : active;
    std::printf("active=%s focus=none finished=1 group=0 kind=0 answer= title=%llu window=%llu "
                "clock= tick= modal=0\n",
                active ? active->objectName().toLatin1().constData() : "none",
                static_cast<unsigned long long>(title.internalWinId()),
                static_cast<unsigned long long>(window ? window->internalWinId() : 0));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareScreen title("Form0", Qt::black);
    BareScreen screen("Screen", QColor(192, 192, 192), InOneWindow ? &title : nullptr);
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    title.setGeometry(whole);
    // As the registration screen: 50 pixels in from each edge of the title.
    const QRect place = InOneWindow ? QRect(QPoint(0, 0), whole.size()) : whole;
    screen.setGeometry(place.adjusted(50, 50, -49, -49));
    screen.hide();
    title.onKey = [&](int key) {
        if (key != Qt::Key_Space)
            return;
        screen.show();
        screen.raise();
        if (InOneWindow)
            screen.setFocus(Qt::OtherFocusReason);
        else
            screen.activateWindow();
    };
    screen.onKey = [&](int key) {
        if (key != Qt::Key_Escape)
            return;
        screen.hide();
        if (InOneWindow) {
            title.setFocus(Qt::OtherFocusReason);
            return;
        }
        title.raise();
        title.activateWindow();
    };
    title.showFullScreen();
    title.activateWindow();
    QSocketNotifier probe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&probe, &QSocketNotifier::activated,
                     [&title, &screen] { ReplyToProbe(title, screen); });
    return QApplication::exec();
}
