// The pixels of the task pictures: sizes, colours, strokes and arrowheads
// where the tables put them, labels clear of strokes, nothing cut off.
#include "pixelprobe.h"
#include "tasks/picturedrawing.h"
#include "tasks/pictures.h"
#include "tasks/vectorcomponents.h"

#include <QPainter>
#include <QtTest>
#include <set>

namespace {
QRgb ColourOfLetter(char letter) {
    switch (letter) {
    case 'a':
        return PaletteRed;
    case 'b':
        return PaletteBlue;
    case 'c':
        return PaletteGreen;
    case 'd':
        return PaletteMaroon;
    default:
        return PaletteFuchsia;
    }
}

void AddPictureRows() {
    QTest::addColumn<QString>("name");
    for (const QString& name : TaskPictureNames())
        QTest::addRow("picture %s", qPrintable(name)) << name;
}

PictureScene Shifted(PictureScene scene, QPoint by, QSize grow) {
    scene.size += grow;
    for (PictureVector& v : scene.vectors)
        v.tail += by, v.tip += by, v.labelTopLeft += by;
    for (PictureSide& s : scene.sides)
        s.from += by, s.to += by;
    for (PictureText& t : scene.texts)
        t.topLeft += by;
    if (scene.axes) {
        scene.axes->origin += by;
        scene.axes->yAxisTipY += by.y();
        scene.axes->xAxisTipX += by.x();
    }
    return scene;
}

// Pixels of the layer that are not white, widened by one pixel all round.
std::set<std::pair<int, int>> Widened(const QImage& layer) {
    std::set<std::pair<int, int>> cover;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != PaletteWhite)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        cover.insert({x + dx, y + dy});
    return cover;
}

int Touching(const QImage& layer, const std::set<std::pair<int, int>>& cover) {
    int count = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.pixel(x, y) != PaletteWhite && cover.count({x, y}))
                ++count;
    return count;
}
} // namespace

