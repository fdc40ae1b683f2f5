#pragma once
// "Protokol" read a piece at a time, each piece on a thread of its own: a
// piece starts at a separator line (or the file's start) and ends before one
// (or at the file's end), so that its blocks are read without the others.
#include "results/protocolreader.h"
#include "sheet/leftrunline.h"
#include "sheet/sheetinputs.h"

#include <QDateTime>
#include <optional>

struct ChunkBlock {
    ProtocolBlockSpan span;          // offsets and line numbers within the piece
    size_t hash = 0;                 // of its lines: a copy on a stick holds the same
    std::optional<LeftRunLine> left; // the closing line of a run left unfinished
    QList<TaskMark> tasks;           // kinds below 0 count in the piece's wordings
    QDateTime moment;                // of its summary, read here rather than on the main thread
};

struct ProtocolChunk {
    QList<ChunkBlock> blocks;
    QList<qsizetype> linesOutsideBlocks;
    QStringList wordings; // questions the task bank does not ask, numbers taken out
    qsizetype lines = 0;  // line ends in the piece
};

ProtocolChunk ReadProtocolChunk(const QByteArray& piece);

// Where the last separator line of `bytes` starts, after a line end; 0 when
// there is none but at the start.
qsizetype LastSeparatorLine(QByteArrayView bytes);
