/*
 * Asks the system about the stream's descriptor, changing no terminal state.
 */
#include "platform/terminal.h"

#include <unistd.h>

bool IsTerminal(std::FILE* stream) {
    // An invalid descriptor gives 0, hence false.
    return isatty(fileno(stream)) == 1;
}

void UseUtf8Console() {}
