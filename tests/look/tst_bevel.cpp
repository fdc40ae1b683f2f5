// Where each bevel shape puts its two shades, and the panel's nested bevels.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "look/bevel.h"

Q_DECLARE_METATYPE(Bevel::Shape)
Q_DECLARE_METATYPE(Bevel::Style)

namespace {
const QColor Under(10, 20, 30), Light(250, 250, 250), Dark(100, 100, 100);

// The bevel drawn over a known colour, 8 x 6 pixels.
QImage Drawn(Bevel& bevel) {
    bevel.resize(8, 6);
    QImage image(bevel.size(), QImage::Format_RGB32);
    image.fill(Under);
    bevel.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// One letter a pixel: L light, D dark, . what lies beneath.
QString Letters(const QImage& image, int y) {
    QString row;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        row += c == Light ? u'L' : c == Dark ? u'D' : c == Under ? u'.' : u'?';
    }
    return row;
}
} // namespace

class BevelTest : public QObject {
    Q_OBJECT
private slots:
    // The top, a middle and the bottom row of each shape.
    void linesAndBoxTakeTheShadesByStyle_data();
    void linesAndBoxTakeTheShadesByStyle();
    // A panel fills itself and draws its bevels from the edge inwards.
    void panelFillsInsideItsBevels();
    // A screen reader meets a bevel as a plain widget, or as a border where it divides.
    void readAsAWidgetOrAsABorder();
};

void BevelTest::linesAndBoxTakeTheShadesByStyle_data() {
    QTest::addColumn<Bevel::Shape>("shape");
    QTest::addColumn<Bevel::Style>("style");
    QTest::addColumn<QStringList>("rows");
    using S = Bevel::Shape;
    const auto raised = Bevel::Style::Raised, lowered = Bevel::Style::Lowered;
    QTest::newRow("lowered box") << S::Box << lowered
                                 << QStringList{"DDDDDDDL", "D......L", "LLLLLLLL"};
    QTest::newRow("raised box") << S::Box << raised
                                << QStringList{"LLLLLLLD", "L......D", "DDDDDDDD"};
    QTest::newRow("lowered left line (the registration's divider)")
        << S::LeftLine << lowered << QStringList{"DL......", "DL......", "DL......"};
    QTest::newRow("raised left line")
        << S::LeftLine << raised << QStringList{"LD......", "LD......", "LD......"};
    QTest::newRow("raised top line")
        << S::TopLine << raised << QStringList{"LLLLLLLL", "........", "........"};
    QTest::newRow("raised right line")
        << S::RightLine << raised << QStringList{"......LD", "......LD", "......LD"};
    QTest::newRow("raised bottom line")
        << S::BottomLine << raised << QStringList{"........", "........", "DDDDDDDD"};
}

void BevelTest::linesAndBoxTakeTheShadesByStyle() {
    QFETCH(Bevel::Shape, shape);
    QFETCH(Bevel::Style, style);
    QFETCH(QStringList, rows);
    Bevel bevel(shape, style, nullptr);
    bevel.setShades(Light, Dark);
    const QImage image = Drawn(bevel);
    QCOMPARE((QStringList{Letters(image, 0), Letters(image, 3), Letters(image, 5)}), rows);
}

void BevelTest::panelFillsInsideItsBevels() {
    const QColor fill(0, 255, 0);
    Bevel panel(nullptr, QStringLiteral("Panel"), fill, {false, 1, 1});
    panel.setShades(Light, Dark);
    QCOMPARE(panel.objectName(), QStringLiteral("Panel"));
    const QImage image = Drawn(panel);
    // Raised outer: light top-left, dark bottom-right; then the lowered inner the other way.
    QCOMPARE(image.pixelColor(0, 0), Light);
    QCOMPARE(image.pixelColor(7, 5), Dark);
    QCOMPARE(image.pixelColor(1, 1), Dark);
    QCOMPARE(image.pixelColor(6, 4), Light);
    QCOMPARE(image.pixelColor(3, 3), fill);
}

void BevelTest::readAsAWidgetOrAsABorder() {
    QWidget screen;
    auto* line = new Bevel(Bevel::Shape::LeftLine, Bevel::Style::Raised, &screen);
    auto* divider = new Bevel(Bevel::Shape::LeftLine, Bevel::Style::Lowered, &screen);
    divider->setReadAsBorder(true);
    auto* panel = new Bevel(&screen, QStringLiteral("Panel"), Qt::yellow, {false, 2, 2});
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Client);
    QCOMPARE(QAccessible::queryAccessibleInterface(divider)->role(), QAccessible::Border);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(), QAccessible::Client);
}

QTEST_MAIN(BevelTest)
#include "tst_bevel.moc"
