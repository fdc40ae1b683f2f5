/*
 * Builds and updates the displays around the task: score, task number and time, each as a number
 * and a bar. The constructor creates the widgets, place() gives them their geometry,
 * setFirstTexts() enters the limits of a run, and showIndicators() and showTimeLeft() then change
 * the current values. place() has to come before texts are set, because it stores the anchor by
 * which setMaxText() positions Label7.
 */
#include "testscreen/indicators.h"

#include "look/bevel.h"
#include "look/designfonts.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "testrun/testrun.h"
#include "testscreen/accessibletexts.h"
#include "testscreen/colourstrip.h"
#include "testscreen/testlayout.h"
#include "testscreen/testtexts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QSlider>

namespace {
constexpr int TimeTickInterval = 30;
constexpr int FieldGap = 4; // between a field's right edge and the label text after it

// One past the last pixel column, unlike QRect::right(): left 10 and width 5 give 15, not 14.
int Right(const QRect& r) {
    return r.left() + r.width();
}

// A label as large as its text.
QLabel* MakeFittedLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    QLabel* label = look::MakeLabel(parent, name, text, font);
    label->adjustSize();
    return label;
}

QLineEdit* MakeField(QWidget* parent, const char* name, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QLatin1String(name));
    field->setFont(look::DesignFont(8, look::Bold));
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int maximum) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(0, maximum);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

// The labels beside the fields leave a run of blanks where a field sits. The
// face that stands in for the design's is narrower, so the blanks are widened
// until the text after the run starts at `clearX` or beyond (label coordinates).
void WidenBlanksToClear(QLabel* label, int clearX) {
    const QString text = label->text();
    // Finds the end of the last run of blanks: in a text of two letters, four blanks and two
    // letters the last pair is at 4, so the run ends at 6. Without two blanks in a row lastIndexOf
    // gives -1, the sum is 1 and the label is left as it is.
    const qsizetype runEnd = text.lastIndexOf(QStringLiteral("  ")) + 2;
    if (runEnd < 2)
        return;
    qsizetype textAfterRun = runEnd;
    while (textAfterRun < text.size() && text[textAfterRun] == u' ')
        ++textAfterRun;
    QFont font = label->font();
    constexpr int MostExtraPixels = 8;
    // Tries spacings from 0 to 8 pixels and keeps the first that makes the text up to the end of
    // the run at least `clearX` wide. If even 8 falls short, 8 stays.
    for (int extra = 0; extra <= MostExtraPixels; ++extra) {
        font.setWordSpacing(extra);
        if (QFontMetrics(font).horizontalAdvance(text.left(textAfterRun)) >= clearX)
            break;
    }
    // The spacing lives in the label's font, so it still holds after setFirstTexts changes the
    // text.
    label->setFont(font);
    label->adjustSize();
}

void PlaceAt(QWidget* widget, QPoint at) {
    widget->adjustSize();
    widget->move(at);
}
} // namespace

TestIndicators::TestIndicators(QWidget* window) {
    using namespace look;
    Label6 = MakeFittedLabel(window, "Label6", TestTexts::Label6DesignText(), DesignFont(10, Bold));
    Edit4 = MakeField(window, "Edit4", QString());
    Edit4->setReadOnly(true);
    Label7 = MakeFittedLabel(window, "Label7", QString(), DesignFont(8, Bold | Underlined));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColour(Label7, Black);
    Label5 = MakeFittedLabel(window, "Label5", TestTexts::Label5Text(), DesignFont(8));
    Image1 = MakeLabel(window, "Image1", QString());
    TrackBar2 = MakeTrackBar(window, "TrackBar2", 10);
    TrackBar2->setTickPosition(QSlider::NoTicks);

    Panel1 = new Bevel(window, QStringLiteral("Panel1"), Yellow, {false, 2, 2});
    Label4 = MakeFittedLabel(Panel1, "Label4", TestTexts::Label4Text(), DesignFont(10, Bold));
    Edit2 = MakeField(Panel1, "Edit2", QString());
    Edit3 = MakeField(Panel1, "Edit3", QString());
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The range starts at 1, so the bar shows steps completed: once the maximum is 3, group 1
    // leaves it empty, group 2 fills half and group 3 all of it.
    ProgressBar1->setRange(1, 100);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);
    // Disabled as a whole, but what it holds keeps its enabled look.
    KeepEnabledLook(Panel1);

    Label3 = MakeFittedLabel(window, "Label3", TestTexts::Label3DesignText(), DesignFont(10, Bold));
    Edit1 = MakeField(window, "Edit1", QString());
    Edit1->setReadOnly(true);
    Label1 = MakeFittedLabel(window, "Label1", QString(), DesignFont(8));
    Label2 = MakeFittedLabel(window, "Label2", QStringLiteral("0"), DesignFont(8));
    // The 10 is provisional for both track bars: place() sets TimeReserve here, and
    // setFirstTexts() sets FullScore on TrackBar2.
    TrackBar1 = MakeTrackBar(window, "TrackBar1", 10);
    TrackBar1->setTickPosition(QSlider::TicksAbove);

    Edit4->setAccessibleName(AccessibleTexts::Score());
    TrackBar2->setAccessibleName(AccessibleTexts::ScoreScale());
    Edit2->setAccessibleName(AccessibleTexts::TaskNumber());
    Edit3->setAccessibleName(AccessibleTexts::TaskCount());
    ProgressBar1->setAccessibleName(AccessibleTexts::TaskProgress());
    Edit1->setAccessibleName(AccessibleTexts::TimeLeft());
    TrackBar1->setAccessibleName(AccessibleTexts::TimeUsed());
}

