#pragma once
// One line on the terminal that tells how far the reading has come, shown
// only when the work takes longer than a second and the output is a terminal.
#include <QElapsedTimer>
#include <cstdio>

class TerminalProgress {
public:
    explicit TerminalProgress(std::FILE* stream);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void reading(qint64 done, qint64 total);
    void writing(qint64 bytesWritten);
    // Clears the line, so that what follows starts on a clean line.
    void finish();

private:
    bool due();
    void show(const char* text);

    std::FILE* m_stream;
    bool m_terminal;
    bool m_shown = false;
    QElapsedTimer m_started;
    qint64 m_lastShown = 0;
};
