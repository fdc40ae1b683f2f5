/*
 * Turns the task record into visible answer widgets, steers them by keyboard and hands their state
 * back as an AnswerState. One set of widgets serves all tasks: clear() resets and hides them,
 * show() reveals those the task's kind needs, and answer() reads the whole set, shown or not. Key
 * presses pass through eventFilter first, which sends them to the number field rules, to arrow
 * movement or to the option keys. What a typed key means is decided by DecideInputKey and
 * DecideCheckKey; the code here gathers their input and carries out the result.
 */
#include "testscreen/answerarea.h"

#include "look/keycharacter.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "platform/numberconv.h"
#include "testrun/grading.h"
#include "testscreen/accessibletexts.h"
#include "testscreen/keyfilter.h"
#include "testscreen/optionaccessible.h"
#include "testscreen/testlayout.h"
#include "testscreen/testtexts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
constexpr int MaxInputLength = 40;

// The character a key press types, as the key handlers see it; a null
// character for keys that type nothing (arrows, Home, Delete...).
QChar TypedCharacter(const QKeyEvent* event) {
    return KeyPressCharacter(*event, KeyReading::EditingField).value_or(QChar());
}

// The number is the place on screen, while the text is looked up through DisplayOrder: with
// DisplayOrder[1] = 3 the first caption shows number 1 and OptionText[3].
QString OptionCaption(int position) {
    QString text = TaskContent.OptionText[TaskContent.DisplayOrder[position]];
    text.replace(u'&', QStringLiteral("&&")); // an ampersand is shown, never an access key
    return QString::number(position) + TestTexts::OptionSeparator() + text;
}

QLineEdit* MakeInputEdit(QWidget* panel, const char* name, const QRect& at) {
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(MaxInputLength);
    // Text reaches a number field only through its key filter: no context
    // menu paste and no dropped text.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    edit->setGeometry(at);
    edit->hide();
    return edit;
}

QLabel* MakeInputLabel(QWidget* panel, const char* name, const QRect& at) {
    QLabel* label = look::MakeLabel(panel, name, QString());
    // Characters such as < in a label text are shown as they are, not read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(at);
    label->hide();
    return label;
}
} // namespace

// Qt chains widgets for Tab in the order they are created, so check boxes, radios and fields must
// be built in this order. Panel5 is the parent of them all and of this object, and deletes them.
AnswerArea::AnswerArea(QWidget* panel5, QWidget* button1, const TestLayout& layout)
    : QObject(panel5), m_button1(button1) {
    InstallRadioButtonAccessibility();
    for (int i = 1; i <= MaxOptions; ++i) {
        OptionCheck[i] = new QCheckBox(panel5);
        OptionCheck[i]->setObjectName(QStringLiteral("OptionCheck%1").arg(i));
        OptionCheck[i]->setGeometry(layout.option(i));
        OptionCheck[i]->hide();
        OptionCheck[i]->installEventFilter(this);
    }
    for (int i = 1; i <= MaxOptions; ++i) {
        QRadioButton* radio = new QRadioButton(panel5);
        OptionRadio[i] = radio;
        radio->setObjectName(QStringLiteral("OptionRadio%1").arg(i));
        radio->setGeometry(layout.option(i));
        // One group whose choice may also be taken back: exclusivity is kept here.
        radio->setAutoExclusive(false);
        radio->setFocusPolicy(Qt::ClickFocus); // only a ticked radio is a Tab stop
        radio->hide();
        radio->installEventFilter(this);
        connect(radio, &QRadioButton::toggled, this,
                [this, i](bool ticked) { radioToggled(i, ticked); });
        // A click or the space bar on the chosen radio keeps it chosen.
        connect(radio, &QRadioButton::clicked, radio, [radio](bool ticked) {
            // The radio has already unticked itself when clicked arrives, so it is ticked again
            // here. setChecked emits toggled but not clicked, so this handler does not call
            // itself.
            if (!ticked)
                radio->setChecked(true);
        });
    }
    InputEdit1 = MakeInputEdit(panel5, "InputEdit1", layout.InputEdit1);
    InputEdit2 = MakeInputEdit(panel5, "InputEdit2", layout.InputEdit2);
    InputLabel1 = MakeInputLabel(panel5, "InputLabel1", layout.InputLabel1);
    InputLabel2 = MakeInputLabel(panel5, "InputLabel2", layout.InputLabel2);
    for (QLineEdit* edit : {InputEdit1, InputEdit2}) {
        edit->installEventFilter(this);
        // textEdited comes from the pupil's own changes and not from setText, so the refusal note
        // stays until the text is really edited.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_refusalNote->hide(); });
    }

    m_refusalNote = look::MakeLabel(panel5, "RefusalNote", TestTexts::RefusalNote());
    m_refusalNote->setWordWrap(true);
    m_refusalNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    look::SetTextColour(m_refusalNote, look::Red);
    m_refusalNote->setGeometry(layout.refusalNote);
    m_refusalNote->hide();
}