void TestIndicators::place(const TestLayout& l) {
    Panel1->setGeometry(l.Panel1);
    ProgressBar1->setGeometry(l.ProgressBar1);
    PlaceAt(Label4, l.Label4);
    // Turns the field's right edge into label coordinates: a label at x 100 and a field from 180
    // with width 40 give 220 - 100 + 4 = 124.
    WidenBlanksToClear(Label4, Right(l.Edit2) - l.Label4.x() + FieldGap);
    Edit2->setGeometry(l.Edit2);
    Edit3->setGeometry(l.Edit3);

    TrackBar1->setGeometry(l.TrackBar1);
    TrackBar1->setRange(0, TimeReserve);
    TrackBar1->setValue(0);
    PlaceAt(Label1, l.Label1);
    PlaceAt(Label2, l.Label2);
    PlaceAt(Label3, l.Label3);
    WidenBlanksToClear(Label3, Right(l.Edit1) - l.Label3.x() + FieldGap);
    Edit1->setGeometry(l.Edit1);

    PlaceAt(Label6, l.Label6);
    WidenBlanksToClear(Label6, Right(l.Edit4) - l.Label6.x() + FieldGap);
    Edit4->setGeometry(l.Edit4);
    // Label7 is not moved here, since its left edge depends on the width of its text; setMaxText
    // works it out from these two values.
    m_label7Top = l.label7Top;
    m_label7Right = l.label7Right;
    TrackBar2->setGeometry(l.TrackBar2);
    Image1->setGeometry(l.Image1);
    Label5->setGeometry(l.Label5);
}

// Disabling Panel1 disables its children as well, so Edit2, Edit3 and ProgressBar1 need no entry
// of their own.
void TestIndicators::disable() {
    for (QWidget* widget :
         {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit4),
          static_cast<QWidget*>(TrackBar2), static_cast<QWidget*>(TrackBar1)})
        widget->setEnabled(false);
}

void TestIndicators::setFirstTexts(int groupNumber, int score, int maxReachable) {
    const QString fullTime = QString::number(TimeReserve);
    // A tick every 30 on a scale of 600 marks 20 equal parts.
    TrackBar1->setTickInterval(TimeTickInterval);
    Label1->setText(fullTime);
    Label1->adjustSize();
    Label3->setText(TestTexts::Label3DesignText() + u' ' + fullTime);
    Label3->adjustSize();
    Edit1->setText(fullTime);
    ProgressBar1->setMaximum(GroupCount);
    Edit2->setText(QString::number(groupNumber));
    Edit3->setText(QString::number(GroupCount));
    Edit4->setText(QString::number(score));
    // A slider clamps its value to its range, so without this a score above 10 would stay at 10 on
    // the bar.
    TrackBar2->setMaximum(FullScore);
    TrackBar2->setTickInterval(2);
    Label6->setText(TestTexts::Label6DesignText() + u' ' + QString::number(FullScore));
    Label6->adjustSize();
    setMaxText(maxReachable);
    Image1->setPixmap(QPixmap::fromImage(DrawColourStrip()));
}

void TestIndicators::showIndicators(int groupNumber, int score, int maxReachable) {
    ProgressBar1->setValue(groupNumber);
    Edit2->setText(QString::number(groupNumber));
    // The bar stops at 0 and FullScore, while Edit4 shows the number as it is, even a negative
    // one.
    TrackBar2->setValue(score);
    Edit4->setText(QString::number(score));
    setMaxText(maxReachable);
}

void TestIndicators::showTimeLeft(int timeLeft) {
    // The bar shows time used and the field time left: with 450 of 600 left, the bar stands at 150
    // and the field reads 450.
    TrackBar1->setValue(TimeReserve - timeLeft);
    Edit1->setText(QString::number(timeLeft));
}

void TestIndicators::setMaxText(int maxReachable) {
    Label7->setText(TestTexts::MaxPrefix() + QString::number(maxReachable) +
                    TestTexts::MaxSuffix());
    // The new width must be known before the move, because the left edge follows from it and the
    // fixed right edge; a longer text grows to the left.
    Label7->adjustSize();
    Label7->move(RightAlignedLeft(m_label7Right, Label7->width()), m_label7Top);
}
