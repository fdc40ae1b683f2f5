/*
 * Builds the registration screen and routes its events to the handlers. The constructor runs
 * FormCreate, which makes the widgets, places them by the computed layout, puts them into the
 * state where nothing is chosen yet, and connects the signals last. From then on a selection in
 * the file list fills the names model, and a choice there enables BitBtn2. The handlers share
 * m_quiet and m_fileReadOnThisPress with the connections made here, which decide from them whether
 * a signal counts as the pupil's action. Showing the screen fills the file list, and closing it
 * clears the choice.
 */
#include "registration/kto_u.h"

#include "look/bevel.h"
#include "look/currentitemframe.h"
#include "look/designfonts.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "platform/titlebounds.h"
#include "registration/buttonpictures.h"
#include "registration/classlistmodel.h"
#include "registration/ktolayout.h"
#include "registration/ktotexts.h"
#include "screens/screenwindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

namespace {

using look::MakeLabel;
using look::PixelFont;
using look::WindowFace;

constexpr int WindowFontPixels = 11;
constexpr int HeadingPixels = 16;
constexpr int TitlePixels = 37;

} // namespace

Tkto::Tkto(QWidget* parent) : QWidget(parent, ScreenFlags(parent)) {
    setObjectName(QStringLiteral("kto"));
    FormCreate();
}

// The order matters: the layout needs widgets that exist and have their fonts, and the handlers
// are connected after the initial state is set, so none of this set-up reaches them.
void Tkto::FormCreate() {
    setWindowTitle(KtoTexts::WindowTitle());
    look::SetButtonFaceBackground(this);
    setFont(PixelFont(WindowFace, WindowFontPixels));
    look::SetTextColour(this, look::Black);

    CreateWidgets();
    // Label4 already has its text's width here, because CreateWidgets calls adjustSize after
    // setting its font; the layout centres it from that width.
    const KtoLayout layout = ComputeKtoLayout(TitleBounds(), Label4->width());
    setGeometry(layout.Window);
    Label1->setGeometry(layout.Label1);
    Bevel1->setGeometry(layout.Bevel1);
    Label3->move(layout.Label3);
    FileListBox1->setGeometry(layout.FileListBox1);
    FileListBox1->setFont(QFont(WindowFace, layout.FileListPointSize));
    Bevel4->setGeometry(layout.Bevel4);
    ListBox1->setGeometry(layout.ListBox1);
    // Starts from the window's font, whose size is in pixels; setting a point size replaces the
    // pixel size and keeps the face.
    QFont namesFont = font();
    namesFont.setPointSize(layout.NamesListPointSize);
    ListBox1->setFont(namesFont);
    // Two columns: each half of the list's inner width; entries run down the
    // first column, then the second, then on to the right.
    const int columnWidth = (layout.ListBox1.width() - 2 * ListBox1->frameWidth()) / 2;
    // With a frame of 2, a list 405 wide gives (405 - 4) / 2 = 200: the odd pixel is dropped, so
    // two columns still fit.
    ListBox1->setGridSize(QSize(columnWidth, QFontMetrics(namesFont).height() + 2));
    Label4->move(layout.Label4);
    BitBtn1->setGeometry(layout.BitBtn1);
    BitBtn2->setGeometry(layout.BitBtn2);
    Label6->setGeometry(layout.Label6);
    Label6->setFont(QFont(WindowFace, layout.HelpPointSize));
    Label6->setText(KtoTexts::HelpText());
    Label5->setGeometry(layout.Label5);

    // Label4 being enabled also means that a class list has been read: FileListBox1KeyPress lets
    // Enter move on to the names only then.
    Label4->setEnabled(false);
    Label5->clear();
    BitBtn2->setEnabled(false);
    // Stays disabled until a file is clicked or double-clicked; both handlers enable it.
    ListBox1->setEnabled(false);
    setTabOrder(FileListBox1, ListBox1);
    setTabOrder(ListBox1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn1);
    ConnectHandlers();
}

