/*
 * Turns a run's values into the one-line texts for the results file, the protocol and the results
 * screen. Nothing here keeps state: callers make the stamp first and pass it inside the run
 * record, so a finished run's results and summary lines show the same moment.
 */
#include "testrun/resultsline.h"

#include "platform/controlcharacters.h"
#include "platform/filenames.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

// Numbers are not zero-padded: 9:07 comes out as 9:7, so stamps do not sort as text.
QString FormatStamp(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return QString("%1-%2-%3 %4:%5")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute());
}

// Carries the limits of score and time but no computer name, which normally names the file itself.
QString ResultsLine(const FinishedRun& run) {
    return run.pupilLine + " " + run.stamp + RunTexts::ScoreField() + QString::number(run.score) +
           RunTexts::OutOf() + QString::number(FullScore) + RunTexts::TimeField() +
           QString::number(run.secondsUsed) + RunTexts::OutOf() + QString::number(TimeReserve) +
           RunTexts::MarkField() + QString::number(run.mark);
}

QString SummaryLine(const FinishedRun& run, const QString& computerName) {
    return run.pupilLine + " " + run.stamp + " " + BlankControlCharacters(computerName) +
           RunTexts::SummaryMark() + QString::number(run.mark) + RunTexts::SummaryScore() +
           QString::number(run.score) + RunTexts::SummaryTime() + QString::number(run.secondsUsed) +
           RunTexts::SummarySeconds();
}

// Gives no mark, since none is drawn for an unfinished run.
QString LeftUnfinishedLine(const LeftRun& run, const QString& computerName) {
    return run.pupilLine + " " + run.stamp + " " + BlankControlCharacters(computerName) +
           RunTexts::LeftUnfinished() + QString::number(run.score) + RunTexts::SummaryTime() +
           QString::number(run.secondsUsed) + RunTexts::SummarySeconds();
}

QString ResultText(const QString& pupilLine, int mark) {
    return pupilLine + RunTexts::FinishedAndMark() + QString::number(mark);
}

QString ResultsFileName(const QString& computerName) {
    // Computers whose names are rejected all get the same file name.
    if (!CanNameResultsFile(computerName))
        return FallbackResultsFileName;
    return computerName;
}
