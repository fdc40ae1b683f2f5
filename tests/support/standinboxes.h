#pragma once
// Stand-ins for the pupil's boxes, in their place for the stand-ins'
// lifetime: every question, warning and error reaches the test's functions
// instead of a modal box. Questions are answered No unless the test says.
#include <QString>
#include <functional>

#include "screens/pupilboxes.h"

struct StandInBoxes : PupilBoxes {
    // `name` is the box's object name ("QuitBox", "EarlyFinishBox").
    std::function<bool(const QString& name, const QString& text)> onAsk =
        [](const QString&, const QString&) { return false; };
    using Message =
        std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
    Message onWarn = [](QWidget*, const QString&, const QString&) {};
    // `parent` is null for an error that no screen caught.
    Message onError = [](QWidget*, const QString&, const QString&) {};

    StandInBoxes() { ReplaceBoxes(this); }
    ~StandInBoxes() override { ReplaceBoxes(nullptr); }
    StandInBoxes(const StandInBoxes&) = delete;
    StandInBoxes& operator=(const StandInBoxes&) = delete;

    bool askYesNo(QWidget*, const QString&, const QString& text, const QString& name) override {
        return onAsk(name, text);
    }
    void warn(QWidget* parent, const QString& caption, const QString& text) override {
        onWarn(parent, caption, text);
    }
    void error(QWidget* parent, const QString& caption, const QString& text) override {
        onError(parent, caption, text);
    }
};
