#pragma once
// Every way the program ends passes here: the pupil quits from the title
// screen, the desktop session ends (SIGTERM, SIGHUP), the X server goes
// away. What a finished run still owes the files (the protocol block of a
// results screen left open) reaches them first, once, whole.
#include <functional>

// What is written when the program ends; an empty function when nothing can
// be owed any more (the screens are gone). Setting it arms the writing anew.
void SetOwedRecordsWriter(std::function<void()> writer);

// Writes what is owed, the first time it is called after the writer was set;
// later calls do nothing. Shows nothing on screen: the screen may be gone.
void WriteOwedRecords();

// The one way out: what is owed is written, then the program's event loops
// end and the program returns `status`.
void EndProgram(int status);
