#include "tasks/picturetables.h"

#include "tasks/tasktexts.h"

#include <QtGlobal>

namespace {
using enum FigureArrangement;

// Rows: picture number 1..4; columns: figure 1..4.
constexpr FigureArrangement Arrangements[RulePictureCount][RuleFigureCount] = {
    {Correct, AMinusB, Reversed, BMinusA},
    {AMinusB, Correct, Reversed, BMinusA},
    {Reversed, AMinusB, Correct, BMinusA},
    {BMinusA, AMinusB, Reversed, Correct},
};

struct FigurePlace {
    QPoint origin;
    QPoint caption;
};

// Rows: "1_1".."1_4", then "2_1".."2_4"; columns: figure 1..4, each the
// tail O of a and the caption's top-left corner.
// clang-format off
constexpr FigurePlace Places[2 * RulePictureCount][RuleFigureCount] = {
    {{{45, 47}, {181, 28}}, {{71, 110}, {181, 101}}, {{46, 199}, {182, 180}}, {{72, 266}, {182, 257}}},
    {{{69, 45}, {181, 38}}, {{41, 132}, {182, 109}}, {{47, 202}, {183, 183}}, {{73, 267}, {183, 258}}},
    {{{49, 47}, {181, 27}}, {{72, 108}, {182, 99}},  {{48, 187}, {183, 169}}, {{73, 248}, {183, 239}}},
    {{{76, 44}, {181, 40}}, {{72, 124}, {182, 115}}, {{47, 204}, {183, 185}}, {{55, 272}, {183, 248}}},
    {{{31, 43}, {174, 24}}, {{30, 126}, {175, 117}}, {{34, 206}, {176, 197}}, {{34, 289}, {176, 272}}},
    {{{42, 50}, {191, 34}}, {{49, 126}, {192, 120}}, {{48, 210}, {193, 201}}, {{48, 289}, {193, 272}}},
    {{{51, 47}, {187, 28}}, {{44, 127}, {188, 118}}, {{51, 202}, {189, 200}}, {{48, 284}, {189, 267}}},
    {{{50, 45}, {188, 29}}, {{44, 125}, {189, 116}}, {{49, 207}, {190, 199}}, {{61, 286}, {190, 276}}},
};
// clang-format on

struct Segment {
    QPoint from;
    QPoint to;
};

// One figure, every point an offset from the tail O of a. The sides are the
// parallelogram's 1-pixel green side (along b) and blue side (along a).
struct FigureShape {
    Segment a, b, c;
    int sideCount;
    Segment greenSide, blueSide;
    QPoint bLabel, cLabel;
};

constexpr QPoint O(0, 0);
constexpr QPoint SumA(68, -41);     // a of the sum figures
constexpr QPoint SumEnd(114, -13);  // end of a + b when b starts at the tip of a
constexpr QPoint SumB(45, 28);      // b of the correct parallelogram
constexpr QPoint SumF(114, -12);    // its fourth corner
constexpr QPoint ReversedB(47, 30); // corner of the reversed parallelogram
constexpr QPoint DiffA(69, -43);    // a and b of the difference figures
constexpr QPoint DiffB(47, 28);
constexpr QPoint DiffF(120, -13); // their parallelogram's fourth corner

constexpr QPoint ALabel(16, -33);
constexpr QPoint BLabelAfterA(94, -46); // b starts at the tip of a
constexpr QPoint BLabelFromO(4, 16);
// Two rows higher than in the triangle figure, so that the letter keeps
// clear of the parallelogram's blue side.
constexpr QPoint CLabelBMinusAParallelogram(60, 1);

// Rows: triangle, parallelogram; columns in FigureArrangement order.
// clang-format off
constexpr FigureShape Shapes[2][4] = {
    {
        {{O, SumA}, {SumA, SumEnd}, {O, SumEnd},  0, {}, {}, BLabelAfterA, {56, -3}},
        {{O, SumA}, {SumA, SumEnd}, {SumEnd, O},  0, {}, {}, BLabelAfterA, {32, 1}},
        {{O, DiffA}, {O, DiffB},    {DiffB, DiffA}, 0, {}, {}, BLabelFromO, {65, -3}},
        {{O, DiffA}, {O, DiffB},    {DiffA, DiffB}, 0, {}, {}, BLabelFromO, {60, 3}},
    },
    {
        {{O, SumA}, {O, SumB},      {O, SumF},    2, {SumA, SumF}, {SumB, SumF},
         BLabelFromO, {56, -3}},
        {{O, SumA}, {SumA, SumEnd}, {SumEnd, O},  2, {O, ReversedB}, {ReversedB, SumEnd},
         BLabelAfterA, {32, 1}},
        {{O, DiffA}, {O, DiffB},    {DiffB, DiffA}, 2, {DiffA, DiffF}, {DiffB, DiffF},
         BLabelFromO, {65, -3}},
        {{O, DiffA}, {O, DiffB},    {DiffA, DiffB}, 2, {DiffA, DiffF}, {DiffB, DiffF},
         BLabelFromO, CLabelBMinusAParallelogram},
    },
};
// clang-format on

int FamilyIndex(RuleFamily family) {
    return family == RuleFamily::Triangle ? 0 : 1;
}

const FigurePlace& PlaceOf(RuleFamily family, int pictureNumber, int figure) {
    Q_ASSERT(pictureNumber >= 1 && pictureNumber <= RulePictureCount);
    Q_ASSERT(figure >= 1 && figure <= RuleFigureCount);
    return Places[FamilyIndex(family) * RulePictureCount + pictureNumber - 1][figure - 1];
}

void AddFigure(PictureScene& scene, const FigureShape& shape, QPoint origin, int figure) {
    for (int i = 0; i < shape.sideCount; ++i) {
        const Segment& side = i == 0 ? shape.greenSide : shape.blueSide;
        scene.sides.push_back(
            {origin + side.from, origin + side.to, i == 0 ? PaletteGreen : PaletteBlue});
    }
    scene.vectors.push_back(
        {'a', origin + shape.a.from, origin + shape.a.to, PaletteBlue, origin + ALabel, figure});
    scene.vectors.push_back({'b', origin + shape.b.from, origin + shape.b.to, PaletteGreen,
                             origin + shape.bLabel, figure});
    scene.vectors.push_back({'c', origin + shape.c.from, origin + shape.c.to, PaletteRed,
                             origin + shape.cLabel, figure});
}
} // namespace

