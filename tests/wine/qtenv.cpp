// qtenv.exe PROGRAM [ARGS...]: starts PROGRAM under wine with the QT_*
// settings of the test. Wine hands no QT_* variable of the Linux side to
// Windows programs, so wine-run.sh passes each as VORNALY_QT_* and this
// turns them back before starting the program, waits for it and returns its
// exit code.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {
constexpr wchar_t Prefix[] = L"VORNALY_QT_";

void RestoreQtVariables() {
    wchar_t* block = GetEnvironmentStringsW();
    std::wstring renamed;
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        if (text.rfind(Prefix, 0) != 0)
            continue;
        const std::wstring::size_type equals = text.find(L'=');
        const std::wstring name = text.substr(std::wcslen(L"VORNALY_"), equals - 8);
        renamed += name + L'\n' + text.substr(equals + 1) + L'\n';
    }
    FreeEnvironmentStringsW(block);
    for (std::wstring::size_type at = 0; at < renamed.size();) {
        const auto nameEnd = renamed.find(L'\n', at);
        const auto valueEnd = renamed.find(L'\n', nameEnd + 1);
        SetEnvironmentVariableW(renamed.substr(at, nameEnd - at).c_str(),
                                renamed.substr(nameEnd + 1, valueEnd - nameEnd - 1).c_str());
        at = valueEnd + 1;
    }
}

// The command line after this program's own name, as it was given.
std::wstring RestOfCommandLine() {
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}
} // namespace

int main() {
    RestoreQtVariables();
    std::wstring command = RestOfCommandLine();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Wine now and then fails a start while many tests start at once: tried
    // again, and said, so that a failed start is not a silent failed test.
    bool started = false;
    for (int attempt = 1; attempt <= 3 && !started; ++attempt) {
        started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &process);
        if (!started) {
            std::fwprintf(stderr, L"qtenv: starting %ls failed (error %lu, attempt %d)\n",
                          command.c_str(), GetLastError(), attempt);
            Sleep(500);
        }
    }
    if (!started)
        return 127;
    WaitForSingleObject(process.hThread, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}
