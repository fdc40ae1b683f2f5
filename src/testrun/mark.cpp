/*
 * Turns a score into a base mark and tells whether FinishRun may raise that mark by one.
 */
#include "testrun/mark.h"

int MarkForScore(int score) {
    if (score >= 19)
        return 10;
    if (score <= 1)
        return 0;
    if (score == 2)
        return 1;
    // 3-4 give 2, 5-6 give 3, ..., 17-18 give 9.
    return (score + 1) / 2;
}

bool ScoreDrawsBump(int score) {
    // Score 4 has mark 2 and can reach 3, the mark of score 5.
    return score == 1 || (score >= 2 && score <= 18 && score % 2 == 0);
}
