#pragma once
// The lines of one results file read back into runs.
#include "sheet/sheetinputs.h"
#include "sheet/textdecoding.h"

struct BadResultsLine {
    qsizetype line = 0;
    QString text;
    bool undecodable = false; // bytes that do not belong to the file's encoding
};

struct ResultsFileReading {
    QList<RecordedRun> runs; // computer, file and order left for the caller
    QList<BadResultsLine> badLines;
    qsizetype lineCount = 0;
};

// Blank lines are passed over; every other line is a run or a bad line.
ResultsFileReading ReadResultsFile(QByteArrayView bytes, TextEncoding encoding);
