// The mark scale picture: outlined blocks on a transparent background.
#include <QTest>

#include "testscreen/colourstrip.h"

// Draws the strip once per row and reads back a single pixel, with the coordinates and the
// expected colour coming from the data function. The rows probe edges in pairs, such as columns 10
// and 11 for two touching outlines and rows 12 and 13 for the last outlined row and the first
// empty one, so a block table shifted by one pixel fails.
class ColourStripTest : public QObject {
    Q_OBJECT
private slots:
    // Each block outlines itself in black, so neighbours show two black
    // columns between them; the border rows and column 0 stay transparent.
    void pixelsFollowTheBlockTable_data();
    void pixelsFollowTheBlockTable();
};

void ColourStripTest::pixelsFollowTheBlockTable_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    // Both colours have zero red, green and blue, so only the alpha value tells an empty pixel
    // from an outline.
    const QColor none(Qt::transparent), black(0, 0, 0);
    QTest::newRow("column 0 transparent") << QPoint(0, 6) << none;
    QTest::newRow("row 0 transparent") << QPoint(50, 0) << none;
    QTest::newRow("row 13 transparent") << QPoint(50, 13) << none;
    QTest::newRow("row 14 transparent") << QPoint(232, 14) << none;
    QTest::newRow("block 1 top-left corner") << QPoint(1, 1) << black;
    QTest::newRow("block 1 grey inside") << QPoint(5, 6) << QColor(128, 128, 128);
    QTest::newRow("block 1 right outline") << QPoint(10, 6) << black;
    QTest::newRow("block 2 left outline") << QPoint(11, 6) << black;
    QTest::newRow("block 2 blue inside") << QPoint(17, 6) << QColor(0, 0, 255);
    QTest::newRow("block 3 blue inside") << QPoint(34, 6) << QColor(0, 0, 255);
    QTest::newRow("block 4 aqua inside") << QPoint(57, 6) << QColor(0, 255, 255);
    QTest::newRow("block 6 lime inside") << QPoint(104, 6) << QColor(0, 255, 0);
    QTest::newRow("block 8 yellow inside") << QPoint(150, 6) << QColor(255, 255, 0);
    QTest::newRow("block 10 red inside") << QPoint(197, 6) << QColor(255, 0, 0);
    QTest::newRow("block 11 red next to its outline") << QPoint(231, 11) << QColor(255, 0, 0);
    QTest::newRow("block 11 last column") << QPoint(232, 6) << black;
    QTest::newRow("bottom outline on row 12") << QPoint(50, 12) << black;
}

void ColourStripTest::pixelsFollowTheBlockTable() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage strip = DrawColourStrip();
    // The size is checked first because pixelColor needs coordinates inside the image; 233 by 15
    // makes column 232 and row 14 the last valid ones.
    QCOMPARE(strip.size(), QSize(233, 15));
    QCOMPARE(strip.pixelColor(pixel), colour);
}

QTEST_APPLESS_MAIN(ColourStripTest)
#include "tst_colourstrip.moc"
