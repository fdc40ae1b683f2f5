#pragma once
// The ten-point school mark of a run's score (0..20 points).

// The mark before the random bump: 19 or more gives 10, 17-18 give 9, and so
// on down in steps of two; 2 gives 1, and 1 or less gives 0.
int MarkForScore(int score);

// Scores that sit on the boundary between two marks: for these a coin is
// tossed and heads raises the mark by one (1, 2, 4, 6, ..., 18).
bool ScoreDrawsBump(int score);