void Tkto::CreateWidgets() {
    Label1 = MakeLabel(this, "Label1", KtoTexts::Heading());
    QFont titleFont = PixelFont(QStringLiteral("Monotype Corsiva"), TitlePixels, true);
    titleFont.setItalic(true);
    titleFont.setUnderline(true);
    Label1->setFont(titleFont);
    Label1->setAlignment(Qt::AlignCenter);
    look::SetTextColour(Label1, look::Red);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label3 = MakeLabel(this, "Label3", KtoTexts::FilesHeading());
    Label3->setFont(PixelFont(WindowFace, HeadingPixels, true));
    // The layout gives this label only a position, so its size has to come from its text, after
    // the font is set.
    Label3->adjustSize();

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FileListBox1->setToolTip(KtoTexts::FilesTip());
    FileListBox1->setAccessibleName(KtoTexts::FilesHeading());
    look::SetBaseBackground(FileListBox1, look::Lime);
    FileListBox1->setItemDelegate(new CurrentItemFrame(FileListBox1));

    Bevel4 = new Bevel(Bevel::Shape::LeftLine, Bevel::Style::Lowered, this);
    Bevel4->setReadAsBorder(true);
    Bevel4->setObjectName(QStringLiteral("Bevel4"));

    m_names = new ClassListModel(this);
    ListBox1 = new QListView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // setModel gives the view a new selection model, so it must come before ConnectHandlers, which
    // connects to that selection model.
    ListBox1->setModel(m_names);
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setToolTip(KtoTexts::NamesTip());
    ListBox1->setAccessibleName(KtoTexts::NamesHeading());
    look::SetBaseBackground(ListBox1, look::Aqua);
    ListBox1->setItemDelegate(new CurrentItemFrame(ListBox1));

    Label4 = MakeLabel(this, "Label4", KtoTexts::NamesHeading());
    Label4->setFont(PixelFont(WindowFace, HeadingPixels, true));
    Label4->adjustSize();

    BitBtn1 = new QPushButton(BackButtonIcon(), KtoTexts::BackCaption(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(ContinueButtonIcon(), KtoTexts::ContinueCaption(), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    Label6 = MakeLabel(this, "Label6", QString());
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::SetTextColour(Label6, look::Navy);

    Label5 = MakeLabel(this, "Label5", QString());
    Label5->setAlignment(Qt::AlignCenter);
}

void Tkto::ConnectHandlers() {
    // Reached by mouse and keyboard alike. The signal arrives while the selection is being
    // changed, so a handler that holds m_quiet during its own change is not called back.
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_quiet)
            FileListBox1Click();
    });
    // A click on the file already selected reads it again.
    connect(FileListBox1, &QAbstractItemView::clicked, this, [this] {
        // The event filter clears the flag at each press. If the press selects another file, the
        // selection signal reads it and sets the flag, so the click on release does nothing; if
        // the selection stays the same, the flag is still false and the file is read here.
        if (!m_fileReadOnThisPress)
            FileListBox1Click();
    });
    connect(FileListBox1, &QAbstractItemView::doubleClicked, this, &Tkto::FileListBox1DblClick);
    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_quiet)
            ListBox1Click();
    });
    // Not held back by m_quiet: a click on a name already highlighted changes no selection, yet it
    // must still update the status line and disable BitBtn2 until the choice is confirmed again.
    connect(ListBox1, &QAbstractItemView::clicked, this, &Tkto::ListBox1Click);
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, &Tkto::ListBox1DblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tkto::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tkto::BitBtn2Click);

    // Mouse presses go to the list's viewport and key presses to the list itself, so the file list
    // needs the filter on both.
    FileListBox1->viewport()->installEventFilter(this);
    for (QWidget* widget : {static_cast<QWidget*>(FileListBox1), static_cast<QWidget*>(ListBox1),
                            static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2)})
        widget->installEventFilter(this);
}

void Tkto::showEvent(QShowEvent* event) {
    // FormActivate lists the files too; whichever comes first does the work, and m_filesListed
    // turns later calls into no-ops.
    ListFilesOnce();
    QWidget::showEvent(event);
}

void Tkto::closeEvent(QCloseEvent* event) {
    // Every close() passes through here, whether from Esc or a button. FormClose empties the names
    // list, which is why BitBtn2Click builds the pupil line before closing.
    FormClose();
    event->accept();
}
