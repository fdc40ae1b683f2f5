#include "platform/terminal.h"

#include <io.h>
#include <windows.h>

bool IsTerminal(std::FILE* stream) {
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    // Windows 10 and later; an older console prints the escapes as text.
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void UseUtf8Console() {
    SetConsoleOutputCP(CP_UTF8);
}
