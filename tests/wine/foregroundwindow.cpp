// foregroundwindow.exe: prints the caption of the window that has the
// keyboard, as Windows sees it (nothing when no window has it). Under wine
// without a window manager the X server's focus stays on the pointer's
// window whatever Windows thinks, so a walk asks Windows, where the keys go.
#include <windows.h>

#include <string>

int main() {
    // The foreground thread's active window: its keyboard focus is in there.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const HWND window = GetGUIThreadInfo(0, &info) ? info.hwndActive : nullptr;
    std::wstring caption(window ? GetWindowTextLengthW(window) + 1 : 0, L'\0');
    if (window)
        caption.resize(GetWindowTextW(window, caption.data(), int(caption.size())));
    const int size = WideCharToMultiByte(CP_UTF8, 0, caption.data(), int(caption.size()), nullptr,
                                         0, nullptr, nullptr);
    std::string text(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, caption.data(), int(caption.size()), text.data(), size, nullptr,
                        nullptr);
    text += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
    return window ? 0 : 1;
}
