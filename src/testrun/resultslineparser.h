#pragma once
// Reading back the lines a finished run leaves behind: the inverse of
// ResultsLine(), SummaryLine() and FormatStamp(), for programs that read the
// results files and "Protokol" after the lesson.
#include "testrun/resultsline.h"

#include <QDateTime>
#include <QStringView>
#include <optional>

// "2011-3-5 9:5" back to the wall-clock moment it names (as UTC, so that no
// time zone shifts it); nothing for a text FormatStamp() never writes.
std::optional<QDateTime> ParseStamp(QStringView stamp);

// The run recorded by one line of a results file. Nothing unless the line is
// exactly as ResultsLine() writes it, with a valid stamp and numbers in range.
std::optional<FinishedRun> ParseResultsLine(QStringView line);

struct RunSummary {
    FinishedRun run;
    QString computerName;
};

// The run named by the summary line that closes a protocol.
std::optional<RunSummary> ParseSummaryLine(QStringView line);
