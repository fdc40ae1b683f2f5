#pragma once
// The program as main() runs it, shared with the programs that measure it.
#include <functional>

class ProgramScreens;

// Makes the application (design fonts' substitutes, Belarusian Qt texts) and
// the four screens, shows the title first and runs the event loop until the
// program ends. `beforeLoop`, when given, sees the screens just before the loop.
int RunProgram(int& argc, char** argv,
               const std::function<void(ProgramScreens&)>& beforeLoop = nullptr);
