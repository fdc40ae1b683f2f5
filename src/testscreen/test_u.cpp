/*
 * Builds the window in which a pupil takes the test and links its widgets to the run procedures.
 * The constructor creates the widgets, computes one layout from measured label widths, places
 * everything and starts the clock, with the run still marked as finished. Activation calls
 * StartRun. After that the run code fills the screen through the show and set methods, while the
 * button, its key filter and the timer call back into AcceptAnswer, AskEarlyFinish and
 * Timer1Timer. Both sides share the program-wide records TestRun and TaskContent.
 */
#include "testscreen/test_u.h"

#include "look/bevel.h"
#include "look/designfonts.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "platform/caption.h"
#include "platform/titlebounds.h"
#include "screens/boxinwindow.h"
#include "screens/programwindow.h"
#include "screens/pupilboxes.h"
#include "screens/screenwindow.h"
#include "testrun/illustrationsurface.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"
#include "testscreen/answerarea.h"
#include "testscreen/illustrationview.h"
#include "testscreen/indicators.h"
#include "testscreen/labeltext.h"
#include "testscreen/lightbulb.h"
#include "testscreen/testlayout.h"
#include "testscreen/testtexts.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// The lines that the instruction and the status line are made to hold.
constexpr int InstructionLines = 3, StatusLines = 2;