class PicturePixelsTest : public QObject {
    Q_OBJECT
private slots:
    // 16-colour pictures: white ground and only the eight colours in use;
    // any smoothing of strokes or text would bring in others.
    void picturesHaveTheirSizeAndOnlyPaletteColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const QString& name : TaskPictureNames())
            QTest::addRow("picture %s", qPrintable(name)) << name
                                                          << (name == "3_1"   ? QSize(240, 320)
                                                              : name == "4_1" ? QSize(230, 320)
                                                                              : QSize(240, 330));
    }
    void picturesHaveTheirSizeAndOnlyPaletteColours() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = TaskPicture(name);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1) | 0xff000000, PaletteWhite);
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y) | 0xff000000);
        for (const QRgb colour : seen)
            QVERIFY2(std::find(PictureColours.begin(), PictureColours.end(), colour) !=
                         PictureColours.end(),
                     qPrintable(QString("colour %1").arg(colour, 8, 16)));
    }

    // Each vector's stroke runs in its colour from tail to tip, and the open
    // arrowhead sits at the tip alone: this is what tells c = a + b from
    // -(a + b). Where a vector drawn later starts or ends on the same point,
    // that point is the later vector's, and only the shaft between is checked.
    void vectorsRunFromTailToTipWithTheHeadAtTheTip_data() { AddPictureRows(); }
    void vectorsRunFromTailToTipWithTheHeadAtTheTip() {
        QFETCH(QString, name);
        const PictureScene scene = *TaskPictureScene(name);
        const QImage image = TaskPicture(name);
        const auto coveredLater = [&](size_t index, QPoint point) {
            for (size_t later = index + 1; later < scene.vectors.size(); ++later)
                for (const QPoint end : {scene.vectors[later].tail, scene.vectors[later].tip})
                    if ((end - point).manhattanLength() <= 4)
                        return true;
            return false;
        };
        for (size_t i = 0; i < scene.vectors.size(); ++i) {
            const PictureVector& v = scene.vectors[i];
            const QString what = QString("%1 of figure %2").arg(v.letter).arg(v.figure);
            const bool tailOwn = !coveredLater(i, v.tail), tipOwn = !coveredLater(i, v.tip);
            QVERIFY2(
                StrokeRuns(image, v.tail, v.tip, v.colour, tailOwn ? 0.0 : 0.2, tipOwn ? 1.0 : 0.8),
                qPrintable(what));
            if (tailOwn) {
                QCOMPARE(image.pixel(v.tail), v.colour);
                QVERIFY2(!ArrowheadAt(image, v.tail, v.tip, v.colour), qPrintable(what));
            }
            if (tipOwn) {
                QCOMPARE(image.pixel(v.tip), v.colour);
                QVERIFY2(ArrowheadAt(image, v.tip, v.tail, v.colour), qPrintable(what));
            }
            if (v.letter == 'c')
                QVERIFY2(tailOwn && tipOwn, "c is drawn over everything it meets");
        }
        for (const PictureSide& side : scene.sides)
            QVERIFY(StrokeRuns(image, side.from, side.to, side.colour, 0.2, 0.8));
    }

    // "4_1" read back from its pixels: from each tail the stroke of its
    // colour runs exactly the graded components, head at the far end.
    void picture4StrokesSpanTheGradedComponents_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        for (const VectorComponent& c : VectorComponents)
            QTest::addRow("vector %c = (%d, %d)", c.Letter, c.X, c.Y) << c.Letter << c.X << c.Y;
    }
    void picture4StrokesSpanTheGradedComponents() {
        QFETCH(char, letter);
        QFETCH(int, x);
        QFETCH(int, y);
        const QImage image = TaskPicture("4_1");
        const PictureScene scene = *TaskPictureScene("4_1");
        const auto v = std::find_if(scene.vectors.begin(), scene.vectors.end(),
                                    [&](const PictureVector& v) { return v.letter == letter; });
        QVERIFY(v != scene.vectors.end());
        const QRgb colour = ColourOfLetter(letter);
        const QPoint tail = v->tail;
        const QPoint tip = tail + QPoint(17 * x, -16 * y);
        QCOMPARE(image.pixel(tail), colour);
        QCOMPARE(image.pixel(tip), colour);
        QVERIFY(StrokeRuns(image, tail, tip, colour));
        QVERIFY(ArrowheadAt(image, tip, tail, colour));
        // The stroke ends at both crossings, going no further.
        const QPointF unit = QLineF(tail, tip).unitVector().p2() - QPointF(tail);
        QVERIFY(!ColourNear(image, QPointF(tip) + unit * 4, colour, 0));
        QVERIFY(!ColourNear(image, QPointF(tail) - unit * 4, colour, 0));
    }

    // "3_1" read back from its pixels: the coloured grid crossings of each
    // vector span a, 2a, -2a, -a/2 or a/2, head at the right end.
    void picture3StrokesAreMultiplesOfA_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<double>("factor");
        QTest::newRow("a itself") << 'a' << 1.0;
        QTest::newRow("b is 2a") << 'b' << 2.0;
        QTest::newRow("c is -2a") << 'c' << -2.0;
        QTest::newRow("d is -a/2") << 'd' << -0.5;
        QTest::newRow("e is a/2") << 'e' << 0.5;
    }
    void picture3StrokesAreMultiplesOfA() {
        QFETCH(char, letter);
        QFETCH(double, factor);
        const QImage image = TaskPicture("3_1");
        const QRgb colour = ColourOfLetter(letter);
        std::vector<QPoint> crossings;
        for (int i = 0; GridColumnX(i) < image.width(); ++i)
            for (int j = 0; GridRowY(j) < image.height(); ++j)
                if (image.pixel(GridCrossing(i, j)) == colour)
                    crossings.push_back({i, j});
        QVERIFY(crossings.size() >= 2);
        std::pair<QPoint, QPoint> ends;
        int longest = -1;
        for (const QPoint& p : crossings)
            for (const QPoint& q : crossings)
                if ((p - q).manhattanLength() > longest)
                    longest = (p - q).manhattanLength(), ends = {p, q};
        auto [tail, tip] = ends;
        const auto pixel = [](QPoint ij) { return GridCrossing(ij.x(), ij.y()); };
        if (!ArrowheadAt(image, pixel(tip), pixel(tail), colour))
            std::swap(tail, tip);
        QVERIFY(ArrowheadAt(image, pixel(tip), pixel(tail), colour));
        const QPoint cells = tip - tail; // j grows downward
        QCOMPARE(QPointF(cells.x(), -cells.y()), QPointF(4, 2) * factor);
    }

    // Labels and captions touch no stroke, not even at a corner.
    void labelsAndTextsStayClearOfStrokes_data() { AddPictureRows(); }
    void labelsAndTextsStayClearOfStrokes() {
        QFETCH(QString, name);
        const PictureScene scene = *TaskPictureScene(name);
        const QImage strokes = RenderScene(scene, {false, true, false, false});
        const QImage labels = RenderScene(scene, {false, false, true, false});
        const QImage texts = RenderScene(scene, {false, false, false, true});
        const auto strokeCover = Widened(strokes);
        QCOMPARE(Touching(labels, strokeCover), 0);
        QCOMPARE(Touching(texts, strokeCover), 0);
        QCOMPARE(Touching(texts, Widened(labels)), 0);
    }

    // Drawn on a larger canvas, no ink falls outside the picture's own area,
    // so nothing is cut at its edges.
    void nothingIsCutAtThePictureEdges_data() { AddPictureRows(); }
    void nothingIsCutAtThePictureEdges() {
        QFETCH(QString, name);
        const PictureScene scene = *TaskPictureScene(name);
        const QPoint margin(30, 30);
        PictureScene roomy = Shifted(scene, margin, QSize(60, 60));
        roomy.grid = false;
        const QRect ink = InkBounds(RenderScene(roomy));
        QVERIFY2(QRect(margin, scene.size).contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                                         .arg(ink.x() - margin.x())
                                                                         .arg(ink.y() - margin.y())
                                                                         .arg(ink.width())
                                                                         .arg(ink.height())));
    }

    // A label's corner is the corner of its ink: the arrow's left end and
    // the top of its head; the letter hangs below, inside the arrow's width.
    void labelAndTextInkStartsAtTheGivenCorner_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isLabel");
        QTest::addColumn<int>("minHeight");
        QTest::addColumn<int>("maxHeight");
        for (const char* letter : {"a", "b", "c", "d", "e"})
            QTest::addRow("label %s", letter) << QString(letter) << true << 12 << 17;
        QTest::newRow("caption of figure 1") << QString::fromUtf8("Рыс.1") << false << 8 << 11;
        QTest::newRow("caption of figure 4") << QString::fromUtf8("Рыс. 4") << false << 8 << 11;
        QTest::newRow("axis name X") << QString("X") << false << 8 << 11;
        QTest::newRow("axis name Y") << QString("Y") << false << 8 << 11;
        QTest::newRow("origin 0") << QString("0") << false << 8 << 11;
    }
    void labelAndTextInkStartsAtTheGivenCorner() {
        QFETCH(QString, text);
        QFETCH(bool, isLabel);
        QFETCH(int, minHeight);
        QFETCH(int, maxHeight);
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(PaletteWhite);
        const QPoint corner(13, 9);
        {
            QPainter painter(&image);
            if (isLabel)
                DrawVectorLabel(painter, corner, text[0], PaletteRed);
            else
                DrawInkText(painter, corner, text, PaletteBlack);
        }
        const QRect ink = InkBounds(image);
        QCOMPARE(ink.topLeft(), corner);
        QVERIFY2(ink.height() >= minHeight && ink.height() <= maxHeight,
                 qPrintable(QString::number(ink.height())));
        if (isLabel) {
            QCOMPARE(ink.width(), 11); // the arrow, 10 to 25 pixels long
            QCOMPARE(image.pixel(corner + QPoint(0, 2)), PaletteRed);
        }
    }
};

QTEST_MAIN(PicturePixelsTest)
#include "tst_picturepixels.moc"
