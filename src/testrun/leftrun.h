#pragma once
// A run left behind unfinished (the pupil went back to the title screen and
// the next pupil registered): its protocol lines so far go to "Protokol" as a
// block of their own, closed by a line that says it was left unfinished. It
// earns no results line and lends no line to the next pupil's block.

// Writes that block and ends the run; does nothing when no run is in progress.
void WriteLeftRun();