FigureArrangement ArrangementOf(int pictureNumber, int figure) {
    Q_ASSERT(pictureNumber >= 1 && pictureNumber <= RulePictureCount);
    Q_ASSERT(figure >= 1 && figure <= RuleFigureCount);
    return Arrangements[pictureNumber - 1][figure - 1];
}

QPoint FigureOrigin(RuleFamily family, int pictureNumber, int figure) {
    return PlaceOf(family, pictureNumber, figure).origin;
}

QPoint FigureCaptionPlace(RuleFamily family, int pictureNumber, int figure) {
    return PlaceOf(family, pictureNumber, figure).caption;
}

QString FigureCaption(int figure) {
    static const QString captions[RuleFigureCount] = {
        TaskTexts::Figure1Caption(), TaskTexts::Figure2Caption(), TaskTexts::Figure3Caption(),
        TaskTexts::Figure4Caption()};
    Q_ASSERT(figure >= 1 && figure <= RuleFigureCount);
    return captions[figure - 1];
}

PictureScene RuleScene(RuleFamily family, int pictureNumber) {
    PictureScene scene;
    scene.size = RulePictureSize;
    for (int figure = 1; figure <= RuleFigureCount; ++figure) {
        const FigurePlace& place = PlaceOf(family, pictureNumber, figure);
        const FigureArrangement arrangement = ArrangementOf(pictureNumber, figure);
        AddFigure(scene, Shapes[FamilyIndex(family)][static_cast<int>(arrangement)], place.origin,
                  figure);
        scene.texts.push_back({FigureCaption(figure), place.caption});
    }
    return scene;
}
