#include "shell/systemstart.h"

// Linux needs nothing set before the program starts.
void PrepareForSystem() {}