// A label whose text is never read as rich text.
QLabel* MakePlainLabel(QWidget* parent, const char* name, const QFont& font) {
    // Created empty, so the plain format is set before any text arrives and a "<" in a question
    // shows as typed.
    QLabel* label = look::MakeLabel(parent, name, QString(), font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeHeading(QWidget* parent, const char* name, const QString& text) {
    QLabel* label =
        MakePlainLabel(parent, name, look::DesignFont(10, look::Bold | look::Underlined));
    look::SetTextColour(label, look::Navy);
    label->setText(text);
    // FormCreate reads the heading's width for the layout, so the label must already have the size
    // of its text.
    label->adjustSize();
    return label;
}

QLabel* MakeWrappingLabel(QWidget* parent, const char* name) {
    QLabel* label = MakePlainLabel(parent, name, look::DesignFont(10));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

namespace {
// confirmEarlyFinish gives the box this name and disableForFinishedRun finds it by the same name.
const QString EarlyFinishBoxName = QStringLiteral("EarlyFinishBox");
}

TTest::TTest(QWidget* parent) : QWidget(parent, ScreenFlags(parent)) {
    setObjectName(QStringLiteral("Test"));
    FormCreate();
}

// Defaulted here, where TestIndicators is a complete type, as deleting it through m_indicators
// requires.
TTest::~TTest() = default;

// The widgets as the design has them, before FormCreate places them: the
// stacking follows creation, so Label12 stays under Panel4 where they meet.
void TTest::createDesignWidgets() {
    setWindowTitle(TestTexts::WindowTitleText());
    setFont(look::DesignFont(WindowFontPt));
    m_indicators = std::make_unique<TestIndicators>(this);

    Panel2 = new Bevel(this, QStringLiteral("Panel2"), look::Aqua, {true, 4, 4});
    Label8 = MakeHeading(Panel2, "Label8", TestTexts::Label8Text());
    Label10 = MakeWrappingLabel(Panel2, "Label10");

    Panel3 = new Bevel(this, QStringLiteral("Panel3"), look::Lime, {true, 4, 0});
    Label14 = MakeHeading(Panel3, "Label14", TestTexts::Label14Text());
    Image2 = new IllustrationView(Panel3);
    // The picture has no text of its own, so a screen reader is given the heading's.
    Image2->setAccessibleName(TestTexts::Label14Text());

    Panel5 =
        new Bevel(this, QStringLiteral("Panel5"), palette().color(QPalette::Window), {false, 2, 2});
    Label9 = MakeHeading(Panel5, "Label9", TestTexts::Label9Text());

    Label12 = MakePlainLabel(this, "Label12", look::DesignFont(8, look::Bold));
    look::SetTextColour(Label12, look::Red);
    Label12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Panel4 = new Bevel(this, QStringLiteral("Panel4"), look::Aqua, {false, 2, 2});
    Label11 = MakeWrappingLabel(Panel4, "Label11");

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(TestTexts::SpeedButton1Caption());
    SpeedButton1->setIcon(LightBulbIcon());
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Without focus, a click on this button leaves the keyboard where the pupil was typing.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    Label13 = MakePlainLabel(this, "Label13", look::DesignFont(9));
    look::SetTextColour(Label13, look::Red);
    Label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Button1 = new QPushButton(TestTexts::Button1Caption(), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(look::DesignFont(10, look::Bold | look::Underlined));
    Button1->setAutoDefault(false);
    // The filter sees the button's keys before the button does; mouse clicks come through the
    // connection below.
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TTest::Button1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ClockTickMs);
    // Nothing in this class stops the timer, so ticks also arrive while no run is in progress.
    connect(Timer1, &QTimer::timeout, this, [] { Timer1Timer(); });
}

void TTest::FormCreate() {
    // The widgets must exist first: the widths measured below come from their fonts and texts.
    createDesignWidgets();
    SelfSizedWidths widths;
    widths.Label8 = Label8->width();
    widths.Label9 = Label9->width();
    widths.Label14 = Label14->width();
    // font() is the window font set in createDesignWidgets; an empty caption counts as one blank
    // wide.
    widths.inputLabel = QFontMetrics(font()).horizontalAdvance(u' '); // an empty caption
    const TestLayout l = ComputeTestLayout(TitleBounds(), widths);

    // Steps 1 to 12: bounds, indicators, then the areas from top to bottom.
    setGeometry(l.window);
    // The layout is computed only once, so the window's size is fixed to match it.
    setFixedSize(l.window.size());
    m_indicators->place(l);
    Panel2->setGeometry(l.Panel2);
    Label10->setGeometry(l.Label10);
    Label8->move(l.Label8);
    Label10->setFont(look::DesignFont(l.label10FontPt));
    Panel4->setGeometry(l.Panel4);
    Label11->setGeometry(l.Label11);
    // The font shrinks in quarter points until three lines fit the label's height: a start of 10
    // could go to 9.75, 9.5, 9.25 and at the least 9.
    Label11->setFont(
        look::DesignFontFitting(l.label11FontPt, InstructionLines, l.Label11.height()));
    SpeedButton1->setGeometry(l.SpeedButton1);
    Panel5->setGeometry(l.Panel5);
    Label9->move(l.Label9);
    Button1->setGeometry(l.Button1);
    Panel3->setGeometry(l.Panel3);
    Label14->move(l.Label14);
    Image2->setGeometry(l.Image2);
    // The surface the task bank draws into gets the same size as the view that shows it.
    SetIllustrationSize(l.Image2.width(), l.Image2.height());
    Label12->setGeometry(l.Label12);
    Label13->setGeometry(l.Label13);
    Label13->setFont(look::DesignFontFitting(l.label13FontPt, StatusLines, l.Label13.height()));

    // Step 13: no run is in progress until the registration screen shows this one.
    TaskContent.OptionCount = MaxOptions;
    // With this set, closing the window before the first activation does not call FinishRun.
    TestRun.Finished = true;
    SpeedButton1->setEnabled(false);
    m_indicators->disable();

    // Step 14.
    m_answers = new AnswerArea(Panel5, Button1, l);

    // Steps 15 to 18.
    m_indicators->setFirstTexts(TestRun.GroupNumber, TestRun.Score, TestRun.MaxReachable);
    // Three lines joined by two carriage returns, which LabelDisplayText turns into line feeds for
    // the label.
    const QString title =
        TestTexts::TitleLine1() + u'\r' + TestTexts::TitleLine2() + u'\r' + TestTexts::TitleLine3();
    Label12->setText(LabelDisplayText(title));
    Image2->show();
    Timer1->start();
}

// Each activation begins a fresh run. The status text must hold the pupil's line by then, because
// StartRun reads it and puts it back under a heading line.
void TTest::FormActivate() {
    StartRun();
}

void TTest::showIndicators(int groupNumber, int score, int maxReachable) {
    m_indicators->showIndicators(groupNumber, score, maxReachable);
}

void TTest::showTimeLeft(int timeLeft) {
    m_indicators->showTimeLeft(timeLeft);
}

void TTest::setStatusText(const QString& text) {
    // Kept as given, with its carriage returns; Label13 gets a converted copy, so the label's text
    // is not the same string.
    m_statusText = text;
    Label13->setText(LabelDisplayText(text));
}

// The question and instruction go together with the answers, so nothing of the last task stays on
// view.
void TTest::clearAnswerWidgets() {
    m_answers->clear();
    Label10->clear();
    Label11->clear();
}

// Reads TaskContent as it stands at the call, which is why ShowTask shuffles DisplayOrder before
// calling this.
void TTest::showTaskWidgets() {
    Label10->setText(LabelDisplayText(TaskContent.Question));
    Label11->setText(LabelDisplayText(TaskContent.Instruction));
    m_answers->show();
}

AnswerState TTest::answer() const {
    return m_answers->answer();
}

void TTest::bringToFront() {
    BringForward(this);
}

void TTest::refuseAnswerText() {
    m_answers->showRefusal();
}

void TTest::illustrationChanged() {
    Image2->show();
    // update() only schedules a repaint, so several changes in a row can be painted at once.
    Image2->update();
}

void TTest::setIllustrationPanelColor(const QColor& color) {
    look::SetWindowBackground(Panel3, color);
}

void TTest::disableForFinishedRun() {
    // The clock may finish the run while the early-finish box is open: the
    // question is answered by then, and a box left on a disabled screen could
    // never be answered again.
    if (QMessageBox* box = OpenBoxIn(window()); box && box->objectName() == EarlyFinishBoxName)
        box->done(QMessageBox::No);
    // Disabling the window disables its children too, so neither the button nor the answer widgets
    // take input.
    setEnabled(false);
}

// The clock keeps ticking while the box is open; if it ends the run first, disableForFinishedRun
// closes the box with No.
bool TTest::confirmEarlyFinish() {
    // No is the default: a stray Enter does not end the test.
    return Boxes().askYesNo(this, ApplicationCaption, RunTexts::EarlyFinishQuestion(),
                            EarlyFinishBoxName);
}

void TTest::Button1Click() {
    AcceptAnswer();
}

// Button1KeyPress: Esc asks to finish early, Enter accepts; other keys as the button has them.
bool TTest::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on Button1 are handled here; everything else goes to the base class.
    if (watched != Button1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        AskEarlyFinish();
        return true;
    }
    // Key_Return is the main key and Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        AcceptAnswer();
        // The key stops here and never reaches the button, so one press cannot accept the answer
        // twice.
        return true;
    }
    // The button handles the rest itself: Space, for one, clicks it and reaches AcceptAnswer
    // through Button1Click.
    return false;
}

// Closing the window in mid-run finishes the run, and does so before the window is hidden. The
// close itself is accepted whatever state the run is in.
void TTest::closeEvent(QCloseEvent* event) {
    // Ending the program finishes nothing: a run left behind is not written.
    if (!TestRun.Finished && !m_flow.programEnding())
        FinishRun();
    event->accept();
    hide();
}
