/*
 * Puts up the pupil's modal boxes, each a BoxInWindow that lives for one call, and hands callers
 * whichever set one replaceable pointer names, at first the real one.
 */
#include "screens/pupilboxes.h"

#include "screens/boxinwindow.h"
#include "screens/yesnokeys.h"

namespace {
class ModalBoxes : public PupilBoxes {
public:
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
                  const QString& name) override {
        BoxInWindow shown(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                          parent);
        QMessageBox& box = shown.box();
        box.setObjectName(name);
        box.setDefaultButton(QMessageBox::No);
        // Esc, or a close request that ProgramWindow passes to the box, thus ends exec() with No,
        // and askYesNo returns false.
        box.setEscapeButton(QMessageBox::No);
        YesNoKeys::Install(&box);
        return shown.exec() == QMessageBox::Yes;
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
        BoxInWindow shown(icon, caption, text, QMessageBox::Ok, parent);
        shown.exec();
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

// Only the pointer is kept, with no ownership: the caller's boxes must outlive their use here, or
// be swapped out with nullptr before they are destroyed.
void ReplaceBoxes(PupilBoxes* boxes) {
    boxesInUse = boxes ? boxes : &modalBoxes;
}
