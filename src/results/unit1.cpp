#include "results/unit1.h"

#include "look/designfonts.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "platform/recorddelivery.h"
#include "platform/titlebounds.h"
#include "results/resultslayout.h"
#include "results/resultstexts.h"
#include "screens/boxinwindow.h"
#include "screens/programwindow.h"
#include "screens/pupilboxes.h"
#include "screens/screenwindow.h"
#include "testrun/protocolfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {
constexpr int ListItemHeight = 16;

// Every protocol line one fixed height, as in a list box with a set item height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ListItemHeight};
    }
};

using look::PixelFont;

// A label centred at the top of its box, in `colour` whether enabled or not.
QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                         const QColor& colour) {
    QLabel* label = look::MakeLabel(parent, name, text, font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    look::SetTextColourInEveryState(label, colour);
    return label;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, ScreenFlags(parent)) {
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    setObjectName("Form1");
    setWindowTitle(ResultsTexts::WindowTitle());
    setFont(PixelFont(look::WindowFace, 11));
    look::SetButtonFaceBackground(this);

    QFont titleFont = PixelFont("Times New Roman", 27, true);
    titleFont.setItalic(true);
    Label2 = MakeCentredLabel(this, "Label2", ResultsTexts::Heading(), titleFont, look::Navy);
    QFont resultFont("Tahoma");
    resultFont.setBold(true);
    Label1 = MakeCentredLabel(this, "Label1", "Label1", resultFont, look::Red);
    QFont listTitleFont = PixelFont("Times New Roman", 19, true);
    listTitleFont.setUnderline(true);
    Label3 = MakeCentredLabel(this, "Label3", ResultsTexts::ProtocolHeading(), listTitleFont,
                              look::Navy);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFont(PixelFont("Courier New", 13));
    ListBox1->setItemDelegate(new FixedHeightDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setAccessibleName(Label3->text());

    Button1 = new QPushButton(ResultsTexts::Button1Caption(), this);
    Button1->setObjectName("Button1");
    Button1->setFont(PixelFont(look::WindowFace, 16, true));
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // A one-pixel button that holds the focus when the screen comes up, so a
    // key the pupil is still pressing from the test does not close it.
    Button2 = new QPushButton("Button2", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(0, 0, 1, 1);
    Button2->setAccessibleName(Label2->text()); // read aloud as the screen comes up

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, ListBox1);

    const ResultsLayout layout = ComputeResultsLayout(TitleBounds());
    setGeometry(layout.screen);
    Label2->setGeometry(layout.Label2);
    Label1->setGeometry(layout.Label1);
    resultFont.setPointSize(layout.label1PointSize);
    Label1->setFont(resultFont);
    Label3->setGeometry(layout.Label3);
    ListBox1->setGeometry(layout.ListBox1);
    Button1->setGeometry(layout.Button1);
}

void TForm1::FormActivate() {
    m_testScreenHidden = true;
    m_flow.hideTestScreen();
    Button2->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button1Click() {
    close();
}

void TForm1::setResultText(const QString& text) {
    // The text separates its lines by carriage returns; a label breaks on line feeds.
    QString shown = text;
    shown.replace(u'\r', u'\n');
    Label1->setText(shown);
}

void TForm1::showResults() {
    ShowProtocol();
    m_protocolOwed = true;
    m_testScreenHidden = false;
    // In front with the keyboard; coming from another screen, its activation
    // (FormActivate) hides the test screen and gives the hidden button the
    // keyboard (a box still open keeps it until it closes).
    BringForward(this);
}

void TForm1::reportResultKept() {
    Tell(ResultsTexts::ResultKeptNotice());
}

void TForm1::reportResultNotSaved() {
    Tell(ResultsTexts::ResultNotSavedWarning());
}

void TForm1::reportProtocolKept() {
    Tell(ResultsTexts::ProtocolKeptNotice());
}

// A run left behind: the next pupil's screen is in front, and its pupil
// calls the teacher; the box gives the keyboard back to that screen.
void TForm1::reportProtocolNotSaved() {
    Tell(ResultsTexts::ProtocolNotSavedWarning());
}

// Over this screen while it is up, else over the screen the pupil is on now
// (a protocol's news comes when the title is back).
void TForm1::Tell(const QString& text) {
    // A box already open (a question, an earlier notice) is answered first.
    if (OpenBoxIn(window())) {
        QTimer::singleShot(200, this, [this, text] { Tell(text); });
        return;
    }
    QWidget* over = isVisible() ? this : m_flow.screenInFront();
    // The box gives the keyboard back as it closes.
    Boxes().warn(over, QApplication::applicationDisplayName(), text);
}

void TForm1::ShowProtocol() {
    ListBox1->clear();
    ListBox1->addItems(ProtocolList);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Only closing the screen the pupil sees ends a run's protocol; a stray
    // close of the hidden screen must not write an empty block. When the
    // program ends, the title screen has had the protocol written already.
    if (isVisible() && !m_flow.programEnding())
        FormClose();
    event->accept();
}

void TForm1::WriteProtocolLeftBehind() {
    if (!m_protocolOwed)
        return;
    WriteProtocol();
    hide();
}

void TForm1::WriteOwedProtocol() {
    if (m_protocolOwed)
        WriteProtocol(TellFailure::Nobody);
}

void TForm1::FormClose() {
    // Closed before it ever had the keyboard: the test screen goes now.
    if (!m_testScreenHidden)
        FormActivate();
    WriteProtocol();
    m_flow.closeTestScreen();
    m_flow.backToTitle();
}

// The finished run's block, appended to "Protokol" once, and the list emptied.
void TForm1::WriteProtocol(TellFailure tell) {
    m_protocolOwed = false;
    ProtocolList.append(" ");
    // Kept on the computer at once and written by the delivery thread; the
    // pupil hears of it only when it did not reach the file, and only while
    // there is a screen to tell it on.
    SubmitRecord(
        ProtocolFileName, ProtocolBlock(ProtocolList),
        [screen = QPointer<TForm1>(this), tell](RecordOutcome outcome) {
            if (!screen || outcome == RecordOutcome::Written || tell == TellFailure::Nobody)
                return;
            screen->Tell(outcome == RecordOutcome::Kept ? ResultsTexts::ProtocolKeptNotice()
                                                        : ResultsTexts::ProtocolNotSavedWarning());
        });
    ProtocolList.clear();
    ListBox1->clear();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Button1KeyPress: any key that types a character closes the screen; Tab
    // still moves the focus.
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool movesFocus = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!key->text().isEmpty() && !movesFocus) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
