#pragma once
// The lines of one results file read back into runs, a piece at a time, so
// that a file of any size is read whole with little memory.
#include "sheet/sheetinputs.h"
#include "sheet/textdecoding.h"

#include <QStringDecoder>

struct BadResultsLine {
    qsizetype line = 0;
    QString text;
    bool undecodable = false; // bytes that do not belong to the file's encoding
};

struct ResultsFileReading {
    QList<RecordedRun> runs;        // computer, file and order left for the caller
    QList<BadResultsLine> badLines; // the first of them
    qsizetype moreBadLines = 0;     // bad lines after those kept
    qsizetype lineCount = 0;
};

// Blank lines are passed over; every other line is a run or a bad line.
class ResultsFileParser {
public:
    explicit ResultsFileParser(TextEncoding encoding);
    // The next bytes of the file, cut anywhere.
    void feed(QByteArrayView bytes);
    // After the last piece.
    ResultsFileReading finish();

private:
    void takeLine(QStringView text);
    void badLine(qsizetype number, QStringView text);

    TextEncoding m_encoding;
    QStringDecoder m_decoder;
    QString m_pending;       // the start of a line whose end has not come yet
    bool m_overlong = false; // m_pending is the start of a line too long to be a results line
    ResultsFileReading m_reading;
};

ResultsFileReading ReadResultsFile(QByteArrayView bytes, TextEncoding encoding);
