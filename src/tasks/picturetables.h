#pragma once
// The triangle-rule pictures "1_1".."1_4" and the parallelogram-rule
// pictures "2_1".."2_4": four numbered figures each, stacked from top to
// bottom, of which exactly figure P of picture P shows c = a + b.
#include "tasks/picturescene.h"

enum class RuleFamily { Triangle, Parallelogram };

// How c is placed against a and b in one figure.
enum class FigureArrangement {
    Correct,  // c from the tail of a to the end of the construction: a + b
    Reversed, // the same construction, c the other way: -(a + b)
    AMinusB,  // a and b from one point, c from the tip of b to the tip of a
    BMinusA,  // a and b from one point, c from the tip of a to the tip of b
};

inline constexpr int RuleFigureCount = 4;
inline constexpr int RulePictureCount = 4;
inline constexpr QSize RulePictureSize(240, 330);

// Picture number and figure number both 1..4; the same for both families.
FigureArrangement ArrangementOf(int pictureNumber, int figure);
// The tail O of a in the figure, and the top-left corner of its caption.
QPoint FigureOrigin(RuleFamily family, int pictureNumber, int figure);
QPoint FigureCaptionPlace(RuleFamily family, int pictureNumber, int figure);
QString FigureCaption(int figure);

PictureScene RuleScene(RuleFamily family, int pictureNumber);
