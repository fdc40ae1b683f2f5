#pragma once
// The terminal a command-line program writes to.
#include <cstdio>

// Whether the stream goes to a terminal that takes the escapes which
// rewrite the current line.
bool IsTerminal(std::FILE* stream);

// Has the console show the program's UTF-8 output as such (a console on
// Windows starts in the old code page of the region; elsewhere nothing to do).
void UseUtf8Console();
