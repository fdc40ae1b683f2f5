// Arbitrary key sequences typed into a number field of the answer area. A
// plain model of the field (it starts as a selected " ", a typed character
// replaces the selection, else it is appended up to 40 characters) asks the
// key filter about each key; the real field of the screen gets the same key
// presses. Both must agree after every key, and the text must keep: at most
// one ".", at most one exponent letter (Latin e/E or Cyrillic е/Е), at most
// 40 characters, a "-" only first or straight after a lower-case e or е.
#include "testrun/testrun.h"
#include "testscreen/answerarea.h"
#include "testscreen/keyfilter.h"
#include "testscreen/testlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
constexpr qsizetype MaxLength = 40;
constexpr std::size_t MaxKeysPerInput = 300;

struct KeyStroke {
    int code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// What the pupil can feedKey: the characters the filter decides on, a few it
// must refuse, the editing keys, leaving and coming back, and a paste.
const KeyStroke Keys[] = {
    {Qt::Key_0, Qt::NoModifier, "0"},
    {Qt::Key_5, Qt::NoModifier, "5"},
    {Qt::Key_9, Qt::NoModifier, "9"},
    {Qt::Key_Period, Qt::NoModifier, "."},
    {Qt::Key_Comma, Qt::NoModifier, ","},
    {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_E, Qt::NoModifier, "e"},
    {Qt::Key_E, Qt::ShiftModifier, "E"},
    {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Plus, Qt::ShiftModifier, "+"},
    {Qt::Key_X, Qt::NoModifier, "x"},
    {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0435))},    // Cyrillic "е"
    {Qt::Key_unknown, Qt::ShiftModifier, QString(QChar(0x0415))}, // Cyrillic "Е"
    {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0436))},    // Cyrillic "ж"
    {Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {Qt::Key_Delete, Qt::NoModifier, QString()},
    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {Qt::Key_V, Qt::ControlModifier, "\x16"},
};
constexpr std::size_t KeyCount = sizeof(Keys) / sizeof(Keys[0]);

struct FieldModel {
    QString text = QStringLiteral(" ");
    bool selected = true; // the whole text, as after receiving the focus

    // True when the key takes the focus out of the field.
    bool feedKey(const KeyStroke& key, bool firstField, std::uint8_t kind) {
        if (key.code == Qt::Key_Delete) { // passes the filter; deletes the selection only
            if (selected)
                text.clear();
            selected = false;
            return false;
        }
        const InputKeyDecision decision = DecideInputKey(key.text.front(), text, firstField, kind);
        if (decision == InputKeyDecision::FocusInputEdit2 ||
            decision == InputKeyDecision::FocusButton1) {
            selected = true; // the pupil comes back by Tab, which selects the text
            return true;
        }
        if (decision != InputKeyDecision::Accept)
            return false;
        if (key.code == Qt::Key_Backspace) {
            if (selected)
                text.clear();
            else
                text.chop(1);
        } else if (selected) {
            text = key.text;
        } else if (text.size() < MaxLength) {
            text += key.text;
        }
        selected = false;
        return false;
    }
};

void Check(bool holds) {
    if (!holds)
        std::abort();
}

void CheckText(const QString& text) {
    const QChar cyrillicE(0x0435), cyrillicCapitalE(0x0415);
    Check(text.size() <= MaxLength);
    Check(text.count(u'.') <= 1);
    Check(text.count(u'e') + text.count(u'E') + text.count(cyrillicE) +
              text.count(cyrillicCapitalE) <=
          1);
    const qsizetype firstE = std::max(text.indexOf(u'e'), text.indexOf(cyrillicE));
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'-')
            Check(i == 0 || (firstE >= 0 && i == firstE + 1));
}

struct Screen {
    QWidget panel;
    QPushButton* button1 = new QPushButton(&panel);
    std::unique_ptr<AnswerArea> area;
    QLineEdit* fields[2] = {};

    Screen() {
        area = std::make_unique<AnswerArea>(&panel, button1, TestLayout{});
        fields[0] = panel.findChild<QLineEdit*>(QStringLiteral("InputEdit1"));
        fields[1] = panel.findChild<QLineEdit*>(QStringLiteral("InputEdit2"));
        Check(fields[0] && fields[1]);
        panel.show();
        QApplication::setActiveWindow(&panel);
    }

    void enter(QLineEdit* field) {
        button1->setFocus(Qt::TabFocusReason);
        field->setFocus(Qt::TabFocusReason);
        Check(field->hasFocus());
    }
};

Screen* TheScreen = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing Qt down inside the exit handlers crashes.
    new QApplication(*argc, *argv);
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5e-3.2,-"));
    TheScreen = new Screen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool firstField = (data[0] & 1) == 0;
    TaskContent.Kind = (data[0] & 2) ? akTwoNumbers : akNumber;
    Screen& screen = *TheScreen;
    QLineEdit* field = screen.fields[firstField ? 0 : 1];
    screen.area->clear();
    field->show();
    screen.enter(field);

    FieldModel model;
    Check(field->text() == model.text);
    for (std::size_t i = 1; i < size && i <= MaxKeysPerInput; ++i) {
        const KeyStroke& key = Keys[data[i] % KeyCount];
        const bool left = model.feedKey(key, firstField, TaskContent.Kind);
        QKeyEvent feedKey(QEvent::KeyPress, key.code, key.modifiers, key.text);
        QApplication::sendEvent(field, &feedKey);
        if (left)
            screen.enter(field);
        Check(field->text() == model.text);
        CheckText(model.text);
    }
    return 0;
}