// Covers all places of both option kinds, whatever the last task showed, because answer() reads
// hidden widgets too and a tick left behind would count as part of the next answer.
void AnswerArea::clear() {
    for (int i = 1; i <= MaxOptions; ++i) {
        OptionCheck[i]->setChecked(false);
        OptionCheck[i]->hide();
        // Unticking the chosen radio works because autoExclusive is off; Qt refuses it for the
        // chosen button of an exclusive group.
        OptionRadio[i]->setChecked(false);
        OptionRadio[i]->hide();
    }
    // The resting text is a single blank. A field that gains the focus other than by mouse has it
    // selected in eventFilter, so the first character typed replaces it.
    InputEdit1->setText(QStringLiteral(" "));
    InputEdit2->setText(QStringLiteral(" "));
    for (QWidget* widget : {static_cast<QWidget*>(InputEdit1), static_cast<QWidget*>(InputEdit2),
                            static_cast<QWidget*>(InputLabel1), static_cast<QWidget*>(InputLabel2),
                            static_cast<QWidget*>(m_refusalNote)})
        widget->hide();
}

// Needs clear() before it, since nothing is hidden here and the last task's widgets would stay in
// view. DisplayOrder must be settled by then too, as the captions are built from it.
void AnswerArea::show() {
    const int count = qMin<int>(TaskContent.OptionCount, MaxOptions);
    switch (TaskContent.Kind) {
    case akSeveral:
        for (int i = 1; i <= count; ++i) {
            OptionCheck[i]->setText(OptionCaption(i));
            OptionCheck[i]->show();
        }
        // Option keys are handled only while an option widget has the focus, so the first one
        // takes it at once. With no options, place 1 is still hidden and is left alone.
        if (count > 0)
            OptionCheck[1]->setFocus(Qt::OtherFocusReason);
        break;
    case akOne:
        for (int i = 1; i <= count; ++i) {
            OptionRadio[i]->setText(OptionCaption(i));
            OptionRadio[i]->show();
        }
        if (count > 0) {
            // An unticked radio is no Tab stop, but setFocus reaches it whatever its focus policy.
            OptionRadio[1]->setFocus(Qt::OtherFocusReason);
            OptionRadio[1]->setChecked(false); // nothing is chosen in advance
        }
        break;
    case akNumber:
        // InputEdit1 serves both number kinds, so its spoken name is set anew for each task.
        InputEdit1->setAccessibleName(AccessibleTexts::AnswerField());
        InputEdit1->show();
        InputEdit1->setFocus(Qt::OtherFocusReason);
        break;
    case akTwoNumbers:
        InputEdit1->setAccessibleName(AccessibleTexts::AnswerWholePart());
        InputEdit2->setAccessibleName(AccessibleTexts::AnswerSixtieths());
        InputEdit1->show();
        InputEdit1->setFocus(Qt::OtherFocusReason);
        InputLabel1->show();
        InputEdit2->show();
        InputLabel2->show();
        break;
    default:
        break;
    }
}

// Checked and Chosen are indexed by place on screen, not by option number; DisplayOrder tells
// which option stands at a place. Widgets the task did not show report the unticked or blank state
// that clear() gave them.
AnswerState AnswerArea::answer() const {
    AnswerState state;
    for (int i = 1; i <= MaxOptions; ++i) {
        state.Checked[i] = OptionCheck[i]->isChecked();
        state.Chosen[i] = OptionRadio[i]->isChecked();
    }
    state.Input1 = InputEdit1->text();
    state.Input2 = InputEdit2->text();
    state.Label1Caption = InputLabel1->text();
    state.Label2Caption = InputLabel2->text();
    return state;
}

void AnswerArea::showRefusal() {
    m_refusalNote->show();
    // Back into the field that holds no number, its text selected for retyping.
    const auto noNumber = [](const QLineEdit* field) {
        // A blank field does not count as wrong here; only text that cannot be read as a number
        // does.
        return !IsBlankAnswerText(field->text()) && !TextToNumber(field->text());
    };
    // The second field is chosen only when it is visible and is the only one with unreadable text.
    // With 2 and abc the focus goes to InputEdit2; with abc in both it goes to InputEdit1.
    QLineEdit* field = InputEdit2->isVisible() && !noNumber(InputEdit1) && noNumber(InputEdit2)
                           ? InputEdit2
                           : InputEdit1;
    field->setFocus(Qt::OtherFocusReason);
}

