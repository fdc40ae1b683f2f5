/*
 * Names the application, installs the keyboard focus filter and turns exceptions that escape event
 * delivery into an error box.
 */
#include "shell/vornalyapplication.h"

#include "platform/caption.h"
#include "screens/pupilboxes.h"
#include "shell/applicationtexts.h"
#include "windowsystem/focusframes.h"

#include <exception>

VornalyApplication::VornalyApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the name: a display name would be appended to every window title.
    setApplicationName(ApplicationCaption);
    // Installed on the application object, the filter sees events before their receivers do; being
    // its child, it is deleted with it.
    installEventFilter(new KeyboardFocusFrames(this));
}

bool VornalyApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowUnexpectedError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowUnexpectedError(QString());
    }
    // Reached only after an exception: the event counts as not handled.
    return false;
}

void ShowUnexpectedError(const QString& text) {
    // Empty text, as passed for exceptions of unknown type, selects the general message.
    const QString message = text.isEmpty() ? ApplicationTexts::UnexpectedError()
                                           : ApplicationTexts::UnexpectedErrorBefore() + text;
    Boxes().error(nullptr, ApplicationCaption, message);
}
