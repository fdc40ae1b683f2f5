#pragma once
// Reading "Protokol" back: where each block lies in the file's bytes, whose
// run it records, and whether it was written whole.
#include "testrun/resultslineparser.h"

#include <QByteArray>
#include <QList>
#include <optional>

struct ProtocolBlockSpan {
    qsizetype separatorLine = 0; // line number (from 1) of the block's separator
    qsizetype lineCount = 0;     // lines after the separator
    qsizetype begin = 0;         // byte offset of the first line after the separator
    qsizetype end = 0;           // byte offset just past the block's last line end
    QString firstLine;           // the pupil line when the run reached its first task
    std::optional<RunSummary> summary;
    // Ended by the summary line and the line holding one blank, with its line
    // end; a block without them was cut short (a full disk, a copy broken off).
    bool complete = false;
};

struct ProtocolReading {
    QList<ProtocolBlockSpan> blocks;
    QList<qsizetype> linesOutsideBlocks; // line numbers of lines before the first separator
};

// The blocks of the file's bytes (Windows-1251, CR LF or LF line ends).
ProtocolReading ReadProtocolBlocks(QByteArrayView bytes);

// The lines of one block as one text, with their line ends as written.
QString ProtocolBlockText(QByteArrayView bytes, const ProtocolBlockSpan& block);
// The lines of one block as text, without line ends.
QStringList ProtocolBlockLines(QByteArrayView bytes, const ProtocolBlockSpan& block);
