/*
 * Redraws one terminal line in place: reading() and writing() ask due() whether to draw, show()
 * draws, and finish() wipes the line. They share m_shown, which is true while a line stands on the
 * terminal.
 */
#include "sheet/terminalprogress.h"

#include "platform/terminal.h"
#include "sheet/sheettexts.h"

#include <QString>

namespace {
constexpr qint64 QuietMs = 1000; // shorter work shows nothing
constexpr qint64 RefreshMs = 100;
constexpr qint64 Megabyte = 1000 * 1000;
} // namespace

TerminalProgress::TerminalProgress(std::FILE* stream)
    : m_stream(stream), m_terminal(IsTerminal(stream)) {
    m_started.start();
}

TerminalProgress::~TerminalProgress() {
    finish();
}

bool TerminalProgress::due() {
    const qint64 now = m_started.elapsed();
    // The first line waits for QuietMs; later ones keep RefreshMs apart. Calls at 1000, 1050 and
    // 1100 ms draw the first and the third.
    if (!m_terminal || now < QuietMs || (m_shown && now - m_lastShown < RefreshMs))
        return false;
    m_lastShown = now;
    return true;
}

void TerminalProgress::show(const char* text) {
    // Returns to the line's start and erases it, so a shorter text leaves no remains.
    std::fprintf(m_stream, "\r\033[Kvornaly-sheet: %s", text);
    std::fflush(m_stream);
    m_shown = true;
}

void TerminalProgress::reading(qint64 done, qint64 total) {
    if (!due())
        return;
    // A total of 0 counts as done, which avoids dividing by zero.
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    const QByteArray text =
        SheetTexts::ReadingProgress(percent, done / Megabyte, total / Megabyte).toUtf8();
    show(text.constData());
}

void TerminalProgress::writing(qint64 bytesWritten) {
    if (due())
        show(SheetTexts::WritingProgress(bytesWritten / Megabyte).toUtf8().constData());
}

void TerminalProgress::finish() {
    // Makes a repeated call do nothing, as when the destructor follows an explicit finish().
    if (!m_shown)
        return;
    std::fprintf(m_stream, "\r\033[K");
    std::fflush(m_stream);
    m_shown = false;
}
