// The geometry tables of the task pictures: which figure shows c = a + b,
// the multiples of a in "3_1" and the components of the vectors in "4_1".
#include "tasks/pictures.h"
#include "tasks/picturetables.h"
#include "tasks/vectorcomponents.h"

#include <QtTest>

using enum FigureArrangement;
Q_DECLARE_METATYPE(FigureArrangement)
using Arrangements = std::array<FigureArrangement, RuleFigureCount>;
Q_DECLARE_METATYPE(Arrangements)

namespace {
// Hand-drawn figures: a sum may be off by a pixel or two.
bool CloseTogether(QPoint u, QPoint v) {
    return qAbs(u.x() - v.x()) <= 2 && qAbs(u.y() - v.y()) <= 2;
}

struct Figure {
    const PictureVector* a = nullptr;
    const PictureVector* b = nullptr;
    const PictureVector* c = nullptr;
};

// What c is in terms of a and b, judged from where the three vectors lie.
std::optional<FigureArrangement> Classify(const Figure& f) {
    const QPoint a = f.a->tip - f.a->tail, b = f.b->tip - f.b->tail, c = f.c->tip - f.c->tail;
    const bool commonTail = f.a->tail == f.b->tail;
    if (f.c->tail == f.a->tail && CloseTogether(c, a + b))
        return Correct;
    if (f.c->tip == f.a->tail && CloseTogether(c, -(a + b)))
        return Reversed;
    if (commonTail && f.c->tail == f.b->tip && f.c->tip == f.a->tip && c == a - b)
        return AMinusB;
    if (commonTail && f.c->tail == f.a->tip && f.c->tip == f.b->tip && c == b - a)
        return BMinusA;
    return std::nullopt;
}

const PictureVector* FindVector(const PictureScene& scene, QChar letter, int figure = 0) {
    for (const PictureVector& v : scene.vectors)
        if (v.letter == letter && v.figure == figure)
            return &v;
    return nullptr;
}

// The vector in grid cells, x to the right and y upward.
QPointF Cells(const PictureVector& v) {
    const QPoint d = v.tip - v.tail;
    return {d.x() / 17.0, -d.y() / 16.0};
}

bool OnGridCrossing(QPoint p) {
    return (p.x() - 6) % 17 == 0 && (p.y() - 7) % 16 == 0;
}
} // namespace

class PictureTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Picture P shows c = a + b in figure P alone; the other figures are the
    // reversed, a - b and b - a arrangements, in the same places for both rules.
    void figuresShowTheArrangementsOfTheirPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pictureNumber");
        QTest::addColumn<Arrangements>("expected");
        const Arrangements rows[4] = {{Correct, AMinusB, Reversed, BMinusA},
                                      {AMinusB, Correct, Reversed, BMinusA},
                                      {Reversed, AMinusB, Correct, BMinusA},
                                      {BMinusA, AMinusB, Reversed, Correct}};
        for (const char* family : {"1", "2"})
            for (int p = 1; p <= 4; ++p) {
                const QString name = QStringLiteral("%1_%2").arg(family).arg(p);
                const char* rule = family[0] == '1' ? "triangle" : "parallelogram";
                QTest::addRow("%s rule picture %s", rule, qPrintable(name))
                    << name << p << rows[p - 1];
            }
    }
    void figuresShowTheArrangementsOfTheirPicture() {
        QFETCH(QString, name);
        QFETCH(int, pictureNumber);
        QFETCH(Arrangements, expected);
        const std::optional<PictureScene> scene = TaskPictureScene(name);
        QVERIFY(scene);
        QCOMPARE(scene->vectors.size(), size_t(3 * RuleFigureCount));
        int correctFigure = 0;
        for (int figure = 1; figure <= RuleFigureCount; ++figure) {
            const Figure f{FindVector(*scene, 'a', figure), FindVector(*scene, 'b', figure),
                           FindVector(*scene, 'c', figure)};
            QVERIFY2(f.a && f.b && f.c, qPrintable(QString("figure %1").arg(figure)));
            QCOMPARE(f.a->colour, PaletteBlue);
            QCOMPARE(f.b->colour, PaletteGreen);
            QCOMPARE(f.c->colour, PaletteRed);
            const std::optional<FigureArrangement> shown = Classify(f);
            QVERIFY2(shown, qPrintable(QString("figure %1 is no known arrangement").arg(figure)));
            QCOMPARE(*shown, expected[figure - 1]);
            if (*shown == Correct)
                correctFigure = figure;
        }
        QCOMPARE(correctFigure, pictureNumber);
    }

    // Figures follow each other from top to bottom, each with its caption to
    // the right; the first caption has no space before the digit.
    void captionsStandRightOfTheirFiguresInOrder() {
        const QString expected[4] = {QString::fromUtf8("\xD0\xA0\xD1\x8B\xD1\x81.1"),
                                     QString::fromUtf8("\xD0\xA0\xD1\x8B\xD1\x81. 2"),
                                     QString::fromUtf8("\xD0\xA0\xD1\x8B\xD1\x81. 3"),
                                     QString::fromUtf8("\xD0\xA0\xD1\x8B\xD1\x81. 4")};
        for (const QString name : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4"}) {
            const PictureScene scene = *TaskPictureScene(name);
            QCOMPARE(scene.texts.size(), size_t(RuleFigureCount));
            for (int figure = 1; figure <= RuleFigureCount; ++figure) {
                const PictureText& caption = scene.texts[figure - 1];
                QCOMPARE(caption.text.toUtf8(), expected[figure - 1].toUtf8());
                int rightmost = 0;
                for (const PictureVector& v : scene.vectors)
                    if (v.figure == figure)
                        rightmost = qMax(rightmost, qMax(v.tail.x(), v.tip.x()));
                QVERIFY2(caption.topLeft.x() > rightmost, qPrintable(name));
                if (figure > 1)
                    QVERIFY(caption.topLeft.y() > scene.texts[figure - 2].topLeft.y());
            }
        }
    }

    // "3_1": a and the vectors 2a, -2a, -a/2 and a/2, all on grid crossings.
    void vectorsOfPicture3AreMultiplesOfAOnGridCrossings() {
        const PictureScene scene = *TaskPictureScene("3_1");
        QCOMPARE(scene.size, QSize(240, 320));
        QVERIFY(scene.grid);
        const std::pair<char, double> factors[] = {
            {'a', 1.0}, {'b', 2.0}, {'c', -2.0}, {'d', -0.5}, {'e', 0.5}};
        QCOMPARE(scene.vectors.size(), std::size(factors));
        const PictureVector* a = FindVector(scene, 'a');
        QVERIFY(a);
        QCOMPARE(Cells(*a), QPointF(4, 2));
        for (const auto& [letter, factor] : factors) {
            const PictureVector* v = FindVector(scene, QChar(letter));
            QVERIFY2(v, &letter);
            QVERIFY(OnGridCrossing(v->tail) && OnGridCrossing(v->tip));
            QCOMPARE(Cells(*v), Cells(*a) * factor);
        }
    }

    // "4_1": the components that grading uses are the ones drawn.
    void vectorsOfPicture4HaveTheGradedComponents() {
        const PictureScene scene = *TaskPictureScene("4_1");
        QCOMPARE(scene.size, QSize(230, 320));
        QVERIFY(scene.axes);
        QCOMPARE(scene.axes->origin, QPoint(23, 295));
        QCOMPARE(scene.vectors.size(), VectorComponents.size());
        for (const VectorComponent& expected : VectorComponents) {
            const PictureVector* v = FindVector(scene, QChar(expected.Letter));
            QVERIFY2(v, qPrintable(QString(QChar(expected.Letter))));
            QVERIFY(OnGridCrossing(v->tail) && OnGridCrossing(v->tip));
            QCOMPARE(Cells(*v), QPointF(expected.X, expected.Y));
        }
    }

    // Names outside the ten give nothing rather than some other picture.
    void unknownNamesGiveNoPicture_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"", "1_0", "1_5", "2_9", "3_2", "4_2", "5_1", "0_1", "1-1", "11_1"})
            QTest::addRow("\"%s\"", name) << QString(name);
    }
    void unknownNamesGiveNoPicture() {
        QFETCH(QString, name);
        QVERIFY(!TaskPictureScene(name));
        QVERIFY(TaskPicture(name).isNull());
        QVERIFY(!TaskPictureNames().contains(name));
    }
};

QTEST_MAIN(PictureTablesTest)
#include "tst_picturetables.moc"
