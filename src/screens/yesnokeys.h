#pragma once
// The keys of a Yes/No box: a button answers to its access letter by the
// letter the key types and by the key's place, so the key marked Т answers
// "Так" in the Latin layout too (there it types N), alone or with Alt.
#include <QObject>

class QMessageBox;

class YesNoKeys : public QObject {
public:
    // Watches the box's keys for as long as the box lives.
    static void Install(QMessageBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
