/*
 * Puts a box together on the stack and runs it with exec(), so a call comes back only once the
 * pupil has answered. Screens reach the boxes through one pointer, which ReplaceBoxes can move.
 */
#include "screens/pupilboxes.h"

#include "screens/yesnokeys.h"
#include "windowsystem/windowsintitle.h"

#include <QMessageBox>

namespace {
class ModalBoxes : public PupilBoxes {
public:
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
                  const QString& name) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        BoxParentFor(parent));
        box.setObjectName(name);
        PlaceInTitle(&box);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        YesNoKeys::Install(&box);
        // exec() gives back the button that ended the box; Esc or closing it counts as No, so the
        // answer is then false.
        return box.exec() == QMessageBox::Yes;
    }
    void warn(QWidget* parent, const QString& caption, const QString& text) override {
        tell(QMessageBox::Warning, parent, caption, text);
    }
    void error(QWidget* parent, const QString& caption, const QString& text) override {
        tell(QMessageBox::Critical, parent, caption, text);
    }

private:
    static void tell(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                     const QString& text) {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, BoxParentFor(parent));
        PlaceInTitle(&box);
        box.exec();
    }
};

ModalBoxes modalBoxes;
PupilBoxes* boxesInUse = &modalBoxes;
} // namespace

PupilBoxes& Boxes() {
    return *boxesInUse;
}

PupilBoxes& RealBoxes() {
    return modalBoxes;
}

void ReplaceBoxes(PupilBoxes* boxes) {
    // Only the pointer is kept: the caller still owns its boxes and must keep them alive until
    // they are replaced.
    boxesInUse = boxes ? boxes : &modalBoxes;
}
