// The title screen's labels and bevels.
#include <QFontMetrics>
#include <QLabel>

#include "look/bevel.h"
#include "look/fonts.h"
#include "look/palette.h"
#include "look/widgetlook.h"
#include "shell/title_u.h"
#include "shell/titletexts.h"

namespace {
// CreateLabels fills this by position, so the order of the fields matters.
struct LabelLook {
    const char* family;
    // Pixels or points, as sizeInPixels says. The two differ widely: at 96 dots per inch, 48
    // points are 64 pixels, while a size of 37 with the flag set stays 37 pixels.
    int size;
    bool sizeInPixels;
    bool underline;
    QColor colour;
    Qt::Alignment alignment;
};

QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text,
                       const LabelLook& labelLook) {
    QFont font(InstalledFace(QString::fromLatin1(labelLook.family)));
    if (labelLook.sizeInPixels)
        font.setPixelSize(labelLook.size);
    else
        font.setPointSize(labelLook.size);
    font.setBold(true);
    font.setUnderline(labelLook.underline);
    QLabel* label = look::MakeLabel(parent, name, QString(), font);
    look::SetTextColourInEveryState(label, labelLook.colour);
    // Callers give the horizontal alignment only; the text of every title label starts at the top
    // of its rectangle.
    label->setAlignment(labelLook.alignment | Qt::AlignTop);
    // Labels let the background show through and pass clicks to the screen.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setText(text);
    return label;
}

// The title's bevels are drawn in the classic button shades whatever the
// style's palette, and pass clicks to the screen below.
Bevel* MakeTitleBevel(Bevel::Shape shape, Bevel::Style style, QWidget* parent) {
    auto* bevel = new Bevel(shape, style, parent);
    bevel->setShades(look::White, look::Grey);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}

// The size of a label that fits its text.
QSize TextSize(const QLabel* label) {
    // Measured with the label's own font, so font and text must be set before. The height is that
    // of a single line, which does not suit a text with a line feed such as Label4's;
    // MeasuredLabelSizes leaves that label out.
    const QFontMetrics metrics(label->font());
    return {metrics.horizontalAdvance(label->text()), metrics.height()};
}
} // namespace

// Creates the labels with their fonts and texts but without a place. FormCreate needs them this
// early because the layout is computed from their measured sizes; PlaceLabelsAndBevels gives them
// their rectangles afterwards.
void TForm0::CreateLabels() {
    const QColor red = look::Red;
    const QColor black = look::Black;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    Label1 = MakeTitleLabel(this, "Label1", TitleTexts::Heading(),
                            {"Monotype Corsiva", 37, true, true, red, centre});
    Label2 = MakeTitleLabel(this, "Label2", TitleTexts::Subject(),
                            {"Times New Roman", 24, true, true, black, left});
    Label3 = MakeTitleLabel(this, "Label3", TitleTexts::ClassName(),
                            {"Times New Roman", 24, true, true, black, right});
    // Qt draws a carriage return as a blank, so the label shows the two lines
    // of its text split by a line feed.
    QString topic = TitleTexts::TopicText();
    topic.replace(QChar(13), QChar(10));
    Label4 =
        MakeTitleLabel(this, "Label4", topic, {"Times New Roman", 48, false, false, red, centre});
    Label5 = MakeTitleLabel(this, "Label5", TitleTexts::School(),
                            {"MS Sans Serif", 16, true, true, black, left});
    Label6 = MakeTitleLabel(this, "Label6", TitleTexts::Author(),
                            {"MS Sans Serif", 16, true, true, black, right});
    Label7 = MakeTitleLabel(this, "Label7", TitleTexts::Year(),
                            {"MS Sans Serif", 17, true, false, black, centre});
}

// One lowered box and four raised single lines, one for each side. They get their object names and
// places later, in PlaceLabelsAndBevels.
void TForm0::CreateBevels() {
    Bevel1 = MakeTitleBevel(Bevel::Shape::Box, Bevel::Style::Lowered, this);
    Bevel2 = MakeTitleBevel(Bevel::Shape::LeftLine, Bevel::Style::Raised, this);
    Bevel3 = MakeTitleBevel(Bevel::Shape::TopLine, Bevel::Style::Raised, this);
    Bevel4 = MakeTitleBevel(Bevel::Shape::RightLine, Bevel::Style::Raised, this);
    Bevel5 = MakeTitleBevel(Bevel::Shape::BottomLine, Bevel::Style::Raised, this);
}

// The values are matched to the fields of TitleLabelSizes by position, so this order must follow
// that type. Label1 and Label4 are not measured.
TitleLabelSizes TForm0::MeasuredLabelSizes() const {
    return {TextSize(Label2), TextSize(Label3), TextSize(Label5), TextSize(Label6),
            TextSize(Label7)};
}

// Needs the labels and bevels created and m_layout computed. Widgets and rectangles are paired by
// index, so both lists of a pair must keep the same order. A later resize does not come through
// here.
void TForm0::PlaceLabelsAndBevels() {
    const std::array bevels{Bevel1, Bevel2, Bevel3, Bevel4, Bevel5};
    const std::array bevelPlaces{m_layout.Bevel1, m_layout.Bevel2, m_layout.Bevel3, m_layout.Bevel4,
                                 m_layout.Bevel5};
    for (std::size_t i = 0; i < bevels.size(); ++i) {
        // The index starts at 0 and the names at 1: bevels[0] becomes "Bevel1". The labels were
        // already given their names when they were made.
        bevels[i]->setObjectName(QStringLiteral("Bevel%1").arg(i + 1));
        bevels[i]->setGeometry(bevelPlaces[i]);
        // Each call puts the bevel under all its siblings, so Bevel5, lowered last, ends up at the
        // very bottom.
        bevels[i]->lower(); // beneath the labels
    }
    const std::array labels{Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    const std::array labelPlaces{m_layout.Label1, m_layout.Label2, m_layout.Label3, m_layout.Label4,
                                 m_layout.Label5, m_layout.Label6, m_layout.Label7};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(labelPlaces[i]);
}
