// Shows the registration screen alone, over the class lists of the working
// directory, for looking at it and taking screenshots:
//   registration_preview [--chosen]
// With --chosen the first file is read and its third entry chosen by keys.
#include "look/fonts.h"
#include "platform/caption.h"
#include "platform/qtstrings_be.h"
#include "registration/kto_u.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

void PressKey(int key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationCaption);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);

    Tkto screen;
    screen.show();
    screen.activateWindow(); // no window manager under Xvfb to do it
    screen.FormActivate();
    if (app.arguments().contains("--chosen")) {
        QTimer::singleShot(300, &screen, [] {
            for (int key :
                 {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                PressKey(key);
        });
    }
    return app.exec();
}
