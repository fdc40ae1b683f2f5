#pragma once
// The texts a finished run leaves behind: the line of the results file, the
// summary line of the protocol and the result text of the results screen.
#include <QDateTime>
#include <QString>

#include "platform/filenames.h"

// "2011-3-5 9:5": year-month-day hour:minute, no leading zeros, no seconds.
QString FormatStamp(const QDateTime& moment);

struct FinishedRun {
    QString pupilLine;
    QString stamp;
    int score = 0;
    int secondsUsed = 0;
    int mark = 0;
};

// One line of the computer's results file.
QString ResultsLine(const FinishedRun& run);
// The last line of the protocol, naming the computer (its control characters
// as blanks).
QString SummaryLine(const FinishedRun& run, const QString& computerName);
// A run left behind before it was finished: no mark, the points and seconds so far.
struct LeftRun {
    QString pupilLine;
    QString stamp; // when its block is written
    int score = 0;
    int secondsUsed = 0;
};
// The line that closes the left run's protocol block, in the summary line's form.
QString LeftUnfinishedLine(const LeftRun& run, const QString& computerName);
// Three lines joined by carriage returns (character 13).
QString ResultText(const QString& pupilLine, int mark);

// The results file: the computer's name, unless that name is unsafe.
QString ResultsFileName(const QString& computerName);
