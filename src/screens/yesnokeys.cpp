/*
 * Turns a key press that reaches the message box into a click on the first enabled button whose
 * access letter it matches.
 */
#include "screens/yesnokeys.h"

#include "look/keycharacter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>

void YesNoKeys::Install(QMessageBox* box) {
    box->installEventFilter(new YesNoKeys(box));
}

bool YesNoKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key the focused button does not take comes on to the box.
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    for (QAbstractButton* button : box->buttons()) {
        if (button->isEnabled() && KeyIsAccessLetter(key, button->text())) {
            // The click follows a moment later, after this returns; true keeps the box from
            // handling the same key.
            button->animateClick();
            return true;
        }
    }
    return false;
}
