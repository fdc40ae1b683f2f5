// The floor of showing a screen in one window: a bare full-screen window
// ("Form0") holding one bare child widget ("Screen", the registration
// screen's size and place) with nothing in it but its fill. Space shows and
// raises the child and gives it the keyboard; Escape hides it and gives the
// keyboard back to the window, as the program's one window changes the
// screen in front. It answers the latency driver's state line as the
// program's probe does.
//   bench_bare_child_screens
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
    BareScreen(const char* name, const QColor& fill, QWidget* parent, Qt::WindowFlags flags)
        : QWidget(parent, flags) {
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

void ReplyToProbe(const QWidget& window, const QWidget& screen) {
    char line[64];
    if (read(STDIN_FILENO, line, sizeof line) <= 0) {
        QCoreApplication::quit();
        return;
    }
    const unsigned long long id = window.internalWinId();
    std::printf("active=%s focus=none finished=1 group=0 kind=0 answer= title=%llu window=%llu "
                "clock= tick= modal=0\n",
                screen.isVisible() ? "Screen" : "Form0", id, id);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareScreen window("Form0", Qt::black, nullptr, Qt::Window | Qt::FramelessWindowHint);
    BareScreen screen("Screen", QColor(192, 192, 192), &window, Qt::Widget);
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(whole);
    // As the registration screen: 50 pixels in from each edge of the window.
    screen.setGeometry(QRect(QPoint(0, 0), whole.size()).adjusted(50, 50, -49, -49));
    screen.hide();
    window.onKey = [&](int key) {
        if (key != Qt::Key_Space)
            return;
        screen.show();
        screen.raise();
        screen.setFocus(Qt::OtherFocusReason);
    };
    screen.onKey = [&](int key) {
        if (key != Qt::Key_Escape)
            return;
        screen.hide();
        window.setFocus(Qt::OtherFocusReason);
    };
    window.showFullScreen();
    window.activateWindow();
    QSocketNotifier probe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&probe, &QSocketNotifier::activated,
                     [&window, &screen] { ReplyToProbe(window, screen); });
    return QApplication::exec();
}