// Sees the events of the option widgets and both fields before they do: true ends the event here,
// false lets the widget handle it.
bool AnswerArea::eventFilter(QObject* watched, QEvent* event) {
    const bool isInput = watched == InputEdit1 || watched == InputEdit2;
    if (event->type() == QEvent::FocusIn && isInput) {
        // Any focus but a mouse click selects the whole text, so typing replaces it.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            static_cast<QLineEdit*>(watched)->selectAll();
        return false;
    }
    if (isInput &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true; // the middle button would paste the X11 selection past the filter
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (isInput) {
        const QChar key = TypedCharacter(keyEvent);
        // Keys that type nothing, such as the arrows, go straight to the field so that the caret
        // can move; a character gets there only if InputKeyPress takes it.
        return !key.isNull() && !InputKeyPress(watched, key);
    }
    // Arrows must be caught before the character check below, which leaves early for keys that
    // type nothing.
    switch (keyEvent->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return moveByArrow(watched, false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveByArrow(watched, true);
    default:
        break;
    }
    const QChar key = TypedCharacter(keyEvent);
    if (key.isNull())
        return false;
    CheckKeyPress(watched, key);
    // Enter and Esc are used up here; every other character goes on to the widget.
    return key == EnterCharacter || key == EscCharacter;
}

// The widget that got the key plays no part, as the decision names the place to act on. The
// radios' ticks are passed in because the outcome may be either to tick or to untick one.
void AnswerArea::CheckKeyPress(QObject*, QChar key) {
    std::array<bool, MaxOptions + 1> radioTicked{};
    for (int i = 1; i <= MaxOptions; ++i)
        radioTicked[i] = OptionRadio[i]->isChecked();
    const CheckKeyDecision decision =
        DecideCheckKey(key, TaskContent.Kind, shownOptionCount(), radioTicked);
    using Action = CheckKeyDecision::Action;
    const int d = decision.position;
    switch (decision.action) {
    case Action::None:
        break;
    case Action::FocusButton1:
        m_button1->setFocus(Qt::OtherFocusReason);
        break;
    case Action::AskEarlyFinish:
        // This calls the program-wide function; the case label above names the enumerator of the
        // same name.
        AskEarlyFinish();
        break;
    case Action::ToggleCheck:
        OptionCheck[d]->toggle();
        OptionCheck[d]->setFocus(Qt::OtherFocusReason);
        break;
    case Action::TickRadio:
    case Action::UntickRadio:
        // setChecked emits toggled, so radioToggled unticks the other radios when this one is
        // ticked. Unticking leaves the task with no choice at all.
        OptionRadio[d]->setChecked(decision.action == Action::TickRadio);
        OptionRadio[d]->setFocus(Qt::OtherFocusReason);
        break;
    }
}

bool AnswerArea::InputKeyPress(QObject* sender, QChar key) {
    const bool firstField = sender == InputEdit1;
    const auto* field = static_cast<QLineEdit*>(sender);
    // The key has not reached the field yet, so text() is still the text without it.
    switch (DecideInputKey(key, field->text(), firstField, TaskContent.Kind)) {
    case InputKeyDecision::Accept:
        return true;
    case InputKeyDecision::Refuse:
        return false;
    case InputKeyDecision::FocusInputEdit2:
        // The focus reason is not the mouse, so eventFilter selects what the second field holds
        // and typing replaces it.
        InputEdit2->setFocus(Qt::OtherFocusReason);
        return false; // used up: Enter types nothing into a field
    case InputKeyDecision::FocusButton1:
        m_button1->setFocus(Qt::OtherFocusReason);
        return false;
    case InputKeyDecision::AskEarlyFinish:
        AskEarlyFinish();
        return false;
    }
    return false;
}

bool AnswerArea::moveByArrow(QObject* sender, bool forward) {
    const int position = optionPosition(sender);
    const int count = shownOptionCount();
    // Element 0 of both arrays is null, so a widget that is no option must leave here.
    if (position == 0 || count == 0)
        return false;
    const int target = ArrowTarget(position, forward, count);
    // A place number fits a check box and a radio alike; comparing the pointer tells which of the
    // two was left.
    if (sender == OptionCheck[position]) {
        OptionCheck[target]->setFocus(Qt::OtherFocusReason);
    } else {
        OptionRadio[target]->setFocus(Qt::OtherFocusReason);
        OptionRadio[target]->setChecked(true); // a radio reached by an arrow ticks itself
    }
    // Used up, so that the button's own arrow handling does not move the focus a second time.
    return true;
}

// Keeps at most one radio ticked. With 2 chosen and 4 just ticked, the loop unticks 2, which
// enters this method again with `ticked` false; that inner call only resets the focus policy and
// returns, so the nesting ends there.
void AnswerArea::radioToggled(int position, bool ticked) {
    OptionRadio[position]->setFocusPolicy(ticked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!ticked)
        return;
    for (int i = 1; i <= MaxOptions; ++i)
        if (i != position)
            OptionRadio[i]->setChecked(false);
}

int AnswerArea::optionPosition(QObject* widget) const {
    for (int i = 1; i <= MaxOptions; ++i)
        if (widget == OptionCheck[i] || widget == OptionRadio[i])
            return i;
    // Places start at 1, so 0 is free to mean that the widget is no option.
    return 0;
}

// OptionCount can hold up to 255 while the arrays end at place 9, so the cap keeps indexes within
// them.
int AnswerArea::shownOptionCount() const {
    return qMin<int>(TaskContent.OptionCount, MaxOptions);
}
