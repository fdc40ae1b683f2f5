#include "screens/pupilboxes.h"

#include "screens/yesnokeys.h"

#include <QMessageBox>

namespace {
class ModalBoxes : public PupilBoxes {
public:
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
                  const QString& name) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setObjectName(name);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        YesNoKeys::Install(&box);
        return box.exec() == QMessageBox::Yes;
    }
    void warn(QWidget* parent, const QString& caption, const QString& text) override {
        QMessageBox::warning(parent, caption, text);
    }
    void error(QWidget* parent, const QString& caption, const QString& text) override {
        QMessageBox::critical(parent, caption, text);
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
    boxesInUse = boxes ? boxes : &modalBoxes;
}
